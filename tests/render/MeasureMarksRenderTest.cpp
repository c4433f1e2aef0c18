// What a pass draws for barline styles, repeats, endings, octave and C/F
// clefs on other lines, and common and cut time.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/MusicGlyphs.h"
#include "model/ClefScoreElement.h"
#include "model/MeasureScoreElement.h"
#include "model/MeterScoreElement.h"
#include "support/ModelBuilders.h"
#include "model/NoteScoreElement.h"
#include "render/ScoreLayout.h"
#include "support/RenderFixture.h"
#include "support/ScoreBuilder.h"

namespace {

using namespace ScoreBuilder;
using Stroke = ScorePainter::Stroke;

class MeasureMarksRenderTest : public RenderFixture {
protected:
    int Rectangles(const wxRect& rect) const
    {
        int count = 0;
        for (const Stroke& stroke : strokes)
            if (stroke.kind == Stroke::Rectangle && wxRect(stroke.from, stroke.to) == rect)
                ++count;
        return count;
    }
    bool HasBar(int x, int top = kFirstStaffTop) const { return HasLine(wxPoint(x, top), wxPoint(x, top + 100)); }
    static ClefScoreElement* Clef(int sign, int line, int octaveChange = 0)
    {
        ClefScoreElement* clef = MakeClef(sign);
        clef->SetLine(line);
        clef->SetOctaveChange(octaveChange);
        return clef;
    }
    // The staff position a note was drawn on, from its head's glyph.
    int HeadY(const NoteScoreElement* note) const { return BoxOf(note).GetTop(); }
};

TEST_F(MeasureMarksRenderTest, BarlineStylesAndRepeatsAtBothSides)
{
    NewScore(4);
    MeasureAt(1)->BuildLeft() = MeasureSide{true, BAR_HEAVY_LIGHT, REPEAT_FORWARD, 0, ENDING_NONE, wxString()};
    MeasureAt(1)->BuildRight() = MeasureSide{true, BAR_STYLE_UNSET, REPEAT_BACKWARD, 0, ENDING_NONE, wxString()};
    MeasureAt(2)->BuildRight().style = BAR_LIGHT_LIGHT;
    MeasureAt(3)->BuildRight().style = BAR_REGULAR;
    Pass();
    const int left1 = kLeft + kMeasureWidth;
    const int right1 = left1 + kMeasureWidth;
    const int right2 = right1 + kMeasureWidth;
    const int right3 = right2 + kMeasureWidth;
    // Forward repeat: thick bar on the measure's left edge, thin 20 in,
    // dots after it in the second and third spaces.
    EXPECT_EQ(Rectangles(wxRect(left1, kFirstStaffTop, 10, 100)), 1);
    EXPECT_TRUE(HasBar(left1 + 20));
    // Backward repeat with no style of its own: thin and thick, dots before.
    EXPECT_EQ(Rectangles(wxRect(right1 - 10, kFirstStaffTop, 10, 100)), 1);
    EXPECT_TRUE(HasBar(right1 - 20));
    std::vector<int> dotX;
    for (const Stroke& dot : Glyphs(MusicGlyphs::RepeatDot)) {
        dotX.push_back(dot.from.x + kHalfCellWidth);
        EXPECT_TRUE(dot.from.y + kHalfCellHeight == StaffY(3) || dot.from.y + kHalfCellHeight == StaffY(5));
    }
    std::sort(dotX.begin(), dotX.end());
    EXPECT_EQ(dotX, (std::vector<int>{left1 + 32, left1 + 32, right1 - 32, right1 - 32}));
    // A double bar; the last measure's own regular style replaces the
    // final bar.
    EXPECT_TRUE(HasBar(right2 - 8));
    EXPECT_TRUE(HasBar(right2));
    EXPECT_TRUE(HasBar(right3));
    EXPECT_EQ(Rectangles(wxRect(right3 - 10, kFirstStaffTop, 10, 100)), 0);
    // The notes of the repeated measure start after the forward repeat.
    EXPECT_GT(BoxOf(MeasureAt(1)).GetLeft(), 0);
}

TEST_F(MeasureMarksRenderTest, EndingBracketRunsFromStartToStopWithItsNumber)
{
    NewScore(6);
    MeasureAt(1)->BuildLeft() = MeasureSide{true, BAR_STYLE_UNSET, REPEAT_NONE, 0, ENDING_START, "1"};
    MeasureAt(2)->BuildRight() = MeasureSide{true, BAR_LIGHT_HEAVY, REPEAT_BACKWARD, 0, ENDING_STOP, "1"};
    MeasureAt(3)->BuildLeft() = MeasureSide{true, BAR_STYLE_UNSET, REPEAT_NONE, 0, ENDING_START, "2, 3"};
    // The second ending crosses the line break and is discontinued.
    MeasureAt(4)->BuildRight() = MeasureSide{true, BAR_STYLE_UNSET, REPEAT_NONE, 0, ENDING_DISCONTINUE, "2, 3"};
    Pass();
    const int y = kFirstStaffTop - 60;
    const int left1 = kLeft + kMeasureWidth;
    const int right2 = left1 + 2 * kMeasureWidth;
    // Hook down at the start, line over both measures, hook at the stop.
    EXPECT_TRUE(HasLine(wxPoint(left1 + 4, y), wxPoint(left1 + 4, y + 35)));
    EXPECT_TRUE(HasLine(wxPoint(left1 + 4, y), wxPoint(left1 + kMeasureWidth, y)));
    EXPECT_TRUE(HasLine(wxPoint(left1 + kMeasureWidth, y), wxPoint(right2 - 4, y)));
    EXPECT_TRUE(HasLine(wxPoint(right2 - 4, y), wxPoint(right2 - 4, y + 35)));
    // Second ending: on to the next line, after its clef, where it ends
    // without a hook.
    const int y2 = y + kLineDistance;
    const std::vector<Stroke> clefs = Glyphs(MusicGlyphs::GClef);
    ASSERT_EQ(clefs.size(), 2u);
    const int clefRight = renderer.GetGlyphs().GetBox(MusicGlyphs::GClef, clefs[1].from).GetRight();
    bool continued = false;
    for (const Stroke& stroke : strokes)
        continued = continued || (stroke.kind == Stroke::Line && stroke.from.y == y2 && stroke.to == wxPoint(kLeft + kMeasureWidth - 4, y2) &&
                                  stroke.from.x > clefRight && stroke.from.x < clefRight + 60);
    EXPECT_TRUE(continued);
    EXPECT_FALSE(HasLine(wxPoint(kLeft + kMeasureWidth - 4, y2), wxPoint(kLeft + kMeasureWidth - 4, y2 + 35)));
    // Nothing over the measure after it.
    EXPECT_FALSE(HasLine(wxPoint(kLeft + kMeasureWidth, y2), wxPoint(kLeft + 2 * kMeasureWidth, y2)));
    // "1." then "2. 3.": small digits with periods.
    std::string digits;
    for (const Stroke& stroke : strokes)
        if (stroke.kind == Stroke::Glyph && stroke.code >= MusicGlyphs::SmallDigitZero
            && stroke.code <= MusicGlyphs::SmallDigitZero + 9)
            digits += static_cast<char>('0' + stroke.code - MusicGlyphs::SmallDigitZero);
    EXPECT_EQ(digits, "123");
    EXPECT_EQ(Glyphs(MusicGlyphs::AugmentationDot).size(), 3u);
}

TEST_F(MeasureMarksRenderTest, ClefsOnOtherLinesPlaceThemselvesAndTheirNotes)
{
    struct Case {
        int sign;
        int line;
        int octaveChange;
        int clefPosition;
        char step;
        int octave;
        int notePosition;
    };
    const Case cases[] = {
        {CLEF_C, 4, 0, 6, 'C', 4, 6},   // tenor: middle C on the fourth line
        {CLEF_C, 1, 0, 0, 'C', 4, 0},   // soprano
        {CLEF_C, 2, 0, 2, 'E', 4, 4},   // mezzo-soprano
        {CLEF_F, 3, 0, 4, 'F', 3, 4},   // baritone
        {CLEF_F, 5, 0, 8, 'F', 3, 8},   // sub-bass
        {CLEF_G, 2, -1, 2, 'C', 4, 5},  // tenor's treble clef with an 8 below
        {CLEF_G, 2, 1, 2, 'C', 6, 5},   // an 8 above
        {CLEF_F, 4, -1, 6, 'F', 2, 6},  // bass clef an octave down
    };
    for (const Case& c : cases) {
        NewScore(1);
        ClefScoreElement* clef = Clef(c.sign, c.line, c.octaveChange);
        NoteScoreElement* note = Note(c.step, c.octave);
        MeasureAt(0)->Add(clef);
        MeasureAt(0)->Add(note);
        Pass();
        const int code = c.sign == CLEF_G ? MusicGlyphs::GClef : c.sign == CLEF_F ? MusicGlyphs::FClef : MusicGlyphs::CClef;
        const std::vector<Stroke> drawn = Glyphs(code);
        ASSERT_EQ(drawn.size(), 1u) << c.sign << c.line;
        EXPECT_EQ(drawn[0].from.y + kHalfCellHeight, StaffY(c.clefPosition)) << c.sign << c.line;
        const std::vector<Stroke> heads = Glyphs(MusicGlyphs::BlackNotehead);
        ASSERT_EQ(heads.size(), 1u);
        EXPECT_EQ(heads[0].from.y + kHalfCellHeight, StaffY(c.notePosition)) << c.sign << c.line << c.octaveChange;
        // The 8 stands below the clef for notes sounding lower, above for
        // higher; plain clefs have none.
        const std::vector<Stroke> eights = Glyphs(MusicGlyphs::SmallDigit(8));
        ASSERT_EQ(eights.size(), c.octaveChange ? 1u : 0u);
        if (c.octaveChange < 0) {
            EXPECT_GT(eights[0].from.y + kHalfCellHeight, BoxOf(clef).GetBottom());
        }
        if (c.octaveChange > 0) {
            EXPECT_LT(eights[0].from.y + kHalfCellHeight, BoxOf(clef).GetTop());
        }
    }
}

TEST_F(MeasureMarksRenderTest, TenorClefKeySignatureStaysOnTheStaff)
{
    NewScore(1);
    MeasureAt(0)->Add(Clef(CLEF_C, 4));
    MeasureAt(0)->Add(MakeKey(4));
    Pass();
    std::vector<int> positions;
    for (const Stroke& sign : Glyphs(MusicGlyphs::KeySharp))
        positions.push_back(sign.from.y + kHalfCellHeight);
    EXPECT_EQ(positions, (std::vector<int>{StaffY(2), StaffY(6), StaffY(3), StaffY(7)}));
}

TEST_F(MeasureMarksRenderTest, CommonAndCutTimeDrawTheirSymbols)
{
    for (int symbol : {TIME_SYMBOL_COMMON, TIME_SYMBOL_CUT}) {
        NewScore(1);
        MeterScoreElement* meter = Meter(symbol == TIME_SYMBOL_COMMON ? 4 : 2, symbol == TIME_SYMBOL_COMMON ? 4 : 2);
        meter->SetSymbol(symbol);
        MeasureAt(0)->Add(meter);
        Pass();
        const int code = symbol == TIME_SYMBOL_COMMON ? MusicGlyphs::CommonTime : MusicGlyphs::CutTime;
        const std::vector<Stroke> drawn = Glyphs(code);
        ASSERT_EQ(drawn.size(), 1u);
        EXPECT_EQ(drawn[0].from.y + kHalfCellHeight, StaffY(4));
        EXPECT_TRUE(Glyphs(MusicGlyphs::Digit(4)).empty());
        EXPECT_TRUE(Glyphs(MusicGlyphs::Digit(2)).empty());
        EXPECT_GT(BoxOf(meter).width, 0);
    }
}

} // namespace

