// Engraving rules checked on the recorded draw calls of a pass: key
// signatures at line starts and their cancelling naturals, room for every
// symbol, ties, chord accidentals and seconds, ledger lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <functional>

#include "app/MusicGlyphs.h"
#include "model/SignaturesInForce.h"
#include "model/ChordScoreElement.h"
#include "model/KeyScoreElement.h"
#include "model/MeasureScoreElement.h"
#include "model/MeterScoreElement.h"
#include "model/NoteScoreElement.h"
#include "model/ScoreCodes.h"
#include "model/TieScoreElement.h"
#include "model/TimeSpanningScoreElement.h"
#include "support/RenderFixture.h"
#include "support/ScoreBuilder.h"

namespace {

using namespace ScoreBuilder;
using Stroke = ScorePainter::Stroke;

// Builds small scores, draws them and checks the result from two sources: the strokes recorded
// during a pass and the boxes the pass leaves on the score elements. The tests follow one order:
// NewScore sets up the measures, elements are added, Pass draws, and then Glyphs, BoxOf and
// strokes are read. PositionsOn turns recorded signs into staff positions, so that keys compare as
// plain lists of numbers, and InkBoxes turns them into rectangles for overlap checks. Both work on
// the strokes of the latest pass, so tests that loop over cases read them before drawing again.
class EngravingTest : public RenderFixture {
protected:
    // The y of each glyph of the code drawn on the line (its staff top).
    std::vector<int> PositionsOn(int code, int line) const
    {
        // Positions count half staff spaces up from the bottom line: 0 is the bottom line and 8
        // the top one. They are returned in drawing order, not sorted, and the tests compare them
        // in that order.
        std::vector<int> positions;
        const int top = kFirstStaffTop + line * kLineDistance;
        for (const Stroke& s : Glyphs(code)) {
            // A stroke holds the origin of the glyph's cell; half a cell lower is the height the
            // sign is centred on.
            const int y = s.from.y + kHalfCellHeight;
            // The window is 400 high and half open, so with staves 400 apart a sign counts for one
            // line and not for its neighbour too. A position is 12.5 units, hence the doubling and
            // the division by 25, and the remainder rounds to the nearer step. A centre 62 above
            // the bottom line gives 124, which is 4 with 24 left over, so position 5.
            if (y >= top - 150 && y < top + 250)
                positions.push_back((top + 100 - y) * 2 / 25 + ((top + 100 - y) * 2 % 25 > 12 ? 1 : 0));
        }
        return positions;
    }
};

TEST_F(EngravingTest, EveryLineStartRepeatsTheKeyInForceAfterTheClef)
{
    NewScore(16); // four lines
    KeyScoreElement* key = MakeKey(4);
    MeasureAt(0)->Add(key);
    // Measure 4 opens the second line, so this note shows whether music there leaves room for the
    // repeated key.
    NoteScoreElement* note = Note('C', 5);
    MeasureAt(4)->Add(note);
    Pass();
    const wxRect box = BoxOf(key);
    // F, C, G and D sharp in the treble clef: top line, third space, above the top line, fourth
    // line.
    const std::vector<int> sharps = {8, 5, 9, 6};
    for (int line = 0; line < 4; ++line) {
        EXPECT_EQ(PositionsOn(MusicGlyphs::KeySharp, line), sharps) << "line " << line;
        // The lookup gives back the very element held by measure 0, also for lines where the key
        // is merely drawn again.
        EXPECT_EQ(KeyInForce(MeasureAt(4 * line)), key);
    }
    // The repeats stand where the first line's key stands and leave the
    // key's own box alone; the music of the line starts after them.
    EXPECT_EQ(BoxOf(key), box);
    const std::vector<Stroke> signs = Glyphs(MusicGlyphs::KeySharp);
    // Four sharps on four lines. They are recorded line by line, so signs[4 * line] is a line's
    // first sharp and signs[7] the last one of the second line.
    ASSERT_EQ(signs.size(), 16u);
    for (int line = 1; line < 4; ++line)
        EXPECT_EQ(signs[4 * line].from.x, signs[0].from.x) << line;
    EXPECT_GT(BoxOf(note).x, signs[7].from.x + renderer.GetGlyphs().GetExtent(MusicGlyphs::KeySharp).x);
}

TEST_F(EngravingTest, AKeyChangeCancelsWhatThePlayerWouldOtherwiseKeep)
{
    const int natural = MusicGlyphs::Accidental(ACCIDENTAL_NATURAL);
    // The signs expected at the change, as staff positions. From three sharps to one, C and G (5
    // and 9) are cancelled and the remaining F (8) is drawn again, because a change writes out the
    // whole new key and not just the difference.
    struct Case {
        int from;
        int to;
        std::vector<int> naturals;
        std::vector<int> sharps;
        std::vector<int> flats;
    };
    const Case cases[] = {
        {3, 1, {5, 9}, {8}, {}},        // fewer sharps: the dropped ones
        {2, -1, {8, 5}, {}, {4}},       // the other kind: all of them
        {-2, 0, {4, 7}, {}, {}},        // to no key
        {1, 3, {}, {8, 5, 9}, {}},      // more of the same kind add only
        {-2, -4, {}, {}, {4, 7, 3, 6}}, //
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " to " << c.to);
        NewScore(4);
        MeasureAt(0)->Add(MakeKey(c.from));
        MeasureAt(2)->Add(MakeKey(c.to));
        Pass();
        // Measure 0 draws the old key, measure 2 the change.
        std::vector<int> naturals = PositionsOn(natural, 0);
        EXPECT_EQ(naturals, c.naturals);
        std::vector<int> sharps = PositionsOn(MusicGlyphs::KeySharp, 0);
        std::vector<int> flats = PositionsOn(MusicGlyphs::KeyFlat, 0);
        // When both keys are of the same kind, their signs arrive in one list. The old key is
        // drawn first, so dropping the first |from| entries leaves those of the change. For 3 to 1
        // the sharps are 8, 5, 9, 8, and 8 remains.
        const size_t oldCount = static_cast<size_t>(std::abs(c.from));
        std::vector<int>& old = c.from > 0 ? sharps : flats;
        ASSERT_GE(old.size(), oldCount);
        old.erase(old.begin(), old.begin() + static_cast<long>(oldCount));
        EXPECT_EQ(sharps, c.sharps);
        EXPECT_EQ(flats, c.flats);
    }
}

