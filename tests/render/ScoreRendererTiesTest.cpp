// Ties and triplet brackets in a drawing pass.
#include <gtest/gtest.h>

#include <utility>

#include "app/MusicGlyphs.h"
#include "model/Beams.h"
#include "model/DocumentScoreElement.h"
#include "model/MeasureScoreElement.h"
#include "model/RestScoreElement.h"
#include "model/TieLinks.h"
#include "model/TieScoreElement.h"
#include "model/TupletScoreElement.h"
#include "support/ModelBuilders.h"
#include "support/RenderFixture.h"
#include "support/ScoreBuilder.h"

namespace {

using namespace ScoreBuilder;
using Stroke = ScorePainter::Stroke;

// Checks the curves of ties and the brackets and numbers of tuplets against the geometry of the
// notes they join. Each test builds a new score, calls Pass(), then reads element boxes through
// BoxOf and the recorded strokes, which small helpers filter into splines, bracket lines or
// digits. Expected positions are worked out from the drawn heads and note positions, so they can
// be computed only after the pass. Ties must have partners before Pass(), since drawing does not
// pair them.
TieScoreElement* TieOf(const NoteScoreElement* note)
{
    // The loop relies on GetChild returning null past the last child; the first tie found wins.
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
        // The notes are tied before they enter their measures; the partners are in place without a
        // call to LinkTies.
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
    // A head at x 100, y 340, 30 wide and 24 high gives (134, 360). Ties of stem-down notes curve
    // up, so this does not hold for them.
    return wxPoint(head.x + head.width + 4, head.y + head.height / 2 + 8);
}
wxPoint TieStop(const wxRect& head)
{
    // The same head as a stop gives (96, 360).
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
    // The partner is still null after the pass, so drawing has left the model's links alone.
    EXPECT_EQ(start->GetPartner(), nullptr);
    EXPECT_TRUE(Splines().empty());
    // The score pairs them.
    LinkTies(DocumentScoreElement::GetInstance());
    Pass();
    const wxPoint p = TieStart(BoxOf(from));
    const wxPoint q = TieStop(BoxOf(to));
    // The band under the curve, as high as the tie rises.
    const wxRect band = BoxOf(start);
    // On one line both ends share a single box. The curve hangs down from its ends, so the box's
    // top left corner is the start point itself.
    EXPECT_EQ(BoxOf(stop), band);
    EXPECT_EQ(band.GetTopLeft(), p);
    EXPECT_EQ(band.width, q.x - p.x);
    EXPECT_GE(band.height, 8);
    EXPECT_LE(band.height, 22);
    EXPECT_EQ(start->GetPartner(), stop);
    EXPECT_EQ(stop->GetPartner(), start);
    const std::vector<Stroke> curves = Splines();
    // One tie is drawn as four splines that share both end points, so later tests count four
    // curves for each unbroken tie and eight for one broken over two lines.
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
    // The stop moves from measure 1 to 3 while all four measures stay on the first line, so the
    // tie is never broken and only its length changes. Equal heights pass, because the rise stops
    // growing at its limit.
    for (int measures : {1, 2, 3}) {
        const auto [from, to] = TiedPair(4, 0, measures);
        Pass();
        const int height = BoxOf(TieOf(to)).height;
        EXPECT_GE(height, previous) << measures;
        EXPECT_LE(height, 22);
        previous = height;
    }
}

TEST_F(ScoreRendererTiesTest, TieAcrossLinesReachesTheLineEndAndStartsAfterTheHeader)
{
    // Measures 0 to 3 make the first line; the key is repeated on the
    // second, before the stop note.
    const auto [from, to] = TiedPair(6, 3, 4);
    // The key goes in front of what measure 0 already holds, and before Pass(), so that the second
    // line has a header to repeat.
    MeasureAt(0)->Insert(0, MakeKey(4));
    Pass();
    const wxPoint p = TieStart(BoxOf(from));
    const wxPoint q = TieStop(BoxOf(to));
    // The notes must really lie on different lines, or the checks of two halves below would mean
    // nothing.
    ASSERT_GT(q.y, p.y);
    const wxRect first = BoxOf(TieOf(from));
    const wxRect second = BoxOf(TieOf(to));
    // The first half runs to the end of its line.
    const wxRect lastMeasure = BoxOf(MeasureAt(3));
    const int lineEnd = lastMeasure.x + lastMeasure.width;
    EXPECT_EQ(first.GetTopLeft(), p);
    EXPECT_EQ(first.x + first.width, lineEnd - 4);
    // The second half starts after the new line's clef and key and ends at
    // the stop note.
    int header = 0;
    // Finds the right edge of the second line's header: the rightmost ink of any glyph other than
    // a black head that lies more than 100 units below the first tie end and left of the stop. If
    // nothing matches, header stays 0 and the assertion after the loop fails.
    for (const Stroke& glyph : strokes)
        if (glyph.kind == Stroke::Glyph && glyph.code != MusicGlyphs::BlackNotehead && glyph.from.y > p.y + 100 &&
            glyph.from.x < q.x)
            header = std::max(header, InkOf(glyph).GetRight());
    ASSERT_GT(header, BoxOf(MeasureAt(4)).x) << "the key drawn on the second line";
    EXPECT_GT(second.x, header);
    // At the stop note (in over its head when there is little room).
    EXPECT_GE(second.x + second.width, q.x);
    EXPECT_LE(second.x + second.width, BoxOf(to).GetRight() + 1);
    // The second half keeps a minimum width, which is why its end may move in over the stop's head
    // when the header leaves little room.
    EXPECT_GE(second.width, 45);
    const std::vector<Stroke> curves = Splines();
    // Four splines for each half: 0 to 3 belong to the first line, 4 to 7 to the second.
    ASSERT_EQ(curves.size(), 8u);
    EXPECT_EQ(curves[0].from, p);
    EXPECT_EQ(curves[0].to, wxPoint(lineEnd - 4, p.y));
    EXPECT_EQ(curves[4].from.x, second.x);
    EXPECT_EQ(curves[4].to.x, second.x + second.width);
}

TEST_F(ScoreRendererTiesTest, TiesOfCloseNotesKeepTheirLengthAndClearTheHeads)
{
    struct Case {
        const char* name;
        int type;
        int count;
        int stem;
        bool dotted;
    };
    const Case cases[] = {
        {"sixteenths, stems up", DURATION_16TH, 16, STEM_UP, false},
        {"sixteenths, stems down", DURATION_16TH, 16, STEM_DOWN, false},
        {"thirty-seconds", DURATION_32ND, 32, STEM_UP, false},
        {"dotted sixteenths", DURATION_16TH, 10, STEM_DOWN, true},
    };
    for (const Case& c : cases) {
        NewScore(1);
        std::vector<NoteScoreElement*> notes;
        for (int i = 0; i < c.count; ++i) {
            notes.push_back(Note('G', 4, c.type, c.stem));
            // Even notes are the tie starts, so in the dotted case each pair is a dotted sixteenth
            // tied to a plain one.
            if (c.dotted && i % 2 == 0)
                Dotted(notes.back());
            MeasureAt(0)->Add(notes.back());
        }
        // Pairs the notes 0-1, 2-3 and so on. As all are G4, a stop joined to the wrong start
        // would show in the positions checked below.
        for (int i = 0; i + 1 < c.count; i += 2)
            Tie(notes[i], notes[i + 1]);
        LinkTies(DocumentScoreElement::GetInstance());
        Pass();
        const std::vector<Stroke> curves = Splines();
        ASSERT_EQ(curves.size(), 4u * (c.count / 2)) << c.name;
        // A tie curves away from the stem, so stems down put it above the heads.
        const bool up = c.stem == STEM_DOWN;
        for (int i = 0; i + 1 < c.count; i += 2) {
            const wxRect band = BoxOf(TieOf(notes[i]));
            const std::string name = std::string(c.name) + " tie " + std::to_string(i / 2);
            // Long enough for a curve, and high enough to be one (a dotted
            // note's end stays after its dot).
            if (!c.dotted) {
                EXPECT_GE(band.width, 45) << name;
            }
            EXPECT_GE(band.height, 10) << name;
            // The index i advances by two per tie and each tie has four splines, so tie i / 2
            // begins at 4 * (i / 2) = 2 * i: for i = 6, tie 3 begins at curve 12.
            const Stroke& curve = curves[2 * i];
            // An end over a head stands clear of it on the tie's side.
            for (const wxPoint& end : {curve.from, curve.to})
                for (const NoteScoreElement* note : {notes[i], notes[i + 1]}) {
                    const wxRect head = BoxOf(note);
                    if (end.x >= head.x && end.x <= head.GetRight()) {
                        EXPECT_TRUE(up ? end.y < head.y : end.y > head.GetBottom()) << name;
                    }
                }
            if (c.dotted) {
                const std::vector<Stroke> dots = Glyphs(MusicGlyphs::AugmentationDot);
                ASSERT_EQ(dots.size(), static_cast<size_t>(c.count / 2)) << name;
                // One dot is drawn per pair, in note order, so tie i / 2 has dot i / 2.
                const wxRect dot = InkOf(dots[i / 2]);
                EXPECT_GT(curve.from.x, dot.x + dot.width / 2 + 4) << name << ": after the dot";
            }
        }
    }
}

TEST_F(ScoreRendererTiesTest, TieToALaterLineFurtherRightIsStillBroken)
{
    // Measure 7 ends the second line and measure 0 begins the first, so the stop lies further
    // right than the start. Comparing x alone would take them for one line; the break has to come
    // from the lines themselves.
    const auto [from, to] = TiedPair(8, 0, 7);
    Pass();
    const wxRect lastMeasure = BoxOf(MeasureAt(3));
    EXPECT_EQ(BoxOf(TieOf(from)).GetRight() + 1, lastMeasure.x + lastMeasure.width - 4);
    const wxRect second = BoxOf(TieOf(to));
    EXPECT_GT(second.x, BoxOf(MeasureAt(4)).x);
    // With nearly a whole line of room, the second half ends at the usual point beside the head.
    EXPECT_EQ(second.x + second.width, TieStop(BoxOf(to)).x);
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
    // A stop with no start before it, while the tie added to the E is a start that nothing stops.
    // Neither may be joined to the C's tie.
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
    // Four splines are exactly one tie, the one between the two C notes.
    EXPECT_EQ(Splines().size(), 4u);
    // Ends without a partner draw nothing and keep their boxes.
    EXPECT_EQ(BoxOf(unmatched), wxRect(-1, -1, -1, -1));
    EXPECT_EQ(BoxOf(open), wxRect(-1, -1, -1, -1));
}

// The horizontal or slanted lines of a tuplet's bracket (not staff lines,
// ledger lines or hooks), left to right.
std::vector<Stroke> BracketLines(const std::vector<Stroke>& strokes, int left, int right)
{
    std::vector<Stroke> found;
    for (const Stroke& stroke : strokes) {
        // Staff and ledger lines lie at y 300 plus or minus multiples of 25, so a short level line
        // there is taken for a ledger line. At y 275 the remainder is 0 and the line is dropped; a
        // bracket at 251 leaves -24 and is kept.
        const bool ledger = stroke.from.y == stroke.to.y && (stroke.from.y - 300) % 25 == 0 &&
                            stroke.to.x - stroke.from.x < 50;
        // Unequal x values rule out stems and hooks, and the length limit rules out staff lines.
        // Lines must be drawn from left to right to pass, and they come back in drawing order, so
        // callers take [0] as the left half of a bracket and [1] as the right.
        if (stroke.kind == Stroke::Line && stroke.from.x != stroke.to.x && stroke.from.x >= left &&
            stroke.to.x <= right && stroke.to.x - stroke.from.x < 300 && !ledger &&
            (stroke.from.y < 300 || stroke.from.y > 400))
            found.push_back(stroke);
    }
    return found;
}

int TupletDigits(const std::vector<Stroke>& strokes)
{
    int count = 0;
    // Adds 1 for each glyph among the ten digit codes, so the number 12 counts as two.
    for (const Stroke& stroke : strokes)
        count += stroke.kind == Stroke::Glyph && stroke.code >= MusicGlyphs::TupletDigitZero &&
                 stroke.code < MusicGlyphs::TupletDigitZero + 10;
    return count;
}

// Eighths of a tuplet, beamed as one group or not.
TupletScoreElement* EighthsTuplet(std::vector<NoteScoreElement*>& notes, int count, int stem, bool beamed)
{
    // The notes are also appended to the caller's vector, for measuring later; putting the tuplet
    // into a measure is left to the caller.
    auto* tuplet = new TupletScoreElement();
    for (int i = 0; i < count; ++i) {
        notes.push_back(Note('B', 4, DURATION_EIGHTH, stem));
        if (beamed) {
            BeamMarks marks;
            marks.SetAutomatic(false);
            // Three notes get begin, continue, end. The marks are set as not automatic first, so
            // they stand as written here.
            marks.Set(1, i == 0 ? BEAM_BEGIN : i + 1 == count ? BEAM_END : BEAM_CONTINUE);
            notes.back()->SetBeams(marks);
        }
        tuplet->Add(notes.back());
    }
    return tuplet;
}

TEST_F(ScoreRendererTiesTest, TupletBracketStandsOnTheStemSideWithItalicDigits)
{
    struct Case {
        int members;
        int stem;
        int actual;
        int normal;
        int showNumber;
        std::vector<int> digits;
    };
    // The number drawn comes from the ratio, not from how many notes there are: two members at 3:2
    // still show 3, and six at 12:8 show the two digits 1 and 2.
    const Case cases[] = {
        {3, STEM_UP, 3, 2, TUPLET_NUMBER_ACTUAL, {3}},   {3, STEM_DOWN, 3, 2, TUPLET_NUMBER_ACTUAL, {3}},
        {2, STEM_UP, 3, 2, TUPLET_NUMBER_ACTUAL, {3}},   {5, STEM_UP, 5, 4, TUPLET_NUMBER_ACTUAL, {5}},
        {7, STEM_DOWN, 7, 3, TUPLET_NUMBER_ACTUAL, {7}}, {3, STEM_UP, 3, 2, TUPLET_NUMBER_BOTH, {3, 2}},
        {6, STEM_DOWN, 12, 8, TUPLET_NUMBER_ACTUAL, {1, 2}},
    };
    for (const Case& c : cases) {
        NewScore(1);
        std::vector<NoteScoreElement*> notes;
        TupletScoreElement* tuplet = EighthsTuplet(notes, c.members, c.stem, false);
        tuplet->SetRatio(c.actual, c.normal);
        tuplet->SetShowNumber(c.showNumber);
        MeasureAt(0)->Add(tuplet);
        Pass();
        const std::string name = std::to_string(c.members) + " stem " + std::to_string(c.stem);
        // B4 lies on the middle line (y 350): stems of three and a half
        // spaces end 87 units off, the bracket 12 beyond them.
        const bool up = c.stem == STEM_UP;
        // That is y 251 above the staff or 449 below it. Neither is a multiple of 25 away from
        // 300, so BracketLines does not mistake the halves for ledger lines.
        const int y = up ? 350 - 87 - 12 : 350 + 87 + 12;
        const int left = PointX(notes.front()) - 17;
        const int right = PointX(notes.back()) + 17;
        const std::vector<Stroke> lines = BracketLines(strokes, left, right);
        // Broken round the number, both halves on the line.
        ASSERT_EQ(lines.size(), 2u) << name;
        EXPECT_EQ(lines[0].from, wxPoint(left, y)) << name;
        EXPECT_EQ(lines[1].to, wxPoint(right, y)) << name;
        EXPECT_EQ(lines[0].to.y, y);
        // Hooks towards the notes.
        const int hook = up ? 20 : -20;
        EXPECT_TRUE(HasLine(wxPoint(left, y + hook), wxPoint(left, y))) << name;
        EXPECT_TRUE(HasLine(wxPoint(right, y + hook), wxPoint(right, y))) << name;
        // The number in the italic digits, in the gap, centred on the line.
        std::vector<int> digits;
        for (const Stroke& stroke : strokes) {
            if (stroke.kind != Stroke::Glyph || stroke.code < MusicGlyphs::TupletDigitZero ||
                stroke.code >= MusicGlyphs::TupletDigitZero + 10)
                continue;
            digits.push_back(stroke.code - MusicGlyphs::TupletDigitZero);
            EXPECT_GT(stroke.from.x, lines[0].to.x - 10) << name;
            EXPECT_LT(stroke.from.x, lines[1].from.x) << name;
            // The digits' origin lies 140 units above their middle: for a bracket at 251 it is at
            // 111.
            EXPECT_EQ(stroke.from.y + 140, y) << name;
        }
        EXPECT_EQ(digits, c.digits) << name;
        EXPECT_TRUE(Glyphs(MusicGlyphs::TupletThree).empty());
        // No note here is dotted, so the two dots are the colon between the numbers of a ratio
        // such as 3:2.
        EXPECT_EQ(Glyphs(MusicGlyphs::AugmentationDot).size(), c.showNumber == TUPLET_NUMBER_BOTH ? 2u : 0u);
        const wxRect box = BoxOf(tuplet);
        EXPECT_EQ(box.x, left);
        EXPECT_EQ(box.width, right - left + 1);
        if (c.members > 2) {
            EXPECT_NEAR(PointX(notes[2]) - PointX(notes[1]), PointX(notes[1]) - PointX(notes[0]), 1);
        }
    }
}

TEST_F(ScoreRendererTiesTest, TupletsTheFileHidesOrABeamCoversDropWhatTheyNeedNot)
{
    struct Case {
        const char* name;
        bool beamed;
        int bracket;
        int showNumber;
        size_t lines;
        int digits;
    };
    // Left to itself, the bracket gives way to a beam over the group, while TUPLET_BRACKET_YES
    // keeps it. Two lines mean a bracket broken round its number; with the number hidden there is
    // no gap, and one unbroken line is expected.
    const Case cases[] = {
        {"beam covers the group", true, TUPLET_BRACKET_AUTO, TUPLET_NUMBER_ACTUAL, 0, 1},
        {"beam, bracket asked", true, TUPLET_BRACKET_YES, TUPLET_NUMBER_ACTUAL, 2, 1},
        {"no beam", false, TUPLET_BRACKET_AUTO, TUPLET_NUMBER_ACTUAL, 2, 1},
        {"bracket hidden", false, TUPLET_BRACKET_NO, TUPLET_NUMBER_ACTUAL, 0, 1},
        {"number hidden", false, TUPLET_BRACKET_YES, TUPLET_NUMBER_NONE, 1, 0},
        {"all hidden", false, TUPLET_BRACKET_NO, TUPLET_NUMBER_NONE, 0, 0},
    };
    for (const Case& c : cases) {
        NewScore(1);
        std::vector<NoteScoreElement*> notes;
        TupletScoreElement* tuplet = EighthsTuplet(notes, 3, STEM_UP, c.beamed);
        tuplet->SetBracket(c.bracket);
        tuplet->SetShowNumber(c.showNumber);
        // Starts with a box that is plainly not empty, so the last case shows that the pass resets
        // it when nothing is drawn, rather than leaving an old one behind.
        tuplet->GetAppearance()->SetRect(wxRect(5, 5, 5, 5));
        MeasureAt(0)->Add(tuplet);
        Pass();
        const int left = PointX(notes.front()) - 17;
        const int right = PointX(notes.back()) + 17;
        size_t lines = 0;
        for (const Stroke& line : BracketLines(strokes, left, right))
            lines += line.from.y < 300;
        EXPECT_EQ(lines, c.lines) << c.name;
        EXPECT_EQ(TupletDigits(strokes), c.digits) << c.name;
        if (!c.lines && !c.digits) {
            EXPECT_EQ(BoxOf(tuplet), wxRect(-1, -1, -1, -1));
        }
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
    EXPECT_EQ(TupletDigits(strokes), 0);
}

TEST_F(ScoreRendererTiesTest, BracketFollowsTheNotesSlopeAndClearsEveryMember)
{
    struct Case {
        const char* name;
        std::vector<std::pair<char, int>> pitches;
        int stem;
    };
    const Case cases[] = {
        {"rising, stems up", {{'G', 4}, {'A', 4}, {'B', 4}}, STEM_UP},
        {"falling, stems down", {{'E', 5}, {'D', 5}, {'C', 5}}, STEM_DOWN},
        {"high middle, stems down", {{'E', 4}, {'C', 6}, {'E', 4}}, STEM_DOWN},
        {"steep, stems up", {{'C', 4}, {'G', 4}, {'C', 6}}, STEM_UP},
    };
    for (const Case& c : cases) {
        NewScore(1);
        std::vector<NoteScoreElement*> notes;
        auto* tuplet = new TupletScoreElement();
        for (const auto& pitch : c.pitches) {
            notes.push_back(Note(pitch.first, pitch.second, DURATION_EIGHTH, c.stem));
            tuplet->Add(notes.back());
        }
        MeasureAt(0)->Add(tuplet);
        Pass();
        const int left = PointX(notes.front()) - 17;
        const int right = PointX(notes.back()) + 17;
        const std::vector<Stroke> lines = BracketLines(strokes, left, right);
        ASSERT_EQ(lines.size(), 2u) << c.name;
        const wxPoint from = lines[0].from;
        const wxPoint to = lines[1].to;
        // The bracket's y at any x, by integer interpolation: from (100, 250) to (200, 240), x 150
        // gives 250 - 10 * 50 / 100 = 245. The ends never share an x, since BracketLines drops
        // vertical lines.
        const auto lineY = [&](int x) { return from.y + (to.y - from.y) * (x - from.x) / (to.x - from.x); };
        const int headRise = BoxOf(notes.back()).y - BoxOf(notes.front()).y;
        const int rise = to.y - from.y;
        if (c.pitches.front() != c.pitches.back()) {
            // Parallel to the first and last heads, no steeper than 15 in
            // 100.
            EXPECT_EQ(rise < 0, headRise < 0) << c.name;
            EXPECT_LE(std::abs(rise), (to.x - from.x) * 15 / 100 + 1) << c.name;
            // When the heads themselves slope less than the limit, for instance by under 30 over a
            // width of 200, the bracket follows them. It reaches 17 units past the outer notes on
            // both sides, so a parallel line rises at least as much as the heads do.
            if (std::abs(headRise) * 100 < (to.x - from.x) * 15) {
                EXPECT_GE(std::abs(rise), std::abs(headRise)) << c.name;
            }
        } else {
            EXPECT_EQ(rise, 0) << c.name;
        }
        // Clear of every head and stem (heads' centres from their boxes,
        // within a unit).
        for (NoteScoreElement* note : notes) {
            const wxRect head = BoxOf(note);
            const int x = PointX(note);
            const int centre = head.y + head.height / 2;
            if (c.stem == STEM_UP) {
                EXPECT_LE(lineY(x), std::min(centre - 87, 350) - 10) << c.name;
            } else {
                // A stem reaches at least the middle line, hence the 350. For C6 with its centre
                // at 250, the usual stem would end at 337, so 350 counts and the bracket must lie
                // at 360 or lower. The margin is 10 rather than the nominal 12, which leaves room
                // for rounding.
                EXPECT_GE(lineY(x), std::max(centre + 87, 350) + 10) << c.name;
            }
        }
    }
}

} // namespace
