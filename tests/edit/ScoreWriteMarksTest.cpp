// Writing dots, accidentals, keys, clefs and time signatures on hand-laid
// measures.
#include <gtest/gtest.h>

#include "edit/ScoreWrite.h"
#include "edit/SignaturesAcrossStaves.h"
#include "model/DocumentScoreElement.h"
#include "model/StaffScoreElement.h"
#include "model/SignaturesInForce.h"
#include "support/HandLaidScore.h"
#include "model/MeterScoreElement.h"
#include "model/MusicalTime.h"
#include "support/FractionPrint.h"

using namespace HandLaid;

namespace {

// Writes marks into a five-measure score laid out by hand and checks both the tree and what
// follows from it: lengths, alterations, and the clef or key in force. WriteAt aims at the middle
// of an element, for marks that belong to a note or rest; WriteInMeasure aims at a fixed spot in a
// measure, for signs that belong to the measure. Either way the element is handed over to
// ScoreWrite, which places it or releases it, so tests don't delete it. A further section adds
// staves below the first and follows keys and time signatures onto them.
class WriteMarks : public ::testing::Test {
protected:
    void SetUp() override { NewScore(5); }
    void TearDown() override { ScoreDeleter().DeleteAll(); }

    static void WriteAt(const ScoreElement* target, ScoreElement* element)
    {
        const wxRect box = target->GetAppearance()->GetRect();
        ScoreWrite().Write(box.x + box.width / 2, box.y + box.height / 2, element);
    }
    static void WriteInMeasure(int index, ScoreElement* element)
    {
        ScoreWrite().Write(MeasureLeft(index) + 200, YOf(4), element);
    }
    static NoteAccidentScoreElement* Accident(int code)
    {
        auto* accident = new NoteAccidentScoreElement();
        accident->SetAccident(code);
        return accident;
    }
};

TEST_F(WriteMarks, DotsStopAtTwoAndGoToEveryNoteOfAChord)
{
    NoteScoreElement* note = AddNote(Measure(0), 'B', 4, 200);
    RestScoreElement* rest = AddRest(Measure(0), 300);
    for (int i = 0; i < 3; ++i) {
        WriteAt(note, new DotScoreElement());
        WriteAt(rest, new DotScoreElement());
    }
    EXPECT_EQ(CountDots(note), 2); // a third dot is refused
    EXPECT_EQ(CountDots(rest), 2);
    // A quarter with two dots: 1/4 + 1/8 + 1/16 = 7/16. The refused third dot would have made it
    // 15/32.
    EXPECT_EQ(LengthOf(note), Fraction::Of(7, 16)); // a double-dotted quarter

    ChordScoreElement* chord = AddChord(Measure(1), MeasureLeft(1) + 200);
    NoteScoreElement* low = AddNote(chord, 'G', 4, MeasureLeft(1) + 200);
    NoteScoreElement* high = AddNote(chord, 'D', 5, MeasureLeft(1) + 200);
    // Written on one note, the dot must reach the other too, since both share the chord's length.
    WriteAt(high, new DotScoreElement());
    EXPECT_EQ(CountDots(low), 1);
    EXPECT_EQ(CountDots(high), 1);
    WriteAt(low, new DotScoreElement());
    // The chord now has two dots from the writes before, so this one is refused for both notes.
    WriteAt(low, new DotScoreElement());
    EXPECT_EQ(CountDots(low), 2);
    EXPECT_EQ(CountDots(high), 2);
}

TEST_F(WriteMarks, AnAccidentalReplacesTheOldOneAndRulesTheLaterNotesOfItsPitch)
{
    NoteScoreElement* first = AddNote(Measure(0), 'F', 5, 150);
    NoteScoreElement* second = AddNote(Measure(0), 'F', 5, 250);
    NoteScoreElement* octave = AddNote(Measure(0), 'F', 4, 350);
    // A leftover value that the write has to recompute; it comes back as 0 below.
    first->SetAlter(1);
    AddAccident(first, ACCIDENTAL_FLAT);
    WriteAt(first, Accident(ACCIDENTAL_SHARP));
    ASSERT_NE(first->GetAccident(), nullptr);
    EXPECT_EQ(first->GetAccident()->GetAccident(), ACCIDENTAL_SHARP);
    // The flat is gone, not kept beside the sharp.
    EXPECT_EQ(first->GetChildCount(), 1);
    // The note with the sharp keeps 0, as its own sign speaks for it; the alteration goes to the
    // later F5. The F4 is another pitch and stays untouched.
    EXPECT_EQ(first->GetAlter(), 0);
    EXPECT_EQ(second->GetAlter(), 1);
    EXPECT_EQ(octave->GetAlter(), 0);
    // An accidental clicked beside any note is released, nothing changes.
    ScoreWrite().Write(MeasureLeft(0) + 400, YOf(4), Accident(ACCIDENTAL_FLAT));
    EXPECT_EQ(second->GetAlter(), 1);
}

TEST_F(WriteMarks, AKeyRulesFromItsMeasureUntilTheNextKey)
{
    NoteScoreElement* before = AddNote(Measure(1), 'F', 5, MeasureLeft(1) + 100);
    NoteScoreElement* after = AddNote(Measure(3), 'F', 5, MeasureLeft(3) + 100);
    // A C tells the two keys apart: two sharps would raise it to 1, the one flat leaves it at 0.
    // So a key reaching past its successor would show here.
    NoteScoreElement* later = AddNote(Measure(4), 'C', 5, MeasureLeft(4) + 100);
    KeyScoreElement* flats = MakeKey(-1);
    Measure(4)->Add(flats);

    KeyScoreElement* sharps = MakeKey(2);
    WriteInMeasure(2, sharps);
    EXPECT_EQ(KeyInForce(Measure(1)), nullptr);
    EXPECT_EQ(KeyInForce(Measure(2)), sharps);
    EXPECT_EQ(KeyInForce(Measure(3)), sharps);
    EXPECT_EQ(KeyInForce(Measure(4)), flats); // a later key keeps its measures
    EXPECT_EQ(before->GetAlter(), 0);
    EXPECT_EQ(after->GetAlter(), 1);
    EXPECT_EQ(later->GetAlter(), 0);

    // A second key in the same measure replaces the first.
    KeyScoreElement* three = MakeKey(3);
    WriteInMeasure(2, three);
    EXPECT_EQ(Measure(2)->GetChildCount(), 1);
    // Measures after the written one must follow the replacement as well, not hold on to the first
    // key.
    EXPECT_EQ(KeyInForce(Measure(3)), three);
}

TEST_F(WriteMarks, AClefWithTheSignInForceIsNotAdded)
{
    ClefScoreElement* treble = MakeClef(CLEF_G);
    // The box ends 10 units left of the measure, so the later click at 200 inside it misses this
    // clef. It is replaced because it belongs to the measure, not because it was hit.
    SetBox(treble, MeasureLeft(0) - 60, MEASURE_TOP, 50, MEASURE_HEIGHT);
    Measure(0)->Add(treble);

    // The treble clef of measure 0 is still in force here, so another G clef would change nothing
    // and is released.
    WriteInMeasure(2, MakeClef(CLEF_G));
    EXPECT_EQ(Measure(2)->GetChildCount(), 0);
    ClefScoreElement* bass = MakeClef(CLEF_F);
    WriteInMeasure(2, bass);
    EXPECT_EQ(bass->GetParent(), Measure(2));
    // In a measure holding a clef of another sign, the new clef takes its place.
    ClefScoreElement* bassFirst = MakeClef(CLEF_F);
    WriteInMeasure(0, bassFirst);
    EXPECT_EQ(Measure(0)->GetChildCount(), 1);
    EXPECT_EQ(Measure(0)->GetChild(0), bassFirst);
    EXPECT_EQ(InForceAtMeasure(Measure(1)).clef, bassFirst); // the replaced clef is gone
    // The clef in measure 2 now repeats the sign in force before it, yet it stays: the check
    // applies to the clef being written, not to those already there.
    EXPECT_EQ(InForceAtMeasure(Measure(3)).clef, bass);
}

TEST_F(WriteMarks, ATimeSignatureReplacesTheMeasuresFirstOne)
{
    auto meter = [](int beats, int beatType) {
        auto* m = new MeterScoreElement();
        m->SetBeats(beats);
        m->SetBeatType(beatType);
        return m;
    };
    // The 3/4 is there just to be replaced; one child afterwards shows that the 6/8 didn't join
    // it.
    WriteInMeasure(1, meter(3, 4));
    MeterScoreElement* sixEight = meter(6, 8);
    WriteInMeasure(1, sixEight);
    ASSERT_EQ(Measure(1)->GetChildCount(), 1);
    EXPECT_EQ(Measure(1)->GetChild(0), sixEight);
}

} // namespace