TEST_F(EngravingTest, AKeyChangeAtALineStartShowsTheNewKeyOnly)
{
    NewScore(8);
    // Three sharps rule the first line, and the change sits in measure 4, which opens the second.
    // That line must not repeat the sharps before cancelling them: it shows three naturals at the
    // sharps' positions and then the one flat.
    MeasureAt(0)->Add(MakeKey(3));
    MeasureAt(4)->Add(MakeKey(-1));
    Pass();
    EXPECT_TRUE(PositionsOn(MusicGlyphs::KeySharp, 1).empty());
    EXPECT_EQ(PositionsOn(MusicGlyphs::Accidental(ACCIDENTAL_NATURAL), 1), (std::vector<int>{8, 5, 9}));
    EXPECT_EQ(PositionsOn(MusicGlyphs::KeyFlat, 1), std::vector<int>{4});
}

// The ink boxes of every glyph drawn but stems (which join their heads by
// design), each narrowed by one unit so that glyphs that only touch pass.
std::vector<std::pair<int, wxRect>> InkBoxes(const std::vector<Stroke>& strokes, const GlyphCache& glyphs)
{
    std::vector<std::pair<int, wxRect>> boxes;
    for (const Stroke& stroke : strokes)
        if (stroke.kind == Stroke::Glyph && stroke.code != MusicGlyphs::Stem) {
            // This is the box of the ink at the place where the glyph was drawn, not its whole
            // cell, so blank cell margins do not count as collisions.
            wxRect box = glyphs.GetBox(stroke.code, stroke.from);
            // A glyph too small to survive the narrowing is left out below, since an empty box
            // says nothing about overlap.
            box.Deflate(1, 1);
            if (box.width > 0 && box.height > 0)
                boxes.emplace_back(stroke.code, box);
        }
    return boxes;
}

// A chord of the notes (stem from the first).
ChordScoreElement* Chord(std::initializer_list<ScoreElement*> notes)
{
    return Holding<ChordScoreElement>(notes);
}

