// Grace notes in a drawing pass: each in a column of its own before its
// main note (or after the note it follows), clear of the note before and
// of the main note; drawn at cue size, an acciaccatura with the slash
// through its stem; a slur to the main note a short arc beside the heads.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "app/MusicGlyphs.h"
#include "model/GraceNotes.h"
#include "model/MeasureScoreElement.h"
#include "model/NoteScoreElement.h"
#include "model/ScoreCodes.h"
#include "support/RenderFixture.h"
#include "support/ScoreBuilder.h"

namespace {

using namespace ScoreBuilder;

using Stroke = ScorePainter::Stroke;

class GraceNotesDraw : public RenderFixture {
protected:
    NoteScoreElement* Grace(char step, bool slash, int type = DURATION_EIGHTH, int accident = NO_ACCIDENT,
                            const char* stealPrevious = "")
    {
        NoteScoreElement* note = Note(step, 5, type, STEM_UP, accident);
        GraceMark mark;
        mark.grace = true;
        mark.slash = slash;
        mark.stealPrevious = stealPrevious;
        note->SetGrace(mark);
        return note;
    }
    void AddAll(std::initializer_list<ScoreElement*> elements)
    {
        for (ScoreElement* e : elements)
            MeasureAt(0)->Add(e);
    }
    // The glyph strokes of a code drawn inside the box (widened by `margin`).
    std::vector<Stroke> GlyphsNear(int code, const wxRect& box, int margin) const
    {
        std::vector<Stroke> found;
        for (const Stroke& stroke : Glyphs(code))
            if (std::abs(stroke.from.x - box.x) <= margin)
                found.push_back(stroke);
        return found;
    }
    // The stem standing beside a head's box.
    Stroke StemBeside(const wxRect& head) const
    {
        Stroke best{};
        int distance = 1 << 20;
        for (const Stroke& stem : Stems()) {
            const int d = std::min(std::abs(stem.from.x - head.x), std::abs(stem.from.x - (head.x + head.width)));
            if (d < distance) {
                distance = d;
                best = stem;
            }
        }
        return best;
    }
    // Polygons whose first edge crosses x.
    int PolygonsAcross(int x) const
    {
        int count = 0;
        for (const Stroke& polygon : StrokesOf(Stroke::Polygon))
            if (std::min(polygon.from.x, polygon.to.x) < x && std::max(polygon.from.x, polygon.to.x) > x)
                ++count;
        return count;
    }
    static NoteMarks SlurEnd(SlurType type)
    {
        NoteMarks marks;
        NoteSlur slur;
        slur.type = type;
        marks.AddSlur(slur);
        return marks;
    }
};

// Head, flag and accidental come from the cue-size font; the head is about
// two thirds of a normal one, the stem shorter, and only an acciaccatura's
// stem carries the slash (also across the first stem of beamed ones).
TEST_F(GraceNotesDraw, GraceNotesAreDrawnAtCueSizeWithTheirSlash)
{
    struct Case {
        const char* name;
        bool slash;
        bool beamed;
    };
    for (const Case& c : {Case{"acciaccatura", true, false}, Case{"appoggiatura", false, false},
                          Case{"beamed acciaccaturas", true, true}}) {
        SCOPED_TRACE(c.name);
        NewScore(1);
        const int type = c.beamed ? DURATION_16TH : DURATION_EIGHTH;
        NoteScoreElement* grace = Grace('D', c.slash, type, ACCIDENTAL_SHARP);
        NoteScoreElement* second = c.beamed ? Grace('E', c.slash, type) : nullptr;
        if (c.beamed) {
            BeamMarks begin;
            begin.Set(1, BEAM_BEGIN);
            begin.Set(2, BEAM_BEGIN);
            BeamMarks end;
            end.Set(1, BEAM_END);
            end.Set(2, BEAM_END);
            grace->SetBeams(begin);
            second->SetBeams(end);
        }
        NoteScoreElement* main = Note('F', 5, DURATION_EIGHTH, STEM_UP);
        AddAll({Note('C', 5, DURATION_QUARTER, STEM_DOWN), grace});
        if (second)
            MeasureAt(0)->Add(second);
        AddAll({main});
        Pass();
        const wxRect g = BoxOf(grace);
        const wxRect m = BoxOf(main);
        EXPECT_NEAR(g.height * 3, m.height * 2, 6);
        EXPECT_NEAR(g.width * 3, m.width * 2, 6);
        const std::vector<Stroke> heads = GlyphsNear(MusicGlyphs::BlackNotehead, g, 20);
        ASSERT_EQ(heads.size(), 1u);
        EXPECT_TRUE(heads[0].cue);
        const std::vector<Stroke> mainHeads = GlyphsNear(MusicGlyphs::BlackNotehead, m, 20);
        ASSERT_EQ(mainHeads.size(), 1u);
        EXPECT_FALSE(mainHeads[0].cue);
        const std::vector<Stroke> sharps = Glyphs(MusicGlyphs::Accidental(ACCIDENTAL_SHARP));
        ASSERT_EQ(sharps.size(), 1u);
        EXPECT_TRUE(sharps[0].cue);
        EXPECT_LT(sharps[0].from.x, g.x);
        EXPECT_GT(sharps[0].from.x, BoxOf(MeasureAt(0)->GetChild(0)).x);
        if (!c.beamed) {
            const std::vector<Stroke> flags = Glyphs(MusicGlyphs::Flag(DURATION_EIGHTH, true));
            ASSERT_EQ(flags.size(), 2u);
            EXPECT_TRUE(flags[0].cue);
            EXPECT_FALSE(flags[1].cue);
        }
        const Stroke graceStem = StemBeside(g);
        const Stroke mainStem = StemBeside(m);
        const int graceLength = graceStem.to.y - graceStem.from.y;
        const int mainLength = mainStem.to.y - mainStem.from.y;
        EXPECT_LT(graceLength * 4, mainLength * 3) << graceLength << " against " << mainLength;
        EXPECT_GT(graceLength * 2, mainLength) << graceLength << " against " << mainLength;
        const int stemX = graceStem.from.x + 1;
        EXPECT_EQ(PolygonsAcross(stemX) - (c.beamed ? 2 : 0), c.slash ? 1 : 0);
    }
}

// A grace note that ends its voice's music in the measure, or takes its
// time from the note before, follows that note closely, the room of its
// note's time after it; others keep that room before them.
TEST_F(GraceNotesDraw, GraceNotesAfterTheirNoteFollowIt)
{
    struct Case {
        const char* name;
        bool atEnd;
        const char* stealPrevious;
        bool after;
    };
    for (const Case& c : {Case{"at the measure's end", true, "", true}, Case{"stealing time", false, "50", true},
                          Case{"before its note", false, "", false}}) {
        SCOPED_TRACE(c.name);
        NewScore(1);
        NoteScoreElement* owner = Note('C', 5, DURATION_QUARTER, STEM_DOWN);
        NoteScoreElement* grace = Grace('D', false, DURATION_EIGHTH, NO_ACCIDENT, c.stealPrevious);
        if (c.atEnd) {
            AddAll({Note('A', 4, DURATION_HALF, STEM_UP), Note('B', 4, DURATION_QUARTER, STEM_UP), owner, grace});
        } else {
            AddAll({owner, grace, Note('E', 5, DURATION_QUARTER, STEM_DOWN), Note('F', 5, DURATION_HALF, STEM_DOWN)});
        }
        Pass();
        const wxRect o = BoxOf(owner);
        const wxRect g = BoxOf(grace);
        const int next = c.atEnd ? BoxOf(MeasureAt(0)).GetRight() : BoxOf(MeasureAt(0)->GetChild(2)).x;
        EXPECT_GT(g.x, o.GetRight());
        EXPECT_LT(g.GetRight(), next);
        const int gapBefore = g.x - o.GetRight();
        const int gapAfter = next - g.GetRight();
        if (c.after)
            EXPECT_LT(gapBefore * 2, gapAfter) << gapBefore << " then " << gapAfter;
        else
            EXPECT_GE(gapBefore * 2, gapAfter) << gapBefore << " then " << gapAfter;
    }
}

// A slur from a grace note (stem up) to its note (stem down) is a short arc
// beside the heads, not one over the stems.
TEST_F(GraceNotesDraw, SlurToTheMainNoteIsAShortArcBesideTheHeads)
{
    NewScore(1);
    NoteScoreElement* grace = Grace('D', true);
    NoteScoreElement* main = Note('C', 5, DURATION_QUARTER, STEM_DOWN);
    grace->SetMarks(SlurEnd(SlurType::Start));
    main->SetMarks(SlurEnd(SlurType::Stop));
    AddAll({grace, main, Note('E', 5, DURATION_HALF, STEM_DOWN), Note('F', 5, DURATION_QUARTER, STEM_DOWN)});
    Pass();
    const std::vector<Stroke> splines = StrokesOf(Stroke::Spline);
    ASSERT_FALSE(splines.empty());
    const wxRect g = BoxOf(grace);
    const wxRect m = BoxOf(main);
    // From under the grace note's head to beside its note's, on the grace
    // note's side.
    for (const Stroke& slur : splines) {
        EXPECT_GE(slur.from.x, g.x + g.width / 2);
        EXPECT_GT(slur.from.y, g.GetBottom());
        EXPECT_LT(slur.from.y, g.GetBottom() + 15);
        EXPECT_LT(slur.to.x, m.x);
        EXPECT_GT(slur.to.x, m.x - 15);
        EXPECT_NEAR(slur.to.y, m.y + m.height / 2, StaffGeometry::kLineGap / 2);
    }
}

TEST_F(GraceNotesDraw, GraceHeadsStandLeftOfTheirNoteClearOfTheNoteBefore)
{
    NewScore(1);
    NoteScoreElement* before = Note('C', 5, DURATION_QUARTER, STEM_DOWN);
    NoteScoreElement* first = Grace('D', true);
    NoteScoreElement* second = Grace('E', false);
    NoteScoreElement* main = Note('F', 5, DURATION_QUARTER, STEM_DOWN);
    for (ScoreElement* e : {static_cast<ScoreElement*>(before), static_cast<ScoreElement*>(first),
                            static_cast<ScoreElement*>(second), static_cast<ScoreElement*>(main)})
        MeasureAt(0)->Add(e);
    Pass();
    const wxRect b = BoxOf(before);
    const wxRect g1 = BoxOf(first);
    const wxRect g2 = BoxOf(second);
    const wxRect m = BoxOf(main);
    EXPECT_GT(g1.x, b.x + b.width) << "clear of the note before";
    EXPECT_GT(g2.x, g1.x + g1.width) << "in their order";
    EXPECT_LT(g2.x + g2.width, m.x) << "before their main note";
    // The grace notes' room is narrower than a quarter's.
    EXPECT_LT(m.x - g2.x, m.x - b.x);
}

} // namespace
