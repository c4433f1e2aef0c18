/*
 * Lets the user describe a new score and gathers the answers into a NewScore::Setup; the score
 * itself is not created here. Choosing a template fills the part list, and changing the part list
 * by hand drops the template again. The beats field governs whether the beat type and the pickup
 * can be set. Every way of confirming ends in TransferDataFromWindow, which either shows a message
 * and keeps the dialog open or stores the finished setup in m_setup.
 */
#include "ui/NewScoreDialog.h"

#include <wx/choice.h>
#include <wx/listbox.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "app/LanguageManager.h"
#include "app/MessageBox.h"
#include "edit/DialogButtons.h"
#include "edit/InstrumentList.h"
#include "musicxml/CatalogueMessage.h"
#include "ui/PartListPanel.h"

namespace {

wxString Text(const char* key)
{
    return CatalogueText("NewScoreDialog", key);
}

// The key signature texts of the key dialog, from seven flats to seven
// sharps.
const char* const kKeys[] = {"C_Flat", "G_Flat", "D_Flat", "A_Flat", "E_Flat", "B_Flat", "F", "C",
                             "G",      "D",      "A",      "E",      "B",      "F_Sharp", "C_Sharp"};
// The choice shows these in this order, so its selection is an index into this table.
const int kBeatTypes[] = {1, 2, 4, 8, 16, 32};

} // namespace

