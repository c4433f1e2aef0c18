// The document manager of the editor: the toolkit's, except that importing
// reads the file (and asks which part, for a file of several) before the
// current document is closed, so that a file that cannot be read, or a
// cancelled question, changes nothing; that any file
// name is offered to the MusicXML reader (which says why a file is not a
// score); that the file dialogs start in the folder used last, in this
// run and the next (kept in LastFolder.xml in the working directory, the
// settings folder); and that the last 8 files opened or saved are kept
// there too (RecentFiles.xml), for File > Open recent and the start hint.
#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include <wx/docview.h>

#include "model/NewScore.h"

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
    // Reads the file (MusicXMLImporter::Read): the whole score, or, with
    // `onePart`, the part and staff the user chooses when the file holds
    // several. False when the question was cancelled or the file cannot be
    // imported; the latter is reported, and the status bar's report of an
    // earlier import is cleared.
    static bool ReadForImport(MusicXMLImporter& importer, wxWindow* parent, bool onePart = false);
    // The next Import or Export dialog starts in the folder of `file`, in
    // this run and the next ones.
    void RememberFolderOf(const wxString& file);
    // Takes up the folder kept by an earlier run, if it still exists.
    void RestoreLastFolder();
    // The file, in the working directory, that keeps the folder across runs.
    static const char* const kSettingsFile;

    // Recent files, most recent first; each change is kept at once in
    // kRecentFilesFile.
    static const char* const kRecentFilesFile;
    static constexpr int kRecentFiles = 8;
    void AddFileToHistory(const wxString& file) override;
    void RemoveFileFromHistory(size_t i) override;
    std::vector<wxString> GetRecentFiles() const;
    // Imports recent file `index` (0 the most recent). A file that is gone
    // is taken off the list, saying so.
    void OpenRecentFile(size_t index);
    // `listener` is called after every change of the list (the start hint
    // shows it), until it is forgotten by its owner.
    void AddRecentFilesListener(const void* owner, std::function<void()> listener);
    void ForgetRecentFilesListener(const void* owner);
    // Reads the list kept by an earlier run.
    void RestoreRecentFiles();

    // File > New: the new-score dialog first (the current document stays
    // open when it is cancelled), then a new document built as it chose.
    void OnNewScore(wxCommandEvent& event);
    // What the new-score dialog chose for the document being created;
    // handed over once. None: the default score.
    std::unique_ptr<NewScore::Setup> TakeNewScoreSetup() { return std::move(m_newScore); }

    // File > Export, for the current document.
    void OnExport(wxCommandEvent& event);
    // File > Import one part: Import, asking which part.
    void OnImportOnePart(wxCommandEvent& event);
    // Imports the file (the file dialog asks for one when `path` is empty),
    // asking which part and staff to read when it holds several.
    wxDocument* ImportOnePart(const wxString& path, long flags = 0);
    void OnUpdateExport(wxUpdateUIEvent& event);
    void OnRecentFile(wxCommandEvent& event);
    void OnUpdateOpenRecent(wxUpdateUIEvent& event);

protected:
    wxFileHistory* OnCreateFileHistory() override;

private:
    void KeepRecentFiles();

    std::unique_ptr<MusicXMLImporter> m_prepared;
    std::unique_ptr<NewScore::Setup> m_newScore;
    bool m_askOnePart = false; // the import under way reads one part
    std::vector<std::pair<const void*, std::function<void()>>> m_recentListeners;

    wxDECLARE_EVENT_TABLE();
};
