// One step of a document's history (wxCommandProcessor). The first time it
// runs, the change it makes (Apply) is recorded primitive by primitive
// (model/EditRecord.h); undo and redo replay that record, so they bring back
// and take away the very elements the step touched. A step that changes
// nothing reports failure, so the processor does not keep it.
#pragma once

#include <functional>

#include <wx/cmdproc.h>

#include "model/EditRecord.h"

class ScoreStep : public wxCommand {
public:
    // `name` is what Edit › Undo and Redo show ("Erase", "Write note").
    explicit ScoreStep(const wxString& name);

    // Records the change the first time, redoes it after an undo; a step
    // already done stays as it is.
    bool Do() override;
    // Undoes a step that is done; false otherwise.
    bool Undo() override;
    bool CanUndo() const override { return true; }

    const EditRecord& GetRecord() const { return m_record; }
    void SetStepName(const wxString& name) { m_commandName = name; }

protected:
    // The change of the step, run once while recording.
    virtual void Apply() = 0;

private:
    enum class State { New, Done, Undone };

    EditRecord m_record;
    State m_state = State::New;
};

// A step whose change is a function (dialogs, measure operations).
class FunctionStep : public ScoreStep {
public:
    FunctionStep(const wxString& name, std::function<void()> change);

protected:
    void Apply() override;

private:
    std::function<void()> m_change;
};
