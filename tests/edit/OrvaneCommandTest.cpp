// The editing command: what each type runs, and who owns the element.
#include <gtest/gtest.h>

#include <wx/cmdproc.h>

#include "edit/OrvaneCommand.h"
#include "support/HandLaidScore.h"

using namespace HandLaid;

namespace {

class Command : public ::testing::Test {
protected:
    void SetUp() override
    {
        NewScore(2);
        note = AddNote(Measure(0), 'B', 4, 200);
    }
    void TearDown() override { ScoreDeleter().DeleteAll(); }

    NoteScoreElement* note = nullptr;
};

TEST_F(Command, OnlyWritesAndErasesAreSteps)
{
    for (int type : {static_cast<int>(OrvaneCommand::Select), 3}) {
        OrvaneCommand command(type);
        EXPECT_FALSE(command.CanUndo());
        EXPECT_FALSE(command.Undo());
        EXPECT_TRUE(command.Do());
    }
    EXPECT_TRUE(OrvaneCommand(OrvaneCommand::Write).CanUndo());
    EXPECT_TRUE(OrvaneCommand(OrvaneCommand::Erase).CanUndo());
    // A step that changes nothing fails, so no processor keeps it.
    wxCommandProcessor processor;
    auto* missing = new OrvaneCommand(OrvaneCommand::Erase);
    missing->SetPoint(5000, 5000);
    EXPECT_FALSE(processor.Submit(missing, true));
    EXPECT_EQ(processor.GetCommands().GetCount(), 0u);
    EXPECT_EQ(Measure(0)->GetChildCount(), 1);
}

TEST_F(Command, SelectWithNothingFilledDeselectsEverything)
{
    note->GetAppearance()->SetSelected(true);
    Measure(0)->GetAppearance()->SetSelected(true);
    OrvaneCommand(OrvaneCommand::Select).Do();
    EXPECT_FALSE(note->GetAppearance()->IsSelected());
    EXPECT_FALSE(Measure(0)->GetAppearance()->IsSelected());
}

TEST_F(Command, SelectAndEraseUseThePointOrTheSelection)
{
    OrvaneCommand select(OrvaneCommand::Select);
    select.SetPoint(200, YOf(4));
    select.Do();
    EXPECT_TRUE(note->GetAppearance()->IsSelected());
    NoteScoreElement* other = AddNote(Measure(0), 'B', 4, 300);
    OrvaneCommand erase(OrvaneCommand::Erase);
    erase.SetSelectedOnly(true);
    erase.Do();
    ASSERT_EQ(Measure(0)->GetChildCount(), 1);
    EXPECT_EQ(Measure(0)->GetChild(0), other);
}

TEST_F(Command, AWrittenElementBelongsToTheScoreAndTheCommandForgetsIt)
{
    auto* written = NewNote('C', 5);
    {
        OrvaneCommand write(OrvaneCommand::Write);
        write.SetPoint(350, YOf(4));
        write.SetElement(written);
        write.Do();
        EXPECT_EQ(write.GetElement(), nullptr);
        write.Do(); // a second run has nothing to write
    }
    EXPECT_EQ(written->GetParent(), Measure(0)); // still alive after the command went
}

TEST_F(Command, ElementsNotPlacedAreReleased)
{
    // Each of these leaves its element outside the score: LeakSanitizer
    // checks that the command released it.
    const wxPoint outside[] = {{-1, -1}, {0, 0}, {50, 300}, {200, 5000}, {99999, 99999}};
    for (const wxPoint& p : outside) {
        OrvaneCommand write(OrvaneCommand::Write);
        write.SetPoint(p.x, p.y);
        write.SetElement(NewNote('C', 5));
        write.Do();
        EXPECT_EQ(write.GetElement(), nullptr);
    }
    // The tie marker is always destroyed.
    OrvaneCommand tie(OrvaneCommand::Write);
    tie.SetRect(MeasureLeft(0) + 10, MEASURE_TOP + 10, 100, 100);
    tie.SetElement(new TieScoreElement());
    tie.Do();
    EXPECT_EQ(tie.GetElement(), nullptr);
    // A command that never ran, or replaced its element, releases it too.
    OrvaneCommand unused(OrvaneCommand::Write);
    unused.SetElement(NewNote('C', 5));
    unused.SetElement(new DotScoreElement());
    EXPECT_EQ(Measure(0)->GetChildCount(), 1);
}

TEST_F(Command, AnElementAlreadyInTheScoreIsNeitherMovedNorDestroyed)
{
    OrvaneCommand write(OrvaneCommand::Write);
    write.SetPoint(350, YOf(6));
    write.SetElement(note);
    write.Do();
    EXPECT_EQ(note->GetParent(), Measure(0));
    OrvaneCommand root(OrvaneCommand::Write);
    root.SetPoint(350, YOf(6));
    root.SetElement(DocumentScoreElement::GetInstance());
    root.Do();
    EXPECT_EQ(DocumentScoreElement::GetInstance()->GetChildCount(), 1);
}

} // namespace
