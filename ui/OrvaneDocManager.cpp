#include "ui/OrvaneDocManager.h"

#include <algorithm>

#include <wx/app.h>
#include <wx/filename.h>
#include <wx/filehistory.h>
#include <wx/frame.h>
#include <wx/xml/xml.h>

#include "app/FileNames.h"
#include "app/LanguageManager.h"
#include "app/MessageBox.h"
#include "app/XmlFile.h"

#include "musicxml/CatalogueMessage.h"
#include "musicxml/MusicXMLImporter.h"
#include "musicxml/PartChooser.h"
#include "ui/CommandIds.h"
#include "ui/NewScoreDialog.h"
#include "ui/OrvaneDocument.h"

namespace {
const char* const kRootName = "LastFolder";
const char* const kRecentRootName = "RecentFiles";
const char* const kRecentFileName = "File";

// The toolkit's history, except that it keeps the files to itself: the
// GTK one also writes every file into the desktop's list of recent
// documents in the user's profile, where the program stores nothing.
class ProgramFileHistory : public wxFileHistory
{
public:
    using wxFileHistory::wxFileHistory;
    void AddFileToHistory(const wxString& file) override { wxFileHistoryBase::AddFileToHistory(file); }
};
}

wxBEGIN_EVENT_TABLE(OrvaneDocManager, wxDocManager)
    EVT_MENU(CommandId::New, OrvaneDocManager::OnNewScore)
    EVT_MENU(CommandId::Export, OrvaneDocManager::OnExport)
    EVT_MENU(CommandId::ImportOnePart, OrvaneDocManager::OnImportOnePart)
    EVT_UPDATE_UI(CommandId::Export, OrvaneDocManager::OnUpdateExport)
    EVT_MENU_RANGE(wxID_FILE1, wxID_FILE9, OrvaneDocManager::OnRecentFile)
    EVT_UPDATE_UI(CommandId::OpenRecent, OrvaneDocManager::OnUpdateOpenRecent)
wxEND_EVENT_TABLE()

const char* const OrvaneDocManager::kSettingsFile = "LastFolder.xml";
const char* const OrvaneDocManager::kRecentFilesFile = "RecentFiles.xml";

OrvaneDocManager::OrvaneDocManager()
    : wxDocManager(0, false)
{
    // Here, not in the toolkit's constructor, so that the history is ours.
    Initialize();
    RestoreLastFolder();
    RestoreRecentFiles();
}

OrvaneDocManager::~OrvaneDocManager() = default;

wxDocTemplate* OrvaneDocManager::FindTemplateForPath(const wxString& /*path*/)
{
    wxList& templates = GetTemplates();
    return templates.empty() ? nullptr : static_cast<wxDocTemplate*>(templates.GetFirst()->GetData());
}

bool OrvaneDocManager::ReadForImport(MusicXMLImporter& importer, wxWindow* parent, bool onePart)
{
    if (onePart && !importer.GetError().Failed() && !ChooseWhatToImport(importer, parent))
        return false; // cancelled: nothing to say
    if (importer.Read())
        return true;
    ShowMessageBox(DescribeImportError(importer.GetError(), importer.GetFileName()), CatalogueText("Orvane", "Title"),
                   wxOK | wxICON_ERROR, parent);
    // The report of an earlier import says nothing about this file.
    if (auto* frame = wxDynamicCast(wxTheApp->GetTopWindow(), wxFrame))
        frame->SetStatusText(wxString());
    return false;
}

void OrvaneDocManager::OnNewScore(wxCommandEvent& /*event*/)
{
    NewScoreDialog dialog(wxTheApp->GetTopWindow());
    if (dialog.ShowModal() != wxID_OK)
        return;
    m_newScore = std::make_unique<NewScore::Setup>(dialog.GetSetup());
    CreateDocument(wxString(), wxDOC_NEW);
    m_newScore.reset(); // unused when the current document refused to close
}

