// How long a stem is, as engravers cut it: three and a half spaces from the
// centre of the head at its far end (the highest head of a chord for a
// stem up, the lowest for one down), and at least to the middle line, so
// that a note more than an octave from it does not end in the air. Single
// notes, chords and a lone beamable note draw their stems with these ends
// and one weight (StemWeight).
//
// Where another voice sounds on the staff at the same time, the stems
// keep out of its way instead: none is lengthened to the middle line, and
// a stem pointing away from the staff (up from a head on or above the
// middle line, down from one on or below it) is cut to three spaces, or
// to two and a half from a head beyond the staff on the stem's side.
// Flags need their room: a sixteenth is cut to three spaces at most, and
// shorter values keep the full length.
#pragma once

#include <algorithm>

#include "model/ScoreCodes.h"
#include "model/StaffGeometry.h"

namespace StemLength {

// Three and a half spaces, from the head's centre.
constexpr int kNormal = 7 * StaffGeometry::kLineGap / 2;
// The lengths of stems cut for a second voice.
constexpr int kShared = 3 * StaffGeometry::kLineGap;
constexpr int kSharedBeyond = 5 * StaffGeometry::kLineGap / 2;

// The y of the middle line of the staff whose top is `staffTop`.
constexpr int MiddleY(int staffTop)
{
    return StaffGeometry::PositionY(staffTop, StaffGeometry::kTopLinePosition / 2);
}

// The length of a stem of written type `type` from the head centred at
// `headY` while another voice sounds (see above).
constexpr int SharedLength(int headY, bool up, int staffTop, int type)
{
    const int middle = MiddleY(staffTop);
    const bool outward = up ? headY <= middle : headY >= middle;
    if (!outward || type < DURATION_16TH)
        return kNormal;
    const bool beyond = up ? headY < staffTop : headY > staffTop + StaffGeometry::kHeight;
    const int cut = beyond ? kSharedBeyond : kShared;
    return type == DURATION_16TH ? std::max(cut, kShared) : cut;
}

// The y of the tip of a stem of written type `type` from the head centred
// at `headY`, whose staff top is `staffTop`; `twoVoices` when another
// voice sounds with it.
constexpr int TipY(int headY, bool up, int staffTop, bool twoVoices = false, int type = DURATION_QUARTER)
{
    if (twoVoices) {
        const int length = SharedLength(headY, up, staffTop, type);
        return up ? headY - length : headY + length;
    }
    const int middle = MiddleY(staffTop);
    return up ? std::min(headY - kNormal, middle) : std::max(headY + kNormal, middle);
}

} // namespace StemLength
