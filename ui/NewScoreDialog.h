// File > New: what the new score is for. A template (the single treble
// staff first and chosen, so Enter gives the score New always gave), or
// instruments chosen one by one; then title, composer, key, time signature
// with an optional pickup, and the number of measures. Without a usable
// instrument list only the single staff is offered, and the dialog says
// why.
#pragma once

#include <vector>

#include <wx/dialog.h>

#include "model/NewScore.h"

class PartListPanel;
class wxChoice;
class wxListBox;
class wxSpinCtrl;
class wxTextCtrl;

class NewScoreDialog : public wxDialog {
public:
    explicit NewScoreDialog(wxWindow* parent);

    // What the dialog was confirmed with.
    const NewScore::Setup& GetSetup() const { return m_setup; }

    // The templates as listed: the single staff, the list's own, and
    // Empty (instruments chosen one by one) when there is a list.
    int GetTemplateCount() const;
    void ChooseTemplate(int index);

    PartListPanel* GetPartList() const { return m_parts; }
    wxTextCtrl* GetTitleEdit() const { return m_titleEdit; }
    wxTextCtrl* GetComposerEdit() const { return m_composerEdit; }
    wxChoice* GetKeyChoice() const { return m_keyChoice; }
    wxSpinCtrl* GetBeatsSpin() const { return m_beatsSpin; }
    wxChoice* GetBeatTypeChoice() const { return m_beatTypeChoice; }
    wxSpinCtrl* GetPickupSpin() const { return m_pickupSpin; }
    wxSpinCtrl* GetMeasuresSpin() const { return m_measuresSpin; }

    bool TransferDataFromWindow() override;
    // OK: the score as the dialog stands, unless it is refused (said).
    void Confirm();

private:
    void TimeChanged();

    std::vector<ScoreTemplate> m_templates; // the list's
    bool m_single = true;                   // the single staff is chosen
    NewScore::Setup m_setup;

    wxListBox* m_templateList;
    PartListPanel* m_parts;
    wxTextCtrl* m_titleEdit;
    wxTextCtrl* m_composerEdit;
    wxChoice* m_keyChoice;
    wxSpinCtrl* m_beatsSpin;
    wxChoice* m_beatTypeChoice;
    wxSpinCtrl* m_pickupSpin;
    wxSpinCtrl* m_measuresSpin;
};