namespace {

// A staff of `count` measures added below the first, with its part's
// chromatic transposition and a clef at its start.
StaffScoreElement* AddStaff(int count, int chromatic, int clefSign)
{
    auto* staff = new StaffScoreElement();
    for (int i = 0; i < count; ++i)
        staff->Add(new MeasureScoreElement());
    PartInfo part;
    part.transposition.chromatic = chromatic;
    staff->SetPartInfo(part);
    // Needs a count of at least 1, or there is no first measure to take the clef. No boxes are
    // laid out for this staff: tests write on the first staff and look here for what is carried
    // over.
    static_cast<MeasureScoreElement*>(staff->GetChild(0))->Add(MakeClef(clefSign));
    DocumentScoreElement::GetInstance()->Add(staff);
    return staff;
}

// Null when the measure has no such child, which the tests use to show that a sign was not carried
// over.
template <class T>
T* FirstOf(StaffScoreElement* staff, int measure)
{
    return FirstChildOfType<T>(staff->GetChild(measure));
}

} // namespace

TEST_F(WriteMarks, KeysAndTimeSignaturesGoToEveryStaffClefsStayOnTheirOwn)
{
    // Below the staff written on: a B flat clarinet (written a tone above
    // the sound) and a percussion staff.
    StaffScoreElement* clarinet = AddStaff(5, -2, CLEF_G);
    // Percussion has no pitches for a key to alter, so this staff should take time signatures but
    // no keys.
    StaffScoreElement* drums = AddStaff(5, 0, CLEF_PERCUSSION);
    // A key already there gives way.
    static_cast<MeasureScoreElement*>(clarinet->GetChild(2))->Add(MakeKey(-3));

    WriteInMeasure(2, MakeKey(1));
    ASSERT_NE(FirstOf<KeyScoreElement>(clarinet, 2), nullptr);
    // One sharp plus the two that a tone up adds makes three. The three flats put there before are
    // replaced, so the measure still has a single child.
    EXPECT_EQ(FirstOf<KeyScoreElement>(clarinet, 2)->GetFifths(), 3) << "G major sounds, A major is written";
    EXPECT_EQ(clarinet->GetChild(2)->GetChildCount(), 1);
    EXPECT_EQ(FirstOf<KeyScoreElement>(drums, 2), nullptr) << "no key on a percussion staff";

    auto* meter = new MeterScoreElement();
    meter->SetBeats(3);
    meter->SetBeatType(8);
    WriteInMeasure(3, meter);
    // Unlike the key, the time signature is the same for both staves, the percussion staff
    // included, and needs no transposing.
    for (StaffScoreElement* staff : {clarinet, drums}) {
        const MeterScoreElement* copy = FirstOf<MeterScoreElement>(staff, 3);
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->GetBeats(), 3);
        EXPECT_EQ(copy->GetBeatType(), 8);
    }

    // Measure 1 has no clef on the added staves, so a copy carried over would show up at once.
    WriteInMeasure(1, MakeClef(CLEF_F));
    EXPECT_EQ(FirstOf<ClefScoreElement>(clarinet, 1), nullptr);
    EXPECT_EQ(FirstOf<ClefScoreElement>(drums, 1), nullptr);
}

