/*
 * Writes the changed score to a file in the working directory and reads it back at a later start.
 * The constructor must win the lock, or every later step does nothing. NoteStep defers to Check,
 * which removes the file for an unmodified document and otherwise calls Write, directly or through
 * the timer. Start leads to Offer, which reads the fields that Write stored and rebuilds the
 * document from them.
 */
#include "ui/Recovery.h"

#include <cerrno>
#include <cstdlib>
#include <string>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <wx/app.h>
#include <wx/datetime.h>
#include <wx/docview.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/frame.h>

#include "app/FileBytes.h"
#include "app/FileNames.h"
#include "app/LanguageManager.h"
#include "app/MessageBox.h"
#include "model/DocumentScoreElement.h"
#include "model/ScoreDeleter.h"
#include "musicxml/CatalogueMessage.h"
#include "musicxml/MusicXMLExporter.h"
#include "musicxml/MusicXMLImporter.h"
#include "musicxml/XmlFileSave.h"
#include "render/ScoreLayout.h"
#include "ui/OrvaneDocument.h"

// These names are relative, so the working directory must stay the same while the program runs.
const char* const Recovery::kFileName = "Recovery.musicxml";
const char* const Recovery::kLockName = "Recovery.lock";
const char* const Recovery::kRefusedName = "Recovery-refused.musicxml";
const char* const Recovery::kDeclinedName = "Recovery-declined.musicxml";
const char* const Recovery::kVersion = "1";

namespace {

// The recovery file's own fields.
const char* const kVersionField = "orvane-recovery";
// Write and Offer must use the same names: a field that is not found reads as empty.
const char* const kFileField = "orvane-recovery-file";
const char* const kTitleField = "orvane-recovery-title";
const char* const kLossyFileField = "orvane-recovery-lossy-file";
const char* const kLeftOutField = "orvane-recovery-left-out";

Recovery*& Current()
{
    static Recovery* current = nullptr;
    return current;
}

// Counts the element itself and everything below it, so an element with two childless children
// gives 3.
int CountElements(const ScoreElement* element)
{
    int count = 1;
    for (int i = 0; i < element->GetChildCount(); ++i)
        count += CountElements(element->GetChild(i));
    return count;
}

wxString FieldOf(const MusicXMLImporter& importer, const char* name)
{
    for (const auto& field : importer.GetMiscellaneousFields())
        if (field.first == name)
            return field.second;
    return wxString();
}

wxString Caption()
{
    return CatalogueText("Orvane", "Title");
}

} // namespace

Recovery* Recovery::GetCurrent()
{
    return Current();
}

void Recovery::SetCurrent(Recovery* recovery)
{
    Current() = recovery;
}

void NoteRecoveryStep()
{
    if (Recovery* recovery = Recovery::GetCurrent())
        recovery->NoteStep();
}

