/*
 * Shows six texts about the score in a modal dialog and writes them back as one named step. The
 * constructor builds the controls and fills them from the record it is given; OK compares the
 * fields with the document's own record and stores them only if something differs. Cancel and the
 * close box leave the record alone. After the modal run the caller can ask HasChanged whether
 * anything was stored.
 */
#include "ui/MusicInformationDlg.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "app/LanguageManager.h"
#include "edit/ScoreHistory.h"
#include "model/DocumentScoreElement.h"
#include "model/MusicInformation.h"

namespace {
// The subtitle's label and field, after the five fields of the first layout.
constexpr wxWindowID ID_SUBTITLE_LABEL = 6350;
constexpr wxWindowID ID_SUBTITLE_EDIT = 6351;
} // namespace

// These handlers take the OK and Cancel clicks before wxDialog's own handling and do not skip the
// event, so each must end the modal run itself. Escape arrives here too, as wxDialog turns it into
// a click on the wxID_CANCEL button.
wxBEGIN_EVENT_TABLE(MusicInformationDlg, wxDialog)
    EVT_CLOSE(MusicInformationDlg::OnClose)
    EVT_BUTTON(wxID_CANCEL, MusicInformationDlg::OnCancel)
    EVT_BUTTON(wxID_OK, MusicInformationDlg::OnOk)
wxEND_EVENT_TABLE()

MusicInformationDlg::MusicInformationDlg(wxWindow* parent, const MusicInformation* information, wxWindowID id,
                                         const wxString& title, const wxPoint& pos, const wxSize& size,
                                         long style)
    : wxDialog(parent, id, title, pos, size, style, "dialog")
{
    // Replaces the title passed to the constructor with the catalogue's.
    SetTitle(CatalogueText("MusicInformationDlg", "Title"));
    SetIcon(wxNullIcon);

    // The fields stand in one column, each under its label; the sizer gives
    // the controls the height the desktop theme needs.
    auto* column = new wxBoxSizer(wxVERTICAL);
    // Both helpers add the control to the column as they create it, so the order of the calls
    // below is the order on screen, and the order of the edit calls is also the Tab order. A
    // height of -1 leaves the control its natural height.
    auto label = [this, column](wxWindowID labelId, const char* key, const char* name) {
        auto* text = new wxStaticText(this, labelId, CatalogueText("MusicInformationDlg", key), wxDefaultPosition,
                                      wxSize(261, -1), 0, name);
        column->Add(text, 0, wxLEFT | wxRIGHT | wxTOP, 12);
        return text;
    };
    auto edit = [this, column](wxWindowID editId, const char* name) {
        auto* field = new wxTextCtrl(this, editId, wxString(), wxDefaultPosition, wxSize(320, -1), 0,
                                     wxDefaultValidator, name);
        column->Add(field, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 12);
        return field;
    };
    m_pTitleLbl = label(6024, "lblTitle", "m_pTitleLbl");
    m_pTitleEdit = edit(6023, "m_pTitleEdit");
    m_pSubtitleLbl = label(ID_SUBTITLE_LABEL, "lblSubtitle", "m_pSubtitleLbl");
    m_pSubtitleEdit = edit(ID_SUBTITLE_EDIT, "m_pSubtitleEdit");
    m_pComposerLbl = label(6025, "lblComposer", "m_pComposerLbl");
    m_pComposerEdit = edit(6026, "m_pComposerEdit");
    m_pPoetLbl = label(6028, "lblPoet", "m_pPoetLbl");
    m_pPoetEdit = edit(6027, "m_pPoetEdit");
    m_pCopyrightLbl = label(6030, "lblCopyright", "m_pCopyrightLbl");
    m_pCopyrightEdit = edit(6029, "m_pCopyrightEdit");
    m_pOtherInformationLbl = label(6032, "lblOtherInfo", "m_pOtherInformationLbl");
    m_pOtherInformationEdit = edit(6031, "m_pOtherInformationEdit");

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    auto* cancel = new wxButton(this, wxID_CANCEL, CatalogueText("Common", "Cancel"), wxDefaultPosition,
                                wxDefaultSize, 0, wxDefaultValidator, "Cancel");
    auto* ok = new wxButton(this, wxID_OK, CatalogueText("Common", "OK"), wxDefaultPosition, wxDefaultSize, 0,
                            wxDefaultValidator, "m_pConfirmButton");
    buttons->AddStretchSpacer();
    buttons->Add(cancel, 0, wxRIGHT, 8);
    buttons->Add(ok, 0);
    column->Add(buttons, 0, wxEXPAND | wxALL, 12);
    // Has to come after every control is in the column, since it sizes the dialog to its content;
    // centring follows because it depends on that size.
    SetSizerAndFit(column);
    CentreOnParent(wxBOTH);

    ok->SetDefault();
    m_pTitleEdit->SetFocus();

    // A null record is accepted and leaves the fields empty. ChangeValue, unlike SetValue, sends
    // no text event, so filling the fields does not look like typing.
    if (information) {
        m_pTitleEdit->ChangeValue(information->GetTitle());
        m_pSubtitleEdit->ChangeValue(information->GetSubtitle());
        m_pComposerEdit->ChangeValue(information->GetComposer());
        m_pPoetEdit->ChangeValue(information->GetPoet());
        m_pCopyrightEdit->ChangeValue(information->GetCopyright());
        m_pOtherInformationEdit->ChangeValue(information->GetOtherInformation());
    }
}

// Works on the document's record, fetched anew, and not on the pointer given to the constructor,
// which is const and is read only to fill the fields. The document must therefore have a record
// when OK is pressed.
void MusicInformationDlg::OnOk(wxCommandEvent& /*event*/)
{
    MusicInformation* information = DocumentScoreElement::GetInstance()->GetMusicInformation();
    // One differing text is enough: if only the subtitle was edited, m_changed becomes true and
    // all six texts are written, five of them with the value they had.
    m_changed = information->GetTitle() != m_pTitleEdit->GetValue() ||
                information->GetSubtitle() != m_pSubtitleEdit->GetValue() ||
                information->GetComposer() != m_pComposerEdit->GetValue() ||
                information->GetPoet() != m_pPoetEdit->GetValue() ||
                information->GetCopyright() != m_pCopyrightEdit->GetValue() ||
                information->GetOtherInformation() != m_pOtherInformationEdit->GetValue();
    // Without a difference no step is run, so pressing OK on an untouched dialog adds nothing
    // through RunStep.
    if (m_changed)
        RunStep(CatalogueText("Steps", "Information"), [this, information] {
            information->SetTitle(m_pTitleEdit->GetValue());
            information->SetSubtitle(m_pSubtitleEdit->GetValue());
            information->SetComposer(m_pComposerEdit->GetValue());
            information->SetPoet(m_pPoetEdit->GetValue());
            information->SetCopyright(m_pCopyrightEdit->GetValue());
            information->SetOtherInformation(m_pOtherInformationEdit->GetValue());
        });
    // The result is wxID_OK whether or not anything changed; only HasChanged tells the two apart.
    EndModal(wxID_OK);
}

// Ends the run without touching the record or m_changed, so HasChanged stays false.
void MusicInformationDlg::OnCancel(wxCommandEvent& /*event*/)
{
    EndModal(wxID_CANCEL);
}

void MusicInformationDlg::OnClose(wxCloseEvent& /*event*/)
{
    // The caller destroys the dialog after its modal run; closing only ends it.
    if (IsModal())
        EndModal(wxID_CANCEL);
    else
        Hide();
}
