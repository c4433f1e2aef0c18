// Engraving details checked on the recorded draw calls of a pass: where
// augmentation dots stand (after the rightmost head, on a space, one column
// per chord, never under a tie), and how long stems are.
#include <gtest/gtest.h>

#include <algorithm>

#include <wx/image.h>

#include "app/MusicGlyphs.h"
#include "render/ScoreLayout.h"
#include "model/ChordScoreElement.h"
#include "model/KeyScoreElement.h"
#include "model/MeasureSide.h"
#include "model/MeterScoreElement.h"
#include "model/NoteScoreElement.h"
#include "model/MeasureScoreElement.h"
#include "model/RestScoreElement.h"
#include "support/RenderFixture.h"
#include "support/ScoreBuilder.h"

namespace {

using namespace ScoreBuilder;
using Stroke = ScorePainter::Stroke;

class EngravingDetailsTest : public RenderFixture {
protected:
    // The centres of the dots drawn, in order.
    std::vector<wxPoint> DotCentres() const
    {
        std::vector<wxPoint> centres;
        for (const Stroke& dot : Glyphs(MusicGlyphs::AugmentationDot))
            centres.push_back(dot.from + wxPoint(kHalfCellWidth, kHalfCellHeight));
        return centres;
    }
    // Where the ink of a dot centred at x starts.
    static int DotLeft(int x) { return x - 4; }
};

TEST_F(EngravingDetailsTest, DotsStandHalfASpaceAfterTheHeadOnASpace)
{
    NewScore(1);
    NoteScoreElement* onLine = Note('G', 4);
    NoteScoreElement* inSpace = Note('A', 4);
    NoteScoreElement* whole = Note('B', 4, DURATION_WHOLE);
    Dotted(onLine);
    Dotted(inSpace, 2);
    Dotted(whole);
    RestScoreElement* rest = Rest();
    Dotted(rest);
    for (ScoreElement* e : std::initializer_list<ScoreElement*>{onLine, inSpace, rest})
        MeasureAt(0)->Add(e);
    Pass();
    const std::vector<wxPoint> dots = DotCentres();
    ASSERT_EQ(dots.size(), 4u);
    auto right = [](const wxRect& box) { return box.x + box.width; };
    // A note on a line (G4, position 2) has its dot in the space above.
    EXPECT_EQ(dots[0].y, StaffY(3));
    EXPECT_NEAR(DotLeft(dots[0].x) - right(BoxOf(onLine)), 12, 1);
    EXPECT_EQ(dots[1].y, StaffY(3));
    EXPECT_NEAR(DotLeft(dots[1].x) - right(BoxOf(inSpace)), 12, 1);
    EXPECT_EQ(dots[2].x - dots[1].x, 10);
    // A rest's dot, in the space above the middle line, after its ink.
    EXPECT_EQ(dots[3].y, StaffY(5));
    EXPECT_NEAR(DotLeft(dots[3].x) - right(BoxOf(rest)), 12, 1);
    // Every dot of a note records the box of all its dots.
    EXPECT_EQ(BoxOf(inSpace->GetChild(0)), BoxOf(inSpace->GetChild(1)));

    // The wider whole note puts its dot further out.
    NewScore(1);
    MeasureAt(0)->Add(whole);
    Pass();
    ASSERT_EQ(DotCentres().size(), 1u);
    EXPECT_NEAR(DotLeft(DotCentres()[0].x) - right(BoxOf(whole)), 12, 1);
    EXPECT_EQ(DotCentres()[0].y, StaffY(5));
}

TEST_F(EngravingDetailsTest, AChordsDotsShareOneColumnAfterItsRightmostHead)
{
    struct Case {
        const char* name;
        int stem;
        std::vector<std::pair<char, int>> pitches;
        // Dot positions, top down.
        std::vector<int> positions;
    };
    const Case cases[] = {
        {"third, stem up", STEM_UP, {{'G', 4}, {'B', 4}}, {5, 3}},
        {"second, stem up: heads either side", STEM_UP, {{'G', 4}, {'A', 4}}, {3, 1}},
        {"second, stem down", STEM_DOWN, {{'C', 5}, {'D', 5}}, {7, 5}},
        {"triad in spaces", STEM_UP, {{'F', 4}, {'A', 4}, {'C', 5}}, {5, 3, 1}},
    };
    for (const Case& c : cases) {
        NewScore(1);
        std::vector<ScoreElement*> notes;
        auto* chord = new ChordScoreElement();
        for (const auto& pitch : c.pitches) {
            notes.push_back(Dotted(Note(pitch.first, pitch.second, DURATION_HALF, c.stem)));
            chord->Add(notes.back());
        }
        MeasureAt(0)->Add(chord);
        Pass();
        const std::vector<wxPoint> dots = DotCentres();
        ASSERT_EQ(dots.size(), c.pitches.size()) << c.name;
        int rightmost = 0;
        for (const ScoreElement* note : notes)
            rightmost = std::max(rightmost, BoxOf(note).x + BoxOf(note).width);
        std::vector<int> ys;
        for (const wxPoint& dot : dots) {
            EXPECT_EQ(dot.x, dots[0].x) << c.name;
            ys.push_back(dot.y);
        }
        EXPECT_NEAR(DotLeft(dots[0].x) - rightmost, 12, 1) << c.name;
        std::sort(ys.begin(), ys.end());
        std::vector<int> expected;
        for (int position : c.positions)
            expected.push_back(StaffY(position));
        EXPECT_EQ(ys, expected) << c.name;
    }
}

TEST_F(EngravingDetailsTest, ADottedNotesTieStartsAfterItsDotAndTheNextNoteClearsIt)
{
    NewScore(1);
    NoteScoreElement* start = Note('A', 4, DURATION_QUARTER, STEM_DOWN);
    Dotted(start);
    NoteScoreElement* stop = Note('A', 4, DURATION_EIGHTH, STEM_DOWN);
    Tie(start, stop);
    MeasureAt(0)->Add(start);
    MeasureAt(0)->Add(stop);
    Pass();
    ASSERT_EQ(DotCentres().size(), 1u);
    const int dotRight = DotCentres()[0].x + 4;
    std::vector<Stroke> splines;
    for (const Stroke& stroke : strokes)
        if (stroke.kind == Stroke::Spline)
            splines.push_back(stroke);
    ASSERT_FALSE(splines.empty());
    EXPECT_GT(splines[0].from.x, dotRight);
    EXPECT_GT(BoxOf(stop).x, dotRight + 4);
}

TEST_F(EngravingDetailsTest, StemsAreThreeAndAHalfSpacesAndReachTheMiddleLine)
{
    struct Case {
        char step;
        int octave;
        int stem;
        int position;
        // The tip's distance from the head's centre.
        int length;
    };
    const Case cases[] = {
        {'G', 4, STEM_UP, 2, 87},   {'D', 5, STEM_DOWN, 6, 87},   {'F', 5, STEM_DOWN, 8, 87},
        {'C', 4, STEM_UP, -2, 87},  // an octave from the middle line
        {'A', 3, STEM_UP, -4, 100}, // beyond it: to the middle line
        {'F', 3, STEM_UP, -6, 125}, {'C', 6, STEM_DOWN, 12, 100},
    };
    for (const Case& c : cases) {
        NewScore(1);
        NoteScoreElement* note = Note(c.step, c.octave, DURATION_EIGHTH, c.stem);
        MeasureAt(0)->Add(note);
        Pass();
        const std::vector<Stroke> stems = Stems();
        ASSERT_EQ(stems.size(), 1u) << c.step << c.octave;
        const int y = StaffY(c.position);
        const bool up = c.stem == STEM_UP;
        const int anchorX = PointX(note) - kHalfCellWidth;
        EXPECT_EQ(stems[0].from.x, up ? anchorX + 25 : anchorX) << c.step << c.octave;
        EXPECT_EQ(up ? stems[0].from.y : stems[0].to.y + 1, up ? y - c.length : y + c.length) << c.step << c.octave;
        // The flag hangs from the tip.
        const std::vector<Stroke> flags = Glyphs(MusicGlyphs::Flag(DURATION_EIGHTH, up));
        ASSERT_EQ(flags.size(), 1u);
        EXPECT_EQ(flags[0].from, wxPoint(stems[0].from.x, (up ? y - c.length : y + c.length) - kHalfCellHeight));
    }
}

TEST_F(EngravingDetailsTest, SingleChordAndBeamedStemsHaveOneWeight)
{
    NewScore(1);
    MeasureAt(0)->Add(Note('G', 4, DURATION_QUARTER, STEM_UP));
    MeasureAt(0)->Add(Holding<ChordScoreElement>({Note('C', 4, DURATION_QUARTER, STEM_UP), Note('E', 4, DURATION_QUARTER, STEM_UP)}));
    MeasureAt(0)->Add(Note('D', 5, DURATION_HALF, STEM_DOWN));
    Pass();
    const std::vector<Stroke> stems = Stems();
    ASSERT_EQ(stems.size(), 3u);
    for (const Stroke& stem : stems)
        EXPECT_EQ(stem.to.x - stem.from.x, stems[0].to.x - stems[0].from.x);
    EXPECT_TRUE(Glyphs(MusicGlyphs::Stem).empty());
}

TEST_F(EngravingDetailsTest, AnEndingAtASystemStartBeginsAfterItsClefKeyAndTime)
{
    struct Case {
        const char* name;
        int fifths;
        bool meter;
    };
    for (const Case& c : {Case{"clef", 0, false}, Case{"clef and key", 3, false}, Case{"clef, key and time", -2, true}}) {
        NewScore(2);
        if (c.fifths)
            MeasureAt(0)->Add(MakeKey(c.fifths));
        if (c.meter)
            MeasureAt(0)->Add(Meter(3, 4));
        MeasureAt(0)->Add(Note('C', 5));
        MeasureAt(0)->BuildLeft() = MeasureSide{true, BAR_STYLE_UNSET, REPEAT_NONE, 0, ENDING_START, "1"};
        MeasureAt(0)->BuildRight() = MeasureSide{true, BAR_STYLE_UNSET, REPEAT_BACKWARD, 0, ENDING_STOP, "1"};
        Pass();
        // The header's last ink: clef, key or time signature.
        int header = 0;
        for (const Stroke& stroke : strokes) {
            const int code = stroke.code;
            if (stroke.kind == Stroke::Glyph &&
                (code == MusicGlyphs::GClef || code == MusicGlyphs::KeySharp || code == MusicGlyphs::KeyFlat ||
                 (code >= MusicGlyphs::DigitZero && code < MusicGlyphs::DigitZero + 10)))
                header = std::max(header, renderer.GetGlyphs().GetBox(code, stroke.from).GetRight());
        }
        const int y = kFirstStaffTop - 60;
        int hookX = -1;
        for (const Stroke& stroke : strokes)
            if (stroke.kind == Stroke::Line && stroke.from.x == stroke.to.x && stroke.from.y == y && stroke.to.y == y + 35 &&
                hookX < 0)
                hookX = stroke.from.x;
        EXPECT_GT(hookX, header) << c.name;
        EXPECT_LT(hookX, BoxOf(MeasureAt(0)->GetChild(MeasureAt(0)->GetChildCount() - 1)).x) << c.name;
    }
}

TEST_F(EngravingDetailsTest, RepeatDotsAndKeyChangesKeepAClearGapFromTheMusic)
{
    NewScore(4);
    KeyScoreElement* opening = MakeKey(2);
    MeasureAt(0)->Add(opening);
    NoteScoreElement* atStart = Note('G', 4, DURATION_WHOLE, STEM_NONE, ACCIDENTAL_SHARP);
    MeasureAt(0)->Add(atStart);
    for (int i = 0; i < 4; ++i)
        MeasureAt(1)->Add(Rest(DURATION_QUARTER));
    MeasureAt(1)->BuildRight() = MeasureSide{true, BAR_STYLE_UNSET, REPEAT_BACKWARD, 0, ENDING_NONE, wxString()};
    KeyScoreElement* change = MakeKey(-1);
    MeasureAt(2)->Add(change);
    NoteScoreElement* afterChange = Note('G', 4, DURATION_WHOLE, STEM_NONE, ACCIDENTAL_SHARP);
    MeasureAt(2)->Add(afterChange);
    Pass();
    const RestScoreElement* last = dynamic_cast<RestScoreElement*>(MeasureAt(1)->GetChild(3));
    ASSERT_TRUE(last);
    const std::vector<Stroke> dots = Glyphs(MusicGlyphs::RepeatDot);
    ASSERT_EQ(dots.size(), 2u);
    const wxRect dot = renderer.GetGlyphs().GetBox(MusicGlyphs::RepeatDot, dots[0].from);
    EXPECT_GE(dot.x - BoxOf(last).GetRight(), 20);
    // After a key change (and its naturals) as much room before the first
    // note's sharp as after the key of a system start, over a space.
    const std::vector<Stroke> sharps = Glyphs(MusicGlyphs::Accidental(ACCIDENTAL_SHARP));
    ASSERT_EQ(sharps.size(), 4u); // two in the key, two before the notes
    const int startGap = sharps[2].from.x - BoxOf(opening).GetRight();
    const int changeGap = sharps[3].from.x - BoxOf(change).GetRight();
    EXPECT_GT(startGap, StaffGeometry::kLineGap);
    EXPECT_NEAR(changeGap, startGap, 16);
}

// The rows of dark pixels in the bitmap's column x, from the top, merged
// when they touch.
std::vector<int> DarkRows(const wxImage& image, int x)
{
    std::vector<int> rows;
    for (int y = 0; y < image.GetHeight(); ++y)
        if (image.GetRed(x, y) < 200 && (rows.empty() || rows.back() != y - 1))
            rows.push_back(y);
        else if (image.GetRed(x, y) < 200)
            rows.back() = y;
    return rows;
}

TEST_F(EngravingDetailsTest, AStaffSizeOf7MillimetresDrawsTheStaffSmaller)
{
    std::vector<int> heights;
    for (int tenths : {100, 70}) {
        ScoreLayout::GetInstance()->SetStaffSize(tenths);
        ASSERT_TRUE(ScoreLayout::GetInstance()->Save());
        NewScore(4);
        MeasureAt(0)->Add(Note('G', 4));
        Canvas canvas(wxSize(1600, 1000), 200);
        renderer.SetDrawEverything(true);
        renderer.Draw(canvas.dc);
        canvas.dc.SelectObject(wxNullBitmap);
        const wxImage image = canvas.bitmap.ConvertToImage();
        // A column in the last measure of the first line: its five staff
        // lines, first.
        const std::vector<int> rows = DarkRows(image, canvas.dc.LogicalToDeviceX(0) + 900);
        ASSERT_GE(rows.size(), 5u) << tenths;
        heights.push_back(rows[4] - rows[0]);
        // The layout in the music's units stays the 10 mm one.
        EXPECT_EQ(StaffY(0) - StaffY(8), 100);
    }
    EXPECT_NEAR(heights[1], heights[0] * 0.7, 2);
    ScoreLayout::GetInstance()->SetDefaults();
}

} // namespace