namespace {

// Measure numbers: at every system's start after the first, and with an
// interval in the layout above every measure whose number is a multiple
// of it (a pickup, which does not count, never).
TEST_F(MeasureMarksRenderTest, MeasureNumbersAtSystemStartsAndEveryIntervalMeasures)
{
    const struct {
        int interval;
        const char* digits;
    } cases[] = {{0, "59"}, {2, "245689"}, {3, "3569"}};
    for (const auto& c : cases) {
        NewScore(9);
        for (int i = 0; i < 9; ++i)
            MeasureAt(i)->SetNumber(wxString::Format("%d", i + 1));
        ScoreLayout* layout = ScoreLayout::GetInstance();
        layout->SetAutomaticBreaks(false);
        layout->SetMeasuresPerLine(4);
        layout->SetBarNumberInterval(c.interval);
        ASSERT_TRUE(layout->Save());
        Pass();
        std::string digits;
        for (const Stroke& stroke : strokes)
            if (stroke.kind == Stroke::Glyph && stroke.code >= MusicGlyphs::SmallDigitZero &&
                stroke.code <= MusicGlyphs::SmallDigitZero + 9)
                digits += static_cast<char>('0' + stroke.code - MusicGlyphs::SmallDigitZero);
        EXPECT_EQ(digits, c.digits) << c.interval;
    }
    // The number stands above the top staff, just right of its barline.
    const std::vector<Stroke> six = Glyphs(MusicGlyphs::SmallDigit(6));
    ASSERT_EQ(six.size(), 1u);
    EXPECT_LT(six[0].from.y, kFirstStaffTop + kLineDistance);
    EXPECT_GE(six[0].from.x, kLeft + kMeasureWidth - 5);
    EXPECT_LT(six[0].from.x, kLeft + kMeasureWidth + 50);
}

} // namespace
