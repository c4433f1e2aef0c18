// The list of a score's parts as the new-score and Parts dialogs edit it:
// the instrument list on the left, the parts top to bottom on the right,
// with Add, Remove, Up, Down and Change instrument, and the chosen part's
// name and abbreviation below.
#pragma once

#include <functional>
#include <vector>

#include <wx/panel.h>

#include "edit/PartEdits.h"

class wxButton;
class wxListBox;
class wxStaticText;
class wxTextCtrl;

class PartListPanel : public wxPanel {
public:
    // Longest part name or abbreviation taken.
    static constexpr size_t kMaxName = 200;

    PartListPanel(wxWindow* parent, const std::vector<Instrument>& instruments);

    const std::vector<PartPlan>& GetParts() const { return m_parts; }
    void SetParts(const std::vector<PartPlan>& parts);
    // Called with the index of the part to remove; false keeps it.
    void SetCanRemove(std::function<bool(int)> canRemove) { m_canRemove = std::move(canRemove); }
    // Called after every change of the list.
    void SetOnChange(std::function<void()> onChange) { m_onChange = std::move(onChange); }
    // Shown in the parts list while it holds nothing.
    void SetEmptyText(const wxString& text);

    // What the buttons do, for the dialogs and their tests.
    void AddChosenInstrument();
    void RemoveSelected();
    void MoveSelected(int by);
    void ChangeSelectedInstrument();
    void SelectPart(int index);
    void SelectInstrument(int index);
    // Why the list cannot be taken, in a sentence: more parts than a score
    // can be given (said with the text TooManyParts of catalogue group
    // `group`), or a name or abbreviation longer than kMaxName; empty when
    // it can.
    wxString Refusal(const wxString& group) const;

    wxListBox* GetInstrumentList() const { return m_instrumentList; }
    wxListBox* GetPartList() const { return m_partList; }
    wxTextCtrl* GetNameEdit() const { return m_nameEdit; }
    wxTextCtrl* GetAbbreviationEdit() const { return m_abbreviationEdit; }

private:
    void Refill(int select);
    void ShowSelected();
    void Changed();

    std::vector<Instrument> m_instruments;
    std::vector<PartPlan> m_parts;
    std::function<bool(int)> m_canRemove;
    std::function<void()> m_onChange;
    wxString m_emptyText;
    bool m_filling = false;

    wxListBox* m_instrumentList;
    wxListBox* m_partList;
    wxButton* m_addButton;
    wxButton* m_removeButton;
    wxButton* m_upButton;
    wxButton* m_downButton;
    wxButton* m_changeButton;
    wxTextCtrl* m_nameEdit;
    wxTextCtrl* m_abbreviationEdit;
};