wxDocument* OrvaneDocManager::CreateDocument(const wxString& path, long flags)
{
    if (flags & wxDOC_NEW)
        return wxDocManager::CreateDocument(path, flags);

    wxString chosen = path;
    if (chosen.empty()) {
        // The file dialog, as the toolkit shows it (it remembers the folder).
        wxVector<wxDocTemplate*> templates;
        for (wxList::compatibility_iterator node = GetTemplates().GetFirst(); node; node = node->GetNext()) {
            auto* candidate = static_cast<wxDocTemplate*>(node->GetData());
            if (candidate->IsVisible())
                templates.push_back(candidate);
        }
        if (templates.empty() ||
            !SelectDocumentPath(&templates[0], static_cast<int>(templates.size()), chosen, flags) ||
            chosen.empty())
            return nullptr;
    }
    RememberFolderOf(chosen);

    // The file is read, and its part chosen, while the current document is
    // still open: a file that cannot be read, or a cancelled question,
    // leaves it as it was.
    m_prepared = std::make_unique<MusicXMLImporter>(chosen);
    if (!ReadForImport(*m_prepared, wxTheApp->GetTopWindow(), m_askOnePart)) {
        m_prepared.reset();
        return nullptr;
    }
    // The toolkit only brings a document of the same file to the front;
    // importing the file again reads it again, once its document closed.
    if (wxDocument* same = FindDocumentByPath(chosen))
        if (!CloseDocument(same)) {
            m_prepared.reset();
            return nullptr;
        }
    wxDocument* document = wxDocManager::CreateDocument(chosen, flags);
    m_prepared.reset(); // unused when the current document refused to close
    return document;
}

void OrvaneDocManager::OnImportOnePart(wxCommandEvent&)
{
    ImportOnePart(wxString());
}

wxDocument* OrvaneDocManager::ImportOnePart(const wxString& path, long flags)
{
    m_askOnePart = true;
    wxDocument* document = CreateDocument(path, flags);
    m_askOnePart = false;
    return document;
}

std::unique_ptr<MusicXMLImporter> OrvaneDocManager::TakePreparedImport(const wxString& path)
{
    if (!m_prepared || m_prepared->GetFileName() != path)
        return nullptr;
    return std::move(m_prepared);
}

void OrvaneDocManager::RememberFolderOf(const wxString& file)
{
    const wxString folder = wxFileName(file).GetPath();
    if (folder.empty() || !wxFileName::DirExists(folder))
        return;
    SetLastDirectory(folder);
    // Export's dialog starts in the template's folder when it has one.
    for (wxList::compatibility_iterator node = GetTemplates().GetFirst(); node; node = node->GetNext())
        static_cast<wxDocTemplate*>(node->GetData())->SetDirectory(folder);
    wxXmlDocument document;
    auto* root = new wxXmlNode(wxXML_ELEMENT_NODE, kRootName); // owned by the document
    root->AddChild(new wxXmlNode(wxXML_TEXT_NODE, wxString(), folder));
    document.SetRoot(root);
    // A folder that cannot be kept for the next run costs nothing now; the
    // file is written whole or not at all.
    SaveSettingsXml(document, kSettingsFile, 0);
}

void OrvaneDocManager::RestoreLastFolder()
{
    if (!wxFileExists(kSettingsFile))
        return; // no earlier run kept a folder here
    wxXmlDocument document;
    if (!ReadSettingsXml(kSettingsFile, document) || !document.GetRoot() ||
        document.GetRoot()->GetName() != kRootName)
        return;
    const wxString folder = document.GetRoot()->GetNodeContent();
    if (!folder.empty() && wxFileName::DirExists(folder))
        SetLastDirectory(folder);
}

void OrvaneDocManager::OnExport(wxCommandEvent& /*event*/)
{
    if (auto* document = dynamic_cast<OrvaneDocument*>(GetCurrentDocument()))
        document->Export();
}

void OrvaneDocManager::OnUpdateExport(wxUpdateUIEvent& event)
{
    event.Enable(GetCurrentDocument() != nullptr);
}

wxFileHistory* OrvaneDocManager::OnCreateFileHistory()
{
    return new ProgramFileHistory(kRecentFiles);
}