NewScoreDialog::NewScoreDialog(wxWindow* parent)
    : wxDialog(parent, wxID_ANY, Text("Title"), wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER, "dialog")
{
    const InstrumentList* list = InstrumentList::GetInstance();
    m_templates = list->GetTemplates();

    m_templateList = new wxListBox(this, wxID_ANY, wxDefaultPosition, wxSize(200, 260), 0, nullptr, wxLB_SINGLE,
                                   wxDefaultValidator, "m_pTemplateList");
    // Row 0 is the single staff and row i is m_templates[i - 1]. With three templates the "Empty"
    // row, if present, is row 4. ChooseTemplate relies on this layout.
    m_templateList->Append(Text("SingleStaff"));
    for (const ScoreTemplate& score : m_templates)
        m_templateList->Append(score.name);
    // Left out when there are no instruments, as the part panel is then disabled and an empty list
    // could not be filled.
    if (!list->IsEmpty())
        m_templateList->Append(Text("Empty"));
    m_parts = new PartListPanel(this, list->GetInstruments());

    auto* top = new wxBoxSizer(wxHORIZONTAL);
    auto* templates = new wxBoxSizer(wxVERTICAL);
    templates->Add(new wxStaticText(this, wxID_ANY, Text("Templates")), 0, wxBOTTOM, 4);
    templates->Add(m_templateList, 1, wxEXPAND);
    top->Add(templates, 0, wxEXPAND | wxRIGHT, 14);
    top->Add(m_parts, 1, wxEXPAND);

    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(top, 1, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 12);
    if (list->IsEmpty()) {
        // Said here, where it matters, rather than at start.
        auto* notice = new wxStaticText(this, wxID_ANY,
                                        CatalogueMessage("NewScoreDialog", "NoInstruments", {list->GetProblem()}),
                                        wxDefaultPosition, wxDefaultSize, 0, "m_pProblemLbl");
        notice->Wrap(640);
        column->Add(notice, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 12);
        m_parts->Enable(false);
    }

    m_titleEdit = new wxTextCtrl(this, wxID_ANY, wxString(), wxDefaultPosition, wxSize(300, -1), 0,
                                 wxDefaultValidator, "m_pTitleEdit");
    m_composerEdit = new wxTextCtrl(this, wxID_ANY, wxString(), wxDefaultPosition, wxSize(300, -1), 0,
                                    wxDefaultValidator, "m_pComposerEdit");
    wxArrayString keys;
    for (const char* key : kKeys)
        keys.Add(CatalogueText("InsertKeyDlg", key));
    m_keyChoice = new wxChoice(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, keys, 0, wxDefaultValidator,
                               "m_pKeyChoice");
    // Entry 7 of kKeys is "C", the key without sharps or flats.
    m_keyChoice->SetSelection(7);
    m_beatsSpin = new wxSpinCtrl(this, wxID_ANY, "0", wxDefaultPosition, wxDefaultSize, wxSP_ARROW_KEYS, 0, 99, 0,
                                 "m_pBeatsSpin");
    wxArrayString beatTypes;
    for (int type : kBeatTypes)
        beatTypes.Add(wxString::Format("%d", type));
    m_beatTypeChoice = new wxChoice(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, beatTypes, 0,
                                    wxDefaultValidator, "m_pBeatTypeChoice");
    // Entry 2 of kBeatTypes is 4.
    m_beatTypeChoice->SetSelection(2);
    // The range starts as 0 to 0; TimeChanged widens it once there are beats.
    m_pickupSpin = new wxSpinCtrl(this, wxID_ANY, "0", wxDefaultPosition, wxDefaultSize, wxSP_ARROW_KEYS, 0, 0, 0,
                                  "m_pPickupSpin");
    m_measuresSpin = new wxSpinCtrl(this, wxID_ANY, wxString::Format("%d", NewScore::kMeasures), wxDefaultPosition,
                                    wxDefaultSize, wxSP_ARROW_KEYS, 1, NewScore::kMaxMeasures,
                                    NewScore::kMeasures, "m_pMeasuresSpin");

    // Four columns hold two label and control pairs a row: title and key, composer and time,
    // measures and pickup. The second column, with the title and composer, takes the extra width.
    auto* fields = new wxFlexGridSizer(4, 8, 12);
    fields->AddGrowableCol(1);
    auto add = [this, fields](const char* key, wxWindow* control) {
        fields->Add(new wxStaticText(this, wxID_ANY, Text(key)), 0, wxALIGN_CENTER_VERTICAL);
        fields->Add(control, 1, wxEXPAND);
    };
    add("lblTitle", m_titleEdit);
    add("lblKey", m_keyChoice);
    add("lblComposer", m_composerEdit);
    auto* time = new wxBoxSizer(wxHORIZONTAL);
    time->Add(m_beatsSpin, 0, wxALIGN_CENTER_VERTICAL);
    time->Add(new wxStaticText(this, wxID_ANY, "/"), 0, wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT, 6);
    time->Add(m_beatTypeChoice, 0, wxALIGN_CENTER_VERTICAL);
    fields->Add(new wxStaticText(this, wxID_ANY, Text("lblTime")), 0, wxALIGN_CENTER_VERTICAL);
    fields->Add(time);
    add("lblMeasures", m_measuresSpin);
    add("lblPickup", m_pickupSpin);
    column->Add(fields, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 12);
    auto* hint = new wxStaticText(this, wxID_ANY, Text("TimeHint"));
    column->Add(hint, 0, wxLEFT | wxRIGHT | wxTOP, 12);
    AddOkCancelRow(this, column, "m_pCreateButton");
    SetSizerAndFit(column);
    Centre();

    // Only the user's clicks send this event; SetSelection does not, so ChooseTemplate can select
    // a row without calling itself again.
    m_templateList->Bind(wxEVT_LISTBOX, [this](wxCommandEvent& event) { ChooseTemplate(event.GetSelection()); });
    // The spin event covers the arrows and the text event covers typed digits, so the dependent
    // fields follow while a number is being typed.
    m_beatsSpin->Bind(wxEVT_SPINCTRL, [this](wxCommandEvent&) { TimeChanged(); });
    m_beatsSpin->Bind(wxEVT_TEXT, [this](wxCommandEvent&) { TimeChanged(); });
    // Choosing instruments by hand leaves the template.
    m_parts->SetOnChange([this] {
        // With m_single off, an empty part list is refused on OK.
        m_single = false;
        m_templateList->SetSelection(wxNOT_FOUND);
        m_parts->SetEmptyText(wxString());
    });
    // Enter takes the dialog as it stands, wherever the focus is (a list
    // would keep it), but in the instrument list, where it adds the
    // instrument chosen.
    Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& event) {
        const int key = event.GetKeyCode();
        // Skip passes the key on to the control that has the focus; without it no other key would
        // work in the dialog.
        if ((key != WXK_RETURN && key != WXK_NUMPAD_ENTER) || FindFocus() == m_parts->GetInstrumentList()) {
            event.Skip();
            return;
        }
        Confirm();
    });
    m_templateList->Bind(wxEVT_LISTBOX_DCLICK, [this](wxCommandEvent&) { Confirm(); });
    // No event has fired yet, so both calls are needed to bring the part list and the enabled
    // fields in line with the starting values.
    ChooseTemplate(0);
    TimeChanged();
    m_templateList->SetFocus();
}

