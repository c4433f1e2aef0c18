// Two voices on one staff, checked on the boxes of a drawing pass: rests
// move out of the other voice's way (up in the odd voices, down in the
// even), and heads of two voices at one onset that would touch stand side
// by side, the one with its stem down to the right by a head.
#include <gtest/gtest.h>

#include "model/DocumentScoreElement.h"
#include "model/MeasureScoreElement.h"
#include "model/NoteScoreElement.h"
#include "model/RestScoreElement.h"
#include "model/StaffScoreElement.h"
#include "render/ScoreLayout.h"
#include "support/CaseName.h"
#include "support/RenderFixture.h"
#include "support/ScoreBuilder.h"

namespace {

using namespace ScoreBuilder;

class VoiceOffsetsDrawTest : public RenderFixture {
protected:
    void SetUp() override
    {
        RenderFixture::SetUp();
        ScoreLayout::GetInstance()->SetAutomaticBreaks(true);
        NewScore(2);
        measure = MeasureAt(0);
        ASSERT_NE(measure, nullptr);
    }
    // How far a rest stands below (positive) or above the same rest alone
    // on the middle line.
    static int Lift(const RestScoreElement* rest, const RestScoreElement* alone)
    {
        return BoxOf(rest).y - BoxOf(alone).y;
    }
    MeasureScoreElement* measure = nullptr;
};

TEST_F(VoiceOffsetsDrawTest, RestsOfTwoVoicesMoveApartAndClearTheOtherVoice)
{
    // Alone, in the next measure, rests stand on the middle line.
    auto* aloneQuarter = Rest();
    auto* aloneHalf = Rest(DURATION_HALF);
    MeasureAt(1)->Add(aloneQuarter);
    MeasureAt(1)->Add(aloneHalf);
    // Voice 1: a rest, then two notes, the last low; voice 2: a note, then
    // a half rest under them.
    auto* upperRest = InVoice(Rest(), 1);
    auto* upperNote = InVoice(Note('C', 5), 1);
    auto* upperLow = InVoice(Note('E', 4), 1);
    auto* lowerNote = InVoice(Note('F', 4, DURATION_QUARTER, STEM_DOWN), 2);
    auto* lowerRest = InVoice(Rest(DURATION_HALF), 2);
    for (ScoreElement* e : std::initializer_list<ScoreElement*>{upperRest, upperNote, upperLow, lowerNote, lowerRest})
        measure->Add(e);
    Pass();
    // The odd voice's rest two spaces up or more, the even voice's down.
    EXPECT_LE(Lift(upperRest, aloneQuarter), StaffY(8) - StaffY(4));
    EXPECT_GE(Lift(lowerRest, aloneHalf), StaffY(0) - StaffY(4));
    // The half rest clears the lowest head sounding with it (E4).
    EXPECT_GT(BoxOf(lowerRest).y, BoxOf(upperLow).GetBottom());
}

TEST_F(VoiceOffsetsDrawTest, AWholeMeasureRestOfTheSecondVoiceSitsBelowTheFirst)
{
    auto* upper = InVoice(Note('B', 4, DURATION_WHOLE, STEM_NONE), 1);
    auto* rest = InVoice(Rest(DURATION_WHOLE), 2);
    rest->SetMeasureRest(true);
    measure->Add(upper);
    measure->Add(rest);
    auto* alone = Rest(DURATION_WHOLE);
    alone->SetMeasureRest(true);
    MeasureAt(1)->Add(alone);
    Pass();
    EXPECT_GE(BoxOf(rest).y - BoxOf(alone).y, StaffY(0) - StaffY(4));
    EXPECT_GT(BoxOf(rest).y, BoxOf(upper).GetBottom());
}

// Heads of voice 1 (stem up) and voice 2 (stem down) at one onset.
struct HeadsCase {
    const char* name;
    char upperStep;
    int upperOctave;
    int upperType;
    char lowerStep;
    int lowerOctave;
    int lowerType;
    // The lower voice moves right by a head.
    bool moved;
};

class VoiceHeads : public VoiceOffsetsDrawTest, public ::testing::WithParamInterface<HeadsCase> {};

TEST_P(VoiceHeads, TouchingHeadsStandSideBySide)
{
    const HeadsCase& c = GetParam();
    auto* upper = InVoice(Note(c.upperStep, c.upperOctave, c.upperType, STEM_UP), 1);
    auto* lower = InVoice(Note(c.lowerStep, c.lowerOctave, c.lowerType, STEM_DOWN), 2);
    measure->Add(upper);
    measure->Add(lower);
    Pass();
    const int apart = PointX(lower) - PointX(upper);
    if (c.moved) {
        // By about a head: the heads meet and do not overlap.
        EXPECT_GE(BoxOf(lower).x, BoxOf(upper).GetRight() - 1);
        EXPECT_LT(apart, 2 * BoxOf(upper).width);
    } else {
        EXPECT_EQ(apart, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, VoiceHeads,
                         ::testing::Values(HeadsCase{"Second", 'E', 5, DURATION_QUARTER, 'D', 5, DURATION_QUARTER, true},
                                           HeadsCase{"Third", 'F', 5, DURATION_QUARTER, 'D', 5, DURATION_QUARTER, false},
                                           HeadsCase{"UnisonOfLikeHeads", 'C', 5, DURATION_QUARTER, 'C', 5,
                                                     DURATION_QUARTER, false},
                                           HeadsCase{"UnisonOfHalfAndQuarter", 'C', 5, DURATION_HALF, 'C', 5,
                                                     DURATION_QUARTER, true},
                                           HeadsCase{"VoicesCrossed", 'C', 5, DURATION_QUARTER, 'G', 5,
                                                     DURATION_QUARTER, true}),
                         CaseName());

TEST_F(VoiceOffsetsDrawTest, AMovedHeadTakesItsRoomAndTheNextColumnStaysClear)
{
    auto* upper = InVoice(Note('E', 5, DURATION_QUARTER, STEM_UP), 1);
    auto* lower = InVoice(Note('D', 5, DURATION_EIGHTH, STEM_DOWN), 2);
    auto* next = InVoice(Note('D', 5, DURATION_EIGHTH, STEM_DOWN), 2);
    measure->Add(upper);
    measure->Add(lower);
    measure->Add(next);
    Pass();
    EXPECT_GT(PointX(lower), PointX(upper));
    EXPECT_GT(BoxOf(next).x, BoxOf(lower).GetRight());
}

} // namespace
