// Save, Save As and Export: writing the score as MusicXML, never over a
// file that holds more than the score without asking.
#include "ui/OrvaneDocument.h"

#include <wx/cmdproc.h>
#include <wx/filename.h>

#include "app/FileNames.h"
#include "app/LanguageManager.h"
#include "app/MessageBox.h"
#include "musicxml/CatalogueMessage.h"
#include "musicxml/MusicXMLExporter.h"
#include "render/ScoreLayout.h"
#include "ui/OrvaneDocManager.h"
#include "ui/SaveFileDialog.h"

// Both records of being saved are set: the history's saved point, against which later undo and
// redo steps are measured, and the document's own modified flag.
void OrvaneDocument::MarkSaved()
{
    if (GetCommandProcessor())
        GetCommandProcessor()->MarkAsSaved();
    Modify(false);
}

// The two fields are kept both filled or both empty: empty words drop the file name, and an empty
// file name then drops the words.
void OrvaneDocument::SetLeftOut(const wxString& file, const wxString& leftOut)
{
    m_lossyFile = leftOut.empty() ? wxString() : file;
    m_leftOut = m_lossyFile.empty() ? wxString() : leftOut;
}

bool OrvaneDocument::OnSaveDocument(const wxString& path)
{
    MusicXMLExporter exporter(path);
    exporter.SetStaffSize(ScoreLayout::GetInstance()->GetStaffSize());
    // A failed write returns before anything else is touched, so the document stays modified and
    // still knows what its import left out.
    if (!exporter.Export()) {
        ShowMessageBox(CatalogueMessage("MusicXMLExporter", "WriteFailed", {ShownFileName(path), exporter.GetFailureReason()}),
                       CatalogueText("Orvane", "Title"), wxOK | wxICON_ERROR, GetDocumentWindow());
        return false;
    }
    if (auto* manager = dynamic_cast<OrvaneDocManager*>(GetDocumentManager()))
        manager->RememberFolderOf(path);
    // The file now holds all the score holds, nothing less.
    if (IsSameFile(path, m_lossyFile))
        SetLeftOut(wxString(), wxString());
    // Save As to a new name and Export to another file fail this test: SaveAs then marks the
    // document saved itself, while Export leaves its changes unsaved.
    if (GetDocumentSaved() && IsSameFile(path, GetFilename()))
        MarkSaved();
    UpdateAllViews();
    return true;
}

OrvaneDocument::WriteOver OrvaneDocument::AskBeforeWritingOver(const wxString& path) const
{
    if (m_leftOut.empty() || !IsSameFile(path, m_lossyFile))
        return WriteOver::Write;
    const MessageBoxLabels labels{CatalogueText("OrvaneDocument", "SaveAsButton"),
                                  CatalogueText("OrvaneDocument", "OverwriteButton"),
                                  CatalogueText("Common", "Cancel")};
    const wxString message = CatalogueMessage(
        "OrvaneDocument", "WouldLoseContent", {ShownFileName(wxFileName(path).GetFullName()), m_leftOut});
    // Yes stands for the Save As button and is the default, so pressing Enter at once does not
    // overwrite. An answer other than Yes or No counts as Cancel.
    switch (ShowMessageBox(message, CatalogueText("Orvane", "Title"), wxYES_NO | wxCANCEL | wxYES_DEFAULT | wxICON_WARNING,
                           labels, GetDocumentWindow())) {
    case wxYES: return WriteOver::ChooseAnother;
    case wxNO: return WriteOver::Write;
    default: return WriteOver::Cancel;
    }
}

wxString OrvaneDocument::ChooseFileToWrite(const char* titleKey) const
{
    wxString folder;
    wxString name;
    if (GetDocumentSaved() && !GetFilename().empty()) {
        folder = wxFileName(GetFilename()).GetPath();
        name = wxFileName(GetFilename()).GetFullName();
    } else {
        name = WithScoreExtension(GetTitle().empty() ? GetUserReadableName() : GetTitle(), false);
    }
    // The folder is empty for a document without a file, and also for one whose file name carries
    // no directory.
    if (folder.empty() && GetDocumentManager())
        folder = GetDocumentManager()->GetLastDirectory();
    // Only ChooseAnother goes round again, with the same folder and name proposed: its break
    // leaves the switch, not the loop.
    for (;;) {
        const wxString chosen =
            AskSaveFileName(GetDocumentWindow(), CatalogueText("OrvaneDocument", titleKey), folder, name);
        if (chosen.empty())
            return wxString();
        switch (AskBeforeWritingOver(chosen)) {
        case WriteOver::Write: return chosen;
        case WriteOver::Cancel: return wxString();
        case WriteOver::ChooseAnother: break;
        }
    }
}

bool OrvaneDocument::Save()
{
    if (AlreadySaved())
        return true;
    if (GetFilename().empty() || !GetDocumentSaved())
        return SaveAs();
    switch (AskBeforeWritingOver(GetFilename())) {
    case WriteOver::Write: return OnSaveDocument(GetFilename());
    // SaveAs puts the same question again if the user picks the same file there.
    case WriteOver::ChooseAnother: return SaveAs();
    case WriteOver::Cancel: break;
    }
    return false;
}

bool OrvaneDocument::SaveAs()
{
    const wxString chosen = ChooseFileToWrite("SaveAsTitle");
    // The write comes before the new name is taken, so a cancelled or failed save leaves the
    // document its old title and file.
    if (chosen.empty() || !OnSaveDocument(chosen))
        return false;
    SetTitle(wxFileName(chosen).GetFullName());
    SetFilename(chosen, true);
    SetDocumentSaved(true);
    // Needed because OnSaveDocument ran while the document still had its earlier file name, and so
    // may not have marked it saved.
    MarkSaved();
    if (GetDocumentManager())
        GetDocumentManager()->AddFileToHistory(chosen);
    return true;
}

bool OrvaneDocument::Export()
{
    const wxString chosen = ChooseFileToWrite("ExportTitle");
    // Title and file name are left alone; OnSaveDocument decides whether this write also counts as
    // saving.
    if (chosen.empty() || !OnSaveDocument(chosen))
        return false;
    if (GetDocumentManager())
        GetDocumentManager()->AddFileToHistory(chosen);
    return true;
}
