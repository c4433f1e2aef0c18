// How far apart the staves of a system stand, from what they hold: notes
// far above or below a staff (ledger lines, stems reaching out, beams) and
// the marks standing outside it push the next staff down, so that no staff's
// music meets its neighbour's. Staves
// of one part stand closer than parts do when their music leaves room.
#pragma once

#include <vector>

#include "render/MarkReach.h"
#include "render/StaffParts.h"

class ClefScoreElement;
class StaffScoreElement;

// How far a staff's music reaches above its top line and below its bottom
// line, in score units (0 when it stays within).
struct StaffReach {
    int above = 0;
    int below = 0;
};

// How far the flag of each written type (the 1024th to the eighth) reaches
// past its stem's tip: the flags of the 32nd and shorter carry a piece of
// stem beyond it. Measured from the music font (0 when not given).
struct FlagOverhangs {
    static constexpr int kShortest = -4; // WRITTEN_TYPE_1024TH
    static constexpr int kCount = 8;     // to DURATION_EIGHTH
    int up[kCount] = {};
    int down[kCount] = {};
    int Of(int type, bool stemUp) const
    {
        const int i = type - kShortest;
        return i < 0 || i >= kCount ? 0 : stemUp ? up[i] : down[i];
    }
};

// The reach of measures first .. first + count - 1 of the staff, under
// `clef` at the first (following clef changes on the way): their notes
// with their stems, flags and beams, and the marks standing outside the
// staff, of the sizes given.
StaffReach ContentReach(StaffScoreElement* staff, int first, int count, const ClefScoreElement* clef,
                        const MarkSizes& sizes = EstimatedMarkSizes(), const FlagOverhangs& flags = FlagOverhangs());

struct StaffGaps {
    // Least room between two staves of a part, and between parts.
    int partStaff = 0;
    int part = 0;
    // Room kept between the music of one staff and of the next.
    int clearance = 0;
};

// The top of every staff from the system's top: each gap the least for
// its kind, or what the music on both sides of it needs.
std::vector<int> StaffOffsetsFor(const std::vector<StaffReach>& reach, const std::vector<StaffPart>& parts,
                                 const StaffGaps& gaps);
