/*
 * Lays out the label, the spin control and the button row in one column; OK hands the chosen
 * number to the derived class's Apply and then ends the dialog.
 */
#include "edit/MeasureCountDlg.h"

#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>

#include "app/LanguageManager.h"
#include "edit/DialogButtons.h"

MeasureCountDlg::MeasureCountDlg(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                                 const wxSize& size, long style, const char* group, wxWindowID labelId,
                                 wxWindowID spinId)
    : wxDialog(parent, id, title, pos, size, style, "dialog")
{
    // Replaces the `title` passed to the base class.
    SetTitle(CatalogueText(group, "Title"));

    auto* column = new wxBoxSizer(wxVERTICAL);
    m_pCountLbl = new wxStaticText(this, labelId, CatalogueText(group, "lblMeasureCount"));
    column->Add(m_pCountLbl, 0, wxLEFT | wxRIGHT | wxTOP, 12);
    m_pCountSpin = new wxSpinCtrl(this, spinId, "1", wxDefaultPosition, wxSize(120, -1), wxSP_ARROW_KEYS, 1, 100,
                                  1, "wxSpinCtrl");
    column->Add(m_pCountSpin, 0, wxLEFT | wxRIGHT | wxTOP, 12);

    AddOkCancelRow(this, column);
    // Comes after the last row is added, since the dialog takes its size from the sizer's
    // contents; Centre in turn needs that final size.
    SetSizerAndFit(column);
    Centre();

    Bind(wxEVT_BUTTON, &MeasureCountDlg::OnOk, this, wxID_OK);
}

void MeasureCountDlg::OnOk(wxCommandEvent& /*event*/)
{
    // Runs while the dialog is still open. Apply returns nothing, so the dialog ends with OK
    // whatever came of the operation.
    Apply(m_pCountSpin->GetValue());
    EndModal(wxID_OK);
}
