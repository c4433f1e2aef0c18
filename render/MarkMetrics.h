// Distances the drawing of marks keeps, in score units: shared by the
// drawing pass and by the layout that leaves room for the marks.
#pragma once

namespace MarkMetrics {

// Room between a mark's ink and what it stands beside.
constexpr int kMarkGap = 6;
// Room between the staff's outer line and a mark kept outside it.
constexpr int kStaffGap = 10;
// A mark at most this high fits in a staff space.
constexpr int kSpaceMark = 16;
// Reach of a stem beyond its head's centre.
constexpr int kStemReach = 100;
// Half the height of a notehead.
constexpr int kHeadHalf = 12;
// Dynamics: their baseline below (or above) the staff and beyond the
// heads, and a hairpin's middle line over the baseline and its opening.
constexpr int kDynamicBelow = 75;
constexpr int kDynamicAbove = 35;
constexpr int kDynamicClear = 55;
constexpr int kHairpinAboveBaseline = 8;
constexpr int kHairpinOpening = 30;
// Room between dynamics (and hairpins) side by side.
constexpr int kHairpinGap = 20;
// A slur's ends stand this far beyond the head's centre; its height grows
// with its length between these bounds, and reaches at most kSlurMaxReach
// from the line between its ends.
constexpr int kSlurEndOffset = 22;
constexpr int kSlurMinHeight = 15;
constexpr int kSlurMaxHeight = 60;
constexpr int kSlurThickness = 4;
constexpr int kSlurMaxReach = 150;
// An arpeggio's line before the heads.
constexpr int kArpeggioGap = 20;
// A delayed turn stands between its note and the next.
constexpr int kDelayedTurnShift = 30;

} // namespace MarkMetrics
