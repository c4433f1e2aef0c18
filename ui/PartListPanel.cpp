/*
 * Edits a list of part plans held in m_parts, with the list box as its mirror: row number and
 * vector index are the same. Adding, removing, moving and changing an instrument alter the vector
 * first, then call Refill, which rebuilds the rows and ends in ShowSelected to set the edit fields
 * and buttons, and last Changed, which tells the owner. Typing takes a shorter path and writes
 * straight to the vector. While there are no parts the list may hold one explanatory row, so a
 * selection is checked against m_parts before it is used as an index.
 */
#include "ui/PartListPanel.h"

#include <wx/button.h>
#include <wx/listbox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "app/LanguageManager.h"
#include "model/NewScore.h"
#include "musicxml/CatalogueMessage.h"

namespace {

wxString Text(const char* key)
{
    return CatalogueText("PartListPanel", key);
}

// Shortens a name for display only; m_parts keeps it whole. A name of 60 characters stays as it
// is, one of 61 becomes its first 57 and three dots, 60 in all.
wxString Shown(const wxString& name)
{
    // A very long name would widen the list beyond the screen.
    return name.length() > 60 ? name.Left(57) + "..." : name;
}

} // namespace

// The controls are children of the panel, which destroys them, so the raw pointers need no
// cleanup.
PartListPanel::PartListPanel(wxWindow* parent, const std::vector<Instrument>& instruments)
    : wxPanel(parent, wxID_ANY), m_instruments(instruments)
{
    m_instrumentList = new wxListBox(this, wxID_ANY, wxDefaultPosition, wxSize(220, 260), 0, nullptr, wxLB_SINGLE,
                                     wxDefaultValidator, "m_pInstrumentList");
    for (const Instrument& instrument : m_instruments)
        m_instrumentList->Append(instrument.name);
    m_partList = new wxListBox(this, wxID_ANY, wxDefaultPosition, wxSize(220, 260), 0, nullptr, wxLB_SINGLE,
                               wxDefaultValidator, "m_pPartList");
    auto button = [this](const char* key, const char* name) {
        return new wxButton(this, wxID_ANY, Text(key), wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator, name);
    };
    m_addButton = button("Add", "m_pAddButton");
    m_removeButton = button("Remove", "m_pRemoveButton");
    m_upButton = button("Up", "m_pUpButton");
    m_downButton = button("Down", "m_pDownButton");
    m_changeButton = button("Change", "m_pChangeButton");
    m_nameEdit = new wxTextCtrl(this, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, 0,
                                wxDefaultValidator, "m_pNameEdit");
    m_abbreviationEdit = new wxTextCtrl(this, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, 0,
                                        wxDefaultValidator, "m_pAbbreviationEdit");

    auto* buttons = new wxBoxSizer(wxVERTICAL);
    // Equal stretch above and below keeps the buttons at mid-height beside the lists.
    buttons->AddStretchSpacer();
    for (wxButton* b : {m_addButton, m_changeButton, m_removeButton, m_upButton, m_downButton})
        buttons->Add(b, 0, wxEXPAND | wxBOTTOM, 6);
    buttons->AddStretchSpacer();

    // Sets a caption above a control; proportion 1 gives the control the height that is left.
    auto labelled = [this](const char* key, wxWindow* control) {
        auto* column = new wxBoxSizer(wxVERTICAL);
        column->Add(new wxStaticText(this, wxID_ANY, Text(key)), 0, wxBOTTOM, 4);
        column->Add(control, 1, wxEXPAND);
        return column;
    };
    auto* lists = new wxBoxSizer(wxHORIZONTAL);
    lists->Add(labelled("Instruments", m_instrumentList), 1, wxEXPAND);
    lists->Add(buttons, 0, wxEXPAND | wxLEFT | wxRIGHT, 10);
    lists->Add(labelled("Parts", m_partList), 1, wxEXPAND);

    auto* names = new wxFlexGridSizer(2, 6, 8);
    names->AddGrowableCol(1);
    names->Add(new wxStaticText(this, wxID_ANY, Text("Name")), 0, wxALIGN_CENTER_VERTICAL);
    names->Add(m_nameEdit, 1, wxEXPAND);
    names->Add(new wxStaticText(this, wxID_ANY, Text("Abbreviation")), 0, wxALIGN_CENTER_VERTICAL);
    names->Add(m_abbreviationEdit, 1, wxEXPAND);

    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(lists, 1, wxEXPAND);
    column->Add(names, 0, wxEXPAND | wxTOP, 10);
    SetSizerAndFit(column);

    m_addButton->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { AddChosenInstrument(); });
    m_instrumentList->Bind(wxEVT_LISTBOX_DCLICK, [this](wxCommandEvent&) { AddChosenInstrument(); });
    // Add and Change depend on the chosen instrument too, so a click in this list also goes
    // through ShowSelected.
    m_instrumentList->Bind(wxEVT_LISTBOX, [this](wxCommandEvent&) { ShowSelected(); });
    m_removeButton->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { RemoveSelected(); });
    m_upButton->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { MoveSelected(-1); });
    m_downButton->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { MoveSelected(1); });
    m_changeButton->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { ChangeSelectedInstrument(); });
    m_partList->Bind(wxEVT_LISTBOX, [this](wxCommandEvent&) { ShowSelected(); });
    // Each keystroke goes into the plan at once, so there is no separate step to take over a typed
    // name. Text set by the panel itself is ignored through m_filling.
    m_nameEdit->Bind(wxEVT_TEXT, [this](wxCommandEvent&) {
        const int at = m_partList->GetSelection();
        if (m_filling || at == wxNOT_FOUND || at >= static_cast<int>(m_parts.size()))
            return;
        m_parts[at].name = m_nameEdit->GetValue();
        m_filling = true;
        // Only this row is replaced: a Refill here would also reset the field being typed in.
        m_partList->SetString(at, Shown(m_parts[at].name));
        m_filling = false;
    });
    m_abbreviationEdit->Bind(wxEVT_TEXT, [this](wxCommandEvent&) {
        const int at = m_partList->GetSelection();
        if (!m_filling && at != wxNOT_FOUND && at < static_cast<int>(m_parts.size()))
            m_parts[at].abbreviation = m_abbreviationEdit->GetValue();
    });
    if (!m_instruments.empty())
        m_instrumentList->SetSelection(0);
    // With no parts yet, this gives the fields and buttons their first state. It comes after the
    // instrument is selected, so that Add starts enabled.
    Refill(-1);
}

