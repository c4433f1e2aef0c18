#include "render/LayoutEditDlg.h"

#include <wx/button.h>
#include <wx/icon.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>

#include "app/LanguageManager.h"
#include "render/ScoreLayout.h"

wxBEGIN_EVENT_TABLE(LayoutEditDlg, wxDialog)
    EVT_BUTTON(wxID_OK, LayoutEditDlg::OnOk)
    EVT_BUTTON(wxID_CANCEL, LayoutEditDlg::OnCancel)
    EVT_CLOSE(LayoutEditDlg::OnClose)
wxEND_EVENT_TABLE()

namespace {
const wxSize kSpinSize(80, 22);
}

LayoutEditDlg::LayoutEditDlg(wxWindow* parent, ScoreLayout* layout, wxWindowID id, const wxString& title,
                             const wxPoint& pos, const wxSize& size, long style, const wxString& name)
    : wxDialog(parent, id, title, pos, size, style, name), m_layout(layout)
{
    const LanguageManager* language = LanguageManager::GetInstance();
    new wxStaticText(this, ID_MEASURE_LABEL, language->GetText("LayoutEditDlg", "lblMeasure"), wxPoint(5, 62),
                     wxDefaultSize, 0, "lblMeasure");
    new wxStaticText(this, ID_SPACE_LABEL, language->GetText("LayoutEditDlg", "lblSpace"), wxPoint(5, 10),
                     wxDefaultSize, 0, "lblSpace");
    m_pMeasuresSpin = new wxSpinCtrl(this, ID_MEASURES_SPIN, "1", wxPoint(5, 85), kSpinSize, wxSP_ARROW_KEYS, 1,
                                     6, 0, "wxSpinCtrl");
    m_pLineSpaceSpin = new wxSpinCtrl(this, ID_LINE_SPACE_SPIN, "1", wxPoint(5, 32), kSpinSize, wxSP_ARROW_KEYS,
                                      20, 100, 0, "wxSpinCtrl");
    new wxButton(this, wxID_CANCEL, language->GetText("Common", "Cancel"), wxPoint(115, 120), wxDefaultSize, 0,
                 wxDefaultValidator, "Cancel");
    auto* ok = new wxButton(this, wxID_OK, language->GetText("Common", "OK"), wxPoint(29, 120), wxDefaultSize, 0,
                            wxDefaultValidator, "OK");
    ok->SetDefault();

    SetTitle(language->GetText("LayoutEditDlg", "Title"));
    SetSize(wxDefaultCoord, wxDefaultCoord, wxDefaultCoord, wxDefaultCoord, wxSIZE_AUTO);
    Centre(wxBOTH);
    SetIcon(wxNullIcon);

    if (m_layout) {
        m_pMeasuresSpin->SetValue(wxString::Format("%d", m_layout->GetMeasuresPerLine()));
        m_pLineSpaceSpin->SetValue(wxString::Format("%d", m_layout->GetLineSpace()));
    }
}

LayoutEditDlg::~LayoutEditDlg() = default;

void LayoutEditDlg::OnOk(wxCommandEvent& /*event*/)
{
    if (m_layout) {
        m_layout->SetLineSpace(m_pLineSpaceSpin->GetValue());
        m_layout->SetMeasuresPerLine(m_pMeasuresSpin->GetValue());
        m_layout->Save();
    }
    EndModal(wxID_OK);
}

void LayoutEditDlg::OnCancel(wxCommandEvent& /*event*/)
{
    EndModal(wxID_CANCEL);
}

void LayoutEditDlg::OnClose(wxCloseEvent& /*event*/)
{
    // The command that shows the dialog deletes it after the modal run, so
    // closing only ends that run, as Cancel does.
    if (IsModal())
        EndModal(wxID_CANCEL);
    else
        Hide();
}
