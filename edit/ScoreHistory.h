// The history of the open document: the toolkit's command processor, with no
// limit on its steps, labels for Edit › Undo and Redo that name the step
// ("Undo Erase"), and a notice after every step, undo and redo so that the
// document can follow (its modified mark, its views).
//
// The one open history is also where edits made outside the canvas
// (dialogs, measure operations) go: RunStep.
#pragma once

#include <functional>

#include <wx/cmdproc.h>

class ScoreStep;

class ScoreHistory : public wxCommandProcessor {
public:
    ScoreHistory();
    ~ScoreHistory() override;

    // The history of the open document, or nullptr.
    static ScoreHistory* GetOpen();

    // Called after a step was kept, undone or redone.
    void SetOnChange(std::function<void()> onChange) { m_onChange = std::move(onChange); }

    // Runs `step` and keeps it when it changed the score (the history then
    // owns it; otherwise it is deleted). True when the score changed.
    bool Run(ScoreStep* step);

    bool Submit(wxCommand* command, bool storeIt = true) override;
    bool Undo() override;
    bool Redo() override;
    // Labels of the Edit menu's Undo and Redo items, found in the menu bar
    // of the top window (the items are those with the toolkit's ids).
    void SetMenuStrings() override;

private:
    void Changed();

    std::function<void()> m_onChange;
};

// Runs `change` as one step named `name` of the open history; without one
// (a score edited outside a document), runs it unrecorded. True when a
// step was kept (or, unrecorded, always).
bool RunStep(const wxString& name, std::function<void()> change);
