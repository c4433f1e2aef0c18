#include "edit/ScoreStep.h"

#include <utility>

#include "model/AutoBeam.h"
#include "model/DocumentScoreElement.h"
#include "model/MeasureScoreElement.h"
#include "model/ScoreRevision.h"

namespace {

void RebeamChanged(const ScoreRevision::Collection& changes)
{
    if (changes.Wide()) {
        AutoBeamScore(DocumentScoreElement::GetInstance());
        return;
    }
    // Beaming one measure touches only that measure; the list is copied
    // since it grows meanwhile.
    const std::vector<MeasureScoreElement*> measures = changes.Measures();
    for (MeasureScoreElement* measure : measures)
        AutoBeamMeasure(measure);
}

} // namespace

ScoreStep::ScoreStep(const wxString& name) : wxCommand(true, name) {}

bool ScoreStep::Do()
{
    switch (m_state) {
    case State::New: {
        {
            EditRecord::Recording recording(m_record);
            ScoreRevision::Collection changes;
            Apply();
            // Automatic beams follow the music the step changed, inside
            // the step, so that undo takes them back with it: in the
            // measures it touched, or everywhere when it reached further
            // (measures added, a time signature or clef changed).
            if (!m_record.IsEmpty())
                RebeamChanged(changes);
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
