#include "render/MultiMeasureRests.h"

#include "model/MeasureScoreElement.h"
#include "model/RestScoreElement.h"
#include "model/StaffScoreElement.h"

namespace {

// What a measure of a run is: not one of it, one that may go on a run, or
// one that only starts a run or only ends one.
struct RunPlace {
    bool rests = false;
    bool startsOnly = false;
    bool endsOnly = false;
    int fileCount = 0;
};

bool HasTexts(const RestScoreElement* rest)
{
    return !rest->GetMarks().Texts().empty();
}

RunPlace PlaceOf(const std::vector<StaffScoreElement*>& staves, int index)
{
    RunPlace place;
    for (const StaffScoreElement* staff : staves) {
        const auto* measure = dynamic_cast<const MeasureScoreElement*>(staff->GetChild(index));
        if (!measure || !MultiMeasureRests::Rests(measure))
            return RunPlace();
        const MeasureSide& left = measure->GetLeft();
        const MeasureSide& right = measure->GetRight();
        if (left.ending != ENDING_NONE || right.ending != ENDING_NONE)
            return RunPlace();
        place.startsOnly = place.startsOnly || !left.IsPlain() || measure->GetMultipleRest() > 0;
        place.endsOnly = place.endsOnly || !right.IsPlain();
        if (measure->GetMultipleRest() > 0 && place.fileCount == 0)
            place.fileCount = measure->GetMultipleRest();
        for (int i = 0; const ScoreElement* child = measure->GetChild(i); ++i)
            if (const auto* rest = dynamic_cast<const RestScoreElement*>(child); rest && HasTexts(rest))
                place.startsOnly = true;
    }
    place.rests = !staves.empty();
    return place;
}

} // namespace

bool MultiMeasureRests::Rests(const MeasureScoreElement* measure)
{
    if (!measure->GetChordSymbols().empty())
        return false;
    bool rests = false;
    for (int i = 0; const ScoreElement* child = measure->GetChild(i); ++i) {
        const auto* rest = dynamic_cast<const RestScoreElement*>(child);
        // Notes, chords, tuplets, clefs, keys and time signatures.
        if (!rest)
            return false;
        // Time a voice leaves empty or hides shows nothing.
        if (rest->IsSpacer() || !rest->IsPrinted())
            continue;
        if (!rest->IsMeasureRest() || rest->GetChildCount() > 0 || rest->GetGrace().grace)
            return false;
        // Texts start a run; fermatas, dynamics and the like keep the
        // measure to itself.
        const NoteMarks& marks = rest->GetMarks();
        if (marks.Count() > 0 || !marks.Dynamics().empty() || !marks.Wedges().empty() || !marks.Slurs().empty())
            return false;
        rests = true;
    }
    return rests;
}

int MultiMeasureRests::RunAt(const std::vector<StaffScoreElement*>& staves, int first)
{
    const RunPlace start = PlaceOf(staves, first);
    if (!start.rests || start.endsOnly)
        return 0;
    int count = 1;
    for (;;) {
        if (start.fileCount > 0 && count >= start.fileCount)
            break;
        const RunPlace next = PlaceOf(staves, first + count);
        if (!next.rests || next.startsOnly)
            break;
        ++count;
        if (next.endsOnly)
            break;
    }
    return count >= 2 ? count : 0;
}