// Replaces the whole plan and selects its first part. The owner's change callback is not called.
void PartListPanel::SetParts(const std::vector<PartPlan>& parts)
{
    m_parts = parts;
    Refill(m_parts.empty() ? -1 : 0);
}

void PartListPanel::SetEmptyText(const wxString& text)
{
    m_emptyText = text;
    // The selection is read before Refill clears the list. If it was the explanatory row, it is
    // out of range for m_parts and is dropped.
    Refill(m_partList->GetSelection());
}

// Rebuilds the rows from m_parts in order and selects row `select`; -1 or an index past the parts
// leaves nothing selected.
void PartListPanel::Refill(int select)
{
    m_filling = true;
    m_partList->Clear();
    for (const PartPlan& part : m_parts)
        m_partList->Append(Shown(part.name));
    // This row stands for no part: it has index 0 while m_parts has size 0, which the range checks
    // elsewhere rely on.
    if (m_parts.empty() && !m_emptyText.empty())
        m_partList->Append(m_emptyText);
    if (select >= 0 && select < static_cast<int>(m_parts.size()))
        m_partList->SetSelection(select);
    m_filling = false;
    ShowSelected();
}

// Brings the fields and buttons in line with both selections. It must run after a change of
// either, or a button could stay enabled with nothing to act on.
void PartListPanel::ShowSelected()
{
    const int at = m_partList->GetSelection();
    const bool part = at != wxNOT_FOUND && at < static_cast<int>(m_parts.size());
    m_filling = true;
    // ChangeValue, unlike SetValue, sends no text event.
    m_nameEdit->ChangeValue(part ? m_parts[at].name : wxString());
    m_abbreviationEdit->ChangeValue(part ? m_parts[at].abbreviation : wxString());
    m_filling = false;
    m_nameEdit->Enable(part);
    m_abbreviationEdit->Enable(part);
    m_removeButton->Enable(part);
    // Up needs a part above and Down one below: of three parts, row 0 can only go down and row 2
    // only up.
    m_upButton->Enable(part && at > 0);
    m_downButton->Enable(part && at + 1 < static_cast<int>(m_parts.size()));
    const bool instrument = m_instrumentList->GetSelection() != wxNOT_FOUND;
    m_addButton->Enable(instrument);
    m_changeButton->Enable(part && instrument);
}

