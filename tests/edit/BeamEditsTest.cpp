// Beams and edits: notes written with the mouse get their beams by the beat
// inside the step that writes them, so undo and redo take the beams with
// the notes; Join, Break before and Automatic on the selection are steps
// of their own.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "edit/BeamEdits.h"
#include "edit/ScoreHistory.h"
#include "model/Appearance.h"
#include "model/Beams.h"
#include "model/DocumentScoreElement.h"
#include "model/MeasureScoreElement.h"
#include "model/MeterScoreElement.h"
#include "model/ScoreCodes.h"
#include "model/TimeSpanningScoreElement.h"
#include "support/LaidOutFixture.h"

namespace {

// The level-1 marks of the measure's events: b begin, c continue, e end,
// "-" none.
std::string FirstLevel(MeasureScoreElement* measure)
{
    std::string text;
    for (int i = 0; ScoreElement* child = measure->GetChild(i); ++i)
        if (auto* event = dynamic_cast<TimeSpanningScoreElement*>(child))
            text += "-bcefh"[event->GetBeams().At(1)];
    return text;
}

class BeamEdits : public LaidOutFixture {
protected:
    void SetUp() override
    {
        LaidOutFixture::SetUp();
        NewScore(2);
        history = std::make_unique<ScoreHistory>();
    }
    void TearDown() override
    {
        history.reset();
        LaidOutFixture::TearDown();
    }
    // Eighths written one after the other, each at the end, in the first measure.
    void WriteEighths(int count)
    {
        for (int i = 0; i < count; ++i)
            Write(At(0, 4, 0.95), Note(DURATION_EIGHTH));
    }
    void Step(const std::function<void()>& change)
    {
        RunStep("beams", change);
        Pass();
    }

    std::unique_ptr<ScoreHistory> history;
};

TEST_F(BeamEdits, WrittenNotesAreBeamedByTheBeatAndUndoTakesTheBeamsBack)
{
    WriteEighths(4);
    ASSERT_EQ(Measure(0)->GetChildCount(), 5); // the clef and four eighths
    EXPECT_EQ(FirstLevel(Measure(0)), "bcce");
    history->Undo();
    Pass();
    EXPECT_EQ(FirstLevel(Measure(0)), "bce");
    history->Undo();
    Pass();
    EXPECT_EQ(FirstLevel(Measure(0)), "be");
    history->Undo();
    Pass();
    EXPECT_EQ(FirstLevel(Measure(0)), "-");
    history->Redo();
    history->Redo();
    history->Redo();
    Pass();
    EXPECT_EQ(FirstLevel(Measure(0)), "bcce");
}

// A step re-beams the measures it touched; a time signature rules the
// measures after its own, which a new one re-beams too.
TEST_F(BeamEdits, ANewTimeSignatureRebeamsTheMeasuresItRules)
{
    for (int i = 0; i < 6; ++i)
        Write(At(1, 4, 0.95), Note(DURATION_EIGHTH));
    ASSERT_EQ(FirstLevel(Measure(1)), "bccebe");
    Step([this] {
        auto* meter = new MeterScoreElement();
        meter->SetBeats(6);
        meter->SetBeatType(8);
        Measure(0)->Insert(1, meter);
    });
    EXPECT_EQ(FirstLevel(Measure(1)), "bcebce");
    history->Undo();
    Pass();
    EXPECT_EQ(FirstLevel(Measure(1)), "bccebe");
}

TEST_F(BeamEdits, BreakJoinAndAutomaticAreUndoableSteps)
{
    WriteEighths(4);
    auto* third = Measure(0)->GetChild(3);
    third->GetAppearance()->SetSelected(true);
    Step([] { BreakBeamsBeforeSelected(DocumentScoreElement::GetInstance()); });
    EXPECT_EQ(FirstLevel(Measure(0)), "bebe");
    EXPECT_FALSE(static_cast<TimeSpanningScoreElement*>(third)->GetBeams().IsAutomatic());
    // A later edit of the measure keeps the user's break.
    Write(At(0, 4, 0.95), Note(DURATION_EIGHTH));
    EXPECT_EQ(FirstLevel(Measure(0)).substr(0, 4), "bebe");
    history->Undo();
    Pass();

    third->GetAppearance()->SetSelected(false);
    for (int i = 1; i <= 3; ++i)
        Measure(0)->GetChild(i)->GetAppearance()->SetSelected(true);
    Step([] { JoinSelectedBeams(DocumentScoreElement::GetInstance()); });
    EXPECT_EQ(FirstLevel(Measure(0)), "bcee");

    for (int i = 1; i <= 4; ++i)
        Measure(0)->GetChild(i)->GetAppearance()->SetSelected(true);
    Step([] { MakeSelectedBeamsAutomatic(DocumentScoreElement::GetInstance()); });
    EXPECT_EQ(FirstLevel(Measure(0)), "bcce");

    history->Undo();
    Pass();
    EXPECT_EQ(FirstLevel(Measure(0)), "bcee");
    history->Undo();
    history->Undo();
    Pass();
    EXPECT_EQ(FirstLevel(Measure(0)), "bcce");
}

} // namespace
