// Writing notes and rests on hand-laid measures: pitch and stem from the
// click's height, same-pitch replacement, chords, rests and triplets.
#include <gtest/gtest.h>

#include "edit/ScoreWrite.h"
#include "support/HandLaidScore.h"
#include "model/MusicalTime.h"
#include "support/FractionPrint.h"

using namespace HandLaid;

namespace {

// Gives each test a new score of three measures and empties it afterwards. The tests place
// elements at fixed pixel positions, send one element at a time through ScoreWrite at a point, and
// then read the measure's children back. Since the point alone says where to write, the boxes laid
// beforehand decide whether a write inserts, replaces, joins a chord or is refused. Elements
// passed to Write are handed over, so the tests keep only plain pointers to look at.
class WriteNotes : public ::testing::Test {
protected:
    void SetUp() override { NewScore(3); }
    void TearDown() override { ScoreDeleter().DeleteAll(); }

    // Writes a new note of the type at (x, centre of position p).
    NoteScoreElement* WriteNote(int x, int position, int type = DURATION_QUARTER)
    {
        // The returned pointer is for looking at only: Write has taken the note over. A test that
        // expects the write to be refused ignores the result.
        auto* note = new NoteScoreElement();
        note->SetType(type);
        // Positions count staff steps upward from the bottom line in the treble clef: 0 is E4, 2
        // is G4, 4 is B4 on the middle line, 6 is D5 and 8 is F5.
        ScoreWrite().Write(x, YOf(position), note);
        return note;
    }
    void WriteRest(int x, int position, int type)
    {
        auto* rest = new RestScoreElement();
        rest->SetType(type);
        ScoreWrite().Write(x, YOf(position), rest);
    }
    // Looked up on each call and not stored, because several tests call NewScore midway and a kept
    // pointer would belong to the former score.
    MeasureScoreElement* m0() { return Measure(0); }
};

// A click between elements writes at the onset of the column it falls in:
// after the clef that opens the measure, before or after a clef change as
// the click lies left or right of it, after a triplet, at the end.
TEST_F(WriteNotes, NotesGoInAtTheOnsetOfTheColumnClicked)
{
    struct Case {
        int x;
        // Index among the measure's children after the write, with clefs counted and the triplet
        // counted as one.
        int index;
        Fraction onset;
    };
    // Before the write the children are clef, quarter, clef change, triplet, quarter. The clicks
    // at 200 and 250 lie on either side of the clef change, so the index moves from 2 to 3 while
    // the onset stays 1/4: a clef takes no time. Past the triplet the onset is 1/4 + 1/4 = 1/2,
    // and past the last quarter 3/4.
    const Case cases[] = {
        {130, 1, Fraction()},
        {200, 2, Fraction::Of(1, 4)},
        {250, 3, Fraction::Of(1, 4)},
        {380, 4, Fraction::Of(1, 2)},
        {500, 5, Fraction::Of(3, 4)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        // Each case adds a note, so each needs a newly laid measure; otherwise the indices and
        // onsets of the next case would shift.
        NewScore(3);
        ClefScoreElement* opening = MakeClef(CLEF_G);
        SetBox(opening, 105, 250, 20, 100);
        m0()->Add(opening);
        AddNote(m0(), 'E', 4, 160);
        ClefScoreElement* change = MakeClef(CLEF_G);
        SetBox(change, 220, 250, 20, 100);
        m0()->Add(change);
        auto* triplet = new TupletScoreElement();
        // The box spans x = 260 to 360 and encloses the three rests. The clicks at 250 and 380
        // fall just outside it, so they must write beside the triplet and not into it.
        SetBox(triplet, 260, 200, 100, 20);
        m0()->Add(triplet);
        for (int x : {280, 310, 340})
            AddRest(triplet, x, DURATION_EIGHTH);
        AddNote(m0(), 'E', 4, 450);

        NoteScoreElement* written = WriteNote(c.x, 2);
        // Five laid elements and the new note. The count also shows that no click hit an element,
        // which would have replaced it or made a chord.
        ASSERT_EQ(m0()->GetChildCount(), 6);
        EXPECT_EQ(m0()->IndexOf(written), c.index);
        EXPECT_EQ(OnsetOf(written), c.onset);
        // Three eighths at two thirds, 3 * 1/12 = 1/4: writing beside the triplet leaves its
        // members alone.
        EXPECT_EQ(LengthOf(triplet), Fraction::Of(1, 4));
    }
}

TEST_F(WriteNotes, SamePitchReplacesTheNoteWithTheNewDurationAndTakesItsTiesApart)
{
    NoteScoreElement* old = AddNote(m0(), 'B', 4, 300);
    // The partner stands in the next measure, so taking the tie apart has to reach beyond the
    // measure that is written to.
    NoteScoreElement* next = AddNote(Measure(1), 'B', 4, MeasureLeft(1) + 100);
    TieNotes(old, next);
    // Position 4 is B4, the pitch already there, so the note is replaced and no chord is made. The
    // pointer old is not used after this.
    NoteScoreElement* half = WriteNote(300, 4, DURATION_HALF);
    ASSERT_EQ(m0()->GetChildCount(), 1);
    EXPECT_EQ(m0()->GetChild(0), half);
    EXPECT_EQ(half->GetType(), DURATION_HALF);
    EXPECT_EQ(LengthOf(half), Fraction::Of(1, 2));
    // A single note on the middle line gets its stem down.
    EXPECT_EQ(half->GetStem(), STEM_DOWN);
    // Only the first note was clicked, yet the tie end on the other note must go too, or it would
    // name a partner that has left the score.
    EXPECT_EQ(CountTies(next), 0);
}

TEST_F(WriteNotes, ReplacingANoteWhoseTieHasNoPartnerIsSafe)
{
    NoteScoreElement* lone = AddNote(m0(), 'B', 4, 300);
    lone->Add(new TieScoreElement()); // read from a file, never paired
    // Never added to an element, so it stays the test's own and is deleted at the end.
    auto* detached = new TieScoreElement();
    auto* held = new TieScoreElement(); // its partner lies outside the score
    held->SetPartner(detached);
    lone->Add(held);
    // The replaced note carries two ties at once, one with no partner and one whose partner has no
    // parent. Taking them apart must cope with both.
    WriteNote(300, 4, DURATION_EIGHTH);
    ASSERT_EQ(m0()->GetChildCount(), 1);
    EXPECT_EQ(CountTies(m0()->GetChild(0)), 0);
    // The outside end must not go on pointing at a tie that went away with the replaced note.
    EXPECT_EQ(detached->GetPartner(), nullptr);
    delete detached;
}

TEST_F(WriteNotes, AnotherPitchMakesAChordOfTheNewTypeInTheOldNotesPlace)
{
    AddNote(m0(), 'E', 4, 150);
    NoteScoreElement* old = AddNote(m0(), 'B', 4, 300);
    // Stem and dot are set by hand so that the checks below can tell what the new note takes over
    // from the old one.
    old->SetStem(STEM_DOWN);
    AddDot(old);
    AddNote(m0(), 'E', 4, 450);
    NoteScoreElement* eighth = WriteNote(300, 6, DURATION_EIGHTH);

    // Index 1 lies between the two E4 notes: the chord stands where the old note stood and the
    // neighbours keep their places.
    auto* chord = dynamic_cast<ChordScoreElement*>(m0()->GetChild(1));
    ASSERT_NE(chord, nullptr);
    ASSERT_EQ(chord->GetChildCount(), 2);
    // The same note object moves into the chord, it is not copied, so pointers to it remain good.
    EXPECT_EQ(chord->GetChild(0), old);
    EXPECT_EQ(chord->GetChild(1), eighth);
    EXPECT_EQ(eighth->GetStep(), 'D');
    EXPECT_EQ(old->GetType(), DURATION_EIGHTH);
    // Both take the new type and keep the old note's dot.
    EXPECT_EQ(LengthOf(old), Fraction::Of(3, 16));
    // A dotted eighth is 1/8 + 1/16 = 3/16. The old note was a dotted quarter, 3/8, so its length
    // has halved.
    EXPECT_EQ(LengthOf(eighth), Fraction::Of(3, 16));
    EXPECT_EQ(eighth->GetStem(), STEM_DOWN);
    EXPECT_EQ(CountDots(eighth), 1);
}

TEST_F(WriteNotes, OntoAChordANoteIsAddedOrReplacesTheNoteUnderThePoint)
{
    ChordScoreElement* chord = AddChord(m0(), 300);
    NoteScoreElement* low = AddNote(chord, 'G', 4, 300);
    AddNote(chord, 'B', 4, 300);
    // Cleared so that the later check on this note can only pass if the write itself set the stem.
    low->SetStem(STEM_NONE);
    NoteScoreElement* added = WriteNote(300, 8); // F5, in the chord's column
    ASSERT_EQ(chord->GetChildCount(), 3);
    EXPECT_EQ(chord->GetChild(2), added);
    // The member farthest from the middle line (F5 above it) turns the
    // chord's stem down, every member with it.
    EXPECT_EQ(added->GetStem(), STEM_DOWN);
    EXPECT_EQ(low->GetStem(), STEM_DOWN);

    NoteScoreElement* under = WriteNote(300, 2, DURATION_HALF); // on G4
    ASSERT_EQ(chord->GetChildCount(), 3);
    // The replacement takes the G4's index, so the order of the chord's members is kept.
    EXPECT_EQ(chord->GetChild(0), under);
    // Only one member was clicked, but a chord has a single duration, so the other two turn from
    // quarters into halves as well.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(static_cast<NoteScoreElement*>(chord->GetChild(i))->GetType(), DURATION_HALF);
}

TEST_F(WriteNotes, AShorterNoteOnAWholeNoteMakesAChordWithTheChordsStem)
{
    NoteScoreElement* whole = AddNote(m0(), 'B', 4, 300);
    // A whole note has no stem to pass on. The chord's stem has to be worked out anew: D5 is two
    // steps above the middle line and B4 is on it, which gives a stem down for both.
    whole->SetType(DURATION_WHOLE);
    whole->SetStem(STEM_NONE);
    NoteScoreElement* quarter = WriteNote(300, 6, DURATION_QUARTER); // D5, above the middle line
    EXPECT_EQ(whole->GetType(), DURATION_QUARTER);
    EXPECT_EQ(whole->GetStem(), STEM_DOWN);
    EXPECT_EQ(quarter->GetStem(), STEM_DOWN);
}

TEST_F(WriteNotes, WholeNotesAreStemlessAloneAndInChords)
{
    ChordScoreElement* chord = AddChord(m0(), 300);
    // Both members start with a stem, so the loop below proves that the whole note written to the
    // chord removes stems already there.
    AddNote(chord, 'G', 4, 300)->SetStem(STEM_UP);
    AddNote(chord, 'B', 4, 300)->SetStem(STEM_UP);
    WriteNote(300, 8, DURATION_WHOLE);
    ForEachChildForward(chord, [](ScoreElement* member) {
        EXPECT_EQ(static_cast<NoteScoreElement*>(member)->GetStem(), STEM_NONE);
    });
}

TEST_F(WriteNotes, ANoteReplacesARest)
{
    AddRest(m0(), 300);
    NoteScoreElement* note = WriteNote(300, 3);
    ASSERT_EQ(m0()->GetChildCount(), 1);
    EXPECT_EQ(m0()->GetChild(0), note);
    // Position 3 is A4, one step below the middle line, hence the stem up.
    EXPECT_EQ(note->GetStem(), STEM_UP);
}

TEST_F(WriteNotes, InsideATripletWrittenNotesTakeTwoThirdsOfTheirLength)
{
    auto* tuplet = new TupletScoreElement();
    // The box covers x = 230 to 370. The clicks at 300 below fall on its middle member.
    SetBox(tuplet, 230, MEASURE_TOP, 140, 20);
    m0()->Add(tuplet);
    AddRest(tuplet, 250, DURATION_EIGHTH);
    AddRest(tuplet, 300, DURATION_EIGHTH);
    AddRest(tuplet, 350, DURATION_EIGHTH);

    NoteScoreElement* note = WriteNote(300, 4, DURATION_QUARTER);
    ASSERT_EQ(tuplet->GetChild(1), note);
    // A quarter inside the triplet lasts 1/4 * 2/3 = 1/6. The factor comes from the parent, not
    // from the note's own type.
    EXPECT_EQ(LengthOf(note), Fraction::Of(1, 6));
    // Nothing lays out the score here, so the new note gets its box by hand; the next click at 300
    // needs it to find the note.
    BoxNote(note, 300);
    // Same pitch again: replaced, still at triplet length.
    NoteScoreElement* again = WriteNote(300, 4, DURATION_EIGHTH);
    ASSERT_EQ(tuplet->GetChild(1), again);
    // 1/8 * 2/3 = 1/12.
    EXPECT_EQ(LengthOf(again), Fraction::Of(1, 12));
    BoxNote(again, 300);
    // Another pitch: a chord in the triplet, in the note's place.
    NoteScoreElement* other = WriteNote(300, 6, DURATION_EIGHTH);
    auto* chord = dynamic_cast<ChordScoreElement*>(tuplet->GetChild(1));
    ASSERT_NE(chord, nullptr);
    EXPECT_EQ(chord->GetChild(1), other);
    EXPECT_EQ(LengthOf(other), Fraction::Of(1, 12));
    // The chord counts as one member, so the triplet still has three.
    EXPECT_EQ(tuplet->GetChildCount(), 3);
}

TEST_F(WriteNotes, RestsReplaceNotesChordsAndTripletMembers)
{
    NoteScoreElement* tied = AddNote(m0(), 'B', 4, 150);
    NoteScoreElement* partner = AddNote(Measure(1), 'B', 4, MeasureLeft(1) + 100);
    TieNotes(tied, partner);
    ChordScoreElement* chord = AddChord(m0(), 300);
    // The chord's only member. The rest below is expected to take the place of the whole chord,
    // not of this note inside it.
    AddNote(chord, 'G', 4, 300);
    auto* tuplet = new TupletScoreElement();
    SetBox(tuplet, 380, MEASURE_TOP, 60, 20);
    m0()->Add(tuplet);
    AddNote(tuplet, 'C', 5, 390, DURATION_EIGHTH);
    AddNote(tuplet, 'D', 5, 420, DURATION_EIGHTH);

    // Three clicks, on the tied note, the chord and the second triplet member. Each swaps one
    // element for one rest, which is why the indices 0 and 1 below still hold.
    WriteRest(150, 4, DURATION_HALF);
    WriteRest(300, 4, DURATION_QUARTER);
    WriteRest(420, 4, DURATION_QUARTER);

    auto* first = dynamic_cast<RestScoreElement*>(m0()->GetChild(0));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(LengthOf(first), Fraction::Of(1, 2));
    EXPECT_EQ(CountTies(partner), 0);
    EXPECT_NE(dynamic_cast<RestScoreElement*>(m0()->GetChild(1)), nullptr);
    auto* inTuplet = dynamic_cast<RestScoreElement*>(tuplet->GetChild(1));
    ASSERT_NE(inTuplet, nullptr);
    // The rest takes the triplet's factor as a note would: 1/4 * 2/3 = 1/6.
    EXPECT_EQ(LengthOf(inTuplet), Fraction::Of(1, 6));
}

// A measure rest fills its measure: a note, a rest or a triplet written
// anywhere in the measure, away from the rest's own glyph, takes its place
// instead of joining it.
TEST_F(WriteNotes, WritingIntoAMeasureRestsMeasureReplacesTheRest)
{
    const auto measureRest = [this] {
        RestScoreElement* rest = AddRest(m0(), 300, DURATION_WHOLE);
        // The flag, not the whole type alone, is what marks the rest as filling its measure.
        rest->SetMeasureRest(true);
    };
    const auto triplet = [] {
        auto* tuplet = new TupletScoreElement();
        for (int i = 0; i < 3; ++i) {
            auto* member = new RestScoreElement();
            member->SetType(DURATION_EIGHTH);
            tuplet->Add(member);
        }
        return tuplet;
    };
    // Left of the rest, on it and right of it. All three must give the same result for each of the
    // three kinds of element.
    for (int x : {150, 300, 450}) {
        measureRest();
        NoteScoreElement* note = WriteNote(x, 4);
        ASSERT_EQ(m0()->GetChildCount(), 1) << x;
        EXPECT_EQ(m0()->GetChild(0), note) << x;
        EXPECT_EQ(LengthOf(note), Fraction::Of(1, 4));
        // Each kind must meet an untouched measure rest, so the score is emptied and rebuilt
        // between the writes.
        ScoreDeleter().DeleteAll();
        NewScore(3);

        measureRest();
        WriteRest(x, 4, DURATION_HALF);
        ASSERT_EQ(m0()->GetChildCount(), 1) << x;
        const auto* rest = dynamic_cast<RestScoreElement*>(m0()->GetChild(0));
        ASSERT_NE(rest, nullptr);
        // The laid rest had the flag set, so this shows that the child left over is the written
        // one and that it did not inherit the flag.
        EXPECT_FALSE(rest->IsMeasureRest());
        EXPECT_EQ(LengthOf(rest), Fraction::Of(1, 2));
        ScoreDeleter().DeleteAll();
        NewScore(3);

        measureRest();
        TupletScoreElement* tuplet = triplet();
        ScoreWrite().Write(x, YOf(4), tuplet);
        ASSERT_EQ(m0()->GetChildCount(), 1) << x;
        EXPECT_EQ(m0()->GetChild(0), tuplet) << x;
        ScoreDeleter().DeleteAll();
        NewScore(3);
    }
}

TEST_F(WriteNotes, ATripletGoesOnlyIntoEmptySpace)
{
    auto makeTriplet = [] {
        auto* tuplet = new TupletScoreElement();
        for (int i = 0; i < 3; ++i) {
            auto* rest = new RestScoreElement();
            rest->SetType(DURATION_EIGHTH);
            tuplet->Add(rest);
        }
        return tuplet;
    };
    AddNote(m0(), 'B', 4, 300);
    ScoreWrite().Write(300, YOf(4), makeTriplet()); // onto the note: refused, released
    EXPECT_EQ(m0()->GetChildCount(), 1);
    // This pointer is kept because the write into free space succeeds. The refused triplet above
    // was passed without keeping one.
    TupletScoreElement* tuplet = makeTriplet();
    ScoreWrite().Write(400, YOf(4), tuplet);
    ASSERT_EQ(m0()->GetChild(1), tuplet);
    // An eighth at two thirds is 1/12, so the members have their triplet length as soon as the
    // triplet is in the measure.
    EXPECT_EQ(LengthOf(static_cast<RestScoreElement*>(tuplet->GetChild(0))), Fraction::Of(1, 12));
}

TEST_F(WriteNotes, ANoteInAChordReachedOutsideTheChordsStripIsNotWritten)
{
    ChordScoreElement* chord = AddChord(m0(), 300);
    NoteScoreElement* wide = AddNote(chord, 'G', 4, 300);
    // The box reaches from x = 240 to 280, so the click at 250 lies within the note's width but
    // outside the column of the chord at 300.
    SetBox(wide, 240, YOf(2) - 10, 40, 20); // sticks out left of the strip
    WriteNote(250, 6);
    // Neither added to the chord nor written beside it: both child counts stay as they were.
    EXPECT_EQ(chord->GetChildCount(), 1);
    EXPECT_EQ(m0()->GetChildCount(), 1);
}

} // namespace