Recovery::Recovery(wxDocManager* manager) : m_manager(manager), m_timer(this)
{
    Bind(wxEVT_TIMER, &Recovery::OnTimer, this);
    const wxString folder = ShownFileName(wxGetCwd());
    // Close-on-exec keeps a started program from inheriting the descriptor and holding the lock
    // after this one ends.
    const int lock = open(kLockName, O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (lock < 0) {
        m_offReason = CatalogueMessage("Recovery", "FolderNotWritable", {folder, SystemReason(errno)});
        return;
    }
    // The lock counts, not the file's existence: the system drops it when the process dies, so a
    // lock file left by a crash blocks nobody. LOCK_NB fails at once instead of waiting.
    if (flock(lock, LOCK_EX | LOCK_NB) != 0) {
        close(lock);
        m_offReason = CatalogueMessage("Recovery", "OtherEditor", {folder});
        return;
    }
    // The lock may be an old file in a folder that is read-only now.
    std::string probe = "./.Recovery.XXXXXX";
    const int written = mkostemp(probe.data(), O_CLOEXEC);
    if (written < 0) {
        // The reason is taken before close, which could change errno.
        m_offReason = CatalogueMessage("Recovery", "FolderNotWritable", {folder, SystemReason(errno)});
        close(lock);
        return;
    }
    close(written);
    unlink(probe.c_str());
    // Set only after every test has passed, since IsOn looks at nothing else.
    m_lock = lock;
}

// Leaves the recovery file where it is; only Remove and KeepAside take it away.
Recovery::~Recovery()
{
    m_timer.Stop();
    if (Current() == this)
        Current() = nullptr;
    if (m_lock >= 0)
        close(m_lock); // releases the lock
}

bool Recovery::Start(wxWindow* parent)
{
    if (!IsOn()) {
        ShowMessageBox(m_offReason, Caption(), wxOK | wxICON_WARNING, parent);
        return false;
    }
    return Offer(parent);
}

// Overwrites a file kept earlier under that name. The move also frees kFileName, so the next start
// does not ask again.
void Recovery::KeepAside(const char* name)
{
    wxRenameFile(kFileName, name, true);
}

bool Recovery::Offer(wxWindow* parent)
{
    if (!wxFileName::FileExists(kFileName))
        return false;
    MusicXMLImporter importer(kFileName);
    wxString problem;
    if (!importer.Read()) {
        problem = DescribeImportError(importer.GetError(), kFileName);
    } else {
        const wxString version = FieldOf(importer, kVersionField);
        // An ordinary MusicXML file has no version field, and is refused here even though it was
        // read without error.
        if (version.empty())
            problem = CatalogueText("Recovery", "NotRecovery");
        else if (version != kVersion)
            problem = CatalogueMessage("Recovery", "OtherVersion", {version});
    }
    if (!problem.empty()) {
        KeepAside(kRefusedName);
        ShowMessageBox(CatalogueMessage("Recovery", "Refused", {problem, kRefusedName}), Caption(),
                       wxOK | wxICON_WARNING, parent);
        return false;
    }
    const wxString file = FieldOf(importer, kFileField);
    const wxString title = FieldOf(importer, kTitleField);
    const wxString when = wxFileName(kFileName).GetModificationTime().Format("%Y-%m-%d %H:%M");
    // Write stores no file name for a document never saved, so its title is shown instead.
    const wxString name = !file.empty() ? wxFileName(file).GetFullName() : title;
    if (ShowMessageBox(CatalogueMessage("Recovery", "Restore", {ShownFileName(name), when}), Caption(),
                       wxYES_NO | wxYES_DEFAULT | wxICON_QUESTION, parent) != wxYES) {
        KeepAside(kDeclinedName);
        return false;
    }
    auto* document = dynamic_cast<OrvaneDocument*>(m_manager->CreateDocument(wxString(), wxDOC_NEW));
    if (!document)
        return false; // the file stays for the next start
    // The existing elements go only after the file has been read and a document exists, so the
    // failures above leave them in place.
    ScoreDeleter().DeleteAll();
    importer.Place();
    if (!file.empty()) {
        document->SetFilename(file, false);
        // Marks the document as having a file, so that wxDocument's Save writes there instead of
        // asking for a name.
        document->SetDocumentSaved(true);
    }
    document->SetTitle(title.empty() ? wxFileName(file).GetFullName() : title);
    document->SetLeftOut(FieldOf(importer, kLossyFileField), FieldOf(importer, kLeftOutField));
    // The restored changes are still unsaved. Without this the next Check would remove the
    // recovery file, and the title set just below would lack its mark.
    document->Modify(true);
    if (wxView* view = document->GetFirstView())
        view->OnChangeFilename();
    document->UpdateAllViews();
    return true;
}

OrvaneDocument* Recovery::CurrentDocument() const
{
    return m_manager ? dynamic_cast<OrvaneDocument*>(m_manager->GetCurrentDocument()) : nullptr;
}

// Many steps noted within one event lead to a single Check, run from the event loop afterwards.
// The flag is cleared before Check, so a step noted during it is queued again.
void Recovery::NoteStep()
{
    if (!IsOn() || m_stepPending)
        return;
    m_stepPending = true;
    CallAfter([this] {
        m_stepPending = false;
        Check();
    });
}

void Recovery::Check()
{
    if (!IsOn())
        return;
    OrvaneDocument* document = CurrentDocument();
    if (!document || !document->IsModified()) {
        m_timer.Stop();
        Remove();
        return;
    }
    // A score of 4000 elements is written at once; one of 4001 waits for the timer. A running
    // timer is not restarted, or steady editing would keep putting the write off.
    if (CountElements(DocumentScoreElement::GetInstance()) <= kSmallScore)
        Write(*document);
    else if (!m_timer.IsRunning())
        m_timer.StartOnce(kIntervalMs);
}

void Recovery::OnTimer(wxTimerEvent& /*event*/)
{
    // The document may have been saved or closed since the timer was started.
    if (OrvaneDocument* document = CurrentDocument(); document && document->IsModified())
        Write(*document);
}

void Recovery::Write(OrvaneDocument& document)
{
    MusicXMLExporter exporter(kFileName);
    exporter.SetStaffSize(ScoreLayout::GetInstance()->GetStaffSize());
    exporter.SetMiscellaneousFields({{kVersionField, kVersion},
                                     {kFileField, document.GetDocumentSaved() ? document.GetFilename() : wxString()},
                                     {kTitleField, document.GetTitle()},
                                     {kLossyFileField, document.GetLossyFile()},
                                     {kLeftOutField, document.GetLeftOut()}});
    std::string text;
    // Text equal to the last written is already in the file, so the disk is left alone.
    if (!exporter.BuildText(text) || text == m_written)
        return;
    wxString reason;
    if (!SaveXmlFile(text, kFileName, reason)) {
        // Said once, in the status bar, until a write succeeds again.
        if (!m_failed)
            if (auto* frame = wxDynamicCast(wxTheApp->GetTopWindow(), wxFrame))
                frame->SetStatusText(CatalogueMessage("Recovery", "WriteFailed", {reason}));
        // m_written is left as it was, so the same text is tried again at the next call.
        m_failed = true;
        return;
    }
    m_failed = false;
    m_written = text;
}

void Recovery::Remove()
{
    if (!IsOn())
        return; // another editor's file, or none of ours
    if (wxFileName::FileExists(kFileName))
        wxRemoveFile(kFileName);
    // Otherwise a later Write of the same text would be skipped although the file is gone.
    m_written.clear();
}
