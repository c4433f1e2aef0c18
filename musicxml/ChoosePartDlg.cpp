#include "musicxml/ChoosePartDlg.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/srchctrl.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "app/LanguageManager.h"
#include "musicxml/PartList.h"

namespace {

constexpr wxWindowID ID_LABEL = 6003;
constexpr wxWindowID ID_COMBO = 6004;
constexpr wxWindowID ID_SEARCH = 6005;
// The searchable list shows this many pixels of entries.
constexpr int LIST_HEIGHT = 320;
// The question wraps at this width (pixels) instead of running off the edge.
constexpr int LABEL_WIDTH = 360;

} // namespace

wxBEGIN_EVENT_TABLE(ChoosePartDlg, wxDialog)
    EVT_BUTTON(wxID_OK, ChoosePartDlg::OnOk)
    EVT_BUTTON(wxID_CANCEL, ChoosePartDlg::OnCancel)
    EVT_CLOSE(ChoosePartDlg::OnClose)
    EVT_TEXT(ID_SEARCH, ChoosePartDlg::OnSearch)
    EVT_LIST_ITEM_ACTIVATED(ID_COMBO, ChoosePartDlg::OnActivated)
wxEND_EVENT_TABLE()

ChoosePartDlg::ChoosePartDlg(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                             const wxSize& size, long style)
    : wxDialog(parent, id, title, pos, size, style, "dialog")
{
    auto* column = new wxBoxSizer(wxVERTICAL);
    m_pLblPart = new wxStaticText(this, ID_LABEL, CatalogueText("ChoosePartDlg", "Part"), wxDefaultPosition,
                                  wxDefaultSize, 0, "m_pLblPart");
    m_pLblPart->Wrap(LABEL_WIDTH);
    column->Add(m_pLblPart, 0, wxALL, 12);
    m_pComboPart = new wxChoice(this, ID_COMBO, wxDefaultPosition, wxDefaultSize, 0, nullptr, 0, wxDefaultValidator,
                                "m_pComboPart");
    column->Add(m_pComboPart, 0, wxEXPAND | wxLEFT | wxRIGHT, 12);

    auto* buttons = new wxStdDialogButtonSizer();
    auto* ok = new wxButton(this, wxID_OK, CatalogueText("Common", "OK"), wxDefaultPosition, wxDefaultSize, 0,
                            wxDefaultValidator, "OK");
    buttons->AddButton(ok);
    buttons->AddButton(new wxButton(this, wxID_CANCEL, CatalogueText("Common", "Cancel"), wxDefaultPosition,
                                    wxDefaultSize, 0, wxDefaultValidator, "Cancel"));
    buttons->Realize();
    column->Add(buttons, 0, wxEXPAND | wxALL, 12);
    ok->SetDefault();
    SetSizerAndFit(column);
    SetTitle(CatalogueText("ChoosePartDlg", "Title"));
    CentreOnParent(wxBOTH);
    SetIcon(wxNullIcon);
}

void ChoosePartDlg::SetPartLabels(const std::vector<wxString>& labels)
{
    if (labels.size() > kLongestDropDown) {
        // A drop-down list of thousands takes minutes to fill: a list that
        // asks only for what it shows, with a search field to narrow it.
        wxSizer* column = GetSizer();
        const int at = column->GetItem(m_pComboPart) ? 1 : -1;
        m_pComboPart->Hide();
        column->Detach(m_pComboPart);
        m_pSearchPart = new wxSearchCtrl(this, ID_SEARCH, wxString(), wxDefaultPosition, wxDefaultSize,
                                         0, wxDefaultValidator, "m_pSearchPart");
        m_pSearchPart->ShowCancelButton(true);
        m_pListPart = new PartList(this, ID_COMBO, wxSize(LABEL_WIDTH, LIST_HEIGHT));
        m_pListPart->SetLabels(labels);
        column->Insert(at, m_pListPart, 1, wxEXPAND | wxLEFT | wxRIGHT, 12);
        column->Insert(at, m_pSearchPart, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 12);
        column->SetSizeHints(this);
        m_pSearchPart->SetFocus();
        CentreOnParent(wxBOTH);
        return;
    }
    // In one go: appended one at a time, every entry costs the whole list.
    wxArrayString all;
    all.reserve(labels.size());
    for (const wxString& label : labels)
        all.push_back(label);
    m_pComboPart->Append(all);
    if (!labels.empty())
        m_pComboPart->SetSelection(0);
    // The list grows to its longest label; the dialog follows.
    m_pComboPart->SetMinSize(m_pComboPart->GetBestSize());
    GetSizer()->SetSizeHints(this);
    CentreOnParent(wxBOTH);
}

void ChoosePartDlg::SetQuestion(const wxString& question)
{
    m_pLblPart->SetLabel(question);
    m_pLblPart->Wrap(LABEL_WIDTH);
    GetSizer()->SetSizeHints(this);
    CentreOnParent(wxBOTH);
}

int ChoosePartDlg::GetSelectedPart() const
{
    if (m_pListPart)
        return m_pListPart->GetChoice() + 1;
    return m_pComboPart->GetSelection() + 1;
}

void ChoosePartDlg::OnActivated(wxListEvent&)
{
    // A double click or Enter on an entry chooses it.
    EndModal(wxID_OK);
}

void ChoosePartDlg::OnSearch(wxCommandEvent&)
{
    if (!m_pListPart)
        return;
    m_pListPart->Filter(m_pSearchPart->GetValue());
    if (wxWindow* ok = FindWindow(wxID_OK))
        ok->Enable(m_pListPart->GetShownCount() > 0);
}

void ChoosePartDlg::OnOk(wxCommandEvent&)
{
    EndModal(wxID_OK);
}

void ChoosePartDlg::OnCancel(wxCommandEvent&)
{
    EndModal(wxID_CANCEL);
}

void ChoosePartDlg::OnClose(wxCloseEvent&)
{
    // The close box cancels the choice.
    if (IsModal())
        EndModal(wxID_CANCEL);
    else
        Hide();
}
