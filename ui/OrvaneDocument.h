#pragma once
#include <wx/docview.h>

// The toolkit document. The score itself lives in the process-wide score
// root; the document decides what New, Import, Save and Export do to it.
//
// A file whose import left something out holds more than the score: the
// document remembers it, and writing over it (Save, Save As or Export to
// it, Yes to the close question) first says what would be lost and offers
// another name instead.
class OrvaneDocument : public wxDocument
{
public:
    OrvaneDocument() = default;
    ~OrvaneDocument() override;

    // Writes the score to `path` as MusicXML (compressed for a name ending
    // in .mxl), whole or not at all; a failure is reported and leaves the
    // file as it was. Writing to the document's own file marks it saved.
    bool OnSaveDocument(const wxString& path) override;
    bool OnOpenDocument(const wxString& path) override;
    bool OnNewDocument() override;
    // Also tells the recovery that a step was made.
    void Modify(bool modified) override;
    // The file's name, with bytes that are not valid UTF-8 shown as \xNN.
    wxString GetUserReadableName() const override;
    // Before a modified document closes: asks whether to save it (Yes saves
    // as Save does, No discards, Cancel keeps it open).
    bool OnSaveModified() override;
    // The score's history (edit/ScoreHistory.h): the document is modified
    // exactly when the history stands elsewhere than where it was last
    // saved, and its views follow every step, undo and redo.
    wxCommandProcessor* OnCreateCommandProcessor() override;
    // Writes to the document's file (Save As when it has none yet), after
    // the question when the file holds more than the score.
    bool Save() override;
    // Asks for a file, writes the score there, and the document becomes
    // that file.
    bool SaveAs() override;
    // File > Export: asks for a file and writes the score there; the
    // document keeps its own file (and is saved only when that is the one
    // written).
    bool Export();

    // No changes left to save (the command history's saved point too).
    void MarkSaved();
    // The file an import left something out of, and the report's words
    // for it ("Left out of the import: ..."); both empty when nothing was.
    const wxString& GetLossyFile() const { return m_lossyFile; }
    const wxString& GetLeftOut() const { return m_leftOut; }
    void SetLeftOut(const wxString& file, const wxString& leftOut);

private:
    enum class WriteOver { Write, ChooseAnother, Cancel };
    // Asks before `path` is written when it is the file the import left
    // something out of: Save As (the default), Overwrite or Cancel.
    WriteOver AskBeforeWritingOver(const wxString& path) const;
    // Asks for a file to write (title from the catalogue key) until one
    // may be written; empty when the user cancels.
    wxString ChooseFileToWrite(const char* titleKey) const;

    wxString m_lossyFile;
    wxString m_leftOut;

    wxDECLARE_DYNAMIC_CLASS(OrvaneDocument);
};
