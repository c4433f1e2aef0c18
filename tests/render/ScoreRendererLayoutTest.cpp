// Lines, pages, measures, clefs, key and time signatures of a drawing pass.
#include <gtest/gtest.h>

#include "app/MusicFont.h"
#include "app/MusicGlyphs.h"
#include "model/SignaturesInForce.h"
#include "model/ClefScoreElement.h"
#include "model/DocumentScoreElement.h"
#include "model/MeasureScoreElement.h"
#include "model/MeterScoreElement.h"
#include "model/MusicInformation.h"
#include "model/NoteScoreElement.h"
#include "model/StaffScoreElement.h"
#include "render/ScoreDocument.h"
#include "render/ScoreLayout.h"
#include "render/ScorePage.h"
#include "support/RenderFixture.h"
#include "support/ScoreBuilder.h"

namespace {

using namespace ScoreBuilder;
using Stroke = ScorePainter::Stroke;

// Draws scores of chosen lengths and compares the recorded strokes and element boxes with
// positions worked out by hand from the page's constants. Measures fill lines of four by default,
// so index / 4 gives the line and index % 4 the column, and most expected values follow from these
// two. The tests also ask which clef, key and meter are in force after a pass, since what is drawn
// and what rules the notes can stand in different measures. Settings and document are shared
// singletons, so each test sets up its score before drawing.
class ScoreRendererLayoutTest : public RenderFixture {};

TEST_F(ScoreRendererLayoutTest, NewScoreLaysFourMeasuresOf475PerLineWithLines400Apart)
{
    NewScore(40);
    Pass();
    for (int index : {1, 2, 3, 5, 9, 23}) {
        const int column = index % 4;
        const int line = index / 4;
        const int x = kLeft + column * kMeasureWidth;
        const int top = kFirstStaffTop + line * kLineDistance;
        // No clef: the box starts at the measure's left; it reaches from 150
        // above the staff's bottom to the next staff's room.
        if (column != 0) {
            // The box is 200 high around a staff of 100, so it reaches 50 above the top line and
            // 50 below the bottom line.
            EXPECT_EQ(BoxOf(MeasureAt(index)), wxRect(x, top + 100 - 150, kMeasureWidth, 200)) << index;
        }
        for (int staffLine = 0; staffLine < 5; ++staffLine) {
            // Staff lines are drawn measure by measure, so each segment has to run exactly from
            // one measure edge to the next.
            const int y = top + 25 * staffLine;
            EXPECT_TRUE(HasLine(wxPoint(x, y), wxPoint(x + kMeasureWidth, y))) << index;
        }
    }
}

TEST_F(ScoreRendererLayoutTest, StaffOpensWithItsClefOrTheDefaultOneWithoutAddingIt)
{
    // The clef stands 50 into the line, centred on the G line, whether the
    // staff holds it or is drawn with the default one.
    const wxPoint origin(kLeft + 50 - kHalfCellWidth, StaffY(2) - kHalfCellHeight);
    for (bool own : {false, true}) {
        SCOPED_TRACE(own ? "own clef" : "default clef");
        StaffScoreElement* staff = NewScore(6);
        if (own)
            GiveOpeningClef(staff);
        // Counted before the pass: drawing the default clef must not put a clef element into the
        // score.
        const int children = MeasureAt(0)->GetChildCount();
        Pass();
        EXPECT_EQ(MeasureAt(0)->GetChildCount(), children);
        const std::vector<Stroke> clefs = Glyphs(MusicGlyphs::GClef);
        // Six measures make two lines, and each line opens with a clef.
        ASSERT_EQ(clefs.size(), 2u);
        EXPECT_EQ(clefs[0].from, origin);
        if (own) {
            // The element's box follows the ink: it keeps the glyph's x, and its top lies lower
            // than the cell's by the blank part above the sign.
            EXPECT_EQ(BoxOf(MeasureAt(0)->GetChild(0)).GetTopLeft(),
                      origin + wxPoint(0, MusicFont::GetInstance()->GetBoundingBoxDifference(38).up));
        }
        // A second pass over the same score would show a clef that is added once per drawing.
        Pass();
        EXPECT_EQ(MeasureAt(0)->GetChildCount(), children);
    }
}

TEST_F(ScoreRendererLayoutTest, LinesAfterTheFirstRepeatTheClefWithoutTouchingItsBox)
{
    // Nine measures give three lines, so the clef held by measure 0 is drawn once as itself and
    // twice as a repeat.
    GiveOpeningClef(NewScore(9));
    Pass();
    auto* clef = dynamic_cast<ClefScoreElement*>(MeasureAt(0)->GetChild(0));
    ASSERT_NE(clef, nullptr);
    // There is one clef element but three drawings of it. Its box has to stay that of the first,
    // or a click on the clef would be looked for on the last line.
    const wxRect box = BoxOf(clef);
    const std::vector<Stroke> clefs = Glyphs(MusicGlyphs::GClef);
    ASSERT_EQ(clefs.size(), 3u);
    for (int line = 0; line < 3; ++line)
        EXPECT_EQ(clefs[line].from, wxPoint(kLeft + 50 - kHalfCellWidth,
                                            StaffY(2, kFirstStaffTop + line * kLineDistance) - kHalfCellHeight));
    EXPECT_EQ(BoxOf(clef), box);
    // The measure box of a line start begins after the repeated clef.
    EXPECT_EQ(BoxOf(MeasureAt(4)).x, kLeft + 50 + box.width);
}

TEST_F(ScoreRendererLayoutTest, OnlyTheLastMeasureEndsWithTheFinalDoubleBar)
{
    NewScore(6);
    Pass();
    // Measure 5 is the second one of the second line, so the piece ends two measure widths from
    // the left margin.
    const int lastTop = kFirstStaffTop + kLineDistance;
    const int lastRight = kLeft + 2 * kMeasureWidth;
    int rectangles = 0;
    for (const Stroke& stroke : strokes)
        if (stroke.kind == Stroke::Rectangle) {
            ++rectangles;
            // A wxRect made from two corners counts both as inside, so the thick bar covers
            // lastRight - 10 up to lastRight - 1. The thin line stands 10 to its left, and no
            // ordinary barline is drawn at the edge itself.
            EXPECT_EQ(wxRect(stroke.from, stroke.to), wxRect(lastRight - 10, lastTop, 10, 100));
        }
    EXPECT_EQ(rectangles, 1);
    EXPECT_TRUE(HasLine(wxPoint(lastRight - 20, lastTop), wxPoint(lastRight - 20, lastTop + 100)));
    EXPECT_FALSE(HasLine(wxPoint(lastRight, lastTop), wxPoint(lastRight, lastTop + 100)));
    // The first line ends with a plain barline in column 4 too, because the music goes on after
    // it.
    for (int column = 1; column <= 4; ++column) {
        const int right = kLeft + column * kMeasureWidth;
        EXPECT_TRUE(HasLine(wxPoint(right, kFirstStaffTop), wxPoint(right, kFirstStaffTop + 100))) << column;
    }
    // No barline opens a line.
    EXPECT_FALSE(HasLine(wxPoint(kLeft, kFirstStaffTop), wxPoint(kLeft, kFirstStaffTop + 100)));
}

TEST_F(ScoreRendererLayoutTest, PagesAreAddedWhenLinesOverflow)
{
    // Six lines fit on an A4 page: the seventh's staff top plus 150 + 200
    // would pass the content bottom (2919).
    struct Case {
        int measures;
        int pages;
    };
    // With staves 400 apart from 300 on, the sixth stands at 2300 and needs room to 2650, while
    // the seventh at 2700 would need 3050. So 24 measures, or six lines, fill one page and the
    // 25th opens another; 200 measures are 50 lines, which take 9 pages.
    for (const Case& c : {Case{24, 1}, Case{25, 2}, Case{48, 2}, Case{49, 3}, Case{200, 9}}) {
        NewScore(c.measures);
        Pass();
        EXPECT_EQ(ScoreDocument::GetInstance()->GetPageCount(), c.pages) << c.measures;
    }
    // The seventh line opens page 2, whose content starts at 3119 + 100.
    NewScore(30);
    Pass();
    EXPECT_EQ(BoxOf(MeasureAt(25)), wxRect(kLeft + kMeasureWidth, 3219 + 150 + 100 - 150, kMeasureWidth, 200));
}

TEST_F(ScoreRendererLayoutTest, TitleBlockMovesTheFirstStaffDown)
{
    struct Case {
        const char* title;
        const char* composer;
        int staffTop;
    };
    // The two texts take their room independently: a title adds 200, a composer 180, and both
    // together 380.
    for (const Case& c : {Case{"", "", 300}, Case{"Title", "", 500}, Case{"", "Composer", 480},
                          Case{"Title", "Composer", 680}}) {
        NewScore(8);
        // The texts are set after NewScore so that they belong to the score about to be drawn.
        MusicInformation* information = DocumentScoreElement::GetInstance()->GetMusicInformation();
        information->SetTitle(c.title);
        information->SetComposer(c.composer);
        Canvas canvas(wxSize(400, 400), 100);
        ScoreDocument::GetInstance()->Draw(canvas.dc);
        // Measures 1 and 5 lie on the first and second line, so the test also sees that the shift
        // carries on while the distance between lines stays the same.
        EXPECT_EQ(BoxOf(MeasureAt(1)).y, c.staffTop + 100 - 150) << c.title << c.composer;
        EXPECT_EQ(BoxOf(MeasureAt(5)).y, c.staffTop + kLineDistance + 100 - 150) << c.title << c.composer;
    }
}

TEST_F(ScoreRendererLayoutTest, LayoutSettingsShapeTheLines)
{
    ScoreLayout::GetInstance()->SetLineSpace(50);
    ScoreLayout::GetInstance()->SetMeasuresPerLine(2);
    // Saving matters because a pass reads the settings again when the layout file has changed;
    // values that were merely set could be replaced by those from the file.
    ASSERT_TRUE(ScoreLayout::GetInstance()->Save());
    NewScore(4);
    Pass();
    // 1900 / 2 wide; staff tops 150 + 250 and 600 apart; box 500 - 100 high.
    EXPECT_EQ(BoxOf(MeasureAt(3)), wxRect(kLeft + 950, 400 + 600 + 100 - 250, 950, 400));
}

TEST_F(ScoreRendererLayoutTest, ClefChangeInsideALineStandsSmallBeforeItsMeasuresBarline)
{
    NewScore(4);
    // The clef is the first element of measure 2 but is drawn at the end of measure 1. The notes
    // on both sides show that neither measure's music collides with it.
    auto* bass = MakeClef(CLEF_F);
    NoteScoreElement* before = Note('G', 4);
    NoteScoreElement* note = Note('G', 2);
    MeasureAt(1)->Add(before);
    MeasureAt(2)->Add(bass);
    MeasureAt(2)->Add(note);
    MeasureAt(3)->Add(Note('G', 2));
    Pass();
    // The change is the smaller clef, at the end of the measure before,
    // clear of its note and of the barline.
    EXPECT_TRUE(Glyphs(MusicGlyphs::FClef).empty());
    const std::vector<Stroke> clefs = Glyphs(MusicGlyphs::ChangeFClef);
    ASSERT_EQ(clefs.size(), 1u);
    const wxRect clefBox = BoxOf(bass);
    EXPECT_EQ(clefBox, renderer.GetGlyphs().GetBox(MusicGlyphs::ChangeFClef, clefs[0].from));
    const wxRect full = renderer.GetGlyphs().GetBox(MusicGlyphs::FClef, wxPoint(0, 0));
    // The change clef is two thirds of the full one in height. Comparing 3 times one with 2 times
    // the other avoids a division, and the tolerance of 6 amounts to 2 units of the small clef's
    // height.
    EXPECT_NEAR(clefBox.height * 3, full.height * 2, 6);
    const int barline = BoxOf(MeasureAt(2)).x;
    EXPECT_LE(clefBox.GetRight(), barline - 8);
    EXPECT_GT(clefBox.x, BoxOf(before).GetRight() + 10);
    // The measure itself starts at its barline; its note, on the bottom
    // line under the F clef, stands inside it.
    EXPECT_GT(BoxOf(note).x, barline);
    EXPECT_LT(BoxOf(note).GetRight(), BoxOf(MeasureAt(3)).x);
    // Heads are recorded in measure order, so index 1 is the G2 of measure 2. Its place at
    // position 0 shows that it is read under the new clef.
    EXPECT_EQ(Glyphs(MusicGlyphs::BlackNotehead)[1].from.y, StaffY(0) - kHalfCellHeight);
    // Although the clef is drawn in measure 1, it is in force from the measure that holds it.
    EXPECT_EQ(InForceAtMeasure(MeasureAt(2)).clef, bass);
    EXPECT_EQ(InForceAtMeasure(MeasureAt(3)).clef, bass);
}

TEST_F(ScoreRendererLayoutTest, ClefsAfterMusicStandInTheirOwnPlaceAndRuleTheNotesAfterThem)
{
    NewScore(3);
    ClefScoreElement* bass = MakeClef(CLEF_F);
    ClefScoreElement* treble = MakeClef(CLEF_G);
    NoteScoreElement* last = Note('B', 4);
    MeasureScoreElement* measure = MeasureAt(1);
    // The casts give the list one element type, as the notes and clefs have different classes. The
    // order is what matters: note, F clef, note, G clef, note.
    for (ScoreElement* element : {static_cast<ScoreElement*>(Note('B', 4)), static_cast<ScoreElement*>(bass),
                                  static_cast<ScoreElement*>(Note('D', 3)), static_cast<ScoreElement*>(treble),
                                  static_cast<ScoreElement*>(last)})
        measure->Add(element);
    Pass();
    // A clef after a note of the measure does not open the measure: the
    // note before it is read under the clef in force, the ones after it
    // under the new clef; each clef stands between its neighbours.
    const std::vector<Stroke> heads = Glyphs(MusicGlyphs::BlackNotehead);
    ASSERT_EQ(heads.size(), 3u);
    // B4 under the G clef and D3 under the F clef both lie on the middle line, position 4. If a
    // clef were applied too early or too late, a head would move away: D3 read under the G clef
    // would stand at position -8.
    for (const Stroke& head : heads)
        EXPECT_EQ(head.from.y, StaffY(4) - kHalfCellHeight);
    // Changes within the music are the smaller clefs, with the room of any
    // symbol either side.
    EXPECT_EQ(Glyphs(MusicGlyphs::ChangeFClef).size(), 1u);
    EXPECT_EQ(Glyphs(MusicGlyphs::ChangeGClef).size(), 1u);
    EXPECT_GE(BoxOf(bass).x - (heads[0].from.x + 27), 14);
    EXPECT_GE(heads[1].from.x - BoxOf(bass).GetRight(), 14);
    EXPECT_LT(heads[0].from.x, BoxOf(bass).x);
    EXPECT_LT(BoxOf(bass).GetRight(), heads[1].from.x);
    EXPECT_LT(heads[1].from.x, BoxOf(treble).x);
    EXPECT_LT(BoxOf(treble).GetRight(), heads[2].from.x);
    EXPECT_LT(BoxOf(last).GetRight(), kLeft + 2 * kMeasureWidth);
    // What is in force at a measure means at its opening. Clefs after its first note do not change
    // that, but the last of them rules the next measure.
    EXPECT_EQ(InForceAtMeasure(measure).clef, InForceAtMeasure(MeasureAt(0)).clef);
    EXPECT_EQ(InForceAtMeasure(MeasureAt(2)).clef, treble);
}

TEST_F(ScoreRendererLayoutTest, KeySignaturesStandWhereTheClefPutsTheirNotes)
{
    struct Case {
        int clef;
        int fifths;
        std::vector<int> positions;
    };
    // Positions count from the bottom line at 0. The pattern of a key moves as a whole with the
    // clef: three sharps at 8, 5, 9 under the G clef stand 2 lower under the F clef and 1 lower
    // under the C clef.
    const Case cases[] = {
        {CLEF_G, 3, {8, 5, 9}},          {CLEF_F, 3, {6, 3, 7}},         {CLEF_C, 3, {7, 4, 8}},
        {CLEF_G, -2, {4, 7}},            {CLEF_F, -2, {2, 5}},           {CLEF_C, -2, {3, 6}},
        {CLEF_G, 7, {8, 5, 9, 6, 3, 7, 4}}, {CLEF_G, -7, {4, 7, 3, 6, 2, 5, 1}},
    };
    for (const Case& c : cases) {
        NewScore(1);
        KeyScoreElement* key = MakeKey(c.fifths);
        // The clef has to come before the key, since it decides where the signs go.
        MeasureAt(0)->Add(MakeClef(c.clef));
        MeasureAt(0)->Add(key);
        Pass();
        const int code = c.fifths > 0 ? MusicGlyphs::KeySharp : MusicGlyphs::KeyFlat;
        const std::vector<Stroke> signs = Glyphs(code);
        ASSERT_EQ(signs.size(), c.positions.size()) << c.clef << " " << c.fifths;
        // The width of a sharp is the step between signs for flats too, which is why it is
        // measured once for both kinds.
        const int step = renderer.GetGlyphs().GetExtent(MusicGlyphs::KeySharp).x;
        for (size_t i = 0; i < signs.size(); ++i) {
            EXPECT_EQ(signs[i].from.y, StaffY(c.positions[i]) - kHalfCellHeight) << c.clef << " " << i;
            EXPECT_EQ(signs[i].from.x - signs[0].from.x, static_cast<int>(i) * step);
        }
        EXPECT_EQ(BoxOf(key).x, signs[0].from.x);
        EXPECT_EQ(KeyInForce(MeasureAt(0)), key);
    }
}

TEST_F(ScoreRendererLayoutTest, KeyBoxSpansItsSigns)
{
    NewScore(1);
    KeyScoreElement* key = MakeKey(3);
    MeasureAt(0)->Add(key);
    Pass();
    const GlyphCache& glyphs = renderer.GetGlyphs();
    const wxSize sharp = glyphs.GetExtent(MusicGlyphs::KeySharp);
    const BoundingBoxDifference d = glyphs.GetDifference(MusicGlyphs::KeySharp);
    const std::vector<Stroke> signs = Glyphs(MusicGlyphs::KeySharp);
    ASSERT_EQ(signs.size(), 3u);
    // Highest is G5 (position 9), lowest C5 (position 5).
    const int highest = signs[2].from.y;
    const int lowest = signs[1].from.y;
    EXPECT_EQ(BoxOf(key), wxRect(signs[0].from.x, highest + d.up, 2 * sharp.x + sharp.x,
                                 lowest - highest + sharp.y - d.up - d.bottom));
    // A key of nought draws nothing and keeps its box.
    key->SetFifths(0);
    // A made-up box that no layout would produce: if it is unchanged after the pass, the renderer
    // left it alone.
    key->GetAppearance()->SetRect(wxRect(1, 2, 3, 4));
    Pass();
    EXPECT_TRUE(Glyphs(MusicGlyphs::KeySharp).empty());
    EXPECT_EQ(BoxOf(key), wxRect(1, 2, 3, 4));
}

TEST_F(ScoreRendererLayoutTest, TimeSignatureDrawsEveryDigitCentred)
{
    struct Case {
        int beats;
        int beatType;
        std::vector<int> topDigits;
        std::vector<int> bottomDigits;
        // The longer row sets the width: 6/1024 is as wide as its four lower digits.
        int widthInDigits;
    };
    const Case cases[] = {
        {3, 4, {3}, {4}, 1},
        {12, 8, {1, 2}, {8}, 2},
        {100, 128, {1, 0, 0}, {1, 2, 8}, 3},
        {6, 1024, {6}, {1, 0, 2, 4}, 4},
    };
    for (const Case& c : cases) {
        NewScore(1);
        MeterScoreElement* meter = Meter(c.beats, c.beatType);
        MeasureAt(0)->Add(meter);
        Pass();
        const int w = renderer.GetGlyphs().GetExtent(MusicGlyphs::DigitZero).x;
        const wxRect box = BoxOf(meter);
        EXPECT_EQ(box.width, c.widthInDigits * w) << c.beats;
        std::vector<Stroke> digits;
        // Collected by code range rather than digit by digit, because the loop below depends on
        // the drawing order: the upper row first, each row from left to right.
        for (const Stroke& stroke : strokes)
            if (stroke.kind == Stroke::Glyph && stroke.code >= MusicGlyphs::DigitZero &&
                stroke.code <= MusicGlyphs::DigitZero + 9)
                digits.push_back(stroke);
        ASSERT_EQ(digits.size(), c.topDigits.size() + c.bottomDigits.size()) << c.beats;
        // The upper row is centred on position 6 and the lower one 50 below it, which is position
        // 2, the middles of the two halves of the staff.
        const int topY = StaffY(6) - kHalfCellHeight;
        // The rows share a centre: the box's middle.
        const int centre = box.x + box.width / 2;
        size_t k = 0;
        for (const std::vector<int>* row : {&c.topDigits, &c.bottomDigits}) {
            const int n = static_cast<int>(row->size());
            for (int i = 0; i < n; ++i, ++k) {
                EXPECT_EQ(digits[k].code, MusicGlyphs::DigitZero + (*row)[i]) << c.beats;
                EXPECT_EQ(digits[k].from.y, row == &c.topDigits ? topY : topY + 50);
                // Digit i of n stands (2i - (n - 1)) half widths from the centre: for 12 that is
                // -1 and +1, for a single digit 0, for 1024 -3, -1, 1 and 3. The tolerance of 1
                // covers the halving of odd widths.
                EXPECT_NEAR(digits[k].from.x + w / 2, centre + (2 * i - (n - 1)) * w / 2, 1) << c.beats << " " << i;
            }
        }
    }
}

TEST_F(ScoreRendererLayoutTest, TwelveEightBoxIsTwoDigitsWideAndTwoRowsHigh)
{
    NewScore(1);
    MeterScoreElement* meter = Meter(12, 8);
    MeasureAt(0)->Add(meter);
    Pass();
    const GlyphCache& glyphs = renderer.GetGlyphs();
    const wxSize zero = glyphs.GetExtent(MusicGlyphs::DigitZero);
    const BoundingBoxDifference d = glyphs.GetDifference(MusicGlyphs::DigitZero);
    // The figure 8 occurs once in 12/8, so it serves as a landmark.
    const std::vector<Stroke> eight = Glyphs(MusicGlyphs::DigitZero + 8);
    ASSERT_EQ(eight.size(), 1u);
    // Going up one row of 50 from the 8 gives the point where a single upper digit would stand. As
    // the 12 is two digits wide, the box begins half a digit to the left of it.
    const wxPoint anchor = eight[0].from - wxPoint(0, 50);
    EXPECT_EQ(BoxOf(meter), wxRect(anchor.x + d.left - zero.x / 2, anchor.y + d.up, 2 * zero.x,
                                   2 * (zero.y - d.up - d.bottom)));
    EXPECT_EQ(MeterInForce(MeasureAt(0)), meter);
}

TEST_F(ScoreRendererLayoutTest, SignaturesOfOneMeasureStayInForceUntilTheNext)
{
    NewScore(4);
    KeyScoreElement* first = MakeKey(2);
    KeyScoreElement* second = MakeKey(-1);
    MeterScoreElement* meter = Meter(3, 4);
    // Key and meter are looked up separately: the new key in measure 2 ends the first key but
    // leaves the meter of measure 0 in force to the end.
    MeasureAt(0)->Add(first);
    MeasureAt(0)->Add(meter);
    MeasureAt(2)->Add(second);
    Pass();
    EXPECT_EQ(KeyInForce(MeasureAt(1)), first);
    EXPECT_EQ(KeyInForce(MeasureAt(2)), second);
    EXPECT_EQ(KeyInForce(MeasureAt(3)), second);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(MeterInForce(MeasureAt(i)), meter);
}

TEST_F(ScoreRendererLayoutTest, AbsurdLayoutValuesStillDraw)
{
    // Twelve measures and a note give the pass real content to place, so the extreme values go
    // through the layout of lines and music.
    NewScore(12);
    MeasureAt(3)->Add(Note('C', 4));
    // This first pass takes in the layout file, so that the values set below are not overwritten
    // by the next one.
    Pass();
    // Set directly: the layout file is unchanged, so the next pass keeps
    // these values instead of reading limited ones.
    ScoreLayout::GetInstance()->SetMeasuresPerLine(0);
    ScoreLayout::GetInstance()->SetLineSpace(-40);
    // No positions are checked here, as such settings have no meaningful layout: the pass has to
    // come to an end and leave at least one page.
    Pass();
    EXPECT_GE(ScoreDocument::GetInstance()->GetPageCount(), 1);
}

} // namespace
