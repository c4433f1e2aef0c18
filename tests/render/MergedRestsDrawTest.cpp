// Rests of two voices alike in onset and length are drawn once, on the
// middle line as a rest alone stands; rests that differ, or that a third
// voice sounds against, or that the file hides, stay apart. Checked on the
// glyphs and boxes of a drawing pass.
#include <gtest/gtest.h>

#include <string>

#include "app/MusicGlyphs.h"
#include "model/MeasureScoreElement.h"
#include "model/NoteScoreElement.h"
#include "model/RestScoreElement.h"
#include "render/ScoreLayout.h"
#include "support/CaseName.h"
#include "support/RenderFixture.h"
#include "support/ScoreBuilder.h"

namespace {

using namespace ScoreBuilder;

struct MergeCase {
    const char* name;
    int upperType;
    int lowerType;
    bool measureRests;
    // A note of voice 3 sounds with the rests.
    bool third;
    bool lowerHidden;
    // Rest glyphs drawn for the two rests.
    size_t drawn;
};

class MergedRests : public RenderFixture, public ::testing::WithParamInterface<MergeCase> {
protected:
    void TearDown() override
    {
        ScoreBuilder::Clear();
        RenderFixture::TearDown();
    }
};

TEST_P(MergedRests, AlikeRestsOfTwoVoicesAreDrawnOnceInTheMiddle)
{
    const MergeCase& c = GetParam();
    // The two measures rest: never a multi-measure rest here.
    ScoreLayout::GetInstance()->SetMultiRests(ScoreLayout::MultiRests::Never);
    ASSERT_TRUE(ScoreLayout::GetInstance()->Save());
    NewScore(2);
    MeasureScoreElement* measure = MeasureAt(0);
    RestScoreElement* upper = Rest(c.upperType);
    RestScoreElement* lower = Rest(c.lowerType);
    upper->SetMeasureRest(c.measureRests);
    lower->SetMeasureRest(c.measureRests);
    upper->SetVoice(1);
    lower->SetVoice(2);
    lower->SetPrinted(!c.lowerHidden);
    measure->Add(upper);
    if (c.third) {
        NoteScoreElement* note = Note('C', 5, c.upperType, STEM_UP);
        note->SetVoice(3);
        measure->Add(note);
    }
    measure->Add(lower);
    // The same rest alone, for where it stands.
    RestScoreElement* alone = Rest(c.upperType);
    alone->SetMeasureRest(c.measureRests);
    MeasureAt(1)->Add(alone);
    Pass();
    size_t glyphs = Glyphs(MusicGlyphs::Rest(c.upperType)).size();
    if (c.lowerType != c.upperType)
        glyphs += Glyphs(MusicGlyphs::Rest(c.lowerType)).size();
    EXPECT_EQ(glyphs, c.drawn + 1);
    if (c.drawn == 1 && !c.lowerHidden) {
        // On the middle line, as the rest alone; the other shows nothing.
        EXPECT_EQ(BoxOf(upper).y, BoxOf(alone).y);
        EXPECT_EQ(BoxOf(lower).width, 0);
    }
    if (c.drawn == 2) {
        EXPECT_NE(BoxOf(upper).y, BoxOf(lower).y);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, MergedRests,
    ::testing::Values(MergeCase{"MeasureRests", DURATION_WHOLE, DURATION_WHOLE, true, false, false, 1},
                      MergeCase{"HalfRests", DURATION_HALF, DURATION_HALF, false, false, false, 1},
                      MergeCase{"HalfAndQuarter", DURATION_HALF, DURATION_QUARTER, false, false, false, 2},
                      MergeCase{"AThirdVoiceSounds", DURATION_HALF, DURATION_HALF, false, true, false, 2},
                      MergeCase{"TheSecondHidden", DURATION_HALF, DURATION_HALF, false, false, true, 1}),
    CaseName());

} // namespace
