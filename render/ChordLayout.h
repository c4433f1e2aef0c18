// Where the noteheads and accidentals of a chord stand, from the staff
// positions of its notes and the direction of its stem, as engravers place
// them:
// - seconds: of two notes a step apart one head moves to the other side of
//   the stem; with the stem up the upper note moves right, with the stem
//   down the lower note moves left (walking from the stem's end of the
//   chord, every note a step from a note that stayed moves);
// - accidentals: in as many columns as it takes that none overlaps another,
//   the highest nearest the notes, then the lowest, alternating inward,
//   each in the first column where it clears the signs already there.
#pragma once

#include <climits>
#include <vector>

struct ChordLayout {
    // Staff position of a note that is not drawn (beyond the ledger limit).
    static constexpr int kNoPosition = INT_MIN;
    // Two accidentals share a column only this many steps apart or more.
    static constexpr int kColumnClearance = 6;

    // Per note, in the chord's order.
    std::vector<bool> moved;
    // Column of each note's accidental from 0 (nearest the heads); -1
    // without one.
    std::vector<int> column;
    int columns = 0;
    bool movedLeft = false;
    bool movedRight = false;

    // `positions` and `accidentals` hold one entry per note.
    void Arrange(const std::vector<int>& positions, const std::vector<bool>& accidentals, bool stemDown);

private:
    std::vector<int> m_order;
};
