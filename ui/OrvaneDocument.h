#pragma once
#include <wx/docview.h>

// The toolkit document. The score itself lives in the process-wide score
// root; the document decides what New, Import and Export do to it.
class OrvaneDocument : public wxDocument
{
public:
    OrvaneDocument() = default;
    ~OrvaneDocument() override;

    bool OnSaveDocument(const wxString& path) override;
    bool OnOpenDocument(const wxString& path) override;
    bool OnNewDocument() override;
    // The file's name, with bytes that are not valid UTF-8 shown as \xNN.
    wxString GetUserReadableName() const override;
    // Before a modified document closes: asks whether to save it (Yes saves,
    // No discards, Cancel keeps it open).
    bool OnSaveModified() override;
    // The score's history (edit/ScoreHistory.h): the document is modified
    // exactly when the history stands elsewhere than where it was last
    // saved, and its views follow every step, undo and redo.
    wxCommandProcessor* OnCreateCommandProcessor() override;

private:
    wxDECLARE_DYNAMIC_CLASS(OrvaneDocument);
};
