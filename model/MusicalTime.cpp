/*
 * Works out lengths and onsets from the score tree on each call, storing no results. LengthOf
 * picks the rule for an element's type, and the sums over measures, voices and tuplets are built
 * on it. OnsetOf climbs to the measure, adding what comes before at each level, while IndexAtTime
 * goes the other way, from an onset to a child index.
 */
#include "model/MusicalTime.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "model/ChordScoreElement.h"
#include "model/MeasureScoreElement.h"
#include "model/MeterScoreElement.h"
#include "model/PitchRules.h"
#include "model/RestScoreElement.h"
#include "model/ScoreCodes.h"
#include "model/SignaturesInForce.h"
#include "model/TimeSpanningScoreElement.h"
#include "model/TupletScoreElement.h"
#include "model/VoiceMember.h"

namespace {

// A whole note is 2^6 64ths: a type of code c is 2^(c - 6) of a whole.
constexpr int kWholeCode = DURATION_WHOLE;

Fraction LengthOfTimed(const TimeSpanningScoreElement* element)
{
    // The order of these tests decides: a grace note takes no time even with a file length, and a
    // file length wins over the measure rest rule.
    if (element->GetGrace().grace)
        return Fraction();
    if (element->HasFileLength())
        return element->GetFileLength();
    if (const auto* rest = dynamic_cast<const RestScoreElement*>(element))
        if (rest->IsMeasureRest()) {
            // Only a direct child of a measure lasts the measure; elsewhere, as in a tuplet, the
            // rest falls through to its written type.
            if (const auto* measure = dynamic_cast<const MeasureScoreElement*>(rest->GetParent()))
                return MeasureLengthOf(measure);
        }
    return WrittenLength(element->GetWrittenType(), CountDots(element)) * TupletFactorOf(element);
}

Fraction LengthOfChord(const ChordScoreElement* chord)
{
    // Children that are not notes or rests are skipped, and a chord without one lasts 0. The
    // note's own length already includes the tuplets around the chord.
    for (int i = 0; const ScoreElement* child = chord->GetChild(i); ++i)
        if (const auto* note = dynamic_cast<const TimeSpanningScoreElement*>(child))
            return LengthOfTimed(note);
    return Fraction();
}

} // namespace

Fraction WrittenLength(int writtenType, int dots)
{
    if (writtenType < WRITTEN_TYPE_1024TH || writtenType > WRITTEN_TYPE_MAXIMA)
        writtenType = DURATION_QUARTER;
    dots = std::clamp(dots, 0, MAX_COUNTED_DOTS);
    // The shift is negative for types shorter than a whole: a quarter has -2 and gives 1/4. One
    // dot then makes it 1/4 * 3/2 = 3/8, two dots 1/4 * 7/4 = 7/16.
    const int shift = writtenType - kWholeCode;
    const Fraction plain = shift >= 0 ? Fraction::Whole(std::int64_t(1) << shift)
                                      : Fraction::Of(1, std::int64_t(1) << -shift);
    // Dots make it (2^(dots+1) - 1) / 2^dots as long.
    return plain * Fraction::Of((std::int64_t(1) << (dots + 1)) - 1, std::int64_t(1) << dots);
}

Fraction TupletFactorOf(const ScoreElement* element)
{
    Fraction factor = Fraction::Whole(1);
    // The climb stops at the measure and passes through chords, so a note of a chord gets the same
    // factor as the chord. Inside two nested 3:2 tuplets it is 2/3 * 2/3 = 4/9.
    for (const ScoreElement* e = element->GetParent(); e && !dynamic_cast<const MeasureScoreElement*>(e);
         e = e->GetParent())
        if (const auto* tuplet = dynamic_cast<const TupletScoreElement*>(e))
            factor = factor * Fraction::Of(tuplet->GetNormal(), tuplet->GetActual());
    return factor;
}

Fraction LengthOf(const ScoreElement* element)
{
    if (const auto* timed = dynamic_cast<const TimeSpanningScoreElement*>(element))
        return LengthOfTimed(timed);
    if (const auto* chord = dynamic_cast<const ChordScoreElement*>(element))
        return LengthOfChord(chord);
    // The members' lengths already carry the tuplet's factor, so their sum must not be scaled
    // again.
    if (dynamic_cast<const TupletScoreElement*>(element))
        return FilledLengthOf(element);
    return Fraction();
}

