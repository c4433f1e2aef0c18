#include "edit/InsertMeterDlg.h"

#include <wx/arrstr.h>
#include <wx/combobox.h>
#include <wx/sizer.h>
#include <wx/statline.h>
#include <wx/stattext.h>

#include "app/LanguageManager.h"
#include "edit/DialogButtons.h"

namespace {

constexpr int LIMIT = 100;

int NumberIn(const wxComboBox* combo)
{
    const wxString text = combo->GetValue();
    return InsertMeterDlg::IsAcceptedNumber(text) ? wxAtoi(text) : 0;
}

} // namespace

InsertMeterDlg::InsertMeterDlg(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style)
    : wxDialog(parent, id, wxString(), pos, size, style, "dialog"), m_numerator(0), m_denominator(0)
{
    SetTitle(CatalogueText("InsertMeterDlg", "Title"));
    wxArrayString choices;
    for (int n = 1; n <= 12; ++n)
        choices.Add(wxString::Format("%d", n));

    m_staticLine = new wxStaticLine(this, 6018, wxDefaultPosition, wxDefaultSize, wxLI_HORIZONTAL, "staticLine");
    m_pNumeratorCombo = new wxComboBox(this, 6016, "4", wxDefaultPosition, wxDefaultSize, choices, 0,
                                       wxDefaultValidator, "m_pNumeratorCombo");
    m_pDenominatorCombo = new wxComboBox(this, 6017, "4", wxDefaultPosition, wxDefaultSize, choices, 0,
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
    grid->AddSpacer(0);
    grid->Add(m_staticLine, 0, wxEXPAND | wxALIGN_CENTER_VERTICAL);
    grid->Add(m_pDenominatorLbl, 0, wxALIGN_CENTER_VERTICAL);
    grid->Add(m_pDenominatorCombo, 0, wxEXPAND);
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(grid, 0, wxLEFT | wxRIGHT | wxTOP, 12);
    AddOkCancelRow(this, column);
    SetSizerAndFit(column);
    Centre();

    Bind(wxEVT_TEXT, &InsertMeterDlg::OnText, this, 6016, 6017);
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
        if (value >= LIMIT)
            return false;
    }
    return true;
}

void InsertMeterDlg::OnText(wxCommandEvent& event)
{
    auto* combo = event.GetId() == 6016 ? m_pNumeratorCombo : m_pDenominatorCombo;
    if (!IsAcceptedNumber(combo->GetValue()))
        combo->ChangeValue("0");
}

void InsertMeterDlg::OnOk(wxCommandEvent& /*event*/)
{
    m_numerator = NumberIn(m_pNumeratorCombo);
    m_denominator = NumberIn(m_pDenominatorCombo);
    EndModal(wxID_OK);
}
