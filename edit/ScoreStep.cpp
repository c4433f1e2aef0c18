#include "edit/ScoreStep.h"

#include <utility>

#include "model/AutoBeam.h"
#include "model/DocumentScoreElement.h"

ScoreStep::ScoreStep(const wxString& name) : wxCommand(true, name) {}

bool ScoreStep::Do()
{
    switch (m_state) {
    case State::New: {
        {
            EditRecord::Recording recording(m_record);
            Apply();
            // Automatic beams follow the music the step changed, inside
            // the step, so that undo takes them back with it.
            if (!m_record.IsEmpty())
                AutoBeamScore(DocumentScoreElement::GetInstance());
        }
        m_state = State::Done;
        return !m_record.IsEmpty();
    }
    case State::Undone:
        if (!m_record.Redo())
            return false;
        m_state = State::Done;
        return true;
    default:
        // Already done: nothing to do again.
        return true;
    }
}

bool ScoreStep::Undo()
{
    if (m_state != State::Done || !m_record.Undo())
        return false;
    m_state = State::Undone;
    return true;
}

FunctionStep::FunctionStep(const wxString& name, std::function<void()> change)
    : ScoreStep(name), m_change(std::move(change))
{
}

void FunctionStep::Apply()
{
    if (m_change)
        m_change();
}
