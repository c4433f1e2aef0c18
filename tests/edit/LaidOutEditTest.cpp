// The editing visitors on laid-out scores: every click is computed from
// the boxes of a real drawing pass.
#include <gtest/gtest.h>

#include "model/SignaturesInForce.h"
#include "support/HandLaidScore.h"
#include "support/LaidOutFixture.h"
#include "support/TreeDump.h"
#include "model/ChordScoreElement.h"
#include "model/ClefScoreElement.h"
#include "model/DocumentScoreElement.h"
#include "model/DotScoreElement.h"
#include "model/KeyScoreElement.h"
#include "model/MeasureScoreElement.h"
#include "model/NoteAccidentScoreElement.h"
#include "model/NoteScoreElement.h"
#include "model/PitchRules.h"
#include "model/RestScoreElement.h"
#include "model/ScoreCodes.h"
#include "model/TieScoreElement.h"
#include "model/TupletScoreElement.h"
#include "model/MusicalTime.h"
#include "support/FractionPrint.h"

namespace {

// Gives null both when the child is of another type and when there is no child at that index, so
// callers check the result before using it. The parent itself must exist.
template <class T>
T* ChildAs(const ScoreElement* parent, int index)
{
    return dynamic_cast<T*>(parent->GetChild(index));
}

// Takes the measure by pointer and turns it into its place in the staff, since LaidOut::MusicAt
// wants an index. The measure must therefore already stand in a staff. Past the last event the
// result is null, which the tests use to show that nothing more was written.
ScoreElement* Music(const MeasureScoreElement* measure, int index)
{
    ScoreElement* staff = measure->GetParent();
    return LaidOut::MusicAt(staff->IndexOf(measure), index);
}

// Whether the element stands in the score; it is only compared, never
// followed, since an element that was not placed no longer exists.
bool InScore(const ScoreElement* element, ScoreElement* from = DocumentScoreElement::GetInstance())
{
    // The search is depth first and compares addresses only. The starting element is not compared
    // itself, so asking for the document gives false. The default start is read anew at each call
    // and so follows the current score.
    bool found = false;
    ForEachChildForward(from, [&found, element](ScoreElement* child) {
        // The order of the three tests matters for cost only: once the element is found, the
        // remaining siblings are still visited but their subtrees are not.
        found = found || child == element || InScore(element, child);
    });
    return found;
}

// Adds to the laid-out fixture a way to write a note and learn whether it was accepted. A null
// from WriteNote means the score did not keep that note.
class LaidOutEdit : public LaidOutFixture {
protected:
    // Writes a note of the type at staff position p, `fraction` into the
    // measure; returns what stands there afterwards.
    NoteScoreElement* WriteNote(int measure, int position, double fraction, int type = DURATION_QUARTER)
    {
        // The pointer is kept only to look for it afterwards. Write may have done away with the
        // note, so nothing may be read through it before InScore has found it.
        ScoreElement* note = Note(type);
        Write(At(measure, position, fraction), note);
        return InScore(note) ? static_cast<NoteScoreElement*>(note) : nullptr;
    }
};

// One click and the note it must give. Positions count lines and spaces upwards from the bottom
// line: 0 is the bottom line, 4 the middle, 8 the top, and negative ones lie below the staff.
struct WriteCase {
    int clef;
    int position;
    int type;
    char step;
    int octave;
    int stem;
    // In 64ths of a whole note, so a quarter is 16 and a 64th is 1.
    int duration;
};

// The one table of clicks to pitches: the click's height, through the
// measure box of a real pass, gives the pitch under the clef in force and
// the stem by the place on the staff.
TEST_F(LaidOutEdit, NotesTakeTheirPitchAndStemFromTheClickHeight)
{
    // Under the treble clef position 0 is E4, so -2 is two steps lower, C4, and 11 is three steps
    // above the top line's F5, B5. The bass clef puts G2 on the bottom line. Stems turn at the
    // middle line: position 3 still points up, 4 already down.
    const WriteCase cases[] = {
        {CLEF_G, 4, DURATION_QUARTER, 'B', 4, STEM_DOWN, 16}, // middle line: stem down
        {CLEF_G, 3, DURATION_QUARTER, 'A', 4, STEM_UP, 16},
        {CLEF_G, 0, DURATION_HALF, 'E', 4, STEM_UP, 32},
        {CLEF_G, 8, DURATION_EIGHTH, 'F', 5, STEM_DOWN, 8},
        {CLEF_G, -2, DURATION_QUARTER, 'C', 4, STEM_UP, 16},
        {CLEF_G, 11, DURATION_16TH, 'B', 5, STEM_DOWN, 4},
        {CLEF_G, 10, DURATION_64TH, 'A', 5, STEM_DOWN, 1},
        {CLEF_G, 4, DURATION_WHOLE, 'B', 4, STEM_NONE, 64}, // whole notes are stemless
        {CLEF_G, -3, DURATION_32ND, 'B', 3, STEM_UP, 2},
        {CLEF_F, 0, DURATION_QUARTER, 'G', 2, STEM_UP, 16},
        {CLEF_F, 8, DURATION_QUARTER, 'A', 3, STEM_DOWN, 16},
    };
    for (const WriteCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "clef " << c.clef << " position " << c.position);
        // A fresh score for each row keeps the clef and note of one case from ruling the next.
        NewScore(8);
        // A new score already reads as treble, so only another clef is written. It goes into
        // measure 0 and the note into measure 1, so the pitch also depends on the clef carrying
        // over the barline.
        if (c.clef != CLEF_G)
            Write(At(0, 4, 0.5), Clef(c.clef));
        NoteScoreElement* note = WriteNote(1, c.position, 0.5, c.type);
        ASSERT_NE(note, nullptr);
        EXPECT_EQ(note->GetParent(), Measure(1));
        EXPECT_EQ(note->GetStep(), c.step);
        EXPECT_EQ(note->GetOctave(), c.octave);
        EXPECT_EQ(note->GetStem(), c.stem);
        EXPECT_EQ(LengthOf(note), Fraction::Of(c.duration, 64));
        // The pass draws it where the click said.
        EXPECT_EQ(StaffPositionOf(note, c.clef), c.position);
    }
}

