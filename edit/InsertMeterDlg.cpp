/*
 * Lets the user pick or type the two numbers of a time signature and hands them out only after OK
 * has checked them. Both combo boxes are editable, so their lists are suggestions and the text can
 * be anything until OnOk reads it. NumberIn trims that text and turns it into a number with the
 * help of IsAcceptedNumber, using 0 for whatever is unusable. OnOk stores both numbers together or
 * neither.
 */
#include "edit/InsertMeterDlg.h"

#include <wx/arrstr.h>
#include <wx/combobox.h>
#include <wx/sizer.h>
#include <wx/statline.h>
#include <wx/stattext.h>

#include "app/LanguageManager.h"
#include "app/MessageBox.h"
#include "edit/DialogButtons.h"

namespace {

constexpr int LIMIT = 100;
constexpr int LARGEST_BEAT_TYPE = 64;

// The number typed, blanks around it allowed; 0 when it is not one.
int NumberIn(const wxComboBox* combo)
{
    wxString text = combo->GetValue();
    text.Trim(true).Trim(false);
    // A typed "0" passes IsAcceptedNumber but converts to 0, so callers see it as unusable, like
    // text that is no number.
    return InsertMeterDlg::IsAcceptedNumber(text) ? wxAtoi(text) : 0;
}

bool IsBeatType(int value)
{
    // A power of two has a single bit set, so clearing its lowest bit leaves nothing: 8 & 7 is 0,
    // but 6 & 5 is 4. The test for value > 0 comes first because 0 & -1 would pass as well.
    return value > 0 && value <= LARGEST_BEAT_TYPE && (value & (value - 1)) == 0;
}

} // namespace

InsertMeterDlg::InsertMeterDlg(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style)
    : wxDialog(parent, id, wxString(), pos, size, style, "dialog"), m_numerator(0), m_denominator(0)
{
    SetTitle(CatalogueText("InsertMeterDlg", "Title"));
    wxArrayString choices;
    for (int n = 1; n <= 12; ++n)
        choices.Add(wxString::Format("%d", n));
    wxArrayString beatTypes;
    for (int n = 1; n <= LARGEST_BEAT_TYPE; n *= 2)
        beatTypes.Add(wxString::Format("%d", n));

    m_staticLine = new wxStaticLine(this, 6018, wxDefaultPosition, wxDefaultSize, wxLI_HORIZONTAL, "staticLine");
    m_pNumeratorCombo = new wxComboBox(this, 6016, "4", wxDefaultPosition, wxDefaultSize, choices, 0,
                                       wxDefaultValidator, "m_pNumeratorCombo");
    m_pDenominatorCombo = new wxComboBox(this, 6017, "4", wxDefaultPosition, wxDefaultSize, beatTypes, 0,
                                         wxDefaultValidator, "m_pDenominatorCombo");
    m_NumeratorLbl = new wxStaticText(this, 6014, CatalogueText("InsertMeterDlg", "Numerator"), wxDefaultPosition,
                                      wxDefaultSize, 0, "m_NumeratorLbl");
    m_pDenominatorLbl = new wxStaticText(this, 6015, CatalogueText("InsertMeterDlg", "Denominator"),
                                         wxDefaultPosition, wxDefaultSize, 0, "m_pDenominatorLbl");

    // The two numbers stand one above the other, a line between them as in
    // a written time signature.
    auto* grid = new wxFlexGridSizer(2, 8, 12);
    grid->Add(m_NumeratorLbl, 0, wxALIGN_CENTER_VERTICAL);
    grid->Add(m_pNumeratorCombo, 0, wxEXPAND);
    // Fills the label column of this row, so that the line lands in the second column between the
    // two boxes.
    grid->AddSpacer(0);
    grid->Add(m_staticLine, 0, wxEXPAND | wxALIGN_CENTER_VERTICAL);
    grid->Add(m_pDenominatorLbl, 0, wxALIGN_CENTER_VERTICAL);
    grid->Add(m_pDenominatorCombo, 0, wxEXPAND);
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(grid, 0, wxLEFT | wxRIGHT | wxTOP, 12);
    AddOkCancelRow(this, column);
    SetSizerAndFit(column);
    Centre();

    Bind(wxEVT_BUTTON, &InsertMeterDlg::OnOk, this, wxID_OK);
}

bool InsertMeterDlg::IsAcceptedNumber(const wxString& text)
{
    if (text.empty())
        return false;
    int value = 0;
    for (const wxUniChar c : text) {
        if (c < '0' || c > '9')
            return false;
        value = value * 10 + static_cast<int>(c.GetValue() - '0');
        // Tested after each digit, so value stays at or below 99 * 10 + 9 = 999 and long input
        // cannot overflow it. Leading zeros are accepted: "007" gives 7.
        if (value >= LIMIT)
            return false;
    }
    return true;
}

void InsertMeterDlg::ShowMeter(int beats, int beatType)
{
    // Nothing is checked here; the values become plain text in the boxes and are judged by OnOk
    // like typed ones.
    m_pNumeratorCombo->SetValue(wxString::Format("%d", beats));
    m_pDenominatorCombo->SetValue(wxString::Format("%d", beatType));
}

void InsertMeterDlg::OnOk(wxCommandEvent& /*event*/)
{
    // A time signature the score cannot use is refused here, with the
    // reason, and the dialog stays open on the field to mend.
    const int numerator = NumberIn(m_pNumeratorCombo);
    const int denominator = NumberIn(m_pDenominatorCombo);
    wxComboBox* wrong = nullptr;
    const char* reason = nullptr;
    if (numerator == 0) {
        wrong = m_pNumeratorCombo;
        reason = "BadBeats";
    } else if (!IsBeatType(denominator)) {
        wrong = m_pDenominatorCombo;
        reason = "BadBeatType";
    }
    // The numerator is tested first, so when both fields are wrong the message and the focus
    // concern the numerator, and the denominator comes up at the next OK.
    if (wrong) {
        ShowMessageBox(CatalogueText("InsertMeterDlg", reason), GetTitle(), wxOK | wxICON_WARNING, this);
        wrong->SetFocus();
        wrong->SelectAll();
        return;
    }
    m_numerator = numerator;
    m_denominator = denominator;
    EndModal(wxID_OK);
}
