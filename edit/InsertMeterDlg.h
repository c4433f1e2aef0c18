// Chooses the time signature the meter tool writes: beats from 1 to 99 and
// a beat type of 1, 2, 4, ... 64. OK with anything else says what is wrong
// and keeps the dialog open.
#pragma once

#include <wx/dialog.h>

class wxComboBox;
class wxStaticLine;
class wxStaticText;

class InsertMeterDlg : public wxDialog {
public:
    InsertMeterDlg(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style);

    // Set by an accepted OK; 0 before.
    int GetNumerator() const { return m_numerator; }
    int GetDenominator() const { return m_denominator; }
    // Opens on a time signature chosen before.
    void ShowMeter(int beats, int beatType);
    wxComboBox* GetNumeratorCombo() const { return m_pNumeratorCombo; }
    wxComboBox* GetDenominatorCombo() const { return m_pDenominatorCombo; }

    // Whether `text` is an unsigned decimal number below 100.
    static bool IsAcceptedNumber(const wxString& text);

    void OnOk(wxCommandEvent& event);

private:
    wxStaticLine* m_staticLine;
    wxComboBox* m_pNumeratorCombo;
    wxComboBox* m_pDenominatorCombo;
    wxStaticText* m_NumeratorLbl;
    wxStaticText* m_pDenominatorLbl;
    int m_numerator;
    int m_denominator;
};