TEST_F(LaidOutEdit, UnderTheBassClefTheSameHeightIsAnotherPitch)
{
    // The clef goes into measure 0 and is looked up in measure 2, which has none of its own.
    // Position 4, B4 under the treble clef, then reads D3.
    NewScore(8);
    Write(At(0, 4, 0.5), Clef(CLEF_F));
    ASSERT_NE(InForceAtMeasure(Measure(2)).clef, nullptr);
    EXPECT_EQ(InForceAtMeasure(Measure(2)).clef->GetSign(), CLEF_F);
    NoteScoreElement* note = WriteNote(2, 4, 0.5);
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->GetStep(), 'D');
    EXPECT_EQ(note->GetOctave(), 3);
    // Writing the clef already in force adds nothing.
    const int children = Measure(2)->GetChildCount();
    // Counted after the note was written, so a change in the number can only come from the clef.
    // The bass clef is already in force here and leaves the count alone; the treble clef differs
    // and adds one child.
    Write(At(2, 4, 0.9), Clef(CLEF_F));
    EXPECT_EQ(Measure(2)->GetChildCount(), children);
    Write(At(2, 4, 0.9), Clef(CLEF_G));
    EXPECT_EQ(Measure(2)->GetChildCount(), children + 1);
}

TEST_F(LaidOutEdit, ANoteRightOfAClefChangeTakesThatClefsPitchAndIsDrawnWhereClicked)
{
    // Both notes stand left of the clef click, at 0.2 and 0.4 against 0.6, so the measure's
    // children become note, note, clef.
    NewScore(8);
    NoteScoreElement* first = WriteNote(1, 4, 0.2);
    NoteScoreElement* second = WriteNote(1, 4, 0.4);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // A bass clef written into the measure goes after its two notes.
    Write(At(1, 4, 0.6), Clef(CLEF_F));
    ASSERT_EQ(Measure(1)->GetChildCount(), 3);
    auto* bass = dynamic_cast<ClefScoreElement*>(Measure(1)->GetChild(2));
    ASSERT_NE(bass, nullptr);
    // The clef in force is asked for at a place inside the measure, not for the measure as a
    // whole: the second note comes before the bass clef and still reads treble.
    EXPECT_EQ(ClefInForceBefore(second)->GetSign(), CLEF_G);

    // A click on the middle line right of it: D3, on the middle line.
    const wxPoint click(Box(bass).GetRight() + 20, At(1, 4, 0.5).y);
    NoteScoreElement* third = dynamic_cast<NoteScoreElement*>(Note(DURATION_QUARTER));
    Write(click, third);
    ASSERT_EQ(third->GetParent(), Measure(1));
    // Index 3 puts the note behind the clef at index 2. Placed before it, the same click would
    // have to read as B4.
    EXPECT_EQ(Measure(1)->IndexOf(third), 3);
    EXPECT_EQ(third->GetStep(), 'D');
    EXPECT_EQ(third->GetOctave(), 3);
    EXPECT_EQ(ClefInForceBefore(third), bass);
    // D3 under the bass clef and B4 under the treble clef are both the middle line, so the two
    // notes must be drawn at the same height.
    EXPECT_EQ(Box(third).y, Box(first).y);
    EXPECT_GT(Box(third).x, Box(bass).GetRight());
    // Left of the clef the treble clef still rules: the same line is B4.
    EXPECT_EQ(first->GetStep(), 'B');
    EXPECT_EQ(first->GetOctave(), 4);

    // Writing onto that note again (a half note) keeps its pitch.
    Write(Centre(third), Note(DURATION_HALF));
    // The half note takes over index 3, still behind the clef. It is looked up again because the
    // note written there before may be gone.
    auto* replaced = dynamic_cast<NoteScoreElement*>(Measure(1)->GetChild(3));
    ASSERT_NE(replaced, nullptr);
    EXPECT_EQ(replaced->GetType(), DURATION_HALF);
    EXPECT_EQ(replaced->GetStep(), 'D');
    EXPECT_EQ(replaced->GetOctave(), 3);
}

