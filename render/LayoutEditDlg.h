// The dialog in which the user sets the space between lines, how lines
// break (automatically, or after a fixed number of measures: the spin,
// enabled only then) and the staff size. OK stores them in the layout and saves Layout.xml;
// Cancel and the close box change nothing.
#pragma once

#include <wx/dialog.h>

class ScoreLayout;
class wxRadioButton;
class wxSpinCtrl;
class wxSpinCtrlDouble;
class wxChoice;

class LayoutEditDlg : public wxDialog
{
public:
    // The layout (not owned) gives the initial values and takes the new
    // ones; without one the spins start at their minimum and OK only closes.
    LayoutEditDlg(wxWindow* parent, ScoreLayout* layout, wxWindowID id = wxID_ANY,
                  const wxString& title = wxString(), const wxPoint& pos = wxDefaultPosition,
                  const wxSize& size = wxDefaultSize, long style = wxDEFAULT_DIALOG_STYLE,
                  const wxString& name = "dialog");
    ~LayoutEditDlg() override;

    wxSpinCtrl* GetLineSpaceSpin() const { return m_pLineSpaceSpin; }
    wxSpinCtrl* GetMeasuresSpin() const { return m_pMeasuresSpin; }
    wxRadioButton* GetAutomaticRadio() const { return m_pAutomatic; }
    wxRadioButton* GetFixedRadio() const { return m_pFixed; }
    // The staff's height in millimetres, 5 to 10 by halves.
    wxSpinCtrlDouble* GetStaffSizeSpin() const { return m_pStaffSizeSpin; }
    wxSpinCtrl* GetBarNumbersSpin() const { return m_pBarNumbersSpin; }
    // Where multi-measure rests are drawn, in the order of
    // ScoreLayout::MultiRests.
    wxChoice* GetMultiRestsChoice() const { return m_pMultiRestsChoice; }

    enum {
        ID_LINE_SPACE_SPIN = 6019,
        ID_MEASURES_SPIN = 6020,
        ID_SPACE_LABEL = 6021,
        ID_MEASURE_LABEL = 6022,
        ID_AUTOMATIC_RADIO = 6023,
        ID_FIXED_RADIO = 6024,
        ID_STAFF_SIZE_SPIN = 6025,
        ID_STAFF_SIZE_LABEL = 6026,
        ID_BAR_NUMBERS_SPIN = 6027,
        ID_BAR_NUMBERS_LABEL = 6028,
        ID_MULTI_RESTS_CHOICE = 6360,
        ID_MULTI_RESTS_LABEL = 6361,
    };

private:
    void OnOk(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);
    void OnClose(wxCloseEvent& event);
    void OnBreaks(wxCommandEvent& event);

    ScoreLayout* m_layout;             // not owned
    wxSpinCtrl* m_pLineSpaceSpin;      // owned by the dialog as its child
    wxSpinCtrl* m_pMeasuresSpin;       // owned by the dialog as its child
    wxRadioButton* m_pAutomatic;       // owned by the dialog as its child
    wxRadioButton* m_pFixed;           // owned by the dialog as its child
    wxSpinCtrlDouble* m_pStaffSizeSpin; // owned by the dialog as its child
    wxSpinCtrl* m_pBarNumbersSpin;     // owned by the dialog as its child
    wxChoice* m_pMultiRestsChoice;     // owned by the dialog as its child

    wxDECLARE_EVENT_TABLE();
};
