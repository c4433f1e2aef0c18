/*
 * Answers questions about grace notes from the settings of one timed element: the element itself
 * or, for a chord, its first timed child. The three queries share that lookup and answer false
 * when it finds nothing, as for null or an empty chord.
 */
#include "model/GraceNotes.h"

#include "model/ChordScoreElement.h"
#include "model/TimeSpanningScoreElement.h"

namespace {

const TimeSpanningScoreElement* FirstTimed(const ScoreElement* element)
{
    if (const auto* timed = dynamic_cast<const TimeSpanningScoreElement*>(element))
        return timed;
    // That child alone speaks for the chord; the settings of later ones are not looked at.
    if (const auto* chord = dynamic_cast<const ChordScoreElement*>(element))
        for (int i = 0; const ScoreElement* child = chord->GetChild(i); ++i)
            if (const auto* timed = dynamic_cast<const TimeSpanningScoreElement*>(child))
                return timed;
    return nullptr;
}

} // namespace

bool IsGrace(const ScoreElement* element)
{
    const TimeSpanningScoreElement* timed = FirstTimed(element);
    return timed && timed->GetGrace().grace;
}

bool IsAcciaccatura(const ScoreElement* element)
{
    const TimeSpanningScoreElement* timed = FirstTimed(element);
    return timed && timed->GetGrace().grace && timed->GetGrace().slash;
}

bool StealsFromPrevious(const ScoreElement* element)
{
    const TimeSpanningScoreElement* timed = FirstTimed(element);
    return timed && timed->GetGrace().grace && !timed->GetGrace().stealPrevious.empty();
}
