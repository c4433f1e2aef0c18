// Systems of several staves and the spacing and breaking of their
// measures, checked on the boxes and recorded draw calls of a pass with
// lines breaking by themselves.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "edit/HitTest.h"
#include "edit/ScoreWrite.h"
#include "model/ChordScoreElement.h"
#include "model/DocumentScoreElement.h"
#include "model/MeasureScoreElement.h"
#include "model/NoteScoreElement.h"
#include "model/RestScoreElement.h"
#include "model/StaffGeometry.h"
#include "model/StaffScoreElement.h"
#include "model/TupletScoreElement.h"
#include "render/ScoreLayout.h"
#include "support/CaseName.h"
#include "support/RenderFixture.h"
#include "support/ScoreBuilder.h"

namespace {

using namespace ScoreBuilder;
using Stroke = ScorePainter::Stroke;

void AddAll(MeasureScoreElement* measure, std::initializer_list<ScoreElement*> elements)
{
    for (ScoreElement* element : elements)
        measure->Add(element);
}

class ScoreSystemsTest : public RenderFixture {
protected:
    // The content's right edge on the default A4 page.
    static constexpr int kRight = kLeft + 1900;

    void SetUp() override
    {
        RenderFixture::SetUp();
        ScoreLayout::GetInstance()->SetAutomaticBreaks(true);
    }

    // The score root emptied and given `count` staves of `measures` empty
    // measures.
    std::vector<StaffScoreElement*> Staves(int count, int measures)
    {
        Clear();
        std::vector<StaffScoreElement*> staves;
        for (int s = 0; s < count; ++s) {
            auto* staff = new StaffScoreElement();
            for (int i = 0; i < measures; ++i)
                staff->Add(new MeasureScoreElement());
            DocumentScoreElement::GetInstance()->Add(staff);
            staves.push_back(staff);
        }
        return staves;
    }
    static MeasureScoreElement* MeasureOf(StaffScoreElement* staff, int index)
    {
        return dynamic_cast<MeasureScoreElement*>(staff->GetChild(index));
    }

    // Every note and rest below `parent`, in order.
    static void CollectTimed(ScoreElement* parent, std::vector<ScoreElement*>& found)
    {
        for (int i = 0; ScoreElement* child = parent->GetChild(i); ++i) {
            if (dynamic_cast<NoteScoreElement*>(child) || dynamic_cast<RestScoreElement*>(child))
                found.push_back(child);
            else
                CollectTimed(child, found);
        }
    }
};

TEST_F(ScoreSystemsTest, NotesOfTheSameOnsetInTwoStavesShareAnX)
{
    const auto staves = Staves(2, 2);
    AddAll(MeasureOf(staves[0], 0), {Note('C', 5), Note('D', 5), Note('E', 5), Note('F', 5)});
    AddAll(MeasureOf(staves[1], 0), {Rest(DURATION_HALF), Note('G', 4), Note('A', 4)});
    AddAll(MeasureOf(staves[0], 1), {Note('C', 5, DURATION_EIGHTH), Note('D', 5, DURATION_EIGHTH), Note('E', 5, DURATION_HALF, STEM_DOWN)});
    AddAll(MeasureOf(staves[1], 1), {Note('G', 4), Dotted(Note('A', 4, DURATION_HALF))});
    Pass();
    const MeasureScoreElement* upper = MeasureOf(staves[0], 0);
    const MeasureScoreElement* lower = MeasureOf(staves[1], 0);
    // Beat 3 of the lower staff stands under beat 3 of the upper one, and
    // beat 4 under beat 4.
    EXPECT_EQ(PointX(lower->GetChild(1)), PointX(upper->GetChild(2)));
    EXPECT_EQ(PointX(lower->GetChild(2)), PointX(upper->GetChild(3)));
    // In the next measure the quarter of the lower staff starts with the
    // first eighth above, and the eighths' second note stands between.
    EXPECT_EQ(PointX(MeasureOf(staves[1], 1)->GetChild(0)), PointX(MeasureOf(staves[0], 1)->GetChild(0)));
    EXPECT_LT(PointX(MeasureOf(staves[0], 1)->GetChild(1)), PointX(MeasureOf(staves[1], 1)->GetChild(1)));
    // Both staves in one system, measure by measure at the same x, the
    // lower one below.
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(BoxOf(MeasureOf(staves[0], i)).x, BoxOf(MeasureOf(staves[1], i)).x) << i;
        EXPECT_EQ(BoxOf(MeasureOf(staves[0], i)).GetRight(), BoxOf(MeasureOf(staves[1], i)).GetRight()) << i;
    }
    EXPECT_GT(BoxOf(lower).y, BoxOf(upper).GetBottom() - 1);
}

