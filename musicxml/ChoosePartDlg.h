// Asks which staff of a MusicXML file to import when it holds two or more
// (the score has a single staff). It offers the labels it is given, in file
// order, in a list that takes no typing. OK ends the dialog with wxID_OK;
// Cancel, Escape and the close box end it with wxID_CANCEL.
#pragma once

#include <vector>

#include <wx/dialog.h>

class wxChoice;
class wxStaticText;

class ChoosePartDlg : public wxDialog {
public:
    ChoosePartDlg(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos, const wxSize& size,
                  long style);

    // Offers one entry per label, selects the first and sizes the dialog so
    // that every label shows whole.
    void SetPartLabels(const std::vector<wxString>& labels);
    // Replaces the question above the list (it says what the file holds).
    void SetQuestion(const wxString& question);
    // The chosen part, 1 for the first entry.
    int GetSelectedPart() const;

    wxChoice* GetPartCombo() const { return m_pComboPart; }

    void OnOk(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);
    void OnClose(wxCloseEvent& event);

private:
    wxStaticText* m_pLblPart;
    wxChoice* m_pComboPart;

    wxDECLARE_EVENT_TABLE();
};
