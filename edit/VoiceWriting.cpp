/*
 * Places elements of one voice in a measure that other voices share, and turns the stems where
 * voices overlap. When NeedsVoiceWriting says so, VoiceColumnHit looks for an event of the voice
 * to write onto; failing that, VoiceTimeAtX gives the onset and the gap, which WriteGap fills
 * before the element is inserted. TurnSharedStems belongs after the insertion, because it reads
 * the overlap from the measure as it then stands. Onsets are summed per voice from the children in
 * order.
 */
#include "edit/VoiceWriting.h"

#include "edit/HitTest.h"
#include "model/Appearance.h"
#include "model/ChordScoreElement.h"
#include "model/MeasureScoreElement.h"
#include "model/NoteScoreElement.h"
#include "model/RestScoreElement.h"
#include "model/ScoreCodes.h"
#include "model/StemRules.h"
#include "model/Traversal.h"
#include "model/TupletScoreElement.h"
#include "model/VoiceMember.h"
#include "model/VoiceOverlap.h"

namespace {

// Clefs, keys and time signatures fail this test, so they neither count as another voice nor move
// a clock.
bool IsEvent(const ScoreElement* e)
{
    return dynamic_cast<const NoteScoreElement*>(e) || dynamic_cast<const RestScoreElement*>(e) ||
           dynamic_cast<const ChordScoreElement*>(e) || dynamic_cast<const TupletScoreElement*>(e);
}

// The length an event takes in its voice; 0 for what takes none.
Fraction TimeOf(const ScoreElement* e)
{
    if (const auto* rest = dynamic_cast<const RestScoreElement*>(e))
        if (rest->IsMeasureRest())
            return Fraction();
    // An invalid or negative length counts as 0, so a voice's clock cannot run backwards.
    const Fraction length = LengthOf(e);
    return length.IsValid() && length.IsPositive() ? length : Fraction();
}

} // namespace

bool NeedsVoiceWriting(const ScoreElement* measure, int voice)
{
    for (int i = 0; const ScoreElement* child = measure->GetChild(i); ++i)
        if (IsEvent(child) && VoiceOf(child) != voice)
            return true;
    return false;
}

ScoreElement* VoiceColumnHit(ScoreElement* measure, int voice, int x)
{
    ScoreElement* hit = nullptr;
    ForEachChildForward(measure, [&](ScoreElement* child) {
        if (hit || !IsEvent(child) || VoiceOf(child) != voice)
            return;
        if (const auto* rest = dynamic_cast<const RestScoreElement*>(child))
            if (rest->IsMeasureRest()) {
                hit = child;
                return;
            }
        // The members are asked as well as the child's own box, but the child itself is returned,
        // so callers always get a direct child of the measure.
        if (ColumnContains(child->GetAppearance()->GetRect(), x) || FindColumnHit(child, x))
            hit = child;
    });
    return hit;
}

TimePoint VoiceTimeAtX(const ScoreElement* measure, int voice, int x, Fraction& gap)
{
    TimePoint point;
    point.voice = voice;
    gap = Fraction();
    // Each voice on its own clock; the column at x is the event of any
    // voice drawn furthest right at or left of x.
    std::vector<std::pair<int, Fraction>> clocks;
    auto clock = [&clocks](int v) -> Fraction& {
        for (auto& [owner, time] : clocks)
            if (owner == v)
                return time;
        // Adding a voice may move the vector's storage, so a reference returned earlier must not
        // be used after the next call.
        clocks.emplace_back(v, Fraction());
        return clocks.back().second;
    };
    bool found = false;
    int columnLeft = 0;
    Fraction column;
    for (int i = 0; const ScoreElement* child = measure->GetChild(i); ++i) {
        if (!IsEvent(child))
            continue;
        const int v = VoiceOf(child);
        Fraction& time = clock(v);
        int left = 0;
        const bool laidOut = LeftOf(child, left);
        if (laidOut && left <= x && (!found || left >= columnLeft)) {
            found = true;
            columnLeft = left;
            column = time;
        }
        // An event that has no position yet counts as lying before x, so the onset falls after it.
        if (v == voice && (!laidOut || left <= x))
            point.onset = time + TimeOf(child);
        time += TimeOf(child);
    }
    // Take voice 1 with quarters at 10, 50 and 90, voice 2 with one quarter at 10, and x at 95.
    // The column begins after two quarters and voice 2 ends after one, so voice 2 gets a gap of
    // one quarter.
    if (found && point.onset < column) {
        gap = column - point.onset;
    }
    return point;
}

TimePoint WriteGap(ScoreElement* measure, const TimePoint& point, const Fraction& length)
{
    if (!length.IsPositive())
        return point;
    auto* spacer = new RestScoreElement();
    spacer->SetSpacer(true);
    spacer->SetVoice(point.voice);
    spacer->SetFileLength(length);
    InsertAtTime(measure, point, spacer);
    TimePoint after = point;
    after.onset = point.onset + length;
    after.signaturesBefore = 0;
    return after;
}

void TurnSharedStems(ScoreElement* measure)
{
    const auto* own = dynamic_cast<const MeasureScoreElement*>(measure);
    if (!own)
        return;
    const VoiceOverlap overlap(own);
    for (const VoiceEvent& event : overlap.GetEvents()) {
        if (!event.shared)
            continue;
        const int stem = StemForVoice(event.voice);
        auto turn = [stem](ScoreElement* e) {
            if (auto* note = dynamic_cast<NoteScoreElement*>(e))
                if (note->GetType() < DURATION_WHOLE && note->GetStem() != stem)
                    note->SetStem(stem);
        };
        // The overlap hands out const pointers, but its events come from the measure passed in
        // here as non-const, so their stems may be changed.
        auto* element = const_cast<ScoreElement*>(event.element);
        turn(element);
        if (dynamic_cast<ChordScoreElement*>(element))
            ForEachChildForward(element, turn);
    }
}
