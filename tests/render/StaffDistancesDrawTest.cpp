// Distances between the staves of a system follow their music: notes far
// below one staff and far above the next push the next one down, so that
// nothing of one staff's music meets the other's; staves with music inside
// them keep the usual distance.
#include <gtest/gtest.h>

#include "model/DocumentScoreElement.h"
#include "model/MeasureScoreElement.h"
#include "model/NoteScoreElement.h"
#include "model/StaffGeometry.h"
#include "model/StaffScoreElement.h"
#include "render/ScoreLayout.h"
#include "support/RenderFixture.h"
#include "support/ScoreBuilder.h"

namespace {

using namespace ScoreBuilder;

class StaffDistancesDrawTest : public RenderFixture {
protected:
    void SetUp() override
    {
        RenderFixture::SetUp();
        ScoreLayout::GetInstance()->SetAutomaticBreaks(true);
    }
    // Two staves of one measure each (two parts), then `measures` more
    // empty ones, filled by the caller.
    void Build(int measures)
    {
        Clear();
        for (int s = 0; s < 2; ++s) {
            auto* staff = new StaffScoreElement();
            for (int i = 0; i < measures; ++i)
                staff->Add(new MeasureScoreElement());
            DocumentScoreElement::GetInstance()->Add(staff);
            staves[s] = staff;
        }
    }
    ScoreElement* MeasureOf(int staff, int index) const { return staves[staff]->GetChild(index); }
    // The staff's top line, from its measure box (centred on it).
    int StaffTop(int staff, int index) const
    {
        const wxRect box = BoxOf(MeasureOf(staff, index));
        return box.y + (box.height - StaffGeometry::kHeight) / 2;
    }
    StaffScoreElement* staves[2] = {nullptr, nullptr};
};

TEST_F(StaffDistancesDrawTest, MusicFarOutsideTheStavesPushesTheNextStaffDown)
{
    Build(1);
    Pass();
    const int usual = StaffTop(1, 0) - StaffTop(0, 0);

    Build(1);
    // Far below the upper staff, stems down; far above the lower one, stems
    // up.
    NoteScoreElement* low = Note('G', 3, DURATION_QUARTER, STEM_DOWN);
    NoteScoreElement* high = Note('C', 6, DURATION_QUARTER, STEM_UP);
    MeasureOf(0, 0)->Add(low);
    MeasureOf(1, 0)->Add(high);
    Pass();
    const int apart = StaffTop(1, 0) - StaffTop(0, 0);
    EXPECT_GT(apart, usual);
    // The heads with their stems (3.5 spaces) stay clear of each other.
    const int lowReach = BoxOf(low).GetBottom() + 7 * StaffGeometry::kLineGap / 2;
    const int highReach = BoxOf(high).y - 7 * StaffGeometry::kLineGap / 2;
    EXPECT_LT(lowReach, highReach);
}

TEST_F(StaffDistancesDrawTest, EachSystemTakesTheDistanceItsOwnMusicNeeds)
{
    // Forty measures make several systems; only the last holds music far
    // outside the staves.
    Build(40);
    for (int s = 0; s < 2; ++s)
        MeasureOf(s, 0)->Add(Note('B', 4));
    MeasureOf(0, 39)->Add(Note('E', 3, DURATION_QUARTER, STEM_DOWN));
    MeasureOf(1, 39)->Add(Note('A', 6, DURATION_QUARTER, STEM_UP));
    Pass();
    const int first = StaffTop(1, 0) - StaffTop(0, 0);
    const int last = StaffTop(1, 39) - StaffTop(0, 39);
    ASSERT_NE(StaffTop(0, 0), StaffTop(0, 39)) << "in different systems";
    EXPECT_GT(last, first);
    // Staves never overlap, and the system below the first stands clear of
    // it.
    EXPECT_GT(first, StaffGeometry::kHeight);
    for (int i = 1; i < 40; ++i) {
        if (StaffTop(0, i) > StaffTop(0, i - 1)) {
            EXPECT_GT(StaffTop(0, i), StaffTop(1, i - 1) + StaffGeometry::kHeight) << i;
        }
    }
}

} // namespace