TEST_F(LaidOutEdit, SamePitchReplacesAndDetachesTiesOtherPitchMakesAChord)
{
    // Three clicks on one event in turn: the same pitch replaces the note, another pitch makes a
    // chord of it, and a third pitch joins that chord. Each takes its x from the event as it is
    // drawn now, so it hits the event and not the space beside it.
    NewScore(8);
    NoteScoreElement* first = WriteNote(0, 4, 0.8);
    NoteScoreElement* second = WriteNote(1, 4, 0.2);
    ASSERT_TRUE(first && second);
    // The band starts five units inside the first measure, and its width is taken from the
    // measure's edge, so it ends about five units past the second note and takes in both.
    const wxRect band(Box(Measure(0)).x + 5, Box(Measure(0)).y + 5,
                      Box(second).GetRight() - Box(Measure(0)).x, Box(Measure(0)).height - 10);
    TieDrag(band);
    ASSERT_TRUE(HandLaid::TiedTo(first, second));

    // Position 4 is the B4 already there, so the half note replaces it. At serves only for its
    // height here, and its fraction is of no account.
    Write(wxPoint(Centre(first).x, At(0, 4, 0).y), Note(DURATION_HALF));
    auto* replaced = dynamic_cast<NoteScoreElement*>(Music(Measure(0), 0));
    ASSERT_NE(replaced, nullptr);
    EXPECT_EQ(LengthOf(replaced), Fraction::Of(1, 2));
    EXPECT_EQ(replaced->GetStep(), 'B');
    EXPECT_EQ(HandLaid::CountTies(replaced), 0);
    // The partner in the next measure must lose its end too, or it would be tied to a note that is
    // gone.
    EXPECT_EQ(HandLaid::CountTies(second), 0);

    // Position 6 is D5, a different pitch at the same x, so the note there is kept and becomes the
    // chord's first child.
    Write(wxPoint(Centre(replaced).x, At(0, 6, 0).y), Note(DURATION_EIGHTH));
    auto* chord = dynamic_cast<ChordScoreElement*>(Music(Measure(0), 0));
    ASSERT_NE(chord, nullptr);
    ASSERT_EQ(chord->GetChildCount(), 2);
    auto* added = ChildAs<NoteScoreElement>(chord, 1);
    EXPECT_EQ(added->GetStep(), 'D');
    EXPECT_EQ(LengthOf(added), Fraction::Of(1, 8));
    // The notes of a chord share one type: the half note already there becomes an eighth when an
    // eighth is added, and the chord's length drops from 1/2 to 1/8.
    EXPECT_EQ(replaced->GetType(), DURATION_EIGHTH);
    EXPECT_EQ(LengthOf(replaced), Fraction::Of(1, 8)); // the chord lasts its new type
    EXPECT_EQ(LengthOf(chord), Fraction::Of(1, 8));

    // The whole note makes the entire chord whole, so the two older notes must lose their stems
    // along with the new one.
    Write(wxPoint(Centre(chord->GetChild(0)).x, At(0, 8, 0).y), Note(DURATION_WHOLE));
    ASSERT_EQ(chord->GetChildCount(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(ChildAs<NoteScoreElement>(chord, i)->GetStem(), STEM_NONE);
}

TEST_F(LaidOutEdit, ATripletsRestGivesWayToANoteOfTwoThirdsItsLength)
{
    // Members of a triplet last two thirds of their written type: an eighth gives 1/8 × 2/3 =
    // 1/12, and the quarter written below gives 1/4 × 2/3 = 1/6.
    NewScore(8);
    Write(At(1, 4, 0.5), Triplet());
    auto* tuplet = dynamic_cast<TupletScoreElement*>(Music(Measure(1), 0));
    ASSERT_NE(tuplet, nullptr);
    ASSERT_EQ(tuplet->GetChildCount(), 3);
    EXPECT_EQ(LengthOf(ChildAs<RestScoreElement>(tuplet, 0)), Fraction::Of(1, 12));
    Write(wxPoint(Centre(tuplet->GetChild(1)).x, At(1, 4, 0).y), Note(DURATION_QUARTER));
    auto* note = ChildAs<NoteScoreElement>(tuplet, 1);
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(LengthOf(note), Fraction::Of(1, 6));
    // Another triplet over the first one is refused.
    Write(wxPoint(Centre(tuplet->GetChild(0)).x, At(1, 4, 0).y), Triplet());
    // The first triplet fills event 0, so an empty event 1 shows that no second one was set beside
    // it.
    EXPECT_EQ(Music(Measure(1), 1), nullptr);
}

TEST_F(LaidOutEdit, AThirdDotIsRefusedAndAnAccidentalRulesTheLaterNotes)
{
    // Both notes are F5, the top line, because a sign rules later notes of its own pitch in the
    // measure.
    NewScore(8);
    NoteScoreElement* first = WriteNote(0, 8, 0.3);
    NoteScoreElement* second = WriteNote(0, 8, 0.7);
    ASSERT_TRUE(first && second);
    // The third dot is dropped and the count stays at two.
    for (int i = 0; i < 3; ++i)
        Write(Centre(first), new DotScoreElement());
    EXPECT_EQ(CountDots(first), 2);
    Write(Centre(first), Accident(ACCIDENTAL_SHARP));
    ASSERT_NE(first->GetAccident(), nullptr);
    // The note's own sign is not counted in its alter, which stays 0; the sign is found through
    // GetAccident. The later note carries no sign and shows the sharp as an alter of 1.
    EXPECT_EQ(first->GetAlter(), 0);
    EXPECT_EQ(second->GetAlter(), 1);
    // Its sign erased alone, the later note is natural again.
    Erase(Centre(first->GetAccident()));
    EXPECT_EQ(first->GetParent(), Measure(0));
    EXPECT_EQ(first->GetAccident(), nullptr);
    EXPECT_EQ(second->GetAlter(), 0);
}

TEST_F(LaidOutEdit, AKeyRulesFromItsMeasureOnAndErasingItHandsBack)
{
    // The notes are written before the keys, so the keys have to change notes that already stand.
    // One sharp is F alone and leaves the early C5 natural; three sharps are F, C and G and raise
    // the late one.
    NewScore(8);
    NoteScoreElement* early = WriteNote(1, 5, 0.5);   // C5
    NoteScoreElement* late = WriteNote(5, 5, 0.5);    // C5
    Write(At(0, 4, 0.9), Key(1));
    Write(At(3, 4, 0.9), Key(3));
    ASSERT_TRUE(early && late);
    for (int i = 0; i < 8; ++i)
        ASSERT_NE(KeyInForce(Measure(i)), nullptr);
    EXPECT_EQ(KeyInForce(Measure(2))->GetFifths(), 1);
    EXPECT_EQ(KeyInForce(Measure(3))->GetFifths(), 3);
    EXPECT_EQ(KeyInForce(Measure(7))->GetFifths(), 3);
    EXPECT_EQ(early->GetAlter(), 0);
    EXPECT_EQ(late->GetAlter(), 1);

    // The key is reached through the measure it was written in, where it has its box. With it
    // gone, measure 5 falls back to the one sharp of measure 0, and its C5 is natural again.
    Erase(Centre(KeyInForce(Measure(3))));
    EXPECT_EQ(KeyInForce(Measure(5))->GetFifths(), 1);
    EXPECT_EQ(late->GetAlter(), 0);
    // No key is left to fall back on, so the lookup gives null from the first measure to the last.
    Erase(Centre(KeyInForce(Measure(0))));
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(KeyInForce(Measure(i)), nullptr);
}

// Where the second note goes and whether the drag must tie it to the first, which is always B4 in
// measure 0.
struct TieDragCase {
    const char* name;
    int secondMeasure;
    int secondPosition;
    bool tied;
};

TEST_F(LaidOutEdit, TieDraggingWithinAndAcrossTheBarline)
{
    const TieDragCase cases[] = {
        {"same measure", 0, 4, true},
        {"across the barline", 1, 4, true},
        {"other pitch", 0, 5, false},
    };
    for (const TieDragCase& c : cases) {
        SCOPED_TRACE(c.name);
        NewScore(8);
        // The fractions keep the two notes next to each other in reading order: 0.3 and 0.7 in one
        // measure, or 0.9 and then 0.1 on the two sides of the barline.
        NoteScoreElement* first = WriteNote(0, 4, c.secondMeasure == 0 ? 0.3 : 0.9);
        NoteScoreElement* second = WriteNote(c.secondMeasure, c.secondPosition, c.secondMeasure == 0 ? 0.7 : 0.1);
        ASSERT_TRUE(first && second);
        const wxRect measure = Box(Measure(0));
        // Built from two corners: just inside the first measure at the top left, just past the
        // second note at the bottom right. Both notes lie inside even when the second is in the
        // next measure.
        TieDrag(wxRect(wxPoint(measure.x + 2, measure.y + 2),
                       wxPoint(Box(second).GetRight() + 5, measure.GetBottom() - 2)));
        EXPECT_EQ(HandLaid::TiedTo(first, second), c.tied);
        EXPECT_FALSE(first->GetAppearance()->IsSelected()); // the drag's selection is cleared
        if (c.tied) {
            // The pass draws the tie: both ends got a box.
            EXPECT_GT(Box(first->GetChild(0)).width, 0);
            // Erasing a tied note removes the end on its partner.
            Erase(Centre(first));
            EXPECT_EQ(HandLaid::CountTies(second), 0);
        }
    }
}

// A chord or triplet left with a single member gives way to that member, while erasing the triplet
// itself sets its members free.
TEST_F(LaidOutEdit, ErasingCollapsesChordsAndTriplets)
{
    NewScore(8);
    NoteScoreElement* low = WriteNote(0, 2, 0.5);
    ASSERT_NE(low, nullptr);
    Write(wxPoint(Centre(low).x, At(0, 6, 0).y), Note(DURATION_QUARTER));
    auto* chord = dynamic_cast<ChordScoreElement*>(Music(Measure(0), 0));
    ASSERT_NE(chord, nullptr);
    Erase(Centre(chord->GetChild(1)));
    // Compared by address: the note that was in the chord comes back itself, not a copy.
    EXPECT_EQ(Music(Measure(0), 0), low);

    Write(At(1, 4, 0.5), Triplet());
    auto* tuplet = dynamic_cast<TupletScoreElement*>(Music(Measure(1), 0));
    ASSERT_NE(tuplet, nullptr);
    Write(wxPoint(Centre(tuplet->GetChild(0)).x, At(1, 4, 0).y), Note(DURATION_EIGHTH));
    Write(wxPoint(Centre(tuplet->GetChild(2)).x, At(1, 4, 0).y), Note(DURATION_EIGHTH));
    // The last member goes first, so index 1 still means the middle one for the next click. The
    // triplet must outlive this first erasure, since its children are read again right after.
    Erase(Centre(tuplet->GetChild(2)));
    Erase(Centre(tuplet->GetChild(1)));
    auto* left = dynamic_cast<NoteScoreElement*>(Music(Measure(1), 0));
    ASSERT_NE(left, nullptr) << "the triplet gave way to its last member";
    // Inside the triplet this eighth lasted 1/12; outside it has its full 1/8 again.
    EXPECT_EQ(LengthOf(left), Fraction::Of(1, 8)); // a plain eighth now

    Write(At(2, 4, 0.5), Triplet());
    auto* second = dynamic_cast<TupletScoreElement*>(Music(Measure(2), 0));
    ASSERT_NE(second, nullptr);
    // Without a drawn box the centre below would not be a point on the bracket.
    ASSERT_GT(Box(second).width, 0);
    // A click on the bracket's numeral dissolves the triplet.
    Erase(Centre(second));
    // The three rests now stand in the measure by themselves, so events 0 and 2 are both rests
    // where there was one triplet before.
    EXPECT_NE(dynamic_cast<RestScoreElement*>(Music(Measure(2), 0)), nullptr);
    EXPECT_NE(dynamic_cast<RestScoreElement*>(Music(Measure(2), 2)), nullptr);
}

struct ChordDotCase {
    int dots;        // dots on every note of the chord
    int clickedNote; // 0: the low note, 1: the high note
    bool lastDot;    // the note's last dot rather than its first
};

TEST_F(LaidOutEdit, ClickingADotOfAChordTakesOneDotFromEveryNote)
{
    // With one dot the first and the last are the same, so the last is asked for only in the rows
    // with two.
    const ChordDotCase cases[] = {
        {1, 0, false}, {1, 1, false}, {2, 0, false}, {2, 0, true}, {2, 1, false}, {2, 1, true},
    };
    for (const ChordDotCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dots << " dots, note " << c.clickedNote << (c.lastDot ? " last" : " first"));
        NewScore(8);
        NoteScoreElement* low = WriteNote(0, 2, 0.5, DURATION_HALF);
        ASSERT_NE(low, nullptr);
        Write(wxPoint(Centre(low).x, At(0, 6, 0).y), Note(DURATION_HALF));
        auto* chord = dynamic_cast<ChordScoreElement*>(Music(Measure(0), 0));
        ASSERT_NE(chord, nullptr);
        for (int i = 0; i < c.dots; ++i)
            Write(Centre(low), new DotScoreElement());
        // The dots were written on the low note alone; the chord must have given them to its other
        // note as well, or the counts after the erasure would prove nothing.
        for (int i = 0; i < chord->GetChildCount(); ++i)
            ASSERT_EQ(CountDots(chord->GetChild(i)), c.dots);

        ScoreElement* note = chord->GetChild(c.clickedNote);
        ScoreElement* dot = nullptr;
        // For the first dot the search keeps what it found; for the last it lets later dots
        // overwrite it.
        ForEachChildForward(note, [&dot, &c](ScoreElement* child) {
            if (dynamic_cast<DotScoreElement*>(child) && (c.lastDot || !dot))
                dot = child;
        });
        ASSERT_NE(dot, nullptr);
        ASSERT_GT(Box(dot).width, 0);
        Erase(Centre(dot));
        // Losing a dot must leave the chord itself in place, the same object as before, with one
        // dot fewer on both notes: two become one, one becomes none.
        ASSERT_EQ(Music(Measure(0), 0), chord);
        for (int i = 0; i < chord->GetChildCount(); ++i)
            EXPECT_EQ(CountDots(chord->GetChild(i)), c.dots - 1) << "note " << i;
    }
}

TEST_F(LaidOutEdit, SelectionEdgesAndRubberBands)
{
    NewScore(8);
    NoteScoreElement* a = WriteNote(0, 4, 0.3);
    NoteScoreElement* b = WriteNote(0, 4, 0.7);
    ASSERT_TRUE(a && b);
    const wxRect box = Box(a);
    // The box includes its top left corner but not the point at x + width. That second click
    // misses the note and also clears the selection the first one made.
    Select(box.GetTopLeft());
    EXPECT_TRUE(a->GetAppearance()->IsSelected());
    Select(wxPoint(box.x + box.width, box.y));
    EXPECT_FALSE(a->GetAppearance()->IsSelected());
    // The band runs from the top left of the first note to the bottom right of the second. It
    // selects the measure holding them too, but not the next one.
    SelectRect(wxRect(Box(a).GetTopLeft(), Box(b).GetBottomRight()));
    EXPECT_TRUE(a->GetAppearance()->IsSelected());
    EXPECT_TRUE(b->GetAppearance()->IsSelected());
    EXPECT_TRUE(Measure(0)->GetAppearance()->IsSelected());
    EXPECT_FALSE(Measure(1)->GetAppearance()->IsSelected());
    EraseSelection();
    EXPECT_EQ(Music(Measure(0), 0), nullptr);
}

TEST_F(LaidOutEdit, ClicksThatHitNothingChangeNothing)
{
    NewScore(8);
    WriteNote(0, 4, 0.3);
    Write(At(1, 4, 0.5), Clef(CLEF_NONE)); // a clef without glyph: an empty box
    const wxRect first = Box(Measure(0));
    const wxPoint bad[] = {
        {-1, -1}, {0, 0}, {10, 10},                // outside every page; (0, 0) is the empty clef box
        {100, first.y + 50},                       // the left page margin
        {first.x + 50, first.y - 300},             // above the first line, in the title block
        {first.x + 50, 5000},                      // far below the staff
        {At(7, 4, 1.0).x + 100, At(7, 4, 1.0).y},  // right of the last measure
        {-100000, -100000}, {1000000, 1000000},
    };
    // The whole score is compared as text after the clicks on one point, so a change is reported
    // with the point that caused it.
    const std::string before = TreeDump::Score();
    for (const wxPoint& p : bad) {
        SCOPED_TRACE(testing::Message() << p.x << "," << p.y);
        // New elements are made for each point, because one that was written or turned away cannot
        // be used again. The cast gives the list a single element type, which it needs to compile.
        for (ScoreElement* element : {Note(DURATION_QUARTER), Rest(DURATION_HALF), Accident(ACCIDENTAL_SHARP),
                                      Key(2), Clef(CLEF_F), Triplet(), static_cast<ScoreElement*>(new DotScoreElement())})
            Write(p, element);
        Erase(p);
        Select(p, true);
        EXPECT_EQ(TreeDump::Score(), before);
    }
}

} // namespace
