// Writing into a voice beside another on hand-laid measures: a click meets
// only the events of its own voice, a note into an empty voice fills the
// time before it with a gap, and stems of voices sounding together turn
// apart.
#include <gtest/gtest.h>

#include "edit/ScoreWrite.h"
#include "model/MusicalTime.h"
#include "model/RestScoreElement.h"
#include "model/VoiceMember.h"
#include "support/FractionPrint.h"
#include "support/HandLaidScore.h"

using namespace HandLaid;

namespace {

class VoiceWriting : public ::testing::Test {
protected:
    void SetUp() override
    {
        NewScore(2);
        // Voice 1: four quarters, high, stems down as their place asks.
        for (int i = 0; i < 4; ++i) {
            upper[i] = AddNote(Measure(0), 'D', 5, X(i));
            upper[i]->SetStem(STEM_DOWN);
        }
    }
    void TearDown() override { ScoreDeleter().DeleteAll(); }
    static int X(int beat) { return MeasureLeft(0) + 60 + 100 * beat; }
    static NoteScoreElement* InVoice(NoteScoreElement* note, int voice)
    {
        note->SetVoice(voice);
        return note;
    }
    // The events of a voice in the measure, in order.
    static std::vector<ScoreElement*> VoiceEvents(int voice)
    {
        std::vector<ScoreElement*> found;
        for (int i = 0; ScoreElement* child = Measure(0)->GetChild(i); ++i)
            if (LengthOf(child).IsPositive() && VoiceOf(child) == voice)
                found.push_back(child);
        return found;
    }
    NoteScoreElement* upper[4] = {};
};

TEST_F(VoiceWriting, ANoteIntoAnEmptyVoiceFillsTheTimeBeforeItWithAGap)
{
    NoteScoreElement* low = InVoice(NewNote('G', 4, DURATION_HALF), 2);
    ScoreWrite().Write(X(2), YOf(3), low);
    ASSERT_EQ(low->GetParent(), Measure(0));
    EXPECT_EQ(OnsetOf(low), Fraction::Of(1, 2));
    const std::vector<ScoreElement*> second = VoiceEvents(2);
    ASSERT_EQ(second.size(), 2u);
    auto* gap = dynamic_cast<RestScoreElement*>(second[0]);
    ASSERT_NE(gap, nullptr);
    EXPECT_TRUE(gap->IsSpacer());
    EXPECT_EQ(LengthOf(gap), Fraction::Of(1, 2));
    // Voice 1 keeps its four quarters, at their times.
    const std::vector<ScoreElement*> first = VoiceEvents(1);
    ASSERT_EQ(first.size(), 4u);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(OnsetOf(upper[i]), Fraction::Of(i, 4)) << i;
    // Where the voices sound together, voice 1 up and voice 2 down; voice 1
    // alone keeps its stems.
    EXPECT_EQ(low->GetStem(), STEM_DOWN);
    EXPECT_EQ(upper[0]->GetStem(), STEM_DOWN);
    EXPECT_EQ(upper[1]->GetStem(), STEM_DOWN);
    EXPECT_EQ(upper[2]->GetStem(), STEM_UP);
    EXPECT_EQ(upper[3]->GetStem(), STEM_UP);
}

TEST_F(VoiceWriting, AClickMeetsOnlyTheEventsOfItsOwnVoice)
{
    // Voice 2 under beats 3 and 4, laid out under voice 1's notes.
    NoteScoreElement* low = InVoice(NewNote('G', 4, DURATION_HALF), 2);
    ScoreWrite().Write(X(2), YOf(3), low);
    BoxNote(low, X(2));

    // A voice 2 quarter at beat 3 replaces voice 2's half note, not voice
    // 1's quarter there.
    NoteScoreElement* shorter = InVoice(NewNote('G', 4, DURATION_QUARTER), 2);
    ScoreWrite().Write(X(2), YOf(3), shorter);
    EXPECT_EQ(shorter->GetParent(), Measure(0));
    EXPECT_EQ(upper[2]->GetParent(), Measure(0));
    EXPECT_EQ(OnsetOf(shorter), Fraction::Of(1, 2));
    EXPECT_EQ(VoiceEvents(1).size(), 4u);

    // A voice 1 note of the same pitch at beat 3 replaces voice 1's note
    // there, and voice 2 keeps its own.
    NoteScoreElement* replacing = InVoice(NewNote('D', 5, DURATION_QUARTER), 1);
    ScoreWrite().Write(X(2), YOf(StaffPositionOf(upper[2], CLEF_G)), replacing);
    EXPECT_EQ(replacing->GetParent(), Measure(0));
    EXPECT_EQ(OnsetOf(replacing), Fraction::Of(1, 2));
    EXPECT_EQ(shorter->GetParent(), Measure(0));
    EXPECT_EQ(VoiceEvents(1).size(), 4u);
}

} // namespace
