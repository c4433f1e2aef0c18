// Adding and removing measures, with the confirmation messages.
#include <gtest/gtest.h>

#include <vector>

#include <wx/defs.h>

#include "app/LanguageManager.h"
#include "support/MessageBoxRecorder.h"
#include "edit/MeasureOperations.h"
#include "support/HandLaidScore.h"

using namespace HandLaid;

namespace {

// Grows and shrinks a hand-laid staff of forty measures and checks both the score and what the
// user is asked. AddMeasures and RemoveMeasures are given only a number, so they work on the
// shared document that SetUp fills and TearDown empties. A MessageBoxRecorder must be in place
// before a removal that may speak: it gives the answer and keeps the message for the checks.
class Measures : public ::testing::Test {
protected:
    void SetUp() override
    {
        LanguageManager::GetInstance()->LoadFile(ORVANE_SOURCE_DIR "/resources/Language.idm");
        staff = NewScore(40);
    }
    void TearDown() override { ScoreDeleter().DeleteAll(); }

    StaffScoreElement* staff = nullptr;
};

TEST_F(Measures, AddingAppendsEmptyMeasures)
{
    // The pointer, not just the count, shows that new measures go after index 39 and the old last
    // measure stays the same object.
    ScoreElement* last = staff->GetChild(39);
    EXPECT_TRUE(AddMeasures(3));
    ASSERT_EQ(staff->GetChildCount(), 43);
    EXPECT_EQ(staff->GetChild(39), last);
    for (int i = 40; i < 43; ++i) {
        EXPECT_NE(dynamic_cast<MeasureScoreElement*>(staff->GetChild(i)), nullptr);
        EXPECT_EQ(staff->GetChild(i)->GetChildCount(), 0);
    }
}

TEST_F(Measures, AddingMovesAFinalBarToTheNewEndButKeepsRepeats)
{
    auto measure = [this](int i) { return dynamic_cast<MeasureScoreElement*>(staff->GetChild(i)); };
    // Index 39 is the last of forty; after two more the last is 39 + 2 = 41, where the final bar
    // must now stand.
    measure(39)->BuildRight().given = true;
    measure(39)->BuildRight().style = BAR_LIGHT_HEAVY;
    EXPECT_TRUE(AddMeasures(2));
    EXPECT_FALSE(measure(39)->GetRight().given);
    EXPECT_EQ(measure(41)->GetRight().style, BAR_LIGHT_HEAVY);
    // A repeat's barline belongs to its music.
    measure(41)->BuildRight().repeat = REPEAT_BACKWARD;
    // Measure 41 now carries both the final style and a repeat. The repeat wins: the barline stays
    // there and the new measure 42 gets none.
    EXPECT_TRUE(AddMeasures(1));
    EXPECT_EQ(measure(41)->GetRight().repeat, REPEAT_BACKWARD);
    EXPECT_FALSE(measure(42)->GetRight().given);
}

TEST_F(Measures, RemovingMoreThanTheStaffHoldsIsReportedAndChangesNothing)
{
    // 41 is one more than the staff holds, the smallest number refused. The style check shows that
    // the message offers no yes or no.
    MessageBoxRecorder recorder(wxOK);
    EXPECT_EQ(RemoveMeasures(41), MeasureRemoval::TooMany);
    EXPECT_EQ(staff->GetChildCount(), 40);
    ASSERT_EQ(recorder.GetShown().size(), 1u);
    EXPECT_EQ(recorder.GetShown()[0].message, "The score has only 40 measures. Choose a number from 1 to 40.");
    EXPECT_EQ(recorder.GetShown()[0].style & wxYES_NO, 0);
}

TEST_F(Measures, RemovingMeasuresThatHoldMusicAsksOnce)
{
    // Both measures to be removed hold a note, yet one question covers them. The first recorder's
    // scope ends before the second answers yes.
    AddNote(Measure(38), 'B', 4, MeasureLeft(38) + 100);
    AddNote(Measure(39), 'B', 4, MeasureLeft(39) + 100);
    {
        MessageBoxRecorder no(wxNO);
        EXPECT_EQ(RemoveMeasures(2), MeasureRemoval::Declined);
        EXPECT_EQ(no.GetShown().size(), 1u);
        EXPECT_EQ(staff->GetChildCount(), 40);
    }
    MessageBoxRecorder yes(wxYES);
    EXPECT_EQ(RemoveMeasures(2), MeasureRemoval::Removed);
    EXPECT_EQ(yes.GetShown().size(), 1u);
    EXPECT_EQ(yes.GetShown()[0].message, CatalogueText("RemoveMeasureDlg", "LoseMeasureInformation"));
    EXPECT_EQ(staff->GetChildCount(), 38);
}

TEST_F(Measures, EmptyMeasuresGoWithoutAQuestionAndAllMayGo)
{
    // 40 - 5 leaves 35, and removing those empties the staff. The staff itself stays, so a measure
    // can still be added.
    MessageBoxRecorder recorder(wxYES);
    EXPECT_EQ(RemoveMeasures(5), MeasureRemoval::Removed);
    EXPECT_TRUE(recorder.GetShown().empty());
    EXPECT_EQ(RemoveMeasures(35), MeasureRemoval::Removed);
    EXPECT_EQ(staff->GetChildCount(), 0);
    EXPECT_TRUE(AddMeasures(1));
    EXPECT_EQ(staff->GetChildCount(), 1);
}

TEST_F(Measures, RemovedMeasuresLeaveNoPointerBehind)
{
    // The tie crosses from measure 38, which stays, into 39, which goes, so only one of its notes
    // is deleted.
    NoteScoreElement* kept = AddNote(Measure(38), 'B', 4, MeasureLeft(38) + 400);
    NoteScoreElement* gone = AddNote(Measure(39), 'B', 4, MeasureLeft(39) + 100);
    TieNotes(kept, gone);
    KeyScoreElement* key = MakeKey(2);
    Measure(39)->Add(key);
    ClefScoreElement* clef = MakeClef(CLEF_F);
    Measure(39)->Add(clef);
    MessageBoxRecorder yes(wxYES);
    EXPECT_EQ(RemoveMeasures(1), MeasureRemoval::Removed);
    EXPECT_EQ(CountTies(kept), 0); // the tie's other end went with its measure
    EXPECT_EQ(staff->GetChildCount(), 39);
}

TEST_F(Measures, WithoutAStaffNothingHappens)
{
    // The fixture's staff pointer is not used after this; the check at the end goes through the
    // document instead.
    ScoreDeleter().DeleteAll();
    MessageBoxRecorder recorder(wxYES);
    EXPECT_FALSE(AddMeasures(3));
    EXPECT_EQ(RemoveMeasures(1), MeasureRemoval::NoStaff);
    EXPECT_TRUE(recorder.GetShown().empty());
    EXPECT_EQ(DocumentScoreElement::GetInstance()->GetChildCount(), 0);
}

} // namespace
