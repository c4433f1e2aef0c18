// Chooses the clef the clef tool writes: treble (G) or bass (F).
#pragma once

#include <wx/dialog.h>

class wxRadioButton;

class InsertClefDlg : public wxDialog {
public:
    InsertClefDlg(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style);

    // The chosen clef sign code: 1 (F) when the bass clef is selected, else
    // 0 (G). Set by OK.
    int GetClef() const { return m_clef; }
    wxRadioButton* GetBassButton() const { return m_pFClefLbl; }
    // Opens on a clef chosen before (sign code; anything but F is G).
    void ShowClef(int clef);

    void OnOk(wxCommandEvent& event);

private:
    wxRadioButton* m_pGClefLbl;
    wxRadioButton* m_pFClefLbl;
    int m_clef;
};
