// How long a stem is, as engravers cut it: three and a half spaces from the
// centre of the head at its far end (the highest head of a chord for a
// stem up, the lowest for one down), and at least to the middle line, so
// that a note more than an octave from it does not end in the air. Single
// notes, chords and a lone beamable note draw their stems with these ends
// and one weight (StemWeight).
#pragma once

#include <algorithm>

#include "model/StaffGeometry.h"

namespace StemLength {

// Three and a half spaces, from the head's centre.
constexpr int kNormal = 7 * StaffGeometry::kLineGap / 2;

// The y of the tip of a stem from the head centred at `headY`, whose staff
// top is `staffTop`.
constexpr int TipY(int headY, bool up, int staffTop)
{
    const int middle = StaffGeometry::PositionY(staffTop, StaffGeometry::kTopLinePosition / 2);
    return up ? std::min(headY - kNormal, middle) : std::max(headY + kNormal, middle);
}

} // namespace StemLength
