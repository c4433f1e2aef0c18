// Which part each staff of a score belongs to, as the layout of a system
// needs it: staves of one part stand closer together, are joined by a
// brace and have their barlines drawn through.
#pragma once

#include <vector>

class StaffScoreElement;

struct StaffPart {
    // Index of the part in score order, and of the staff in its part.
    int part = 0;
    int staffInPart = 0;
    int stavesInPart = 1;
    // The part's staves are joined by a brace.
    bool brace = false;
};

// One entry per staff, in score order. A staff that names no part is a
// part of its own.
std::vector<StaffPart> StaffPartsOf(const std::vector<StaffScoreElement*>& staves);
