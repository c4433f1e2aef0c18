// The geometry of one staff, the only home of its numbers: five lines 25
// units apart, 100 units from the top line to the bottom line. A staff
// position counts diatonic steps up from the bottom line (0 bottom line,
// 8 top line, negative below), one step being half a line gap.
//
// The renderer places symbols with PositionY, records each measure's box
// with MeasureBox, and the writing tool turns a click back into a staff
// position with PositionAt: every position drawn is found again where it
// was drawn, for every line space.
#pragma once

#include <wx/gdicmn.h>

namespace StaffGeometry {

constexpr int kLineCount = 5;
constexpr int kLineGap = 25;
constexpr int kHeight = (kLineCount - 1) * kLineGap;
constexpr int kTopLinePosition = 2 * (kLineCount - 1);

// y of the staff position p on a staff whose top line lies at `staffTop`,
// in integer arithmetic truncating towards zero: position 1 lies 12 units
// above the bottom line, position -1 12 units below it.
constexpr int PositionY(int staffTop, int position)
{
    return staffTop + kHeight - (position * kLineGap) / 2;
}

// y of the k-th staff line counted from the top (0..4).
constexpr int LineY(int staffTop, int line) { return staffTop + line * kLineGap; }

// Whether the position needs ledger lines.
constexpr bool OutsideStaff(int position) { return position < 0 || position > kTopLinePosition; }

// The number of ledger lines a note at the position stands on or beyond
// (none inside the staff).
constexpr int LedgerCount(int position)
{
    return position <= 0 ? -position / 2 : position > kTopLinePosition ? (position - kTopLinePosition) / 2 : 0;
}

// y of the k-th ledger line (from 1) above the staff (position > 8) or
// below it.
constexpr int LedgerY(int staffTop, int position, int k)
{
    return position <= 0 ? staffTop + kHeight + kLineGap * k : staffTop - kLineGap * k;
}

// The box a measure records for its staff with the line space (tenths of
// the layout's millimetres, as Layout.xml gives it): half the line space
// above and below the staff, from `left` over `width`.
wxRect MeasureBox(int left, int width, int staffTop, int lineSpace);

// The top staff line of a measure whose box is `box` (the inverse of
// MeasureBox).
int StaffTopOfBox(const wxRect& box);

// The staff position whose band holds y: position p is centred 12.5 units
// per step above the bottom line, its band reaching 6.25 units up
// (included) and down (excluded). The result is kept within +-1,000,000.
int PositionAt(const wxRect& measureBox, int y);

} // namespace StaffGeometry
