// Asks which part of a MusicXML file to import when it holds two or more
// (the score has a single staff). Parts are offered by number, in file
// order. OK ends the dialog with wxID_OK; Escape or a cancel command ends it
// with wxID_CANCEL; a close request is refused.
#pragma once

#include <wx/dialog.h>

class wxComboBox;

class ChoosePartDlg : public wxDialog {
public:
    ChoosePartDlg(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos, const wxSize& size,
                  long style);

    // Offers the parts "1" .. "n" and selects the first.
    void SetPartCount(unsigned count);
    // The chosen part, 1 for the first item.
    int GetSelectedPart() const;

    wxComboBox* GetPartCombo() const { return m_pComboPart; }

    void OnOk(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);
    void OnClose(wxCloseEvent& event);
    void OnCharHook(wxKeyEvent& event);

private:
    wxComboBox* m_pComboPart;

    wxDECLARE_EVENT_TABLE();
};
