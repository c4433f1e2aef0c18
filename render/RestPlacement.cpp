/*
 * Decides whether a rest is centred by its kind first and then by a scan of its measure, where one
 * other child that shows music is enough to refuse.
 */
#include "render/RestPlacement.h"

#include "model/MeasureScoreElement.h"
#include "model/RestScoreElement.h"
#include "model/ScoreCodes.h"
#include "model/TimeSpanningScoreElement.h"
#include "model/TupletScoreElement.h"

namespace {

// Music that shows: notes, chords, tuplets and rests other than spacers.
bool ShowsMusic(const ScoreElement* element)
{
    if (const auto* rest = dynamic_cast<const RestScoreElement*>(element))
        return !rest->IsSpacer() && rest->IsPrinted();
    return dynamic_cast<const TimeSpanningScoreElement*>(element) || dynamic_cast<const TupletScoreElement*>(element);
}

} // namespace

bool RestCentredInMeasure(const RestScoreElement* rest)
{
    if (rest->IsMeasureRest())
        return true;
    if (rest->IsSpacer() || rest->GetWrittenType() != DURATION_WHOLE)
        return false;
    // A whole rest whose parent is not the measure itself is not centred. Spacers and unprinted
    // rests beside it do not count as music.
    const auto* measure = dynamic_cast<const MeasureScoreElement*>(rest->GetParent());
    if (!measure)
        return false;
    for (int i = 0; const ScoreElement* child = measure->GetChild(i); ++i)
        if (child != rest && ShowsMusic(child))
            return false;
    return true;
}
