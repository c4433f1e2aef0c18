// Details of ornaments and hairpins in a drawing pass: an ornament's
// accidentals small and centred on it, the arrowhead of a rolled chord
// played up or down, and where a hairpin ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/MusicGlyphs.h"
#include "model/ChordScoreElement.h"
#include "model/MeasureScoreElement.h"
#include "model/NoteMarks.h"
#include "model/NoteScoreElement.h"
#include "model/ScoreCodes.h"
#include "support/RenderFixture.h"
#include "support/ScoreBuilder.h"

namespace {

using namespace ScoreBuilder;
using Stroke = ScorePainter::Stroke;

class OrnamentAndHairpinDrawTest : public RenderFixture {
protected:
    // Ink boxes of the glyphs drawn with this code, in the order Glyphs returns them; empty when
    // the pass drew none.
    std::vector<wxRect> Ink(int code) const
    {
        std::vector<wxRect> found;
        for (const Stroke& glyph : Glyphs(code))
            found.push_back(InkOf(glyph));
        return found;
    }
};

// Each case puts one sign on one ornament over a G that has a sharp of its own. A sign with no
// placement is expected above the ornament, and PlacedBelow moves it underneath.
TEST_F(OrnamentAndHairpinDrawTest, AnOrnamentsAccidentalsAreSmallAndCentredOnIt)
{
    struct Case {
        MarkKind kind;
        int ornament;
        int sign;
        MarkPlacement signPlace;
        int stem;
    };
    const Case cases[] = {
        {MarkKind::TrillMark, MusicGlyphs::TrillMark, ACCIDENTAL_SHARP, MarkPlacement::Unset, STEM_UP},
        {MarkKind::Mordent, MusicGlyphs::Mordent, ACCIDENTAL_FLAT, MarkPlacement::PlacedBelow, STEM_UP},
        {MarkKind::Turn, MusicGlyphs::Turn, ACCIDENTAL_NATURAL, MarkPlacement::Unset, STEM_DOWN},
    };
    for (const Case& c : cases) {
        NewScore(1);
        // The note's own accidental stays full size beside it.
        NoteScoreElement* note = Note('G', 4, DURATION_QUARTER, c.stem, ACCIDENTAL_SHARP);
        NoteMark mark;
        mark.kind = c.kind;
        mark.signs[0] = OrnamentSign{c.sign, c.signPlace};
        NoteMarks marks;
        marks.Add(mark);
        note->SetMarks(marks);
        MeasureAt(0)->Add(note);
        Pass();
        const std::string name = std::to_string(static_cast<int>(c.kind));
        const std::vector<wxRect> ornaments = Ink(c.ornament);
        ASSERT_EQ(ornaments.size(), 1u) << name;
        const wxRect ornament = ornaments[0];
        const int code = MusicGlyphs::Accidental(c.sign);
        // The sign's box at normal size, taken at the origin because only its height is compared.
        const wxRect full = renderer.GetGlyphs().GetBox(code, wxPoint(0, 0));
        bool found = false;
        for (const Stroke& glyph : Glyphs(code)) {
            const wxRect ink = InkOf(glyph);
            if (ink.GetRight() >= BoxOf(note).x)
                continue; // the note's own sharp
            ASSERT_TRUE(glyph.cue) << name;
        }
        // The cue flag tells the ornament's sign from the note's own accidental, which has the
        // same glyph code in the sharp case.
        for (const Stroke& glyph : Glyphs(code)) {
            if (!glyph.cue)
                continue;
            // Without this flag a sign that was not drawn at all would pass, since none of the
            // checks in the loop would run.
            found = true;
            const wxRect ink = InkOf(glyph);
            // About two thirds of the full sign.
            EXPECT_NEAR(ink.height, full.height * 2 / 3, 2) << name;
            // Halved as doubles, so that odd widths do not lose half a unit against the tolerance
            // of 1.5.
            EXPECT_NEAR(ink.x + ink.width / 2.0, ornament.x + ornament.width / 2.0, 1.5) << name;
            if (c.signPlace == MarkPlacement::PlacedBelow) {
                EXPECT_GT(ink.y, ornament.GetBottom()) << name;
            } else {
                EXPECT_LT(ink.GetBottom(), ornament.y) << name;
            }
        }
        EXPECT_TRUE(found) << name;
        // Only in this case do both accidentals share a code. In the flat and natural cases the
        // note's sharp is another glyph, and the loops above do not meet it.
        if (c.sign == ACCIDENTAL_SHARP) {
            // The note's sharp, before the head, at full size.
            size_t fullSize = 0;
            for (const Stroke& glyph : Glyphs(code))
                fullSize += !glyph.cue;
            EXPECT_EQ(fullSize, 1u) << name;
        }
    }
}

// The roll is marked on the lower note alone, yet belongs to the whole chord. It is drawn as a
// column of segment glyphs, and a direction adds one polygon at the end the roll is played
// towards.
TEST_F(OrnamentAndHairpinDrawTest, ARollPlayedUpOrDownEndsInAnArrowhead)
{
    struct Case {
        MarkDirection direction;
        bool arrow;
        bool up;
    };
    const Case cases[] = {
        {MarkDirection::Unset, false, false},
        {MarkDirection::Up, true, true},
        {MarkDirection::Down, true, false},
    };
    for (const Case& c : cases) {
        NewScore(1);
        auto* chord = new ChordScoreElement();
        NoteScoreElement* low = Note('C', 4, DURATION_QUARTER, STEM_UP);
        NoteScoreElement* high = Note('G', 4, DURATION_QUARTER, STEM_UP);
        NoteMark roll;
        roll.kind = MarkKind::Arpeggiate;
        roll.direction = c.direction;
        NoteMarks marks;
        marks.Add(roll);
        low->SetMarks(marks);
        chord->Add(low);
        chord->Add(high);
        MeasureAt(0)->Add(chord);
        Pass();
        const std::string name = std::to_string(static_cast<int>(c.direction));
        const std::vector<wxRect> segments = Ink(MusicGlyphs::ArpeggioSegment);
        ASSERT_FALSE(segments.empty()) << name;
        // The extent of the whole column: smallest top and largest bottom over all segments, so
        // the order they were drawn in does not matter.
        int top = segments[0].y;
        int bottom = segments[0].GetBottom();
        for (const wxRect& segment : segments) {
            top = std::min(top, segment.y);
            bottom = std::max(bottom, segment.GetBottom());
        }
        const int centre = segments[0].x + segments[0].width / 2;
        std::vector<Stroke> arrows;
        // Polygons 20 or more away from the column's centre belong to something else and are not
        // counted as arrowheads.
        for (const Stroke& polygon : StrokesOf(Stroke::Polygon))
            if (std::abs(polygon.from.x - centre) < 20)
                arrows.push_back(polygon);
        // Has to stop the test on a wrong count, because arrows[0] is read below.
        ASSERT_EQ(arrows.size(), c.arrow ? 1u : 0u) << name;
        if (!c.arrow)
            continue;
        // Its point on the line, beyond the line's end.
        const Stroke& arrow = arrows[0];
        // The stroke's first point is a corner left of the line and its last point is the tip.
        // Since y grows downwards, an upward arrow has its tip at the smaller y, above the
        // column's top.
        EXPECT_LT(arrow.from.x, centre) << name;
        EXPECT_EQ(arrow.to.x, centre) << name;
        if (c.up) {
            EXPECT_LT(arrow.to.y, arrow.from.y) << name;
            EXPECT_LT(arrow.to.y, top) << name;
        } else {
            EXPECT_GT(arrow.to.y, arrow.from.y) << name;
            EXPECT_GT(arrow.to.y, bottom) << name;
        }
    }
}

// The hairpin's two lines under the staff, as drawn.
std::vector<Stroke> HairpinLines(const std::vector<Stroke>& strokes, int below)
{
    std::vector<Stroke> lines;
    // Both ends must lie strictly below the given y, which leaves out a staff line at that height,
    // and vertical lines such as stems and barlines are dropped. A horizontal line further down
    // would count.
    for (const Stroke& s : strokes)
        if (s.kind == Stroke::Line && s.from.y > below && s.to.y > below && s.from.x != s.to.x)
            lines.push_back(s);
    return lines;
}

// The start sits on the first note and the stop on a later one, so the two sets of marks never
// meet on one note. The right end of the drawn lines is then compared with the place where the
// music after the stop begins.
TEST_F(OrnamentAndHairpinDrawTest, AHairpinEndsWhereItsLastNoteEnds)
{
    // Four quarters; a crescendo from the first to the `last` (0-based),
    // stopping at its onset or after it.
    struct Case {
        const char* name;
        int last;
        bool afterElement;
    };
    const Case cases[] = {
        {"stop at the third note's onset", 2, false},
        {"stop after the second note", 1, true},
        {"stop after the last note of the measure", 3, true},
    };
    for (const Case& c : cases) {
        NewScore(2);
        std::vector<NoteScoreElement*> notes;
        for (int i = 0; i < 4; ++i) {
            notes.push_back(Note('G', 4));
            MeasureAt(0)->Add(notes.back());
        }
        NoteMarks start;
        // A wedge left at its defaults opens the crescendo; only the stop needs its type set.
        NoteWedge crescendo;
        start.AddWedge(crescendo);
        notes[0]->SetMarks(start);
        NoteMarks stop;
        NoteWedge end;
        end.type = WedgeType::Stop;
        end.afterElement = c.afterElement;
        stop.AddWedge(end);
        notes[c.last]->SetMarks(stop);
        Pass();
        const std::vector<Stroke> lines = HairpinLines(strokes, StaffY(0));
        ASSERT_EQ(lines.size(), 2u) << c.name;
        // Reads the end points alone, so both lines are expected to be drawn from left to right.
        const int right = std::max(lines[0].to.x, lines[1].to.x);
        // Just before the head of the note after the last one, or before
        // the barline.
        const wxRect measure = BoxOf(MeasureAt(0));
        // Stopping at the third note's onset and stopping after the second note give the same
        // limit, the third note's left edge. After the fourth note there is no next head, and the
        // measure's right edge takes its place.
        const int limit = c.last + 1 < 4 && c.afterElement ? BoxOf(notes[c.last + 1]).x
                          : c.afterElement                  ? measure.x + measure.width
                                                            : BoxOf(notes[c.last]).x;
        EXPECT_LT(right, limit) << c.name;
        // Together with the check above, the end must fall within the 20 units before the limit,
        // so a hairpin that stops far too early fails too.
        EXPECT_GE(right, limit - 20) << c.name;
        if (c.afterElement) {
            // Tells a stop after the note from one at its onset: the lines must run more than 10
            // past the note's own box.
            EXPECT_GT(right, BoxOf(notes[c.last]).GetRight() + 10) << c.name;
        }
    }
}

} // namespace
