// Where augmentation dots stand, as engravers place them: half a space
// after the ink of the rightmost head (of a whole chord: one column for all
// its notes), a dot of a note on a line in the space above it, and in a
// chord a dot that another note's dot already takes moving to the space
// below. A tie from a dotted note starts after its dots.
#pragma once

#include <vector>

namespace DotPlacement {

// From the heads' ink to the first dot's ink: half a staff space.
constexpr int kGap = 12;
// From one dot's centre to the next (a 3 unit gap between 7 unit dots).
constexpr int kStep = 10;
// Half a dot's ink.
constexpr int kHalf = 4;

// The centre x of the first dot after ink ending at `inkRight`.
constexpr int FirstDotX(int inkRight) { return inkRight + kGap + kHalf; }
// Where the ink of `count` dots after ink ending at `inkRight` ends.
constexpr int DotsEnd(int inkRight, int count)
{
    return count > 0 ? FirstDotX(inkRight) + kStep * (count - 1) + kHalf : inkRight;
}

// The staff position of a single note's dot: a note on a line (even
// position) has it in the space above.
constexpr int DotPosition(int position) { return position % 2 == 0 ? position + 1 : position; }

// The positions of the dots of a chord's dotted notes, one per entry of
// `positions` (entries of notes without dots are `kNone` in and out): each
// note's own, unless a higher note's dot took it, then the space below.
constexpr int kNone = -1000000;
std::vector<int> ChordDotPositions(const std::vector<int>& positions);

} // namespace DotPlacement
