#include "musicxml/ChoosePartDlg.h"

#include <algorithm>

#include <wx/button.h>
#include <wx/combobox.h>
#include <wx/stattext.h>

#include "app/LanguageManager.h"

namespace {

constexpr wxWindowID ID_LABEL = 6003;
constexpr wxWindowID ID_COMBO = 6004;
// Room kept between the list and the button when the theme makes the list
// taller than its nominal 25 pixels.
constexpr int BUTTON_GAP = 8;

} // namespace

wxBEGIN_EVENT_TABLE(ChoosePartDlg, wxDialog)
    EVT_BUTTON(wxID_OK, ChoosePartDlg::OnOk)
    EVT_BUTTON(wxID_CANCEL, ChoosePartDlg::OnCancel)
    EVT_CLOSE(ChoosePartDlg::OnClose)
    EVT_CHAR_HOOK(ChoosePartDlg::OnCharHook)
wxEND_EVENT_TABLE()

ChoosePartDlg::ChoosePartDlg(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                             const wxSize& size, long style)
    : wxDialog(parent, id, title, pos, size, style, "dialog")
{
    new wxStaticText(this, ID_LABEL, CatalogueText("ChoosePartDlg", "Part"), wxPoint(8, 7), wxDefaultSize, 0,
                     "m_pLblPart");
    m_pComboPart = new wxComboBox(this, ID_COMBO, wxString(), wxPoint(8, 27), wxSize(40, 25), 0, nullptr,
                                  wxCB_READONLY, wxDefaultValidator, "m_pComboPart");
    const int buttonY = std::max(60, m_pComboPart->GetRect().GetBottom() + BUTTON_GAP);
    auto* ok = new wxButton(this, wxID_OK, CatalogueText("Common", "OK"), wxPoint(27, buttonY), wxDefaultSize, 0,
                            wxDefaultValidator, "OK");
    ok->SetDefault();
    Fit();
    SetTitle(CatalogueText("ChoosePartDlg", "Title"));
    CentreOnParent(wxBOTH);
    SetIcon(wxNullIcon);
}

void ChoosePartDlg::SetPartCount(unsigned count)
{
    for (unsigned part = 1; part <= count; ++part)
        m_pComboPart->Append(wxString::Format("%u", part));
    if (count > 0)
        m_pComboPart->SetSelection(0);
    // At its nominal 40 pixels the theme's drop-down button leaves no room
    // for the number: widen the list until the chosen part shows.
    const int width = std::max(40, m_pComboPart->GetBestSize().GetWidth());
    if (width > m_pComboPart->GetSize().GetWidth()) {
        m_pComboPart->SetSize(width, -1);
        Fit();
    }
}

int ChoosePartDlg::GetSelectedPart() const
{
    return m_pComboPart->GetSelection() + 1;
}

void ChoosePartDlg::OnOk(wxCommandEvent&)
{
    EndModal(wxID_OK);
}

void ChoosePartDlg::OnCancel(wxCommandEvent&)
{
    EndModal(wxID_CANCEL);
}

void ChoosePartDlg::OnClose(wxCloseEvent& event)
{
    if (event.CanVeto()) {
        event.Veto();
        return;
    }
    if (IsModal())
        EndModal(wxID_CANCEL);
}

void ChoosePartDlg::OnCharHook(wxKeyEvent& event)
{
    // There is no Cancel button, so the toolkit would take Escape for OK:
    // send the cancel command ourselves.
    if (event.GetKeyCode() == WXK_ESCAPE) {
        wxCommandEvent cancel(wxEVT_BUTTON, wxID_CANCEL);
        cancel.SetEventObject(this);
        ProcessWindowEvent(cancel);
        return;
    }
    event.Skip();
}
