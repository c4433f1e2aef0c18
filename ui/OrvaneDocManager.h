// The document manager of the editor: the toolkit's, except that importing
// reads the file (and asks which part, for a file of several) before the
// current document is closed, so that a file that cannot be read, or a
// cancelled question, changes nothing; that any file
// name is offered to the MusicXML reader (which says why a file is not a
// score); and that the file dialogs start in the folder used last, in this
// run and the next (kept in Orvane.ini in the working directory).
#pragma once

#include <memory>

#include <wx/docview.h>

class MusicXMLImporter;

class OrvaneDocManager : public wxDocManager {
public:
    OrvaneDocManager();
    ~OrvaneDocManager() override;

    wxDocument* CreateDocument(const wxString& path, long flags = 0) override;
    // The one template, whatever the file's extension.
    wxDocTemplate* FindTemplateForPath(const wxString& path) override;

    // The importer prepared for `path` by CreateDocument, its part already
    // chosen; none when there is none for that path. Handed over once.
    std::unique_ptr<MusicXMLImporter> TakePreparedImport(const wxString& path);
    // Asks which part to import when the file holds several, then reads
    // it (MusicXMLImporter::Read). False when the question was cancelled or
    // the file cannot be imported; the latter is reported, and the status
    // bar's report of an earlier import is cleared.
    static bool ReadForImport(MusicXMLImporter& importer, wxWindow* parent);
    // The next Import or Export dialog starts in the folder of `file`, in
    // this run and the next ones.
    void RememberFolderOf(const wxString& file);
    // Takes up the folder kept by an earlier run, if it still exists.
    void RestoreLastFolder();
    // The file, in the working directory, that keeps the folder across runs.
    static const char* const kSettingsFile;

    // File > Export, for the current document.
    void OnExport(wxCommandEvent& event);
    void OnUpdateExport(wxUpdateUIEvent& event);

private:
    std::unique_ptr<MusicXMLImporter> m_prepared;

    wxDECLARE_EVENT_TABLE();
};
