#include "render/StaffDistances.h"

#include <algorithm>
#include <climits>

#include "model/ConcertPitch.h"
#include "model/ChordScoreElement.h"
#include "model/ClefScoreElement.h"
#include "model/NoteScoreElement.h"
#include "model/PitchRules.h"
#include "model/ScoreCodes.h"
#include "model/StaffGeometry.h"
#include "model/StaffScoreElement.h"
#include "model/TimeSpanningScoreElement.h"
#include "model/Traversal.h"

namespace {

// A stem reaches 3.5 spaces from its head; a head half a space.
const int kStemSteps = 7;
const int kHeadReach = StaffGeometry::kLineGap / 2;

struct Extremes {
    int high = INT_MIN;
    int low = INT_MAX;
};

void AddNote(Extremes& e, const NoteScoreElement* note, const ClefScoreElement* clef)
{
    const int position = ShownStaffPosition(note, clef);
    const int stem = note->GetWrittenType() < DURATION_WHOLE ? note->GetStem() : STEM_NONE;
    e.high = std::max(e.high, position + (stem == STEM_UP ? kStemSteps : 0));
    e.low = std::min(e.low, position - (stem == STEM_DOWN ? kStemSteps : 0));
}

void Walk(ScoreElement* parent, const ClefScoreElement*& clef, Extremes& e)
{
    ForEachChildForward(parent, [&](ScoreElement* child) {
        if (auto* changed = dynamic_cast<ClefScoreElement*>(child))
            clef = changed;
        else if (auto* note = dynamic_cast<NoteScoreElement*>(child))
            AddNote(e, note, clef);
        else if (dynamic_cast<ChordScoreElement*>(child) || !dynamic_cast<TimeSpanningScoreElement*>(child))
            Walk(child, clef, e);
    });
}

} // namespace

StaffReach ContentReach(StaffScoreElement* staff, int first, int count, const ClefScoreElement* clef)
{
    Extremes e;
    for (int k = 0; k < count; ++k)
        if (ScoreElement* measure = staff->GetChild(first + k))
            Walk(measure, clef, e);
    StaffReach reach;
    if (e.high == INT_MIN)
        return reach;
    const int steps = StaffGeometry::kLineGap / 2;
    // Heads stay within the staff up to its top line (8) and bottom line (0).
    const long above = static_cast<long>(e.high - 8) * steps + kHeadReach;
    const long below = static_cast<long>(0 - e.low) * steps + kHeadReach;
    // A note beyond the ledger limit is not drawn; no reach is wider than a
    // page is tall.
    const long most = 3000;
    reach.above = static_cast<int>(std::clamp(above, 0L, most));
    reach.below = static_cast<int>(std::clamp(below, 0L, most));
    return reach;
}

std::vector<int> StaffOffsetsFor(const std::vector<StaffReach>& reach, const std::vector<StaffPart>& parts,
                                 const StaffGaps& gaps)
{
    std::vector<int> offsets(reach.size(), 0);
    for (size_t s = 1; s < reach.size(); ++s) {
        const bool samePart = s < parts.size() && parts[s].part == parts[s - 1].part;
        const int least = samePart ? gaps.partStaff : gaps.part;
        const int needed = reach[s - 1].below + reach[s].above + gaps.clearance;
        offsets[s] = offsets[s - 1] + StaffGeometry::kHeight + std::max(least, needed);
    }
    return offsets;
}
