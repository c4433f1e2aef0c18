// Tie writing: the tie tool's rectangle write ties selected notes of the
// same pitch in consecutive elements, also across the barline.
#include <gtest/gtest.h>

#include "edit/ScoreWrite.h"
#include "support/HandLaidScore.h"

using namespace HandLaid;

namespace {

// Ties are written here by a rectangle and not by a click. The rectangle says in which measure the
// walk begins, and the selected flag says which notes take part, so each test selects its notes
// with Selected, calls TieFrom once and then checks both the pairs that should be tied and those
// that should not. Every test starts from an empty score of three measures, which leaves one
// measure beyond the next to show where the walk ends.
class WriteTies : public ::testing::Test {
protected:
    void SetUp() override { NewScore(3); }
    void TearDown() override { ScoreDeleter().DeleteAll(); }

    // A tie write whose rectangle starts in measure `index`.
    static void TieFrom(int index)
    {
        // The corner lies 10 pixels inside the measure on both axes, so it is clearly within
        // measure `index` and not on its edge.
        ScoreWrite().WriteRect(wxRect(MeasureLeft(index) + 10, MEASURE_TOP + 10, 300, 100), new TieScoreElement());
    }
    static NoteScoreElement* Selected(NoteScoreElement* note)
    {
        // Returning the note lets the call wrap AddNote directly.
        note->GetAppearance()->SetSelected(true);
        return note;
    }
};

struct TieCase {
    const char* name;
    char secondStep;
    // The first note is selected in every case, so this alone decides whether both are.
    bool secondSelected;
    // NO_ACCIDENT means that no accidental element is added at all.
    int firstAccident;
    int secondAccident;
    bool tied;
};

TEST_F(WriteTies, SelectedNotesOfOnePitchInConsecutiveElementsAreTied)
{
    // An accidental on just one of the notes does not prevent the tie; two that differ do.
    const TieCase cases[] = {
        {"same pitch", 'B', true, NO_ACCIDENT, NO_ACCIDENT, true},
        {"other pitch", 'C', true, NO_ACCIDENT, NO_ACCIDENT, false},
        {"partner not selected", 'B', false, NO_ACCIDENT, NO_ACCIDENT, false},
        {"one sharp", 'B', true, ACCIDENTAL_SHARP, NO_ACCIDENT, true},
        {"one flat on the second", 'B', true, NO_ACCIDENT, ACCIDENTAL_FLAT, true},
        {"different accidentals", 'B', true, ACCIDENTAL_SHARP, ACCIDENTAL_FLAT, false},
    };
    for (const TieCase& c : cases) {
        SCOPED_TRACE(c.name);
        NewScore(2);
        NoteScoreElement* first = Selected(AddNote(Measure(0), 'B', 4, 150));
        // Octave numbers change at C, so C5 is the step right above B4 and the closest other
        // pitch.
        NoteScoreElement* second = AddNote(Measure(0), c.secondStep, c.secondStep == 'C' ? 5 : 4, 250);
        second->GetAppearance()->SetSelected(c.secondSelected);
        if (c.firstAccident != NO_ACCIDENT)
            AddAccident(first, c.firstAccident);
        if (c.secondAccident != NO_ACCIDENT)
            AddAccident(second, c.secondAccident);
        TieFrom(0);
        EXPECT_EQ(TiedTo(first, second), c.tied);
        // Counted as well, so that a refused tie cannot leave a single unpaired end on the first
        // note.
        EXPECT_EQ(CountTies(first), c.tied ? 1 : 0);
        // When only one note had an accidental, the other is given the same one. With a sharp on
        // the first, both end up with a sharp; with a flat on the second, the first gets the flat.
        if (c.tied && (c.firstAccident != NO_ACCIDENT || c.secondAccident != NO_ACCIDENT)) {
            ASSERT_NE(first->GetAccident(), nullptr);
            ASSERT_NE(second->GetAccident(), nullptr);
            EXPECT_EQ(first->GetAccident()->GetAccident(), second->GetAccident()->GetAccident());
        }
    }
}

TEST_F(WriteTies, TheLastNoteOfAMeasureTiesAcrossTheBarline)
{
    NoteScoreElement* last = Selected(AddNote(Measure(0), 'G', 4, 400));
    // A key written later stands after the notes among the children; it
    // does not come between them.
    Measure(0)->Add(MakeKey(1));
    // The clef stands before the note in the next measure and has to be passed over in the same
    // way.
    Measure(1)->Add(MakeClef(CLEF_G));
    NoteScoreElement* next = Selected(AddNote(Measure(1), 'G', 4, MeasureLeft(1) + 100));
    NoteScoreElement* third = Selected(AddNote(Measure(1), 'G', 4, MeasureLeft(1) + 200));
    // Same pitch and also selected, so only the limit of the walk can keep it untied.
    NoteScoreElement* beyond = Selected(AddNote(Measure(2), 'G', 4, MeasureLeft(2) + 100));
    TieFrom(0);
    EXPECT_TRUE(TiedTo(last, next));
    EXPECT_TRUE(TiedTo(next, third)); // the walk goes on through the next measure
    EXPECT_FALSE(TiedTo(third, beyond)); // and stops at its end
}

TEST_F(WriteTies, ChordAndTripletNotesFindTheirPartners)
{
    ChordScoreElement* chord = AddChord(Measure(0), 150);
    NoteScoreElement* low = Selected(AddNote(chord, 'E', 4, 150));
    NoteScoreElement* high = Selected(AddNote(chord, 'G', 4, 150));
    auto* tuplet = new TupletScoreElement();
    // The triplet's members are children of the triplet, not of the measure, so the walk has to go
    // into it and come out again.
    Measure(0)->Add(tuplet);
    NoteScoreElement* member = Selected(AddNote(tuplet, 'G', 4, 250, DURATION_EIGHTH));
    NoteScoreElement* member2 = Selected(AddNote(tuplet, 'G', 4, 280, DURATION_EIGHTH));
    NoteScoreElement* after = Selected(AddNote(Measure(0), 'G', 4, 350));
    TieFrom(0);
    EXPECT_TRUE(TiedTo(high, member));  // chord note to the triplet's first member
    // The triplet's first member is a G4, so the E4 has no partner although it is selected.
    EXPECT_EQ(CountTies(low), 0);
    EXPECT_TRUE(TiedTo(member, member2));
    EXPECT_TRUE(TiedTo(member2, after)); // the last member to the element after the triplet
}

TEST_F(WriteTies, ARectangleOutsideEveryMeasureTiesNothing)
{
    NoteScoreElement* a = Selected(AddNote(Measure(0), 'B', 4, 150));
    Selected(AddNote(Measure(0), 'B', 4, 250));
    // The notes would be tied if the rectangle began in their measure. Its corner at y = 10 lies
    // outside, and reaching 400 pixels down over the notes does not help.
    ScoreWrite().WriteRect(wxRect(MeasureLeft(0), 10, 400, 400), new TieScoreElement());
    EXPECT_EQ(CountTies(a), 0);
}

} // namespace