TEST_F(EngravingTest, CrowdedMeasuresGiveEverySymbolItsRoomBeforeTheBarline)
{
    // Each fill adds two quarters' worth of notes, for example 8th, 8th, 16th, 16th, 8th in the
    // last case. A new case should keep to that sum.
    struct Case {
        const char* name;
        // Fills one measure of 2/4; `first` is true for the line's first.
        std::function<void(MeasureScoreElement*, bool)> fill;
    };
    const Case cases[] = {
        {"seven flats, 2/4 and a note",
         [](MeasureScoreElement* m, bool first) {
             // Signatures go into the line's first measure alone. The other three hold just the
             // note, so they are laid out beside a much fuller neighbour.
             if (first) {
                 m->Add(MakeKey(-7));
                 m->Add(Meter(2, 4));
             }
             m->Add(Note('E', 4, DURATION_HALF, STEM_UP, ACCIDENTAL_SHARP));
         }},
        {"dotted eighths and sixteenths",
         [](MeasureScoreElement* m, bool) {
             for (int i = 0; i < 2; ++i) {
                 m->Add(Dotted(Note('A', 4, DURATION_EIGHTH, STEM_UP)));
                 m->Add(Note('D', 5, DURATION_16TH, STEM_DOWN, ACCIDENTAL_SHARP));
             }
         }},
        {"a dotted chord followed by a chord",
         [](MeasureScoreElement* m, bool) {
             auto* dotted = Chord({Note('C', 5, DURATION_QUARTER, STEM_UP), Note('D', 5, DURATION_QUARTER, STEM_UP),
                                   Note('F', 5, DURATION_QUARTER, STEM_UP)});
             // Dots belong to the single notes, so each head of the chord gets its own. C5 and D5
             // are a second apart, which makes the chord wider through a shifted head as well.
             for (int i = 0; i < dotted->GetChildCount(); ++i)
                 Dotted(static_cast<TimeSpanningScoreElement*>(dotted->GetChild(i)));
             m->Add(dotted);
             m->Add(Chord({Note('C', 5, DURATION_EIGHTH, STEM_DOWN, ACCIDENTAL_SHARP),
                           Note('E', 5, DURATION_EIGHTH, STEM_DOWN, ACCIDENTAL_FLAT)}));
         }},
        {"accidentals after flags",
         [](MeasureScoreElement* m, bool) {
             m->Add(Note('G', 4, DURATION_EIGHTH, STEM_UP));
             m->Add(Note('F', 5, DURATION_EIGHTH, STEM_DOWN, ACCIDENTAL_SHARP));
             m->Add(Note('A', 4, DURATION_16TH, STEM_UP, ACCIDENTAL_FLAT));
             m->Add(Note('B', 4, DURATION_16TH, STEM_UP, ACCIDENTAL_FLAT_FLAT));
             m->Add(Note('C', 5, DURATION_EIGHTH, STEM_UP, ACCIDENTAL_NATURAL));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NewScore(4);
        for (int i = 0; i < 4; ++i)
            c.fill(MeasureAt(i), i == 0);
        Pass();
        // The pairwise check below covers the whole line, so a symbol that runs into the next
        // measure is caught as well as a clash inside its own.
        const std::vector<std::pair<int, wxRect>> boxes = InkBoxes(strokes, renderer.GetGlyphs());
        for (size_t i = 0; i < boxes.size(); ++i)
            for (size_t j = i + 1; j < boxes.size(); ++j)
                EXPECT_FALSE(boxes[i].second.Intersects(boxes[j].second))
                    << "glyph " << boxes[i].first << " at " << boxes[i].second.x << "," << boxes[i].second.y
                    << " meets glyph " << boxes[j].first << " at " << boxes[j].second.x << "," << boxes[j].second.y;
        // Barlines: the vertical lines over the staff.
        for (const Stroke& line : strokes) {
            if (line.kind != Stroke::Line || line.from.x != line.to.x || line.from.y != kFirstStaffTop ||
                line.to.y != kFirstStaffTop + 100)
                continue;
            // Both edges count: GetRight is the last column inside the box, so a glyph whose
            // narrowed ink stands on the barline's own x already fails.
            for (const auto& box : boxes)
                EXPECT_FALSE(box.second.x <= line.from.x && box.second.GetRight() >= line.from.x)
                    << "glyph " << box.first << " reaches the barline at " << line.from.x;
        }
    }
}

TEST_F(EngravingTest, ALineOfEmptyMeasuresStaysEvenAndADenseMeasureTakesMoreRoom)
{
    NewScore(8);
    // Twelve sixteenths with a sharp each, in the second measure of the second line, need more
    // than an even share of the width.
    for (int i = 0; i < 12; ++i)
        MeasureAt(5)->Add(Note('C', 5, DURATION_16TH, STEM_DOWN, ACCIDENTAL_SHARP));
    Pass();
    // Column 0 is left out because the box of a measure that opens a line starts after the clef,
    // not at the left margin.
    for (int column = 1; column < 4; ++column)
        EXPECT_EQ(BoxOf(MeasureAt(column)).x, kLeft + column * kMeasureWidth);
    // The second line: the dense measure is wider than the nominal width,
    // the others share what is left alike.
    const int dense = BoxOf(MeasureAt(6)).x - BoxOf(MeasureAt(5)).x;
    // Measure widths are read as the distance between neighbouring boxes. The last measure has no
    // right neighbour, so its width is taken to the line's right edge, kLeft + 4 * kMeasureWidth.
    // The tolerance of 3 leaves room for whole-number division.
    EXPECT_GT(dense, kMeasureWidth);
    EXPECT_NEAR(BoxOf(MeasureAt(7)).x - BoxOf(MeasureAt(6)).x, kLeft + 4 * kMeasureWidth - BoxOf(MeasureAt(7)).x, 3);
}

TEST_F(EngravingTest, TiesCurveAwayFromStemsAndApartInChords)
{
    struct Case {
        const char* name;
        int stem;
        bool up;
    };
    for (const Case& c : {Case{"stem up: below", STEM_UP, false}, Case{"stem down: above", STEM_DOWN, true}}) {
        SCOPED_TRACE(c.name);
        NewScore(2);
        NoteScoreElement* from = Note('B', 4, DURATION_QUARTER, c.stem);
        NoteScoreElement* to = Note('B', 4, DURATION_QUARTER, c.stem);
        // The tie's box is read further down through the end note's first child, so the notes here
        // carry nothing else that could take that place.
        Tie(from, to);
        MeasureAt(0)->Add(from);
        MeasureAt(0)->Add(to);
        Pass();
        const wxRect tie = BoxOf(to->GetChild(0));
        // The middle of the head decides what counts as above or below: the whole tie has to lie
        // on one side of it.
        const int centre = BoxOf(from).y + BoxOf(from).height / 2;
        if (c.up)
            EXPECT_LT(tie.GetBottom(), centre);
        else
            EXPECT_GT(tie.y, centre);
        // Between the heads, never over them.
        EXPECT_GT(tie.x, BoxOf(from).GetRight());
        EXPECT_LT(tie.GetRight(), BoxOf(to).x);
    }
    // A tied chord of two notes: the upper tie curves up, the lower down.
    NewScore(2);
    // All four stems point up, which for single notes would put both ties below. In a chord the
    // place of the note decides instead, so the upper tie has to turn the other way, and the two
    // must not meet.
    NoteScoreElement* lowFrom = Note('G', 4, DURATION_QUARTER, STEM_UP);
    NoteScoreElement* highFrom = Note('D', 5, DURATION_QUARTER, STEM_UP);
    NoteScoreElement* lowTo = Note('G', 4, DURATION_QUARTER, STEM_UP);
    NoteScoreElement* highTo = Note('D', 5, DURATION_QUARTER, STEM_UP);
    Tie(lowFrom, lowTo);
    Tie(highFrom, highTo);
    MeasureAt(0)->Add(Chord({lowFrom, highFrom}));
    MeasureAt(0)->Add(Chord({lowTo, highTo}));
    Pass();
    const wxRect low = BoxOf(lowTo->GetChild(0));
    const wxRect high = BoxOf(highTo->GetChild(0));
    EXPECT_GT(low.y, BoxOf(lowFrom).y + BoxOf(lowFrom).height / 2);
    EXPECT_LT(high.GetBottom(), BoxOf(highFrom).y + BoxOf(highFrom).height / 2);
    EXPECT_FALSE(low.Intersects(high));
}

TEST_F(EngravingTest, ChordAccidentalsStandInColumnsClearOfEachOtherAndTheHeads)
{
    // Columns are the distinct x values of the sharps. Neighbours in a cluster need one each,
    // while D4 and C5, six steps apart, are far enough from each other to stand in the same one.
    struct Case {
        const char* name;
        std::vector<std::pair<char, int>> notes; // step and octave, each with a sharp
        int columns;
    };
    const Case cases[] = {
        {"D#-F#-A#", {{'D', 4}, {'F', 4}, {'A', 4}}, 3},
        {"a cluster of four", {{'C', 5}, {'D', 5}, {'E', 5}, {'F', 5}}, 4},
        {"a seventh apart share a column", {{'D', 4}, {'C', 5}}, 1},
    };
    for (const Case& c : cases) {
        for (int stem : {STEM_UP, STEM_DOWN}) {
            SCOPED_TRACE(testing::Message() << c.name << " stem " << stem);
            NewScore(1);
            auto* chord = new ChordScoreElement();
            for (const auto& note : c.notes)
                chord->Add(Note(note.first, note.second, DURATION_QUARTER, stem, ACCIDENTAL_SHARP));
            MeasureAt(0)->Add(chord);
            Pass();
            const std::vector<Stroke> sharps = Glyphs(MusicGlyphs::Accidental(ACCIDENTAL_SHARP));
            ASSERT_EQ(sharps.size(), c.notes.size());
            // Collects each x once, so the size of the list is the number of columns.
            std::vector<int> xs;
            for (const Stroke& s : sharps)
                if (std::find(xs.begin(), xs.end(), s.from.x) == xs.end())
                    xs.push_back(s.from.x);
            EXPECT_EQ(static_cast<int>(xs.size()), c.columns);
            // The highest sign stands nearest the notes.
            const auto highest = std::min_element(sharps.begin(), sharps.end(),
                                                  [](const Stroke& a, const Stroke& b) { return a.from.y < b.from.y; });
            EXPECT_EQ(highest->from.x, *std::max_element(xs.begin(), xs.end()));
            // With seconds in the chord some heads stand beside the stem's usual side, so the
            // limit for the sharps is the leftmost of all heads and not the first note's.
            int leftHead = INT_MAX;
            for (int i = 0; i < chord->GetChildCount(); ++i)
                leftHead = std::min(leftHead, BoxOf(chord->GetChild(i)).x);
            const std::vector<std::pair<int, wxRect>> boxes = InkBoxes(strokes, renderer.GetGlyphs());
            for (size_t i = 0; i < boxes.size(); ++i) {
                if (boxes[i].first != MusicGlyphs::Accidental(ACCIDENTAL_SHARP))
                    continue;
                // The sharps are compared with every recorded ink box except stems, so clef and
                // heads count as obstacles too, not just the other sharps.
                EXPECT_LE(boxes[i].second.GetRight(), leftHead);
                for (size_t j = 0; j < boxes.size(); ++j) {
                    if (j != i) {
                        EXPECT_FALSE(boxes[i].second.Intersects(boxes[j].second)) << boxes[j].first;
                    }
                }
            }
        }
    }
}

TEST_F(EngravingTest, SecondsPutTheLowerNoteLeftOfADownStemAndTheUpperRightOfAnUpStem)
{
    // The order in which the notes were added to the chord must make no difference; the pitch
    // decides the side.
    for (bool upperFirst : {false, true}) {
        SCOPED_TRACE(upperFirst ? "upper note first" : "lower note first");
        for (int stem : {STEM_UP, STEM_DOWN}) {
            NewScore(1);
            NoteScoreElement* lower = Note('F', 4, DURATION_QUARTER, stem);
            NoteScoreElement* upper = Note('G', 4, DURATION_QUARTER, stem);
            MeasureAt(0)->Add(upperFirst ? Chord({upper, lower}) : Chord({lower, upper}));
            Pass();
            // Under both stem directions the lower head ends up 26 to the left of the upper one,
            // so that the two heads of a second stand side by side instead of on top of each
            // other.
            if (stem == STEM_DOWN)
                EXPECT_EQ(BoxOf(lower).x, BoxOf(upper).x - 26);
            else
                EXPECT_EQ(BoxOf(upper).x, BoxOf(lower).x + 26);
        }
    }
}

TEST_F(EngravingTest, LedgerLinesReachPastAWholeNote)
{
    NewScore(1);
    NoteScoreElement* whole = Note('C', 4, DURATION_WHOLE);
    MeasureAt(0)->Add(whole);
    Pass();
    const wxRect head = BoxOf(whole);
    // Middle C lies one staff space of 25 under the bottom line, which is at 100. The staff's own
    // lines end there, so a level line at 125 is a ledger line.
    const int y = kFirstStaffTop + 125;
    // Without this flag the test would pass when no ledger line is drawn at all, because the
    // checks in the loop would not run.
    bool found = false;
    for (const Stroke& line : strokes)
        if (line.kind == Stroke::Line && line.from.y == y && line.to.y == y) {
            found = true;
            EXPECT_LT(line.from.x, head.x - 4);
            EXPECT_GT(line.to.x, head.GetRight() + 4);
        }
    EXPECT_TRUE(found);
}

} // namespace