Fraction FilledLengthOf(const ScoreElement* container)
{
    // A tuplet's members follow each other, so their lengths simply add up.
    if (!dynamic_cast<const MeasureScoreElement*>(container)) {
        Fraction sum;
        for (int i = 0; const ScoreElement* child = container->GetChild(i); ++i)
            sum += LengthOf(child);
        return sum;
    }
    // (voice, time filled) for each voice met; measures hold few voices.
    std::vector<std::pair<int, Fraction>> voices;
    for (int i = 0; const ScoreElement* child = container->GetChild(i); ++i) {
        const int voice = VoiceOf(child);
        auto it = std::find_if(voices.begin(), voices.end(), [voice](const auto& v) { return v.first == voice; });
        if (it == voices.end())
            it = voices.insert(voices.end(), {voice, Fraction()});
        // Each voice is summed apart because voices sound together: 3/4 in one and 1/2 in another
        // fill 3/4, not 5/4.
        it->second += LengthOf(child);
    }
    Fraction longest;
    for (const auto& v : voices)
        if (v.second > longest)
            longest = v.second;
    return longest;
}

Fraction FilledLengthOf(const ScoreElement* measure, int voice)
{
    Fraction sum;
    for (int i = 0; const ScoreElement* child = measure->GetChild(i); ++i)
        if (VoiceOf(child) == voice)
            sum += LengthOf(child);
    return sum;
}

Fraction OnsetOf(const ScoreElement* element)
{
    const ScoreElement* parent = element->GetParent();
    if (!parent || dynamic_cast<const MeasureScoreElement*>(element))
        return Fraction();
    const bool sequence = dynamic_cast<const MeasureScoreElement*>(parent) || dynamic_cast<const TupletScoreElement*>(parent);
    // The parent's onset comes first: for the second eighth of a 3:2 triplet that follows a
    // quarter, the triplet gives 1/4 and the member before it adds 1/12, making 1/3.
    Fraction onset = OnsetOf(parent);
    if (!sequence)
        return onset; // a note of a chord, a mark on a note
    // In a measure, only the element's own voice counts; a tuplet's
    // members are all of its voice.
    const bool measure = dynamic_cast<const MeasureScoreElement*>(parent);
    const int voice = measure ? AttachedVoiceOf(element) : DEFAULT_VOICE;
    for (int i = 0; const ScoreElement* child = parent->GetChild(i); ++i) {
        if (child == element)
            break;
        if (!measure || VoiceOf(child) == voice)
            onset += LengthOf(child);
    }
    return onset;
}

Fraction MeasureLengthOf(const MeasureScoreElement* measure)
{
    const MeterScoreElement* meter = MeterInForce(measure);
    // A beat type of 0 must not reach Fraction::Of as a denominator.
    if (!meter || meter->GetBeats() <= 0 || meter->GetBeatType() <= 0)
        return Fraction::Of(4, 4);
    return Fraction::Of(meter->GetBeats(), meter->GetBeatType());
}

void ForgetFileLength(ScoreElement* element)
{
    if (auto* timed = dynamic_cast<TimeSpanningScoreElement*>(element))
        timed->SetFileLength(Fraction());
}

int IndexAtTime(const ScoreElement* container, const TimePoint& point)
{
    Fraction onset;
    int signatures = 0;
    int index = 0;
    const bool measure = dynamic_cast<const MeasureScoreElement*>(container);
    for (; const ScoreElement* child = container->GetChild(index); ++index) {
        // Children of other voices are passed over but still counted in the index, which is a
        // position among all the children.
        if (measure && AttachedVoiceOf(child) != point.voice)
            continue;
        const Fraction length = LengthOf(child);
        // The test is not for equality, as an onset may fall inside a child: with two quarters and
        // an onset of 1/8, the first is passed and the second, at 1/4, stops the search at index
        // 1.
        if (point.onset <= onset) {
            // Elements that take no time at the onset: the first
            // `signaturesBefore` of them stay before.
            if (!length.IsZero() || signatures >= point.signaturesBefore)
                break;
            // With a clef and then a quarter at onset 0, a signaturesBefore of 1 gives index 1,
            // and 0 gives index 0.
            ++signatures;
        }
        onset += length;
    }
    // When no child stopped the loop, this is the number of children, so the new element goes
    // last.
    return index;
}

void InsertAtTime(ScoreElement* container, const TimePoint& point, ScoreElement* child)
{
    container->Insert(IndexAtTime(container, point), child);
}
