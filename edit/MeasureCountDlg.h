// Base of the two dialogs that ask for a number of measures (1 to 100) and
// act on the score's first staff when OK is pressed. Cancel and the close
// box end the dialog without OK and change nothing.
#pragma once

#include <wx/dialog.h>

class wxSpinCtrl;
class wxStaticText;

class MeasureCountDlg : public wxDialog {
public:
    wxSpinCtrl* GetSpin() const { return m_pCountSpin; }

    // Runs the operation with the chosen number, then ends with OK.
    void OnOk(wxCommandEvent& event);

protected:
    // `group` is the catalogue group of the texts; `labelId` and `spinId`
    // the window ids of the label and the spin control.
    MeasureCountDlg(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                    const wxSize& size, long style, const char* group, wxWindowID labelId, wxWindowID spinId);

    // The measure operation of the dialog.
    virtual void Apply(int count) = 0;

private:
    wxStaticText* m_pCountLbl;
    wxSpinCtrl* m_pCountSpin;
};
