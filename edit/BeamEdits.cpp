/*
 * Rewrites beam marks from the selection, one measure at a time, so no beam edited here crosses a
 * barline. Joining and breaking both take the measure's events as a flat list, cut it into
 * half-open index ranges and pass those ranges to one helper, which sets the marks and then makes
 * the stems agree. Returning to automatic beams instead clears the marks of the selected events
 * and beams the measure again.
 */
#include "edit/BeamEdits.h"

#include <functional>
#include <vector>

#include "model/Appearance.h"
#include "model/AutoBeam.h"
#include "model/BeamStems.h"
#include "model/MeasureScoreElement.h"
#include "model/MeterScoreElement.h"
#include "model/SignaturesInForce.h"
#include "model/TimeSpanningScoreElement.h"
#include "model/Traversal.h"

namespace {

// The event or one of its notes is selected.
bool IsSelected(ScoreElement* element)
{
    if (element->GetAppearance()->IsSelected())
        return true;
    // A time-spanning element answers for itself alone; anything else, such as a chord, also
    // counts as selected when one of its direct children is.
    if (dynamic_cast<TimeSpanningScoreElement*>(element))
        return false;
    bool selected = false;
    ForEachChildForward(element, [&selected](ScoreElement* child) {
        selected = selected || child->GetAppearance()->IsSelected();
    });
    return selected;
}

BeamMarks MarksOf(ScoreElement* element)
{
    if (auto* event = dynamic_cast<TimeSpanningScoreElement*>(element))
        return event->GetBeams();
    // An element that is not time-spanning itself is read through its first time-spanning child;
    // without one it gets default marks.
    const auto* first = FirstChildOfType<TimeSpanningScoreElement>(element);
    return first ? first->GetBeams() : BeamMarks();
}

void ForEachMeasure(ScoreElement* parent, const std::function<void(MeasureScoreElement*)>& fn)
{
    // The search stops at a measure and at a time-spanning element, and goes down through
    // everything else, so measures may lie at any depth below the parent.
    ForEachChildForward(parent, [&fn](ScoreElement* child) {
        if (auto* measure = dynamic_cast<MeasureScoreElement*>(child))
            fn(measure);
        else if (!dynamic_cast<TimeSpanningScoreElement*>(child))
            ForEachMeasure(child, fn);
    });
}

// Gives events[first, end) the marks of one group, as the user's.
void Group(const std::vector<BeamEvent>& events, size_t first, size_t end, const Fraction& subBeat)
{
    std::vector<int> levels;
    std::vector<int> subBeats;
    for (size_t k = first; k < end; ++k) {
        levels.push_back(events[k].levels);
        // The whole part of onset / subBeat numbers the sub-beat an event starts in: onset 3/8
        // with a sub-beat of 1/4 gives 3/2, hence 1. Tuplet events and invalid quotients get -1.
        const Fraction count = subBeat.IsPositive() ? events[k].onset / subBeat : Fraction();
        subBeats.push_back(events[k].tuplet || !count.IsValid()
                               ? -1
                               : static_cast<int>(count.GetNumerator() / count.GetDenominator()));
    }
    std::vector<BeamMarks> marks = GroupMarks(levels, subBeats);
    std::vector<ScoreElement*> elements;
    for (size_t k = first; k < end; ++k) {
        // The marks are counted from the start of the group, the events from the start of the
        // measure, hence k - first.
        marks[k - first].SetAutomatic(false);
        SetBeamMarks(events[k].element, marks[k - first]);
        elements.push_back(events[k].element);
    }
    AgreeBeamStems(elements);
}

Fraction SubBeatOf(const MeasureScoreElement* measure)
{
    return BeamRuleOf(MeterInForce(measure)).subBeat;
}

} // namespace

bool JoinSelectedBeams(ScoreElement* score)
{
    bool found = false;
    ForEachMeasure(score, [&found](MeasureScoreElement* measure) {
        const std::vector<BeamEvent> events = BeamEventsOf(measure);
        const Fraction subBeat = SubBeatOf(measure);
        size_t k = 0;
        while (k < events.size()) {
            if (!IsSelected(events[k].element) || events[k].levels == 0) {
                ++k;
                continue;
            }
            found = true;
            size_t end = k + 1;
            while (end < events.size() && IsSelected(events[end].element) && events[end].levels > 0)
                ++end;
            // A run of one still counts as found, but has nothing to join and keeps its marks.
            if (end - k >= 2)
                Group(events, k, end, subBeat);
            k = end;
        }
    });
    return found;
}

bool BreakBeamsBeforeSelected(ScoreElement* score)
{
    bool found = false;
    ForEachMeasure(score, [&found](MeasureScoreElement* measure) {
        const std::vector<BeamEvent> events = BeamEventsOf(measure);
        const Fraction subBeat = SubBeatOf(measure);
        // The groups as their first-level marks join them, each cut before
        // every selected event; the groups on either side of a cut are
        // marked again.
        std::vector<size_t> starts;
        // All starts are fixed before any marks change, since Group rewrites the marks this test
        // reads. With four events under one beam and the third selected, the starts are 0 and 2,
        // giving the groups [0, 2) and [2, 4). An event without beam levels stands alone.
        for (size_t k = 0; k < events.size(); ++k)
            if (k == 0 || events[k].levels == 0 || events[k - 1].levels == 0 ||
                !MarksOf(events[k].element).JoinsPrevious() || IsSelected(events[k].element))
                starts.push_back(k);
        for (size_t i = 0; i < starts.size(); ++i) {
            const size_t start = starts[i];
            const size_t end = i + 1 < starts.size() ? starts[i + 1] : events.size();
            const bool selected = IsSelected(events[start].element);
            found = found || selected;
            // The second condition catches the group left of a cut, which has lost its tail to the
            // selected event at `end`.
            if (events[start].levels > 0 && (selected || (end < events.size() && IsSelected(events[end].element))))
                Group(events, start, end, subBeat);
        }
    });
    return found;
}

bool MakeSelectedBeamsAutomatic(ScoreElement* score)
{
    bool found = false;
    ForEachMeasure(score, [&found](MeasureScoreElement* measure) {
        for (const BeamEvent& event : BeamEventsOf(measure))
            if (IsSelected(event.element)) {
                found = true;
                // The marks are reset before AutoBeamMeasure runs, because it leaves marks set by
                // the user alone.
                SetBeamMarks(event.element, BeamMarks());
            }
        AutoBeamMeasure(measure);
    });
    return found;
}
