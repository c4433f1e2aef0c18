// Multi-measure rests: which measures make one (a table of runs), and on
// the recorded draw calls of a pass the wide measure with its bar and
// count, the measures it stands for drawn as nothing, clicks going to its
// first measure, and the layout's setting.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/MusicGlyphs.h"
#include "model/DocumentScoreElement.h"
#include "model/KeyScoreElement.h"
#include "model/MeasureScoreElement.h"
#include "model/NoteDirections.h"
#include "model/NoteScoreElement.h"
#include "model/RestScoreElement.h"
#include "model/StaffGeometry.h"
#include "model/StaffScoreElement.h"
#include "render/MultiMeasureRests.h"
#include "render/ScoreLayout.h"
#include "support/RenderFixture.h"
#include "support/ScoreBuilder.h"

namespace {

using Stroke = ScorePainter::Stroke;

RestScoreElement* MeasureRest(int voice = 1)
{
    RestScoreElement* rest = ScoreBuilder::Rest(DURATION_WHOLE);
    rest->SetMeasureRest(true);
    rest->SetVoice(voice);
    return rest;
}

// A measure shape: 'r' a measure rest, 'n' four quarter notes, 'b' blank,
// 'd' a rest with a double barline after it, 'm' a rest with a rehearsal
// mark, 'k' a rest after a key signature, 'f' a rest with a fermata,
// 'h' a rest beside a hidden rest of a second voice, '3' a rest where the
// file says a multi-measure rest of 3 starts.
void Fill(MeasureScoreElement* measure, char shape)
{
    if (shape == 'b')
        return;
    if (shape == 'n') {
        for (int i = 0; i < 4; ++i)
            measure->Add(ScoreBuilder::Note('C', 5));
        return;
    }
    if (shape == 'k')
        measure->Add(new KeyScoreElement());
    RestScoreElement* rest = MeasureRest();
    measure->Add(rest);
    if (shape == 'd') {
        MeasureSide side;
        side.given = true;
        side.style = BAR_LIGHT_LIGHT;
        measure->SetRight(side);
    } else if (shape == 'm' || shape == 'f') {
        NoteMarks marks;
        if (shape == 'm') {
            NoteDirection direction;
            DirectionPart part;
            part.kind = DirectionPartKind::Rehearsal;
            part.text = "A";
            direction.parts.push_back(part);
            marks.AddText(direction);
        } else {
            NoteMark fermata;
            fermata.kind = MarkKind::Fermata;
            marks.Add(fermata);
        }
        rest->SetMarks(marks);
    } else if (shape == 'h') {
        RestScoreElement* hidden = MeasureRest(2);
        hidden->SetPrinted(false);
        measure->Add(hidden);
    } else if (shape == '3') {
        measure->SetMultipleRest(3);
    }
}

StaffScoreElement* Build(const std::string& shapes)
{
    StaffScoreElement* staff = ScoreBuilder::NewScore(static_cast<int>(shapes.size()));
    for (size_t i = 0; i < shapes.size(); ++i)
        Fill(ScoreBuilder::MeasureAt(static_cast<int>(i)), shapes[i]);
    return staff;
}

struct RunCase {
    const char* shapes;
    // RunAt at every measure.
    std::vector<int> runs;
};

class MultiMeasureRunsTest : public ::testing::TestWithParam<RunCase> {
protected:
    void TearDown() override { ScoreBuilder::Clear(); }
};

TEST_P(MultiMeasureRunsTest, RunsStartAndEndWhereTheMusicChangesCourse)
{
    StaffScoreElement* staff = Build(GetParam().shapes);
    std::vector<int> runs;
    for (int i = 0; i < staff->GetChildCount(); ++i)
        runs.push_back(MultiMeasureRests::RunAt({staff}, i));
    EXPECT_EQ(runs, GetParam().runs) << GetParam().shapes;
}

INSTANTIATE_TEST_SUITE_P(Shapes, MultiMeasureRunsTest,
                         ::testing::Values(RunCase{"nrrrrn", {0, 4, 3, 2, 0, 0}},
                                           RunCase{"nrnrn", {0, 0, 0, 0, 0}},
                                           RunCase{"bbbb", {0, 0, 0, 0}},
                                           // A double barline ends a run after it.
                                           RunCase{"rdrr", {2, 0, 2, 0}},
                                           // A rehearsal mark or a key starts a new one.
                                           RunCase{"rrmr", {2, 0, 2, 0}},
                                           RunCase{"rrkr", {2, 0, 0, 0}},
                                           // A fermata keeps its measure to itself.
                                           RunCase{"rfrr", {0, 0, 2, 0}},
                                           // A hidden rest of another voice shows nothing.
                                           RunCase{"rhr", {3, 2, 0}},
                                           // The file's count ends the run, and starts one.
                                           RunCase{"3rrrr", {3, 4, 3, 2, 0}},
                                           RunCase{"rr3rr", {2, 0, 3, 2, 0}}));

class MultiMeasureRestsDrawTest : public RenderFixture {
protected:
    void TearDown() override
    {
        ScoreBuilder::Clear();
        RenderFixture::TearDown();
    }
    // The bars: filled rectangles wider than they are high.
    std::vector<Stroke> Bars() const
    {
        std::vector<Stroke> bars;
        for (const Stroke& s : StrokesOf(Stroke::Rectangle))
            if (s.to.x - s.from.x > 100 && s.to.x - s.from.x > 3 * (s.to.y - s.from.y))
                bars.push_back(s);
        return bars;
    }
    int StaffTopOf(const ScoreElement* measure) const
    {
        const wxRect box = BoxOf(measure);
        return box.y + (box.height - StaffGeometry::kHeight) / 2;
    }
};

TEST_F(MultiMeasureRestsDrawTest, FiveRestMeasuresAreOneWideMeasureWithItsCount)
{
    Build("nrrrrrn");
    Pass();
    const std::vector<Stroke> bars = Bars();
    ASSERT_EQ(bars.size(), 1u);
    const Stroke& bar = bars.front();
    const wxRect first = BoxOf(ScoreBuilder::MeasureAt(1));
    const int top = StaffTopOf(ScoreBuilder::MeasureAt(1));
    // Across the middle line, inside the first measure's box.
    EXPECT_NEAR((bar.from.y + bar.to.y) / 2, StaffY(4, top), 2);
    EXPECT_GE(bar.from.x, first.x);
    EXPECT_LE(bar.to.x, first.x + first.width);
    // Its count once, above the staff and over the bar's middle; no rest
    // glyph of its measures.
    const std::vector<Stroke> fives = Glyphs(MusicGlyphs::Digit(5));
    ASSERT_EQ(fives.size(), 1u);
    EXPECT_LT(fives.front().from.y + kHalfCellHeight, top);
    EXPECT_NEAR(fives.front().from.x + kHalfCellWidth, (bar.from.x + bar.to.x) / 2, 25);
    EXPECT_TRUE(Glyphs(MusicGlyphs::Rest(DURATION_WHOLE)).empty());
    // The measures it stands for have no box a click could find; their
    // rests neither, while the first measure's rest has the bar's.
    for (int i = 2; i <= 5; ++i) {
        EXPECT_EQ(BoxOf(ScoreBuilder::MeasureAt(i)).width, 0) << i;
        EXPECT_EQ(BoxOf(ScoreBuilder::MeasureAt(i)->GetChild(0)).width, 0) << i;
    }
    EXPECT_TRUE(BoxOf(ScoreBuilder::MeasureAt(1)->GetChild(0)).Contains((bar.from.x + bar.to.x) / 2, StaffY(4, top)));
    // The measure after it starts where it ends.
    const wxRect after = BoxOf(ScoreBuilder::MeasureAt(6));
    EXPECT_NEAR(after.x, first.x + first.width, 40);
}

TEST_F(MultiMeasureRestsDrawTest, TheSettingAndTheNumberOfStavesDecide)
{
    struct Row {
        ScoreLayout::MultiRests setting;
        int staves;
        // Drawn as a multi-measure rest, one bar on each staff.
        bool drawn;
    };
    for (const Row& row : {Row{ScoreLayout::MultiRests::Parts, 1, true}, Row{ScoreLayout::MultiRests::Parts, 2, false},
                           Row{ScoreLayout::MultiRests::Always, 2, true}, Row{ScoreLayout::MultiRests::Never, 1, false}}) {
        ScoreLayout::GetInstance()->SetMultiRests(row.setting);
        ASSERT_TRUE(ScoreLayout::GetInstance()->Save());
        Build("rrr");
        if (row.staves == 2) {
            auto* second = new StaffScoreElement();
            for (int i = 0; i < 3; ++i) {
                auto* measure = new MeasureScoreElement();
                measure->Add(MeasureRest());
                second->Add(measure);
            }
            DocumentScoreElement::GetInstance()->Add(second);
        }
        Pass();
        const size_t staves = static_cast<size_t>(row.staves);
        EXPECT_EQ(Bars().size(), row.drawn ? staves : 0u) << static_cast<int>(row.setting) << " " << row.staves;
        EXPECT_EQ(Glyphs(MusicGlyphs::Rest(DURATION_WHOLE)).size(), row.drawn ? 0u : 3u * staves);
    }
}

} // namespace
