// Undo and redo on imported scores: unusual files (measure rests, pickups,
// percussion, tuplets, repeats, chords) edited at random, every step undone,
// give back exactly the score the import made, and redone the edited one;
// whole scores of several staves and voices as well.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "ImportTestSupport.h"
#include "edit/ScoreHistory.h"
#include "model/ScoreCodes.h"
#include "support/LaidOutFixture.h"
#include "support/MessageBoxRecorder.h"
#include "support/ScoreDump.h"

namespace {

class UndoAfterImport : public LaidOutFixture {};

TEST_F(UndoAfterImport, EditsUndoneGiveBackTheImportedScore)
{
    MessageBoxRecorder answers(wxYES);
    // Whole scores (every part, staff and voice) too.
    for (const char* name : {"durations.xml", "values.xml", "pickup.xml", "tuplets.xml", "repeats.xml", "chords.xml",
                             "showcase.xml", "octave-clef.xml", "whole/piano-and-voice.xml",
                             "whole/three-voices-forward.xml", "whole/backup-two-staves.xml"}) {
        SCOPED_TRACE(name);
        const bool whole = std::string(name).rfind("whole/", 0) == 0;
        ASSERT_FALSE(ImportInto(FixturePath(name), whole ? 0 : 1, whole ? 0 : 1).Failed());
        Pass();
        const std::string imported = DumpRoot();
        ScoreHistory history;
        std::mt19937 random(7);
        auto pick = [&random](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
        for (int i = 0; i < 40; ++i) {
            const int measure = pick(0, 2);
            if (!Measure(measure))
                continue;
            ScoreElement* element = LaidOut::MusicAt(measure, pick(0, 2));
            if (element && pick(0, 1))
                Erase(Centre(element));
            else
                Write(element ? Centre(element) : At(measure, pick(0, 8), pick(10, 90) / 100.0),
                      pick(0, 2) ? Note(pick(DURATION_EIGHTH, DURATION_HALF)) : Accident(ACCIDENTAL_SHARP));
        }
        const std::string edited = DumpRoot();
        ASSERT_NE(edited, imported);
        while (history.CanUndo())
            ASSERT_TRUE(history.Undo());
        Pass();
        EXPECT_EQ(DumpRoot(), imported);
        while (history.CanRedo())
            ASSERT_TRUE(history.Redo());
        Pass();
        EXPECT_EQ(DumpRoot(), edited);
    }
}

} // namespace
