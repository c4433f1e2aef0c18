// Notes, rests, chords, accidentals and dots in a drawing pass.
#include <gtest/gtest.h>

#include "app/MusicGlyphs.h"
#include "model/ChordScoreElement.h"
#include "model/MeasureScoreElement.h"
#include "model/NoteAccidentScoreElement.h"
#include "model/RestScoreElement.h"
#include "render/ScoreLayout.h"
#include "support/RenderFixture.h"
#include "support/ScoreBuilder.h"

namespace {

using namespace ScoreBuilder;
using Stroke = ScorePainter::Stroke;

const int kStaffTop = 300;
const int kStaffBottom = 400;

class ScoreRendererNotesTest : public RenderFixture {
protected:
    int Ledgers() const
    {
        int count = 0;
        for (const Stroke& stroke : strokes)
            // Short horizontal lines: staff lines span whole measures.
            if (stroke.kind == Stroke::Line && stroke.from.y == stroke.to.y && stroke.to.x - stroke.from.x < 100)
                ++count;
        return count;
    }
};

TEST_F(ScoreRendererNotesTest, LedgerLinesReachPastTheHeadOnBothSides)
{
    struct Case {
        char step;
        int octave;
        std::vector<int> ys;
    };
    const Case cases[] = {
        {'D', 4, {}},                                   // position -1: none
        {'C', 4, {kStaffBottom + 25}},                  // -2: one below
        {'A', 3, {kStaffBottom + 25, kStaffBottom + 50}}, // -4: two
        {'G', 5, {}},                                   // 9: none
        {'A', 5, {kStaffTop - 25}},                     // 10: one above
        {'C', 6, {kStaffTop - 25, kStaffTop - 50}},     // 12
    };
    for (const Case& c : cases) {
        NewScore(1);
        NoteScoreElement* note = Note(c.step, c.octave);
        MeasureAt(0)->Add(note);
        Pass();
        const wxRect head = BoxOf(note);
        EXPECT_EQ(Ledgers(), static_cast<int>(c.ys.size())) << c.step << c.octave;
        for (int y : c.ys)
            EXPECT_TRUE(HasLine(wxPoint(head.x - 9, y), wxPoint(head.x + head.width + 9, y)))
                << c.step << c.octave << " " << y;
    }
}

TEST_F(ScoreRendererNotesTest, NotesBeyondTheLedgerLimitAreLeftOutAndTakeNoRoom)
{
    // Line space 30 allows six ledger lines: E2 (position -14) needs seven,
    // G2 (-12) six.
    NewScore(2);
    NoteScoreElement* tooLow = Note('E', 2);
    tooLow->GetAppearance()->SetRect(wxRect(7, 7, 7, 7));
    RestScoreElement* after = Rest();
    NoteScoreElement* lowest = Note('G', 2);
    MeasureAt(0)->Add(tooLow);
    MeasureAt(0)->Add(after);
    MeasureAt(1)->Add(lowest);
    MeasureAt(1)->Add(Rest());
    Pass();
    EXPECT_EQ(BoxOf(tooLow), wxRect(7, 7, 7, 7));
    EXPECT_EQ(Ledgers(), 6);
    // The rest stands first in its measure, where the left-out note would
    // have stood.
    const int clefEnd = BoxOf(MeasureAt(0)).x;
    const int restX = Glyphs(MusicGlyphs::Rest(DURATION_QUARTER)).front().from.x;
    EXPECT_GT(restX, clefEnd);
    EXPECT_LT(restX, clefEnd + 60);
    EXPECT_NE(BoxOf(lowest).x, -1);

    // A wider line space raises the limit.
    ScoreLayout::GetInstance()->SetLineSpace(40);
    ScoreLayout::GetInstance()->Save();
    Pass();
    EXPECT_NE(BoxOf(tooLow), wxRect(7, 7, 7, 7));
    EXPECT_EQ(Ledgers(), 13);
}

TEST_F(ScoreRendererNotesTest, ChordSecondsMoveBesideTheStem)
{
    struct Case {
        int stem;
        int offset;
    };
    for (const Case& c : {Case{STEM_UP, 26}, Case{STEM_DOWN, -26}, Case{STEM_NONE, 26}}) {
        NewScore(1);
        NoteScoreElement* e = Note('E', 4, DURATION_QUARTER, c.stem);
        NoteScoreElement* f = Note('F', 4, DURATION_QUARTER, c.stem);
        NoteScoreElement* g = Note('G', 4, DURATION_QUARTER, c.stem);
        auto* chord = Holding<ChordScoreElement>({e, f, g});
        MeasureAt(0)->Add(chord);
        Pass();
        EXPECT_EQ(BoxOf(f).x, BoxOf(e).x + c.offset) << c.stem;
        EXPECT_EQ(BoxOf(g).x, BoxOf(e).x) << c.stem;
        EXPECT_EQ(BoxOf(f).y, StaffY(1) - kHalfCellHeight + renderer.GetGlyphs().GetDifference(207).up);
        // The chord's box is a strip 70 wide around its stem.
        const wxRect box = BoxOf(chord);
        EXPECT_EQ(box.y, -1);
        EXPECT_EQ(box.height, -1);
        EXPECT_EQ(box.width, 70);
        const int anchorX = PointX(e) - kHalfCellWidth;
        const int stemX = c.stem == STEM_DOWN ? anchorX : anchorX + 25;
        EXPECT_EQ(box.x, stemX - 35);
        // The stem is a bar as wide as a single note's stem character.
        const bool down = c.stem == STEM_DOWN;
        // Three and a half spaces beyond the farthest head.
        const wxPoint top(stemX, down ? StaffY(2) : StaffY(2) - 87);
        const int bottom = down ? StaffY(0) + 87 : StaffY(0);
        bool found = false;
        for (const Stroke& stroke : strokes)
            found = found || (stroke.kind == Stroke::Rectangle && stroke.from == top && stroke.to.y == bottom - 1);
        EXPECT_TRUE(found) << c.stem;
    }
}

TEST_F(ScoreRendererNotesTest, WholeNoteChordHasNoStem)
{
    NewScore(1);
    MeasureAt(0)->Add(Holding<ChordScoreElement>({Note('C', 5, DURATION_WHOLE), Note('E', 5, DURATION_WHOLE)}));
    Pass();
    for (const Stroke& stroke : strokes)
        EXPECT_FALSE(stroke.kind == Stroke::Line && stroke.from.x == stroke.to.x && stroke.from.y < kStaffTop);
    EXPECT_EQ(Glyphs(MusicGlyphs::WholeNotehead).size(), 2u);
}

// Whether the accidental of the note was drawn in front of it: a drawn
// accidental gets its box, one left out keeps the one it had.
class ScoreRendererAccidentalTest : public ScoreRendererNotesTest {
protected:
    bool Drawn(NoteScoreElement* note)
    {
        const wxRect untouched(-7, -7, 7, 7);
        note->GetAccident()->GetAppearance()->SetRect(untouched);
        Pass();
        const int code = MusicGlyphs::Accidental(note->GetAccident()->GetAccident());
        bool inFront = false;
        for (const Stroke& stroke : Glyphs(code))
            inFront = inFront || (stroke.from.x < PointX(note) && stroke.from.x > PointX(note) - 60);
        return BoxOf(note->GetAccident()) != untouched && inFront;
    }
};

TEST_F(ScoreRendererAccidentalTest, SignsImpliedByTheKeyOrTheMeasureAreNotDrawn)
{
    // One sharp: F is sharp in every octave.
    struct Case {
        const char* what;
        int key;          // 0: no key signature
        int earlier;      // accidental of an earlier F5, or NO_ACCIDENT
        char earlierStep;
        int earlierOctave;
        int octave;
        int own;
        bool drawn;
    };
    const Case cases[] = {
        {"sharp under a sharp key", 1, NO_ACCIDENT, 0, 0, 5, ACCIDENTAL_SHARP, false},
        {"natural under a sharp key", 1, NO_ACCIDENT, 0, 0, 5, ACCIDENTAL_NATURAL, true},
        {"natural without a key", 0, NO_ACCIDENT, 0, 0, 5, ACCIDENTAL_NATURAL, false},
        {"flat without a key", 0, NO_ACCIDENT, 0, 0, 5, ACCIDENTAL_FLAT, true},
        {"sharp after a sharp", 0, ACCIDENTAL_SHARP, 'F', 5, 5, ACCIDENTAL_SHARP, false},
        {"natural after a sharp", 0, ACCIDENTAL_SHARP, 'F', 5, 5, ACCIDENTAL_NATURAL, true},
        {"sharp after a natural, sharp key", 1, ACCIDENTAL_NATURAL, 'F', 5, 5, ACCIDENTAL_SHARP, true},
        {"sharp after a sharp an octave lower", 0, ACCIDENTAL_SHARP, 'F', 4, 5, ACCIDENTAL_SHARP, true},
        {"sharp under a sharp key, low octave", 1, NO_ACCIDENT, 0, 0, 3, ACCIDENTAL_SHARP, false},
    };
    for (const Case& c : cases) {
        NewScore(1);
        MeasureScoreElement* measure = MeasureAt(0);
        if (c.key)
            measure->Add(MakeKey(c.key));
        if (c.earlier != NO_ACCIDENT)
            measure->Add(Note(c.earlierStep, c.earlierOctave, DURATION_QUARTER, STEM_UP, c.earlier));
        NoteScoreElement* note = Note('F', c.octave, DURATION_QUARTER, STEM_UP, c.own);
        measure->Add(note);
        EXPECT_EQ(Drawn(note), c.drawn) << c.what;
    }
}

TEST_F(ScoreRendererNotesTest, AccidentalBoxReachesThirtyFurtherLeft)
{
    NewScore(1);
    NoteScoreElement* note = Note('B', 4, DURATION_QUARTER, STEM_UP, ACCIDENTAL_FLAT);
    NoteScoreElement* doubleFlat = Note('D', 5, DURATION_QUARTER, STEM_UP, ACCIDENTAL_FLAT_FLAT);
    MeasureAt(0)->Add(note);
    MeasureAt(0)->Add(doubleFlat);
    Pass();
    const GlyphCache& glyphs = renderer.GetGlyphs();
    const wxSize flat = glyphs.GetExtent(MusicGlyphs::Accidental(ACCIDENTAL_FLAT));
    const BoundingBoxDifference d = glyphs.GetDifference(MusicGlyphs::Accidental(ACCIDENTAL_FLAT));
    const int x = PointX(note) - kHalfCellWidth - 30;
    const int y = StaffY(4) - kHalfCellHeight;
    ASSERT_EQ(Glyphs(MusicGlyphs::Accidental(ACCIDENTAL_FLAT)).size(), 1u);
    EXPECT_EQ(Glyphs(MusicGlyphs::Accidental(ACCIDENTAL_FLAT))[0].from, wxPoint(x, y));
    EXPECT_EQ(BoxOf(note->GetAccident()), wxRect(x - 30 + d.left, y + d.up, 2 * flat.x - d.left - d.right,
                                                 flat.y - d.up - d.bottom));
    // The flat-flat stands 15 further left.
    ASSERT_EQ(Glyphs(MusicGlyphs::Accidental(ACCIDENTAL_FLAT_FLAT)).size(), 1u);
    EXPECT_EQ(Glyphs(MusicGlyphs::Accidental(ACCIDENTAL_FLAT_FLAT))[0].from.x, PointX(doubleFlat) - kHalfCellWidth - 45);
}

TEST_F(ScoreRendererNotesTest, ChordAccidentalsMoveClearOfTheStemAndMovedHeads)
{
    // Stem down: the lower head of the second moves left of the stem and
    // every accidental stands left of it; the upper note's sign nearest,
    // the lower one's a column further.
    NewScore(1);
    NoteScoreElement* low = Note('E', 4, DURATION_QUARTER, STEM_DOWN, ACCIDENTAL_FLAT);
    NoteScoreElement* high = Note('F', 4, DURATION_QUARTER, STEM_DOWN, ACCIDENTAL_SHARP);
    MeasureAt(0)->Add(Holding<ChordScoreElement>({low, high}));
    Pass();
    const int anchorX = PointX(high) - kHalfCellWidth;
    EXPECT_EQ(BoxOf(low).x, BoxOf(high).x - 26);
    ASSERT_EQ(Glyphs(MusicGlyphs::Accidental(ACCIDENTAL_FLAT)).size(), 1u);
    EXPECT_EQ(Glyphs(MusicGlyphs::Accidental(ACCIDENTAL_FLAT))[0].from.x, anchorX - 26 - 30 - 32);
    ASSERT_EQ(Glyphs(MusicGlyphs::Accidental(ACCIDENTAL_SHARP)).size(), 1u);
    EXPECT_EQ(Glyphs(MusicGlyphs::Accidental(ACCIDENTAL_SHARP))[0].from.x, anchorX - 26 - 30);
}

TEST_F(ScoreRendererNotesTest, RestsSitOnTheMiddleLine)
{
    NewScore(1);
    RestScoreElement* rest = Rest(DURATION_HALF);
    MeasureAt(0)->Add(rest);
    Pass();
    const std::vector<Stroke> rests = Glyphs(MusicGlyphs::Rest(DURATION_HALF));
    ASSERT_EQ(rests.size(), 1u);
    EXPECT_EQ(rests[0].from.y, StaffY(4) - kHalfCellHeight);
    EXPECT_EQ(BoxOf(rest), renderer.GetGlyphs().GetBox(MusicGlyphs::Rest(DURATION_HALF), rests[0].from));
}

// A measure rest is the whole rest in the middle of its measure, whatever
// its stored type; so is a whole rest alone in its measure, but one beside
// other music stands where its column is.
TEST_F(ScoreRendererNotesTest, MeasureRestIsAWholeRestCentredInItsMeasure)
{
    NewScore(3);
    RestScoreElement* alone = Rest(DURATION_WHOLE);
    MeasureAt(0)->Add(alone);
    RestScoreElement* measureRest = Rest(DURATION_HALF);
    measureRest->SetMeasureRest(true);
    MeasureAt(1)->Add(measureRest);
    RestScoreElement* beside = Rest(DURATION_WHOLE);
    MeasureAt(2)->Add(beside);
    MeasureAt(2)->Add(Note('C', 5, DURATION_WHOLE));
    Pass();
    EXPECT_EQ(Glyphs(MusicGlyphs::Rest(DURATION_WHOLE)).size(), 3u);
    EXPECT_TRUE(Glyphs(MusicGlyphs::Rest(DURATION_HALF)).empty());
    const auto centre = [](const wxRect& box) { return box.x + box.width / 2; };
    // Within half a millimetre: the ink box and the measure box round alike.
    EXPECT_NEAR(centre(BoxOf(measureRest)), centre(BoxOf(MeasureAt(1))), 5);
    EXPECT_NEAR(centre(BoxOf(alone)), centre(BoxOf(MeasureAt(0))), 5);
    EXPECT_LT(centre(BoxOf(beside)), centre(BoxOf(MeasureAt(2))) - 50);
    // It hangs from the fourth line, as the measure rest does.
    EXPECT_EQ(BoxOf(alone).y, BoxOf(measureRest).y);
    EXPECT_NEAR(BoxOf(alone).y, StaffY(6), 1);
}

} // namespace
