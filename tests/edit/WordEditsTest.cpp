// Typing words at the selection: a chord symbol at the onset of the
// selected note, replaced or taken away; syllables of a verse whose
// hyphens follow the words; each change undone and redone.
#include <gtest/gtest.h>

#include "edit/WordEdits.h"
#include "model/Appearance.h"
#include "model/DocumentScoreElement.h"
#include "model/EditRecord.h"
#include "model/MeasureScoreElement.h"
#include "model/NoteScoreElement.h"
#include "support/ScoreBuilder.h"

namespace {

using namespace ScoreBuilder;

class WordEdits : public ::testing::Test {
protected:
    void SetUp() override
    {
        NewScore(1);
        for (char step : {'C', 'D', 'E', 'F'}) {
            notes.push_back(Note(step, 5));
            MeasureAt(0)->Add(notes.back());
        }
    }
    void TearDown() override { Clear(); }
    void Select(int index)
    {
        for (NoteScoreElement* note : notes)
            note->GetAppearance()->SetSelected(false);
        if (index >= 0)
            notes[index]->GetAppearance()->SetSelected(true);
    }
    static ScoreElement* Score() { return DocumentScoreElement::GetInstance(); }
    std::vector<NoteScoreElement*> notes;
};

TEST_F(WordEdits, ChordSymbolsGoToTheSelectedOnsetAndAreUndone)
{
    Select(-1);
    ChordSymbol symbol;
    ASSERT_TRUE(ParseChordSymbol("Cm7/G", symbol));
    EXPECT_FALSE(WriteChordSymbolAtSelection(Score(), symbol));

    Select(2);
    EditRecord record;
    {
        EditRecord::Recording recording(record);
        ASSERT_TRUE(WriteChordSymbolAtSelection(Score(), symbol));
    }
    ASSERT_EQ(MeasureAt(0)->GetChordSymbols().size(), 1u);
    EXPECT_EQ(MeasureAt(0)->GetChordSymbols()[0].onset, Fraction::Of(1, 2));
    ASSERT_NE(ChordSymbolAtSelection(Score()), nullptr);
    EXPECT_EQ(ChordSymbolAtSelection(Score())->ShownText(), "Cm7/G");

    // Another at an earlier onset stands before it; one at the same onset
    // replaces it; erasing takes it away.
    Select(0);
    ASSERT_TRUE(ParseChordSymbol("F#dim", symbol));
    ASSERT_TRUE(WriteChordSymbolAtSelection(Score(), symbol));
    Select(2);
    ASSERT_TRUE(ParseChordSymbol("Bb13(#11)", symbol));
    ASSERT_TRUE(WriteChordSymbolAtSelection(Score(), symbol));
    ASSERT_EQ(MeasureAt(0)->GetChordSymbols().size(), 2u);
    EXPECT_EQ(MeasureAt(0)->GetChordSymbols()[0].ShownText(), "F#dim");
    EXPECT_EQ(MeasureAt(0)->GetChordSymbols()[1].ShownText(), "Bb13(#11)");
    EXPECT_TRUE(EraseChordSymbolAtSelection(Score()));
    EXPECT_FALSE(EraseChordSymbolAtSelection(Score()));
    EXPECT_EQ(MeasureAt(0)->GetChordSymbols().size(), 1u);

    // The recorded write, undone, leaves the measure as it was before it.
    ASSERT_TRUE(record.Undo());
    EXPECT_TRUE(MeasureAt(0)->GetChordSymbols().empty());
}

TEST_F(WordEdits, SyllablesFollowTheirWords)
{
    Select(-1);
    EXPECT_FALSE(WriteLyricAtSelection(Score(), "1", "La"));
    EditRecord record;
    {
        EditRecord::Recording recording(record);
        const char* typed[] = {"Hal-", "le-", "lu", "jah"};
        for (int i = 0; i < 4; ++i) {
            Select(i);
            ASSERT_TRUE(WriteLyricAtSelection(Score(), "1", typed[i]));
        }
    }
    const Syllabic expected[] = {Syllabic::Begin, Syllabic::Middle, Syllabic::End, Syllabic::Single};
    const char* texts[] = {"Hal", "le", "lu", "jah"};
    for (int i = 0; i < 4; ++i) {
        ASSERT_EQ(notes[i]->GetLyrics().size(), 1u) << i;
        EXPECT_EQ(notes[i]->GetLyrics()[0].syllables[0].syllabic, expected[i]) << i;
        EXPECT_EQ(notes[i]->GetLyrics()[0].syllables[0].text, texts[i]) << i;
    }
    // A second verse beside the first; an empty text takes a verse away.
    Select(0);
    ASSERT_TRUE(WriteLyricAtSelection(Score(), "2", "Glo-"));
    EXPECT_EQ(notes[0]->GetLyrics().size(), 2u);
    ASSERT_TRUE(WriteLyricAtSelection(Score(), "1", ""));
    ASSERT_EQ(notes[0]->GetLyrics().size(), 1u);
    EXPECT_EQ(notes[0]->GetLyrics()[0].number, "2");
    // Undone, the whole typing goes.
    ASSERT_TRUE(record.Undo());
    for (NoteScoreElement* note : notes)
        EXPECT_TRUE(note->GetLyrics().empty());
    ASSERT_TRUE(record.Redo());
    EXPECT_EQ(notes[3]->GetLyrics()[0].syllables[0].text, "jah");
}

} // namespace
