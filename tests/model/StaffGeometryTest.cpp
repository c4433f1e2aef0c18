// The staff's one geometry: what is drawn at a staff position is clicked
// back to the same position, for every line space the layout allows.
#include <gtest/gtest.h>

#include "model/StaffGeometry.h"

namespace {

TEST(StaffGeometry, EveryDrawnPositionIsClickedBackForEveryLineSpace)
{
    const int staffTop = 347; // any top: odd, so no rounding hides behind it
    for (int lineSpace = 20; lineSpace <= 100; ++lineSpace) {
        const wxRect box = StaffGeometry::MeasureBox(120, 400, staffTop, lineSpace);
        ASSERT_EQ(StaffGeometry::StaffTopOfBox(box), staffTop) << "line space " << lineSpace;
        // Every position whose centre lies inside the box.
        const int reach = (lineSpace * 5) * 2 / StaffGeometry::kLineGap;
        for (int position = -reach + 8; position <= reach; ++position) {
            const int y = StaffGeometry::PositionY(staffTop, position);
            if (y < box.y || y >= box.y + box.height)
                continue;
            EXPECT_EQ(StaffGeometry::PositionAt(box, y), position)
                << "line space " << lineSpace << " position " << position << " y " << y;
        }
    }
}

TEST(StaffGeometry, PositionBandsAreHalfOpenAroundEachStep)
{
    // Line space 30: the box reaches 50 units beyond the staff, whose bottom
    // line lies at 350.
    const wxRect box = StaffGeometry::MeasureBox(100, 450, 250, 30);
    ASSERT_EQ(box, wxRect(100, 200, 450, 200));
    const struct {
        int y;
        int position;
    } cases[] = {
        {350, 0}, {344, 0}, {343, 1}, {356, 0}, {357, -1}, {300, 4}, {338, 1}, {250, 8}, {200, 12}, {399, -4},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StaffGeometry::PositionAt(box, c.y), c.position) << "y " << c.y;
    // Far outside any box the answer stays bounded.
    EXPECT_EQ(StaffGeometry::PositionAt(box, -2000000000), 1000000);
    EXPECT_EQ(StaffGeometry::PositionAt(box, 2000000000), -1000000);
}

TEST(StaffGeometry, LinesAndLedgerLinesLieOnEvenPositions)
{
    for (int line = 0; line < StaffGeometry::kLineCount; ++line)
        EXPECT_EQ(StaffGeometry::LineY(0, line), StaffGeometry::PositionY(0, 8 - 2 * line));
    const struct {
        int position;
        int count;
    } ledgers[] = {{-1, 0}, {-2, 1}, {-3, 1}, {-6, 3}, {9, 0}, {10, 1}, {13, 2}, {4, 0}};
    for (const auto& c : ledgers) {
        EXPECT_EQ(StaffGeometry::LedgerCount(c.position), c.count) << c.position;
        if (c.count > 0) {
            EXPECT_EQ(StaffGeometry::LedgerY(0, c.position, c.count),
                      StaffGeometry::PositionY(0, c.position > 0 ? 8 + 2 * c.count : -2 * c.count));
        }
    }
}

} // namespace