TEST_F(ScoreSystemsTest, APartOfTwoStavesIsBracedStandsCloserAndHasItsBarlinesDrawnThrough)
{
    const auto staves = Staves(2, 3);
    Pass();
    const int apart = BoxOf(MeasureOf(staves[1], 0)).y - BoxOf(MeasureOf(staves[0], 0)).y;
    const int top = kFirstStaffTop;
    auto braces = [this] {
        int count = 0;
        for (const Stroke& s : strokes)
            count += s.kind == Stroke::Spline && s.from.x < kLeft ? 1 : 0;
        return count;
    };
    // Two parts of one staff each: no brace, and no barline between the
    // staves but the system's own at its start.
    EXPECT_EQ(braces(), 0);
    EXPECT_TRUE(HasLine(wxPoint(kLeft, top), wxPoint(kLeft, top + apart + StaffGeometry::kHeight)));
    const int right = BoxOf(MeasureOf(staves[0], 0)).GetRight();
    EXPECT_FALSE(HasLine(wxPoint(right, top + StaffGeometry::kHeight), wxPoint(right, top + apart)));

    renderer.SetPartLookup([](const std::vector<StaffScoreElement*>& all) {
        std::vector<StaffPart> parts(all.size());
        for (size_t i = 0; i < all.size(); ++i)
            parts[i] = StaffPart{0, static_cast<int>(i), static_cast<int>(all.size()), true};
        return parts;
    });
    Pass();
    const int closer = BoxOf(MeasureOf(staves[1], 0)).y - BoxOf(MeasureOf(staves[0], 0)).y;
    EXPECT_LT(closer, apart);
    EXPECT_GT(closer, StaffGeometry::kHeight);
    // The brace's two curves from the top staff's top to the bottom
    // staff's bottom, left of the system.
    EXPECT_EQ(braces(), 2);
    for (const Stroke& s : strokes)
        if (s.kind == Stroke::Spline && s.from.x < kLeft) {
            EXPECT_EQ(s.from.y, top);
            EXPECT_EQ(s.to.y, top + closer + StaffGeometry::kHeight);
        }
    // Every measure's barline runs on through the gap between the staves.
    for (int i = 0; i < 3; ++i) {
        const int x = BoxOf(MeasureOf(staves[0], i)).GetRight();
        EXPECT_TRUE(HasLine(wxPoint(x, top + StaffGeometry::kHeight), wxPoint(x, top + closer))) << i;
    }
}

// Measures that were drawn with symbols on top of each other when every
// line held four measures.
struct DenseCase {
    const char* name;
    std::function<void(MeasureScoreElement*)> fill;
};

class DenseMeasures : public ScoreSystemsTest, public ::testing::WithParamInterface<DenseCase> {};

TEST_P(DenseMeasures, NoTwoSymbolsOverlap)
{
    const auto staves = Staves(1, 6);
    for (int i = 0; i < 6; ++i)
        GetParam().fill(MeasureOf(staves[0], i));
    Pass();
    std::vector<ScoreElement*> timed;
    CollectTimed(staves[0], timed);
    ASSERT_GT(timed.size(), 6u);
    for (size_t a = 0; a < timed.size(); ++a)
        for (size_t b = a + 1; b < timed.size(); ++b) {
            // The heads of one chord stand together by their own rule.
            if (timed[a]->GetParent() == timed[b]->GetParent() &&
                dynamic_cast<ChordScoreElement*>(timed[a]->GetParent()))
                continue;
            EXPECT_FALSE(BoxesOverlap(BoxOf(timed[a]), BoxOf(timed[b]))) << a << " " << b;
        }
    // Every measure on the page: one too dense for the width may reach
    // into the margin, but not past the paper's edge (10 mm on).
    for (int i = 0; i < 6; ++i)
        EXPECT_LT(BoxOf(MeasureOf(staves[0], i)).GetRight(), kRight + 100) << i;
}

