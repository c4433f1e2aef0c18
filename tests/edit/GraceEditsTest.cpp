// Grace notes written before the selection are one step each: undo takes
// them away and redo brings the same ones back; an acciaccatura is written
// slashed, an appoggiatura not, a step above its note, and both reach the
// export; a selected grace note gets none before it.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "edit/GraceEdits.h"
#include "edit/ScoreHistory.h"
#include "model/Appearance.h"
#include "model/DocumentScoreElement.h"
#include "model/GraceNotes.h"
#include "model/MeasureScoreElement.h"
#include "model/MusicalTime.h"
#include "model/NoteScoreElement.h"
#include "model/ScoreCodes.h"
#include "musicxml/ImportTestSupport.h"
#include "support/LaidOutFixture.h"

namespace {

// Each event of the measure: its step and octave, "/" for an acciaccatura
// and "~" for an appoggiatura, "|" between events.
std::string EventsText(const MeasureScoreElement* measure)
{
    std::string text;
    for (int i = 0; const ScoreElement* child = measure->GetChild(i); ++i) {
        const auto* note = dynamic_cast<const NoteScoreElement*>(child);
        if (!note)
            continue;
        text += std::string(1, note->GetStep()) + std::to_string(note->GetOctave());
        if (IsGrace(note))
            text += IsAcciaccatura(note) ? "/" : "~";
        text += "|";
    }
    return text;
}

class GraceEdits : public LaidOutFixture {
protected:
    void SetUp() override
    {
        LaidOutFixture::SetUp();
        NewScore(2);
        history = std::make_unique<ScoreHistory>();
        for (int i = 0; i < 3; ++i)
            Write(At(0, 4, 0.95), Note(DURATION_QUARTER));
    }
    void TearDown() override
    {
        history.reset();
        LaidOutFixture::TearDown();
    }
    // Selects the measure's notes of those places (counting notes only).
    void Select(std::initializer_list<int> notes)
    {
        for (int i = 0; ScoreElement* child = Measure(0)->GetChild(i); ++i)
            child->GetAppearance()->SetSelected(false);
        for (int i : notes)
            NoteAt(i)->GetAppearance()->SetSelected(true);
    }
    static NoteScoreElement* NoteAt(int index)
    {
        for (int i = 0; ScoreElement* child = Measure(0)->GetChild(i); ++i)
            if (auto* note = dynamic_cast<NoteScoreElement*>(child); note && index-- == 0)
                return note;
        return nullptr;
    }
    void Step(bool acciaccatura)
    {
        ScoreElement* score = DocumentScoreElement::GetInstance();
        RunStep("grace", [score, acciaccatura] { AddGraceBeforeSelected(score, acciaccatura); });
        Pass();
    }
    std::string Text() { return EventsText(Measure(0)); }

    std::unique_ptr<ScoreHistory> history;
};

TEST_F(GraceEdits, GraceNotesAreWrittenBeforeTheSelectionAsSteps)
{
    const std::string plain = Text();
    ASSERT_EQ(plain, "B4|B4|B4|");
    Select({1});
    Step(true);
    EXPECT_EQ(Text(), "B4|C5/|B4|B4|");
    // The selected grace note gets none; the grace notes take no time and
    // stand in their note's voice with their stems up.
    Select({0, 1, 3});
    Step(false);
    const std::string both = "C5~|B4|C5/|B4|C5~|B4|";
    EXPECT_EQ(Text(), both);
    EXPECT_EQ(FilledLengthOf(Measure(0)), Fraction::Of(3, 4));
    const NoteScoreElement* grace = NoteAt(0);
    ASSERT_NE(grace, nullptr);
    EXPECT_EQ(grace->GetStem(), STEM_UP);
    EXPECT_EQ(grace->GetType(), DURATION_EIGHTH);
    EXPECT_EQ(grace->GetVoice(), VoiceOf(NoteAt(1)));

    history->Undo();
    Pass();
    EXPECT_EQ(Text(), "B4|C5/|B4|B4|");
    history->Undo();
    Pass();
    EXPECT_EQ(Text(), plain);
    history->Redo();
    history->Redo();
    Pass();
    EXPECT_EQ(Text(), both);

    // The export writes them as grace notes, slashed or not.
    TempDir dir;
    const std::string path = dir.File("graces.xml");
    ASSERT_TRUE(ExportTo(path));
    const std::string written = ReadWholeFile(path);
    auto count = [&written](const std::string& text) {
        int n = 0;
        for (size_t at = written.find(text); at != std::string::npos; at = written.find(text, at + 1))
            ++n;
        return n;
    };
    EXPECT_EQ(count("<grace slash=\"yes\"/>"), 1);
    EXPECT_EQ(count("<grace/>"), 2);

    // Only a grace note selected, or nothing: nothing written.
    Select({0});
    ScoreElement* score = DocumentScoreElement::GetInstance();
    EXPECT_FALSE(AddGraceBeforeSelected(score, true));
    Select({});
    EXPECT_FALSE(AddGraceBeforeSelected(score, false));
    EXPECT_EQ(Text(), both);
}

} // namespace