// Does what wxDialog does for its OK button, so Enter and a double click pass the same checks. If
// TransferDataFromWindow returns false, the dialog stays open.
void NewScoreDialog::Confirm()
{
    if (Validate() && TransferDataFromWindow())
        EndModal(wxID_OK);
}

int NewScoreDialog::GetTemplateCount() const
{
    return static_cast<int>(m_templateList->GetCount());
}

void NewScoreDialog::ChooseTemplate(int index)
{
    // Also catches the -1 that a list box reports when nothing is selected.
    if (index < 0 || index >= GetTemplateCount())
        return;
    m_templateList->SetSelection(index);
    m_single = index == 0;
    std::vector<PartPlan> parts;
    // Row 0 and the "Empty" row both skip the loop and leave the part list empty; only m_single
    // tells them apart, and it decides whether OK accepts that.
    if (index >= 1 && index <= static_cast<int>(m_templates.size()))
        for (const Instrument& instrument : InstrumentList::GetInstance()->PartsOf(m_templates[index - 1])) {
            PartPlan part;
            part.hasInstrument = true;
            part.instrument = instrument;
            // The plan holds its own name and abbreviation beside the instrument, and these are
            // the ones that end up in the setup.
            part.name = instrument.name;
            part.abbreviation = instrument.abbreviation;
            parts.push_back(part);
        }
    m_parts->SetEmptyText(m_single ? Text("SingleStaffPart") : wxString());
    m_parts->SetParts(parts);
}

void NewScoreDialog::TimeChanged()
{
    const int beats = m_beatsSpin->GetValue();
    // The pickup must stay shorter than a full measure: 4 beats allow 0 to 3. With 1 beat or none
    // only 0 is left, so the field is disabled.
    m_pickupSpin->SetRange(0, beats > 0 ? beats - 1 : 0);
    m_pickupSpin->Enable(beats > 1);
    m_beatTypeChoice->Enable(beats > 0);
}

// Checks first and stores last: m_setup is assigned only when nothing was refused, so a failed
// attempt leaves it as it was.
bool NewScoreDialog::TransferDataFromWindow()
{
    const std::vector<PartPlan>& parts = m_parts->GetParts();
    const wxString caption = Text("Title");
    if (!m_single && parts.empty()) {
        ShowMessageBox(Text("NoParts"), caption, wxOK | wxICON_INFORMATION, this);
        return false;
    }
    const wxString refusal = m_parts->Refusal("NewScoreDialog");
    if (!refusal.empty()) {
        ShowMessageBox(refusal, caption, wxOK | wxICON_INFORMATION, this);
        return false;
    }
    NewScore::Setup setup;
    for (const PartPlan& part : parts) {
        setup.parts.push_back(part.instrument);
        // The name and abbreviation from the part list replace those of the instrument just copied
        // in.
        setup.parts.back().name = part.name;
        setup.parts.back().abbreviation = part.abbreviation;
    }
    setup.title = m_titleEdit->GetValue();
    setup.composer = m_composerEdit->GetValue();
    // Turns the index into a count of fifths: 0 becomes -7 for seven flats, 7 becomes 0 and 14
    // becomes 7 for seven sharps.
    setup.fifths = m_keyChoice->GetSelection() - 7;
    setup.beats = m_beatsSpin->GetValue();
    // With no selection the index is -1; the max turns it into 0 so that the table is not read
    // before its start.
    setup.beatType = kBeatTypes[std::max(0, m_beatTypeChoice->GetSelection())];
    // Matches the disabled field: with fewer than two beats the pickup counts as 0, whatever the
    // control holds.
    setup.pickupBeats = setup.beats > 1 ? m_pickupSpin->GetValue() : 0;
    setup.measures = m_measuresSpin->GetValue();
    m_setup = setup;
    return true;
}