INSTANTIATE_TEST_SUITE_P(
    Table, DenseMeasures,
    ::testing::Values(
        DenseCase{"ThreeTiedChords",
                  [](MeasureScoreElement* m) {
                      auto* a = Holding<ChordScoreElement>({Note('C', 5, DURATION_HALF), Note('E', 5, DURATION_HALF),
                                                            Note('G', 5, DURATION_HALF, STEM_UP, ACCIDENTAL_SHARP)});
                      auto* b = Holding<ChordScoreElement>({Note('C', 5), Note('E', 5), Note('G', 5)});
                      auto* c = Holding<ChordScoreElement>({Note('C', 5), Note('D', 5), Note('G', 5)});
                      Tie(static_cast<NoteScoreElement*>(a->GetChild(0)), static_cast<NoteScoreElement*>(b->GetChild(0)));
                      Tie(static_cast<NoteScoreElement*>(b->GetChild(0)), static_cast<NoteScoreElement*>(c->GetChild(0)));
                      AddAll(m, {a, b, c});
                  }},
        DenseCase{"ThirtyTupletNotes",
                  [](MeasureScoreElement* m) {
                      for (int k = 0; k < 10; ++k)
                          m->Add(Holding<TupletScoreElement>(
                              {Note('C', 5, DURATION_16TH, STEM_UP, k % 2 ? ACCIDENTAL_SHARP : NO_ACCIDENT),
                               Note('A', 4, DURATION_16TH), Note('F', 4, DURATION_16TH)}));
                  }},
        DenseCase{"SixteenthsWithAccidentalsAndLedgerLines",
                  [](MeasureScoreElement* m) {
                      for (int i = 0; i < 16; ++i)
                          m->Add(Note(i % 2 ? 'A' : 'C', i % 2 ? 5 : 4, DURATION_16TH, STEM_UP,
                                      i % 3 ? ACCIDENTAL_SHARP : ACCIDENTAL_NATURAL));
                  }}),
    CaseName());

TEST_F(ScoreSystemsTest, FortyEmptyMeasuresFillSystemsOfTheWidth)
{
    const auto staves = Staves(1, 40);
    Pass();
    // Measures by system (their box's y).
    std::map<int, std::vector<const MeasureScoreElement*>> systems;
    for (int i = 0; i < 40; ++i)
        systems[BoxOf(MeasureOf(staves[0], i)).y].push_back(MeasureOf(staves[0], i));
    ASSERT_GT(systems.size(), 2u);
    EXPECT_LT(systems.size(), 10u);
    size_t index = 0;
    for (const auto& system : systems) {
        const bool last = ++index == systems.size();
        if (!last) {
            EXPECT_GT(system.second.size(), 6u) << index;
            EXPECT_EQ(BoxOf(system.second.back()).GetRight() + 1, kRight) << index;
        } else {
            EXPECT_LT(BoxOf(system.second.back()).GetRight(), kRight);
        }
        // Empty measures after the first of a system are even.
        for (size_t i = 2; i < system.second.size(); ++i)
            EXPECT_NEAR(BoxOf(system.second[i]).width, BoxOf(system.second[1]).width, 2) << index << " " << i;
    }
}