// Converts the fifteen keys from seven flats to seven sharps both ways for several transpositions.
// The written key has to stay within that range too, so a result beyond it is replaced by its
// enharmonic key.
TEST(KeysOfTransposingStaves, WrittenAndConcertKeysAreEachOthersInverse)
{
    // B flat (-2), E flat alto (-9 = a sixth down: written a sixth up), F
    // horn (-7), an octave (-12), concert pitch.
    for (int chromatic : {-2, -9, -7, -12, 0, 3})
        for (int fifths = -7; fifths <= 7; ++fifths) {
            // For example, 7 sharps on a B flat instrument would need 9, so the key twelve fifths
            // lower is written: -3. Going back gives -5, exactly twelve below 7, which the
            // remainder accepts as the same sounding key.
            const int written = WrittenFifths(fifths, chromatic);
            EXPECT_GE(written, -7);
            EXPECT_LE(written, 7);
            // Enharmonic keys twelve fifths apart come back as the same
            // sounding key.
            EXPECT_EQ((ConcertFifths(written, chromatic) - fifths + 24) % 12, 0) << chromatic << " " << fifths;
        }
    // C major sounds, D major is written: a tone up adds two sharps.
    EXPECT_EQ(WrittenFifths(0, -2), 2);
    EXPECT_EQ(WrittenFifths(0, -9), 3);
    // Sounding F major is written as C major, a fifth higher, which cancels the flat.
    EXPECT_EQ(WrittenFifths(-1, -7), 0);
    // An octave changes no key.
    EXPECT_EQ(WrittenFifths(4, -12), 4);
}
