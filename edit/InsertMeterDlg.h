// Chooses the time signature the meter tool writes. Each field accepts a
// number below 100; anything else is turned into "0" as it is typed.
#pragma once

#include <wx/dialog.h>

class wxComboBox;
class wxStaticLine;
class wxStaticText;

class InsertMeterDlg : public wxDialog {
public:
    InsertMeterDlg(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style);

    // Set by OK; 0 when the field held no number.
    int GetNumerator() const { return m_numerator; }
    int GetDenominator() const { return m_denominator; }
    wxComboBox* GetNumeratorCombo() const { return m_pNumeratorCombo; }
    wxComboBox* GetDenominatorCombo() const { return m_pDenominatorCombo; }

    // Whether `text` is an unsigned decimal number below 100.
    static bool IsAcceptedNumber(const wxString& text);

    void OnText(wxCommandEvent& event);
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
