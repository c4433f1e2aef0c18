/*
 * Decides whether a tuplet shows a bracket and a number, and works out the number's text and the
 * bracket's line. The file's explicit choice of bracket wins; otherwise the beam marks of the
 * members decide. The line is worked out from the members' drawn spans alone, in coordinates where
 * y grows downwards.
 */
#include "render/TupletBrackets.h"

#include <algorithm>
#include <climits>

#include "model/Beams.h"
#include "model/ChordScoreElement.h"
#include "model/NoteScoreElement.h"
#include "model/TimeSpanningScoreElement.h"
#include "model/TupletScoreElement.h"

namespace TupletBrackets {

namespace {

// The beam marks a member carries: a note's own, a chord's first note's
// that has any; none for a rest.
const BeamMarks* MarksOf(const ScoreElement* member)
{
    if (const auto* note = dynamic_cast<const NoteScoreElement*>(member))
        return &note->GetBeams();
    if (const auto* chord = dynamic_cast<const ChordScoreElement*>(member)) {
        // The first note's marks stand until a note with any replaces them; a chord without notes
        // gives null, as a rest does.
        const BeamMarks* marks = nullptr;
        for (int i = 0; const ScoreElement* child = chord->GetChild(i); ++i)
            if (const auto* note = dynamic_cast<const NoteScoreElement*>(child))
                if (!marks || (!marks->Any() && note->GetBeams().Any()))
                    marks = &note->GetBeams();
        return marks;
    }
    return nullptr;
}

} // namespace

bool BeamCoversExactly(const TupletScoreElement* tuplet)
{
    const int count = tuplet->GetChildCount();
    if (count < 2)
        return false;
    for (int i = 0; i < count; ++i) {
        const BeamMarks* marks = MarksOf(tuplet->GetChild(i));
        if (!marks)
            return false;
        // Three members must join as next only, both, previous only. A beam running on to a fourth
        // note makes the last one join its next, and the test fails.
        if (marks->JoinsPrevious() != (i > 0) || marks->JoinsNext() != (i + 1 < count))
            return false;
    }
    return true;
}

bool ShowsBracket(const TupletScoreElement* tuplet)
{
    switch (tuplet->GetBracket()) {
    case TUPLET_BRACKET_YES: return true;
    case TUPLET_BRACKET_NO: return false;
    default: return !BeamCoversExactly(tuplet);
    }
}

bool ShowsNumber(const TupletScoreElement* tuplet)
{
    return tuplet->GetShowNumber() != TUPLET_NUMBER_NONE;
}

wxString NumberText(const TupletScoreElement* tuplet)
{
    if (tuplet->GetShowNumber() == TUPLET_NUMBER_BOTH)
        return wxString::Format("%d:%d", tuplet->GetActual(), tuplet->GetNormal());
    return wxString::Format("%d", tuplet->GetActual());
}

void PlaceLine(const std::vector<TupletMemberSpan>& members, bool above, wxPoint& from, wxPoint& to)
{
    const TupletMemberSpan& first = members.front();
    const TupletMemberSpan& last = members.back();
    from.x = first.x - kOverhang;
    to.x = last.x + kOverhang;
    // At least 1, so that first and last members at the same x do not divide by zero.
    const int run = std::max(1, last.x - first.x);
    // Rise in 1/1000 of a unit per unit, limited.
    long long slope = members.size() > 1 ? 1000LL * (last.head - first.head) / run : 0;
    slope = std::clamp(slope, -10LL * kMaxSlopePercent, 10LL * kMaxSlopePercent);
    // The line y(x) = c + slope (x - from.x) / 1000, with c the farthest
    // every member's ink allows.
    long long c = above ? LLONG_MAX : LLONG_MIN;
    // Each member's limit is carried back along the slope to from.x, where the limits compare
    // directly. With slope 250 and from.x at -17, a member at x 50 with its top at 60 allows 60 -
    // 12 - 16 = 32.
    for (const TupletMemberSpan& m : members) {
        const long long offset = slope * (m.x - from.x) / 1000;
        if (above)
            c = std::min(c, m.top - kClearance - offset);
        else
            c = std::max(c, m.bottom + kClearance - offset);
    }
    from.y = static_cast<int>(c);
    to.y = static_cast<int>(c + slope * (to.x - from.x) / 1000);
}

} // namespace TupletBrackets
