/*
 * Gets the path a score is to be written to, from the installed hook if there is one and otherwise
 * from the save dialog, whose answer also gets a score extension. An empty string means that no
 * file was chosen, including when the user declines to replace an existing one.
 */
#include "ui/SaveFileDialog.h"

#include <wx/filedlg.h>
#include <wx/filename.h>

#include "app/FileNames.h"
#include "app/LanguageManager.h"
#include "app/MessageBox.h"
#include "musicxml/CatalogueMessage.h"

namespace {

SaveFileHook& Hook()
{
    static SaveFileHook hook;
    return hook;
}

} // namespace

wxString WithScoreExtension(const wxString& name, bool compressed)
{
    // Only the last extension counts: "Suite.v2" uncompressed becomes "Suite.v2.musicxml", while
    // "Suite.XML" is kept even when compressed is true.
    const wxString extension = wxFileName(name).GetExt().Lower();
    if (extension == "musicxml" || extension == "xml" || extension == "mxl")
        return name;
    return name + (compressed ? ".mxl" : ".musicxml");
}

wxString AskSaveFileName(wxWindow* parent, const wxString& title, const wxString& folder, const wxString& name)
{
    // A hook's answer is returned as it is: no extension is added and nothing is asked about
    // replacing.
    if (Hook())
        return Hook()(title, folder, name);
    wxFileDialog dialog(parent, title, folder, name, CatalogueText("OrvaneDocument", "FileFilter"),
                        wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
    if (dialog.ShowModal() != wxID_OK)
        return wxString();
    // The second choice of the filter is compressed MusicXML.
    const wxString chosen = WithScoreExtension(dialog.GetPath(), dialog.GetFilterIndex() == 1);
    // The dialog asked about the name as typed, not about the one the
    // extension made.
    if (chosen != dialog.GetPath() && wxFileName::Exists(chosen) &&
        ShowMessageBox(CatalogueMessage("OrvaneDocument", "ReplaceFile", {ShownFileName(chosen)}),
                       CatalogueText("Orvane", "Title"), wxYES_NO | wxNO_DEFAULT | wxICON_QUESTION, parent) != wxYES)
        return wxString();
    return chosen;
}

SaveFileHook SetSaveFileHook(SaveFileHook hook)
{
    SaveFileHook previous = Hook();
    Hook() = std::move(hook);
    return previous;
}
