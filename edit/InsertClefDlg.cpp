/*
 * Lets the user pick the treble or bass clef and keeps the choice in m_clef, which starts as the
 * treble clef and changes only when OK is pressed, so cancelling leaves it as it was.
 */
#include "edit/InsertClefDlg.h"

#include <wx/radiobut.h>
#include <wx/sizer.h>

#include "app/LanguageManager.h"
#include "edit/DialogButtons.h"
#include "model/ScoreCodes.h"

InsertClefDlg::InsertClefDlg(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style)
    : wxDialog(parent, id, wxString(), pos, size, style, "dialog"), m_clef(CLEF_G)
{
    // The title comes before AddOkCancelRow, which measures it to set the column's width.
    SetTitle(CatalogueText("InsertClefDlg", "Title"));
    auto* column = new wxBoxSizer(wxVERTICAL);
    // wxRB_GROUP opens the group that the second button joins, so choosing one clears the other.
    m_pGClefLbl = new wxRadioButton(this, 6005, CatalogueText("InsertClefDlg", "TrebleClef"), wxDefaultPosition,
                                    wxDefaultSize, wxRB_GROUP, wxDefaultValidator, "m_pGClefLbl");
    m_pFClefLbl = new wxRadioButton(this, 6006, CatalogueText("InsertClefDlg", "BassClef"), wxDefaultPosition,
                                    wxDefaultSize, 0, wxDefaultValidator, "m_pFClefLbl");
    column->Add(m_pGClefLbl, 0, wxLEFT | wxRIGHT | wxTOP, 12);
    column->Add(m_pFClefLbl, 0, wxLEFT | wxRIGHT | wxTOP, 12);
    AddOkCancelRow(this, column);
    SetSizerAndFit(column);
    Centre();

    Bind(wxEVT_BUTTON, &InsertClefDlg::OnOk, this, wxID_OK);
}

void InsertClefDlg::ShowClef(int clef)
{
    // Any code other than CLEF_F shows as treble.
    m_pFClefLbl->SetValue(clef == CLEF_F);
    m_pGClefLbl->SetValue(clef != CLEF_F);
}

void InsertClefDlg::OnOk(wxCommandEvent& /*event*/)
{
    m_clef = m_pFClefLbl->GetValue() ? CLEF_F : CLEF_G;
    EndModal(wxID_OK);
}
