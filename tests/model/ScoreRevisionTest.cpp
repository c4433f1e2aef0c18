// The score's revisions: a change inside a measure moves that measure's
// revision only; a change beyond measures moves the structure's; a change
// out of the tree moves nothing until the element goes in. Undo and redo
// move them as the change did.
#include <gtest/gtest.h>

#include "edit/ScoreHistory.h"
#include "model/AutoBeam.h"
#include "model/ChordScoreElement.h"
#include "model/DocumentScoreElement.h"
#include "model/MeasureScoreElement.h"
#include "model/NoteScoreElement.h"
#include "model/ScoreRevision.h"
#include "model/StaffScoreElement.h"
#include "support/CaseName.h"
#include "support/ScoreBuilder.h"

namespace {

using namespace ScoreBuilder;

struct RevisionCase {
    const char* name;
    void (*change)();
    bool measure; // the measure at index 1 moves
    bool structure;
    bool step = true; // made as a step, then undone and redone
};

NoteScoreElement* FirstNoteIn(int measure)
{
    for (int i = 0; ScoreElement* child = MeasureAt(measure)->GetChild(i); ++i)
        if (auto* note = dynamic_cast<NoteScoreElement*>(child))
            return note;
    return nullptr;
}

const RevisionCase kCases[] = {
    {"NoteWritten", [] { MeasureAt(1)->Add(Note('E', 5)); }, true, false},
    {"PitchChanged", [] { FirstNoteIn(1)->SetStep('A'); }, true, false},
    {"NoteInAChordChanged",
     [] {
         auto* chord = new ChordScoreElement();
         chord->Add(Note('C', 5));
         MeasureAt(1)->Add(chord);
         static_cast<NoteScoreElement*>(chord->GetChild(0))->SetOctave(4);
     },
     true, false},
    {"NoteOfAnotherMeasure", [] { FirstNoteIn(2)->SetOctave(2); }, false, false},
    {"MeasureAdded", [] { MeasureAt(0)->GetParent()->Add(new MeasureScoreElement()); }, false, true},
    {"PartRenamed",
     [] {
         auto* staff = static_cast<StaffScoreElement*>(MeasureAt(0)->GetParent());
         PartInfo part = staff->GetPartInfo();
         part.name = "Flute";
         staff->SetPartInfo(part);
     },
     false, true},
    {"DetachedNoteChanged",
     [] {
         NoteScoreElement* note = Note('C', 5);
         note->SetStep('D');
         delete note;
     },
     false, false, false},
};

class ScoreRevisions : public ::testing::TestWithParam<RevisionCase> {
protected:
    void SetUp() override
    {
        BuildSampleScore(4);
        // As every step leaves them, so that a step re-beaming the whole
        // score changes nothing but what it made.
        AutoBeamScore(DocumentScoreElement::GetInstance());
    }
    void TearDown() override { Clear(); }
};

TEST_P(ScoreRevisions, MoveWhereTheChangeIs)
{
    const RevisionCase& c = GetParam();
    ScoreHistory history;
    std::uint64_t measure = MeasureAt(1)->GetRevision();
    std::uint64_t structure = ScoreRevision::Structure();
    if (c.step)
        RunStep("change", c.change);
    else
        c.change();
    EXPECT_EQ(MeasureAt(1)->GetRevision() != measure, c.measure);
    EXPECT_EQ(ScoreRevision::Structure() != structure, c.structure);
    if (!c.step)
        return;
    ASSERT_TRUE(history.CanUndo());
    for (int undo = 0; undo < 2; ++undo) {
        measure = MeasureAt(1)->GetRevision();
        structure = ScoreRevision::Structure();
        undo == 0 ? history.Undo() : history.Redo();
        EXPECT_EQ(MeasureAt(1)->GetRevision() != measure, c.measure) << (undo ? "redo" : "undo");
        EXPECT_EQ(ScoreRevision::Structure() != structure, c.structure) << (undo ? "redo" : "undo");
    }
}

INSTANTIATE_TEST_SUITE_P(Changes, ScoreRevisions, ::testing::ValuesIn(kCases), CaseName());

} // namespace
