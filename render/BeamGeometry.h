// The heights of a beamed group, one home for the drawing of its beams and
// for the room the layout keeps for them: how thick a beam is and how far
// apart the levels stand, how long the stems to it are, and how far the
// beam can reach from the heads before the notes have their places.
//
// Lengths run from the centre of the head at the beam's side of each event
// (its tip head) to the beam's outer edge.
#pragma once

#include <vector>

#include "model/StaffGeometry.h"

namespace BeamGeometry {

// About half a staff space thick, a quarter space apart.
constexpr int kThickness = 12;
constexpr int kGap = 7;
constexpr int kLevelStep = kThickness + kGap;
// The usual stem of a beamed note (three and a half spaces), and of one
// while another voice sounds (three spaces); the shortest stem (two and a
// half spaces), and the least room between a head and the innermost beam.
constexpr int kIdealStem = 88;
constexpr int kSharedIdealStem = 3 * StaffGeometry::kLineGap;
constexpr int kShortestStem = 62;
constexpr int kLeastInnerRoom = 38;
// The beam rises or falls by no more than about a space over its group.
constexpr int kMostSlope = StaffGeometry::kLineGap;

// The length the first stem of a group `depth` levels deep takes: two
// beams fit in a stem of the usual length, more lengthen it.
constexpr int IdealStem(int depth, bool twoVoices)
{
    return (twoVoices ? kSharedIdealStem : kIdealStem) + kLevelStep * (depth > 2 ? depth - 2 : 0);
}

// The least length of a stem carrying `levels` beams.
constexpr int LeastStem(int levels)
{
    const int room = kLeastInnerRoom + kThickness + kLevelStep * ((levels > 1 ? levels : 1) - 1);
    return room > kShortestStem ? room : kShortestStem;
}

// One event of a group as far as heights go: the y of its tip head and its
// beam levels.
struct TipHead {
    int y;
    int levels;
};

// The farthest y the outer edge of the group's beam can take, stems up
// (the least y) or down (the greatest), whatever room the notes get: the
// beam meets every stem at its least length or more, and slants by at most
// kMostSlope. `events` holds the group in order (not empty).
int OuterEdgeBound(const std::vector<TipHead>& events, int depth, bool up, bool twoVoices);

} // namespace BeamGeometry
