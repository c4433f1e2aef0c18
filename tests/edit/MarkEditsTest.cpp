// Marks and dynamics written on the selection are steps: undo takes them
// back and redo brings them again; a mark every selected element has
// already is taken away; a chord's mark goes on its first note.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "edit/MarkEdits.h"
#include "edit/ScoreHistory.h"
#include "model/Appearance.h"
#include "model/ChordScoreElement.h"
#include "model/DocumentScoreElement.h"
#include "model/MeasureScoreElement.h"
#include "model/NoteScoreElement.h"
#include "model/ScoreCodes.h"
#include "support/LaidOutFixture.h"

namespace {

// Each event of the measure: "." for no marks, else its marks' kinds as
// numbers and its dynamics, "|" between events; a chord shows its notes.
std::string MarksText(ScoreElement* parent)
{
    std::string text;
    for (int i = 0; ScoreElement* child = parent->GetChild(i); ++i) {
        if (dynamic_cast<ChordScoreElement*>(child)) {
            text += "(" + MarksText(child) + ")|";
            continue;
        }
        auto* event = dynamic_cast<TimeSpanningScoreElement*>(child);
        if (!event)
            continue;
        std::string marks;
        for (const NoteMark& mark : event->GetMarks().All())
            marks += std::to_string(static_cast<int>(mark.kind)) + " ";
        for (const NoteDynamic& dynamic : event->GetMarks().Dynamics())
            for (const std::string& letters : dynamic.marks)
                marks += letters + " ";
        text += (marks.empty() ? "." : marks) + "|";
    }
    return text;
}

class MarkEdits : public LaidOutFixture {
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
    void Select(std::initializer_list<int> children)
    {
        for (int i = 0; ScoreElement* child = Measure(0)->GetChild(i); ++i)
            child->GetAppearance()->SetSelected(false);
        for (int i : children)
            Measure(0)->GetChild(i)->GetAppearance()->SetSelected(true);
    }
    void Step(const std::function<void()>& change)
    {
        RunStep("marks", change);
        Pass();
    }
    std::string Text() { return MarksText(Measure(0)); }

    std::unique_ptr<ScoreHistory> history;
};

TEST_F(MarkEdits, MarksAreToggledOnTheSelectionAsSteps)
{
    ScoreElement* score = DocumentScoreElement::GetInstance();
    const std::string staccato = std::to_string(static_cast<int>(MarkKind::Staccato)) + " ";
    const std::string accent = std::to_string(static_cast<int>(MarkKind::Accent)) + " ";
    Select({1});
    Step([score] { ToggleSelectedMark(score, MarkKind::Staccato); });
    EXPECT_EQ(Text(), staccato + "|.|.|");
    // Two selected, one with the mark: both get it; then both lose it.
    Select({1, 2});
    Step([score] { ToggleSelectedMark(score, MarkKind::Staccato); });
    EXPECT_EQ(Text(), staccato + "|" + staccato + "|.|");
    Step([score] { ToggleSelectedMark(score, MarkKind::Accent); });
    EXPECT_EQ(Text(), staccato + accent + "|" + staccato + accent + "|.|");
    Step([score] { ToggleSelectedMark(score, MarkKind::Staccato); });
    EXPECT_EQ(Text(), accent + "|" + accent + "|.|");
    Step([score] { SetSelectedDynamic(score, "mf"); });
    EXPECT_EQ(Text(), accent + "mf |" + accent + "mf |.|");
    Step([score] { SetSelectedDynamic(score, "mf"); }); // the same again takes it away
    EXPECT_EQ(Text(), accent + "|" + accent + "|.|");

    for (int i = 0; i < 6; ++i)
        history->Undo();
    Pass();
    EXPECT_EQ(Text(), ".|.|.|");
    for (int i = 0; i < 5; ++i)
        history->Redo();
    Pass();
    EXPECT_EQ(Text(), accent + "mf |" + accent + "mf |.|");

    // Nothing selected: nothing found, no step kept.
    Select({});
    EXPECT_FALSE(ToggleSelectedMark(score, MarkKind::Fermata));
}

TEST_F(MarkEdits, AChordsMarkGoesOnItsFirstNote)
{
    ScoreElement* score = DocumentScoreElement::GetInstance();
    auto* chord = new ChordScoreElement();
    auto* low = new NoteScoreElement();
    low->SetStep('C');
    low->SetOctave(5);
    auto* high = new NoteScoreElement();
    high->SetStep('E');
    high->SetOctave(5);
    chord->Add(low);
    chord->Add(high);
    Measure(1)->Add(chord);
    Pass();
    high->GetAppearance()->SetSelected(true);
    Step([score] { ToggleSelectedMark(score, MarkKind::Fermata); });
    EXPECT_TRUE(low->GetMarks().Has(MarkKind::Fermata));
    EXPECT_TRUE(high->GetMarks().IsEmpty());
    history->Undo();
    EXPECT_TRUE(low->GetMarks().IsEmpty());
}

} // namespace
