// The staves of the score gathered into parts: a part is a run of staves
// numbered 1 to its staff count under one part id (model/PartInfo.h).
#pragma once

#include <vector>

class CompositeScoreElement;
class StaffScoreElement;

// Whether `staff` is the next staff of the part of `previous`.
bool ContinuesPart(const StaffScoreElement* previous, const StaffScoreElement* staff);

// The parts of the score root's staves, top to bottom.
std::vector<std::vector<StaffScoreElement*>> PartsOf(const CompositeScoreElement* root);

// Whether any of the staves holds music (a note, rest, chord or tuplet).
bool HoldsMusic(const std::vector<StaffScoreElement*>& staves);
