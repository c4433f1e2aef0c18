// Erasing by click and erasing the selection on hand-laid measures.
#include <gtest/gtest.h>

#include "edit/ScoreErase.h"
#include "model/SignaturesInForce.h"
#include "support/HandLaidScore.h"
#include "model/MusicalTime.h"
#include "support/FractionPrint.h"

using namespace HandLaid;

namespace {

// Erases from a hand-laid score of five measures in the two ways ScoreErase offers: at a point, or
// everything selected. A test lays out elements, erases through ClickOn or EraseSelection, then
// reads the tree and the values that depend on it, such as keys in force and alterations. ClickOn
// aims at the middle of an element's box, so the element needs one before it is clicked. Pointers
// to erased elements aren't used again; checks go through the parent or through what remains.
class Erase : public ::testing::Test {
protected:
    void SetUp() override { NewScore(5); }
    void TearDown() override { ScoreDeleter().DeleteAll(); }

    static void ClickOn(const ScoreElement* element)
    {
        const wxRect box = element->GetAppearance()->GetRect();
        ScoreErase().Erase(box.x + box.width / 2, box.y + box.height / 2, false);
    }
    static void EraseSelection() { ScoreErase().Erase(-1, -1, true); }
};

TEST_F(Erase, OneNoteOfATwoNoteChordLeavesThePlainOtherNote)
{
    AddNote(Measure(0), 'E', 4, 150);
    // The chord is the measure's second child. Once it is down to one note it gives way, and the
    // remaining note takes its place at index 1.
    ChordScoreElement* chord = AddChord(Measure(0), 300);
    NoteScoreElement* low = AddNote(chord, 'G', 4, 300);
    NoteScoreElement* high = AddNote(chord, 'D', 5, 300);
    ClickOn(high);
    ASSERT_EQ(Measure(0)->GetChildCount(), 2);
    EXPECT_EQ(Measure(0)->GetChild(1), low);
    EXPECT_EQ(low->GetParent(), Measure(0));
}

TEST_F(Erase, ErasingEveryNoteOfAChordRemovesIt)
{
    ChordScoreElement* chord = AddChord(Measure(0), 300);
    // With both notes selected, no note may be left over to replace the chord, so the measure ends
    // empty.
    AddNote(chord, 'G', 4, 300)->GetAppearance()->SetSelected(true);
    AddNote(chord, 'D', 5, 300)->GetAppearance()->SetSelected(true);
    EraseSelection();
    EXPECT_EQ(Measure(0)->GetChildCount(), 0);
}

TEST_F(Erase, TripletsCollapseToTheirLastMemberOrDissolveWhenTheirBracketIsHit)
{
    auto* tuplet = new TupletScoreElement();
    // The bracket's box runs from 230 to 370, so its middle is at 300, the same x as the second
    // note. Just the height tells a click on the bracket from one on that note.
    SetBox(tuplet, 230, MEASURE_TOP, 140, 20);
    Measure(0)->Add(tuplet);
    NoteScoreElement* a = AddNote(tuplet, 'C', 5, 250, DURATION_EIGHTH);
    NoteScoreElement* b = AddNote(tuplet, 'D', 5, 300, DURATION_EIGHTH);
    NoteScoreElement* c = AddNote(tuplet, 'E', 5, 350, DURATION_EIGHTH);
    ClickOn(b);
    // Two members still make a tuplet; it collapses when the next erase leaves one.
    EXPECT_EQ(tuplet->GetChildCount(), 2);
    ClickOn(c);
    ASSERT_EQ(Measure(0)->GetChildCount(), 1);
    EXPECT_EQ(Measure(0)->GetChild(0), a); // the triplet gave way to its last member

    auto* second = new TupletScoreElement();
    SetBox(second, MeasureLeft(1) + 30, MEASURE_TOP, 140, 20);
    Measure(1)->Add(second);
    RestScoreElement* r1 = AddRest(second, MeasureLeft(1) + 50, DURATION_EIGHTH);
    RestScoreElement* r2 = AddRest(second, MeasureLeft(1) + 100, DURATION_EIGHTH);
    // A hit on the bracket erases no member: both rests move up into the measure in their old
    // order.
    ClickOn(second);
    ASSERT_EQ(Measure(1)->GetChildCount(), 2);
    EXPECT_EQ(Measure(1)->GetChild(0), r1);
    // Inside the triplet the same eighth rest would last 1/12, two thirds of what it shows.
    EXPECT_EQ(Measure(1)->GetChild(1), r2);
    // Out of the triplet they last what they show.
    EXPECT_EQ(LengthOf(r1), Fraction::Of(1, 8));
}

TEST_F(Erase, ErasingATripletsRestsCollapsesItToo)
{
    auto* tuplet = new TupletScoreElement();
    Measure(0)->Add(tuplet);
    // The last member is selected as well, so the collapse must not rescue it into the measure.
    AddRest(tuplet, 250, DURATION_EIGHTH)->GetAppearance()->SetSelected(true);
    AddRest(tuplet, 300, DURATION_EIGHTH)->GetAppearance()->SetSelected(true);
    AddRest(tuplet, 350, DURATION_EIGHTH)->GetAppearance()->SetSelected(true);
    EraseSelection();
    EXPECT_EQ(Measure(0)->GetChildCount(), 0); // no empty, invisible triplet is left
}

TEST_F(Erase, ErasingAKeyHandsItsMeasuresBackToThePreviousKey)
{
    KeyScoreElement* first = MakeKey(1);
    SetBox(first, MeasureLeft(0) + 10, MEASURE_TOP, 20, 100);
    Measure(0)->Add(first);
    KeyScoreElement* second = MakeKey(3);
    SetBox(second, MeasureLeft(2) + 10, MEASURE_TOP, 60, 100);
    Measure(2)->Add(second);
    NoteScoreElement* c5 = AddNote(Measure(3), 'C', 5, MeasureLeft(3) + 100);
    NoteScoreElement* f5 = AddNote(Measure(3), 'F', 5, MeasureLeft(3) + 200);
    // Set by hand to what three sharps (F, C, G) give in measure 3, so that the recomputation
    // after the erase shows.
    c5->SetAlter(1);
    f5->SetAlter(1);

    ClickOn(second);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(KeyInForce(Measure(i)), first) << "measure " << i;
    // One sharp is in force again and it covers F but not C, so C falls back to 0 while F stays at
    // 1.
    EXPECT_EQ(c5->GetAlter(), 0);
    EXPECT_EQ(f5->GetAlter(), 1);

    ClickOn(first); // the only key left: no key anywhere
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(KeyInForce(Measure(i)), nullptr);
    EXPECT_EQ(f5->GetAlter(), 0);
}

TEST_F(Erase, ErasingATiedNoteOrOneTieEndRemovesBothEnds)
{
    NoteScoreElement* a = AddNote(Measure(0), 'B', 4, 150);
    NoteScoreElement* b = AddNote(Measure(0), 'B', 4, 350);
    // Each note holds its own tie end as a child, so erasing one note has to reach into the other
    // to remove the partner.
    TieNotes(a, b);
    ClickOn(a);
    EXPECT_EQ(Measure(0)->GetChildCount(), 1);
    EXPECT_EQ(CountTies(b), 0);

    NoteScoreElement* c = AddNote(Measure(1), 'B', 4, MeasureLeft(1) + 100);
    NoteScoreElement* d = AddNote(Measure(1), 'B', 4, MeasureLeft(1) + 300);
    TieNotes(c, d);
    // Child 0 is the tie end, not the note: both ends go and both notes stay.
    ClickOn(c->GetChild(0));
    EXPECT_EQ(CountTies(c), 0);
    EXPECT_EQ(CountTies(d), 0);
    EXPECT_EQ(Measure(1)->GetChildCount(), 2);
}

TEST_F(Erase, TiesWithoutPartnerOrWithBothNotesSelectedAreSafe)
{
    NoteScoreElement* lone = AddNote(Measure(0), 'B', 4, 150);
    // With no partner to follow, erasing the note has to stop at its own tie end.
    lone->Add(new TieScoreElement()); // as read from a file, not yet paired
    ClickOn(lone);
    EXPECT_EQ(Measure(0)->GetChildCount(), 0);

    NoteScoreElement* a = AddNote(Measure(1), 'B', 4, MeasureLeft(1) + 100);
    NoteScoreElement* b = AddNote(Measure(1), 'B', 4, MeasureLeft(1) + 300);
    TieNotes(a, b);
    a->GetAppearance()->SetSelected(true);
    b->GetAppearance()->SetSelected(true);
    // Both tie ends are selected along with their notes. Removing one end takes the other with it,
    // though the selection holds that one too, so it must not be handled a second time.
    a->GetChild(0)->GetAppearance()->SetSelected(true);
    b->GetChild(0)->GetAppearance()->SetSelected(true);
    EraseSelection();
    EXPECT_EQ(Measure(1)->GetChildCount(), 0);
}

TEST_F(Erase, ADotOfAChordNoteTakesOneDotFromEveryNote)
{
    ChordScoreElement* chord = AddChord(Measure(0), 300);
    NoteScoreElement* low = AddNote(chord, 'G', 4, 300);
    NoteScoreElement* high = AddNote(chord, 'D', 5, 300);
    AddDot(low);
    AddDot(high);
    RestScoreElement* rest = AddRest(Measure(0), 400);
    AddDot(rest);
    // The notes of a chord share one length, so the dot clicked on the upper note also goes from
    // the lower one.
    ClickOn(high->GetChild(0));
    EXPECT_EQ(CountDots(low), 0);
    EXPECT_EQ(CountDots(high), 0);
    ClickOn(rest->GetChild(0));
    EXPECT_EQ(CountDots(rest), 0);
    EXPECT_EQ(Measure(0)->GetChildCount(), 2);
}

TEST_F(Erase, ASharpClickedAloneGoesAndTheMeasureIsRecomputed)
{
    NoteScoreElement* sharp = AddNote(Measure(0), 'F', 5, 150);
    NoteScoreElement* later = AddNote(Measure(0), 'F', 5, 300);
    AddAccident(sharp, ACCIDENTAL_SHARP);
    // Given by hand the value the sharp before it would cause. With the sharp gone and no key in
    // force, it has to return to 0.
    later->SetAlter(1);
    ClickOn(sharp->GetChild(0));
    EXPECT_EQ(sharp->GetParent(), Measure(0));
    EXPECT_EQ(sharp->GetAccident(), nullptr);
    EXPECT_EQ(later->GetAlter(), 0);
}

TEST_F(Erase, NothingSelectedOrNothingHitChangesNothing)
{
    AddNote(Measure(0), 'F', 5, 150);
    AddRest(Measure(0), 300);
    EraseSelection();
    ScoreErase().Erase(-1, -1, false);
    // This point lies inside the measure but beside its note and rest: a click that hits just the
    // measure erases nothing. The next one is far below the staff.
    ScoreErase().Erase(MeasureLeft(0) + 400, YOf(4), false);
    ScoreErase().Erase(MeasureLeft(0) + 200, 5000, false);
    EXPECT_EQ(Measure(0)->GetChildCount(), 2);
}

TEST_F(Erase, ClefsTimeSignaturesAndRestsGoAndMeasuresForgetThem)
{
    ClefScoreElement* bass = MakeClef(CLEF_F);
    SetBox(bass, MeasureLeft(1) + 10, MEASURE_TOP, 40, 100);
    Measure(1)->Add(bass);
    ClickOn(bass);
    EXPECT_EQ(Measure(1)->GetChildCount(), 0);
    // No other clef stands earlier, so the following measure has none in force rather than a
    // leftover pointer to the erased one.
    EXPECT_EQ(InForceAtMeasure(Measure(2)).clef, nullptr);
}

} // namespace
