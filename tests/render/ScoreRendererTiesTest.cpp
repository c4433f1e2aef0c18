// Ties and triplet brackets in a drawing pass.
#include <gtest/gtest.h>

#include <utility>

#include "app/MusicGlyphs.h"
#include "model/DocumentScoreElement.h"
#include "model/MeasureScoreElement.h"
#include "model/RestScoreElement.h"
#include "model/TieLinks.h"
#include "model/TieScoreElement.h"
#include "model/TupletScoreElement.h"
#include "support/RenderFixture.h"
#include "support/ScoreBuilder.h"

namespace {

using namespace ScoreBuilder;
using Stroke = ScorePainter::Stroke;

TieScoreElement* TieOf(const NoteScoreElement* note)
{
    for (int i = 0; ScoreElement* child = note->GetChild(i); ++i)
        if (auto* tie = dynamic_cast<TieScoreElement*>(child))
            return tie;
    return nullptr;
}

class ScoreRendererTiesTest : public RenderFixture {
protected:
    // Two G4 quarters tied from the measure `from` to the measure `to` of
    // a new score of `measures`.
    std::pair<NoteScoreElement*, NoteScoreElement*> TiedPair(int measures, int from, int to)
    {
        NewScore(measures);
        NoteScoreElement* start = Note('G', 4);
        NoteScoreElement* stop = Note('G', 4);
        Tie(start, stop);
        MeasureAt(from)->Add(start);
        MeasureAt(to)->Add(stop);
        return {start, stop};
    }
    std::vector<Stroke> Splines() const { return StrokesOf(Stroke::Spline); }
};

// Where a tie from a stem-up note (curving down) starts and stops: beside
// the heads, 4 units off, 8 below their centres.
wxPoint TieStart(const wxRect& head)
{
    return wxPoint(head.x + head.width + 4, head.y + head.height / 2 + 8);
}
wxPoint TieStop(const wxRect& head)
{
    return wxPoint(head.x - 4, head.y + head.height / 2 + 8);
}

TEST_F(ScoreRendererTiesTest, TieOnOneLineSpansFromStartToStop)
{
    const auto [from, to] = TiedPair(2, 0, 1);
    TieScoreElement* start = TieOf(from);
    TieScoreElement* stop = TieOf(to);
    // Ends without partners are not drawn, and the pass does not pair them.
    start->SetPartner(nullptr);
    Pass();
    EXPECT_EQ(start->GetPartner(), nullptr);
    EXPECT_TRUE(Splines().empty());
    // The score pairs them.
    LinkTies(DocumentScoreElement::GetInstance());
    Pass();
    const wxPoint p = TieStart(BoxOf(from));
    const wxPoint q = TieStop(BoxOf(to));
    // The band under the curve, as high as the tie rises.
    const wxRect band = BoxOf(start);
    EXPECT_EQ(BoxOf(stop), band);
    EXPECT_EQ(band.GetTopLeft(), p);
    EXPECT_EQ(band.width, q.x - p.x);
    EXPECT_GE(band.height, 8);
    EXPECT_LE(band.height, 22);
    EXPECT_EQ(start->GetPartner(), stop);
    EXPECT_EQ(stop->GetPartner(), start);
    const std::vector<Stroke> curves = Splines();
    ASSERT_EQ(curves.size(), 4u);
    for (const Stroke& curve : curves) {
        EXPECT_EQ(curve.from, p);
        EXPECT_EQ(curve.to, q);
    }
}

TEST_F(ScoreRendererTiesTest, TiesRiseGentlyWithTheirLength)
{
    // Longer ties are higher, up to a flat limit.
    int previous = 0;
    for (int measures : {1, 2, 3}) {
        const auto [from, to] = TiedPair(4, 0, measures);
        Pass();
        const int height = BoxOf(TieOf(to)).height;
        EXPECT_GE(height, previous) << measures;
        EXPECT_LE(height, 22);
        previous = height;
    }
}

TEST_F(ScoreRendererTiesTest, TieAcrossLinesIsDrawnInTwoHalves)
{
    const auto [from, to] = TiedPair(6, 3, 4);
    Pass();
    const wxPoint p = TieStart(BoxOf(from));
    const wxPoint q = TieStop(BoxOf(to));
    ASSERT_GT(q.y, p.y);
    const wxRect first = BoxOf(TieOf(from));
    const wxRect second = BoxOf(TieOf(to));
    EXPECT_EQ(first.GetTopLeft(), p);
    EXPECT_EQ(first.width, 60);
    // The second half starts after the new line's clef and ends at the
    // stop note.
    EXPECT_EQ(second.x + second.width, q.x);
    EXPECT_GE(second.x, BoxOf(MeasureAt(4)).x);
    const std::vector<Stroke> curves = Splines();
    ASSERT_EQ(curves.size(), 8u);
    EXPECT_EQ(curves[0].from, p);
    EXPECT_EQ(curves[0].to, wxPoint(p.x + 60, p.y));
    EXPECT_EQ(curves[4].to, q);
}

TEST_F(ScoreRendererTiesTest, TieToALaterLineFurtherRightIsStillBroken)
{
    const auto [from, to] = TiedPair(8, 0, 7);
    Pass();
    EXPECT_EQ(BoxOf(TieOf(from)).width, 60);
    EXPECT_LE(BoxOf(TieOf(to)).width, 60);
    EXPECT_GE(BoxOf(TieOf(to)).width, 16);
}

TEST_F(ScoreRendererTiesTest, StopMeetsTheFirstPendingStartOfItsPitch)
{
    NewScore(1);
    NoteScoreElement* c = Note('C', 5);
    NoteScoreElement* e = Note('E', 5);
    NoteScoreElement* cEnd = Note('C', 5);
    NoteScoreElement* lonely = Note('D', 5);
    Tie(c, cEnd);
    auto* unmatched = new TieScoreElement();
    unmatched->SetStart(false);
    lonely->Add(unmatched);
    auto* open = new TieScoreElement();
    e->Add(open);
    MeasureAt(0)->Add(c);
    MeasureAt(0)->Add(e);
    MeasureAt(0)->Add(cEnd);
    MeasureAt(0)->Add(lonely);
    Pass();
    EXPECT_EQ(TieOf(c)->GetPartner(), TieOf(cEnd));
    EXPECT_EQ(Splines().size(), 4u);
    // Ends without a partner draw nothing and keep their boxes.
    EXPECT_EQ(BoxOf(unmatched), wxRect(-1, -1, -1, -1));
    EXPECT_EQ(BoxOf(open), wxRect(-1, -1, -1, -1));
}

TEST_F(ScoreRendererTiesTest, TupletBracketReachesFromFirstToLastMemberWithItsNumber)
{
    struct Case {
        int members;
        int stem;
        int actual = 3;
        int normal = 2;
    };
    for (const Case& c : {Case{3, STEM_UP}, Case{3, STEM_DOWN}, Case{2, STEM_UP}, Case{5, STEM_UP, 5, 4},
                          Case{7, STEM_DOWN, 7, 3}}) {
        NewScore(1);
        std::vector<NoteScoreElement*> notes;
        auto* tuplet = new TupletScoreElement();
        tuplet->SetRatio(c.actual, c.normal);
        for (int i = 0; i < c.members; ++i) {
            notes.push_back(Note('B', 4, DURATION_EIGHTH, c.stem));
            tuplet->Add(notes.back());
        }
        MeasureAt(0)->Add(tuplet);
        Pass();
        const int lift = c.stem == STEM_UP ? 160 : 80;
        const int y = BoxOf(notes[0]).y - renderer.GetGlyphs().GetDifference(MusicGlyphs::BlackNotehead).up + 140;
        const int left = PointX(notes.front()) - 17;
        const int right = PointX(notes.back()) + 17;
        EXPECT_TRUE(HasLine(wxPoint(left, y - lift), wxPoint(right, y - lift))) << c.members << " " << c.stem;
        EXPECT_TRUE(HasLine(wxPoint(left, y - lift + 40), wxPoint(left, y - lift)));
        EXPECT_TRUE(HasLine(wxPoint(right, y - lift + 40), wxPoint(right, y - lift)));
        // Members of one length stand evenly apart.
        if (c.members > 2) {
            EXPECT_NEAR(PointX(notes[2]) - PointX(notes[1]), PointX(notes[1]) - PointX(notes[0]), 1);
        }
        // The actual number: the three's own glyph, others in small digits.
        EXPECT_EQ(Glyphs(MusicGlyphs::TupletThree).size(), c.actual == 3 ? 1u : 0u);
        if (c.actual != 3) {
            EXPECT_EQ(Glyphs(MusicGlyphs::SmallDigit(c.actual)).size(), 1u) << c.actual;
        }
        const wxRect box = BoxOf(tuplet);
        EXPECT_EQ(box.x, left);
        EXPECT_EQ(box.width, right - left);
    }
}

TEST_F(ScoreRendererTiesTest, TripletOfOneDrawsNoBracket)
{
    NewScore(1);
    auto* tuplet = Holding<TupletScoreElement>({Note('B', 4, DURATION_EIGHTH)});
    tuplet->GetAppearance()->SetRect(wxRect(5, 5, 5, 5));
    MeasureAt(0)->Add(tuplet);
    Pass();
    EXPECT_EQ(BoxOf(tuplet), wxRect(-1, -1, -1, -1));
    EXPECT_TRUE(Glyphs(MusicGlyphs::TupletThree).empty());
}

TEST_F(ScoreRendererTiesTest, BracketClimbsOverAHighMiddleMember)
{
    NewScore(1);
    NoteScoreElement* low = Note('E', 4, DURATION_EIGHTH, STEM_DOWN);
    NoteScoreElement* high = Note('C', 6, DURATION_EIGHTH, STEM_DOWN);
    MeasureAt(0)->Add(Holding<TupletScoreElement>({low, high, Rest(DURATION_EIGHTH)}));
    Pass();
    // Points at y 400, 250 and 350 (the rest's middle line); lifted 80, the
    // bracket's middle (295) is below C6 (250), so it moves up by
    // 250 - 295 - 80.
    const int x0 = PointX(low);
    const std::vector<Stroke> rests = Glyphs(MusicGlyphs::Rest(DURATION_EIGHTH));
    ASSERT_EQ(rests.size(), 1u);
    const int x2 = rests[0].from.x + kHalfCellWidth;
    EXPECT_TRUE(HasLine(wxPoint(x0 - 17, 400 - 80 - 125), wxPoint(x2 + 17, 350 - 80 - 125)));
}

} // namespace
