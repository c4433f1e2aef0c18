// Whether a measure's music fills what its time signature gives: the editor
// never refuses a measure that is too long or too short, it marks it.
#pragma once

#include "model/Fraction.h"

class MeasureScoreElement;

enum class Fullness {
    Empty, // nothing written yet: not a fault
    Full,  // as long as the time signature (or a shorter pickup)
    Short, // less music than the time signature gives
    Over   // more music than the time signature gives
};

struct MeasureFill {
    Fullness fullness;
    // The music's length and the time signature's, in wholes.
    Fraction held;
    Fraction expected;
    // The time signature's beat type (4 without one), to say both lengths in.
    int beatType;
};

// A measure that does not count in the numbering (a pickup, half of a split
// measure) may be shorter than its time signature.
MeasureFill FillOf(const MeasureScoreElement* measure);