void OrvaneDocManager::AddFileToHistory(const wxString& file)
{
    wxFileName name(file);
    name.MakeAbsolute();
    wxDocManager::AddFileToHistory(name.GetFullPath());
    KeepRecentFiles();
}

void OrvaneDocManager::RemoveFileFromHistory(size_t i)
{
    wxDocManager::RemoveFileFromHistory(i);
    KeepRecentFiles();
}

std::vector<wxString> OrvaneDocManager::GetRecentFiles() const
{
    std::vector<wxString> files;
    if (wxFileHistory* history = GetFileHistory())
        for (size_t i = 0; i < history->GetCount(); ++i)
            files.push_back(history->GetHistoryFile(i));
    return files;
}

void OrvaneDocManager::KeepRecentFiles()
{
    wxXmlDocument document;
    auto* root = new wxXmlNode(wxXML_ELEMENT_NODE, kRecentRootName); // owned by the document
    for (const wxString& file : GetRecentFiles()) {
        auto* entry = new wxXmlNode(wxXML_ELEMENT_NODE, kRecentFileName);
        entry->AddChild(new wxXmlNode(wxXML_TEXT_NODE, wxString(), file));
        root->AddChild(entry);
    }
    document.SetRoot(root);
    // A list that cannot be kept for the next run still serves this one.
    SaveSettingsXml(document, kRecentFilesFile, 0);
    for (const auto& listener : std::vector<std::pair<const void*, std::function<void()>>>(m_recentListeners))
        listener.second();
}

void OrvaneDocManager::AddRecentFilesListener(const void* owner, std::function<void()> listener)
{
    m_recentListeners.emplace_back(owner, std::move(listener));
}

void OrvaneDocManager::ForgetRecentFilesListener(const void* owner)
{
    m_recentListeners.erase(std::remove_if(m_recentListeners.begin(), m_recentListeners.end(),
                                           [owner](const auto& listener) { return listener.first == owner; }),
                            m_recentListeners.end());
}

void OrvaneDocManager::RestoreRecentFiles()
{
    wxFileHistory* history = GetFileHistory();
    if (!history || !wxFileExists(kRecentFilesFile))
        return;
    wxXmlDocument document;
    if (!ReadSettingsXml(kRecentFilesFile, document) || !document.GetRoot() ||
        document.GetRoot()->GetName() != kRecentRootName)
        return;
    std::vector<wxString> files;
    for (const wxXmlNode* entry = document.GetRoot()->GetChildren(); entry; entry = entry->GetNext())
        if (entry->GetType() == wxXML_ELEMENT_NODE && entry->GetName() == kRecentFileName &&
            !entry->GetNodeContent().empty())
            files.push_back(entry->GetNodeContent());
    // Oldest first, so that the most recent ends on top.
    for (auto it = files.rbegin(); it != files.rend(); ++it)
        history->AddFileToHistory(*it);
}

void OrvaneDocManager::OpenRecentFile(size_t index)
{
    wxFileHistory* history = GetFileHistory();
    if (!history || index >= history->GetCount())
        return;
    const wxString file = history->GetHistoryFile(index);
    if (!wxFileName::FileExists(file)) {
        RemoveFileFromHistory(index);
        ShowMessageBox(CatalogueMessage("OrvaneDocManager", "RecentFileGone", {ShownFileName(file)}),
                       CatalogueText("Orvane", "Title"), wxOK | wxICON_WARNING, wxTheApp->GetTopWindow());
        return;
    }
    // A file that cannot be imported is reported by the import; it stays on
    // the list, since it is still there.
    CreateDocument(file, wxDOC_SILENT);
}

void OrvaneDocManager::OnRecentFile(wxCommandEvent& event)
{
    OpenRecentFile(static_cast<size_t>(event.GetId() - wxID_FILE1));
}

void OrvaneDocManager::OnUpdateOpenRecent(wxUpdateUIEvent& event)
{
    event.Enable(GetFileHistory() && GetFileHistory()->GetCount() > 0);
}