void PartListPanel::Changed()
{
    if (m_onChange)
        m_onChange();
}

void PartListPanel::SelectPart(int index)
{
    // A selection set from code sends no list event, so ShowSelected is called by hand.
    m_partList->SetSelection(index);
    ShowSelected();
}

void PartListPanel::SelectInstrument(int index)
{
    m_instrumentList->SetSelection(index);
    ShowSelected();
}

void PartListPanel::AddChosenInstrument()
{
    const int chosen = m_instrumentList->GetSelection();
    if (chosen == wxNOT_FOUND || chosen >= static_cast<int>(m_instruments.size()))
        return;
    PartPlan part;
    part.hasInstrument = true;
    part.instrument = m_instruments[chosen];
    part.name = part.instrument.name;
    part.abbreviation = part.instrument.abbreviation;
    // After the chosen part, else at the end.
    const int at = m_partList->GetSelection();
    // With three parts and row 0 selected the new part gets index 1; with nothing selected it gets
    // 3. The explanatory row fails the size check and gives 0.
    const int index = at != wxNOT_FOUND && at < static_cast<int>(m_parts.size()) ? at + 1
                                                                                 : static_cast<int>(m_parts.size());
    m_parts.insert(m_parts.begin() + index, part);
    Refill(index);
    Changed();
}

void PartListPanel::RemoveSelected()
{
    const int at = m_partList->GetSelection();
    if (at == wxNOT_FOUND || at >= static_cast<int>(m_parts.size()))
        return;
    // The owner may veto while the plan is still untouched. With no callback set, the part goes
    // without a question.
    if (m_canRemove && !m_canRemove(at))
        return;
    m_parts.erase(m_parts.begin() + at);
    // Selects the part that moved up into the gap, or the new last one: removing row 2 of three
    // selects row 1. Removing the sole part gives -1, no selection.
    Refill(std::min(at, static_cast<int>(m_parts.size()) - 1));
    Changed();
}

void PartListPanel::MoveSelected(int by)
{
    const int at = m_partList->GetSelection();
    const int to = at + by;
    // The test for no selection is needed on its own: wxNOT_FOUND is -1, so moving down would give
    // row 0, which passes the range check.
    if (at == wxNOT_FOUND || to < 0 || to >= static_cast<int>(m_parts.size()))
        return;
    std::swap(m_parts[at], m_parts[to]);
    Refill(to);
    Changed();
}

void PartListPanel::ChangeSelectedInstrument()
{
    const int at = m_partList->GetSelection();
    const int chosen = m_instrumentList->GetSelection();
    if (at == wxNOT_FOUND || at >= static_cast<int>(m_parts.size()) || chosen == wxNOT_FOUND
        || chosen >= static_cast<int>(m_instruments.size()))
        return;
    // Only the instrument and its names are replaced, so a name typed before is lost. Other
    // fields, such as the `from` that PartsDialog reads, stay.
    PartPlan& part = m_parts[at];
    part.hasInstrument = true;
    part.instrument = m_instruments[chosen];
    part.name = part.instrument.name;
    part.abbreviation = part.instrument.abbreviation;
    Refill(at);
    Changed();
}

// Checks the number of parts first, then the names from top to bottom, and reports only the first
// problem. A text of exactly 200 characters passes; 201 is refused, and the message quotes it
// shortened.
wxString PartListPanel::Refusal(const wxString& group) const
{
    if (m_parts.size() > static_cast<size_t>(NewScore::kMaxParts))
        return CatalogueMessage(group, "TooManyParts",
                                {wxString::Format("%zu", m_parts.size()), wxString::Format("%d", NewScore::kMaxParts)});
    for (const PartPlan& part : m_parts)
        for (const wxString* text : {&part.name, &part.abbreviation})
            if (text->length() > kMaxName)
                return CatalogueMessage("PartListPanel", "NameTooLong",
                                        {Shown(*text), wxString::Format("%zu", text->length()),
                                         wxString::Format("%zu", kMaxName)});
    return wxString();
}
