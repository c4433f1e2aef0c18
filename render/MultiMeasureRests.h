// Multi-measure rests: where two or more measures in a row rest on every
// staff, the score draws them as one wide measure with a thick bar across
// its middle and the number of measures above it. A measure rests when its
// only music is measure rests; a measure that holds
// nothing at all is a blank waiting to be written in, and stays a measure
// of its own. A run ends where the music changes course: before a measure
// with a rehearsal mark, a tempo or other text, or a forward repeat or
// other barline at its start, and after a measure that ends with a double
// barline or a repeat; measures with a clef, key or time signature, an
// ending, chord symbols or marks on their rests are never part of one.
// A file's `<multiple-rest>` starts a run at its measure and ends it after
// the count it gives.
#pragma once

#include <vector>

class MeasureScoreElement;
class StaffScoreElement;

namespace MultiMeasureRests {

// Whether the measure rests in the sense above.
bool Rests(const MeasureScoreElement* measure);

// How many measures from `first` (a measure index shared by every staff)
// one multi-measure rest covers: 2 or more, or 0 when none starts there.
int RunAt(const std::vector<StaffScoreElement*>& staves, int first);

} // namespace MultiMeasureRests