TEST_F(ScoreSystemsTest, LongerNotesGetMoreRoomAndTheHeaderStandsInFront)
{
    const auto staves = Staves(1, 2);
    AddAll(MeasureOf(staves[0], 0), {Note('C', 5, DURATION_HALF), Note('D', 5), Note('E', 5, DURATION_EIGHTH),
                                     Note('F', 5, DURATION_EIGHTH)});
    AddAll(MeasureOf(staves[0], 1), {Note('C', 5, DURATION_HALF), Note('D', 5), Note('E', 5, DURATION_EIGHTH),
                                     Note('F', 5, DURATION_EIGHTH)});
    Pass();
    for (int i = 0; i < 2; ++i) {
        const MeasureScoreElement* m = MeasureOf(staves[0], i);
        const int half = PointX(m->GetChild(1)) - PointX(m->GetChild(0));
        const int quarter = PointX(m->GetChild(2)) - PointX(m->GetChild(1));
        const int eighth = PointX(m->GetChild(3)) - PointX(m->GetChild(2));
        EXPECT_GT(quarter, eighth * 5 / 4) << i;
        EXPECT_GT(half, quarter * 5 / 4) << i;
        EXPECT_GE(half, eighth * 2 - 4) << i;
    }
    // The first measure's clef comes in front of its music, which is spaced
    // as the second's.
    const MeasureScoreElement* first = MeasureOf(staves[0], 0);
    const MeasureScoreElement* second = MeasureOf(staves[0], 1);
    EXPECT_NEAR(PointX(first->GetChild(3)) - PointX(first->GetChild(0)),
                PointX(second->GetChild(3)) - PointX(second->GetChild(0)), 1);
    EXPECT_EQ(PointX(first->GetChild(0)) - BoxOf(first).x, PointX(second->GetChild(0)) - BoxOf(second).x);
}

TEST_F(ScoreSystemsTest, AClickWritesOnTheStaffUnderItWithThatStaffsClef)
{
    const auto staves = Staves(2, 2);
    MeasureOf(staves[1], 0)->Add(MakeClef(CLEF_F));
    Pass();
    const wxRect upper = BoxOf(MeasureOf(staves[0], 0));
    const wxRect lower = BoxOf(MeasureOf(staves[1], 0));
    const int upperTop = StaffGeometry::StaffTopOfBox(upper);
    const int lowerTop = StaffGeometry::StaffTopOfBox(lower);
    EXPECT_EQ(upperTop, kFirstStaffTop);
    // The boxes meet halfway between the staves.
    const int middle = (upperTop + StaffGeometry::kHeight + lowerTop) / 2;
    EXPECT_EQ(upper.GetBottom() + 1, middle);
    EXPECT_EQ(lower.y, middle);
    const int x = lower.x + lower.width / 2;
    struct Click {
        int y;
        StaffScoreElement* staff;
        char step;
        int octave;
    } clicks[] = {
        // The middle line of each staff: B4 in the G clef, D3 in the F clef.
        {StaffGeometry::PositionY(upperTop, 4), staves[0], 'B', 4},
        {StaffGeometry::PositionY(lowerTop, 4), staves[1], 'D', 3},
        // Just above and below the middle of the gap.
        {middle - 3, staves[0], 0, 0},
        {middle + 3, staves[1], 0, 0},
    };
    for (const Click& click : clicks) {
        Clear();
        const auto score = Staves(2, 2);
        MeasureOf(score[1], 0)->Add(MakeClef(CLEF_F));
        Pass();
        ScoreWrite().Write(x, click.y, Note('C', 4));
        Pass();
        const int index = click.staff == staves[0] ? 0 : 1;
        MeasureScoreElement* written = MeasureOf(score[index], 0);
        MeasureScoreElement* other = MeasureOf(score[1 - index], 0);
        auto* note = dynamic_cast<NoteScoreElement*>(written->GetChild(written->GetChildCount() - 1));
        ASSERT_NE(note, nullptr) << click.y;
        EXPECT_EQ(other->GetChildCount(), index == 0 ? 1 : 0) << click.y;
        if (click.step) {
            EXPECT_EQ(note->GetStep(), click.step) << click.y;
            EXPECT_EQ(note->GetOctave(), click.octave) << click.y;
        }
    }
}

} // namespace
