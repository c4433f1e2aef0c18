// Undo and redo of every kind of step, on laid-out scores: each step done,
// undone and redone gives back exactly the score before and after it, and
// a long random chain undone to its start and redone to its end does too.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <random>
#include <sstream>
#include <string>

#include "edit/MeasureOperations.h"
#include "edit/ScoreHistory.h"
#include "model/DocumentScoreElement.h"
#include "model/DotScoreElement.h"
#include "model/EditRecord.h"
#include "model/MeasureScoreElement.h"
#include "model/MeterScoreElement.h"
#include "model/MusicInformation.h"
#include "model/ScoreCodes.h"
#include "model/TieScoreElement.h"
#include "model/Traversal.h"
#include "support/LaidOutFixture.h"
#include "support/MessageBoxRecorder.h"
#include "support/ScoreDump.h"
#include "support/TreeDump.h"

namespace {

// Which tie ends name each other, by their order in the score.
void CollectTies(ScoreElement* element, std::vector<TieScoreElement*>& ties)
{
    // A parent is visited before its children and children go in order, so a tie's index is the
    // same for two trees of the same shape.
    if (auto* tie = dynamic_cast<TieScoreElement*>(element))
        ties.push_back(tie);
    ForEachChildForward(element, [&ties](ScoreElement* child) { CollectTies(child, ties); });
}

// Everything a step can change: the tree with its values and selection,
// the title block, the measure sides, and the tie partners.
std::string Dump()
{
    std::vector<TieScoreElement*> ties;
    CollectTies(DocumentScoreElement::GetInstance(), ties);
    std::ostringstream partners;
    for (TieScoreElement* tie : ties) {
        // Writes the partner's index and not its address, which makes dumps of different moments
        // comparable. Two ties that name each other give "1 0"; a tie with no partner, or with one
        // outside the score, gives -1.
        const auto it = std::find(ties.begin(), ties.end(), tie->GetPartner());
        partners << (it == ties.end() ? -1 : it - ties.begin()) << ' ';
    }
    return DumpRoot() + "\n" + TreeDump::Score() + "\nties " + partners.str() + "\nother "
        + DocumentScoreElement::GetInstance()->GetMusicInformation()->GetOtherInformation().ToStdString();
}

// The dump without the selection, which changes between steps and is not
// part of any.
std::string DumpUnselected()
{
    std::string dump = Dump();
    // Nine characters are the blank and the word "selected". The search starts over after each cut
    // until none is left.
    for (size_t at; (at = dump.find(" selected")) != std::string::npos;)
        dump.erase(at, 9);
    return dump;
}

// Every test works on a laid-out score of four measures with a history of its own. Steps go
// through the fixture's editing helpers or RunStep, the history keeps those that changed
// something, and text dumps of the score taken before and after are compared once steps are undone
// and redone. Comparing whole dumps catches a change left behind anywhere in them, not only where
// a test thought to look.
class UndoRedo : public LaidOutFixture {
protected:
    void SetUp() override
    {
        LaidOutFixture::SetUp();
        NewScore(4);
        history = std::make_unique<ScoreHistory>();
    }
    void TearDown() override
    {
        // Taken down in the reverse order of SetUp: the history goes first, while the score its
        // commands refer to is still there.
        history.reset();
        LaidOutFixture::TearDown();
    }

    void Undo()
    {
        // Pass follows here just as it follows a step in the tests, so that dumps on both sides of
        // a comparison are taken in the same state. The result is dropped; tests that need it call
        // the history directly.
        history->Undo();
        Pass();
    }
    void Redo()
    {
        history->Redo();
        Pass();
    }
    static void WriteNote(int measure, int position, double fraction, int type = DURATION_QUARTER)
    {
        // The fraction runs across the measure's width: 0.3 is three tenths of the way in.
        Write(At(measure, position, fraction), Note(type));
    }
    static ScoreElement* Meter(int beats, int beatType)
    {
        auto* meter = new MeterScoreElement();
        meter->SetBeats(beats);
        meter->SetBeatType(beatType);
        return meter;
    }

    std::unique_ptr<ScoreHistory> history;
};

struct StepCase {
    const char* name;
    // Null when the case can start from the empty score.
    std::function<void()> before; // steps that prepare the case
    std::function<void()> step;   // the step undone and redone
};

TEST_F(UndoRedo, EveryKindOfStepUndoesAndRedoesExactly)
{
    // Looked up only when a step runs. At the time the table is built the preparing steps have not
    // run and there is no note to find.
    auto first = [] { return LaidOut::MusicAt(0, 0); };
    const StepCase cases[] = {
        {"note", nullptr, [] { WriteNote(0, 4, 0.3); }},
        {"rest", nullptr, [] { Write(LaidOut::At(0, 4, 0.3), Rest(DURATION_HALF)); }},
        {"chord member", [] { WriteNote(0, 4, 0.3); },
         [first] { Write(wxPoint(LaidOut::Centre(first()).x, LaidOut::At(0, 0, 0).y), Note(DURATION_QUARTER)); }},
        {"replacing note", [] { WriteNote(0, 4, 0.3); },
         [first] { Write(LaidOut::Centre(first()), Note(DURATION_HALF)); }},
        {"dot", [] { WriteNote(0, 4, 0.3); },
         [first] { Write(LaidOut::Centre(first()), new DotScoreElement()); }},
        {"accidental", [] { WriteNote(0, 4, 0.3); },
         [first] { Write(LaidOut::Centre(first()), Accident(ACCIDENTAL_SHARP)); }},
        {"triplet", nullptr, [] { Write(LaidOut::At(0, 4, 0.3), Triplet()); }},
        {"tie", [] {
             // Late in one measure and early in the next, so that nothing stands between the two
             // notes and the tie crosses the barline.
             WriteNote(0, 4, 0.8);
             WriteNote(1, 4, 0.2);
         },
         [] {
             // The rectangle is taken from the boxes of both notes and widened by 5 pixels at
             // either corner, so it encloses them wherever the layout put them.
             const wxRect from = LaidOut::Box(LaidOut::MusicAt(0, 0)), to = LaidOut::Box(LaidOut::MusicAt(1, 0));
             TieDrag(wxRect(from.GetTopLeft() - wxPoint(5, 5), to.GetBottomRight() + wxPoint(5, 5)));
         }},
        {"clef", [] { WriteNote(1, 4, 0.5); },
         [] { Write(LaidOut::At(1, 4, 0.1), Clef(CLEF_F)); }},
        {"key", [] { WriteNote(2, 8, 0.5); },
         [] { Write(LaidOut::At(1, 4, 0.1), Key(3)); }},
        {"time signature", nullptr, [] { Write(LaidOut::At(1, 4, 0.1), Meter(3, 4)); }},
        {"erase", [] {
             // The erased note has a tie across the barline and a flat. Undo must therefore bring
             // back the accidental and join both tie ends again, which the partner list in the
             // dump checks.
             WriteNote(0, 4, 0.8);
             WriteNote(1, 4, 0.2);
             const wxRect from = LaidOut::Box(LaidOut::MusicAt(0, 0)), to = LaidOut::Box(LaidOut::MusicAt(1, 0));
             TieDrag(wxRect(from.GetTopLeft() - wxPoint(5, 5), to.GetBottomRight() + wxPoint(5, 5)));
             Write(LaidOut::Centre(LaidOut::MusicAt(0, 0)), Accident(ACCIDENTAL_FLAT));
         },
         [first] { Erase(LaidOut::Centre(first())); }},
        {"delete selection", [] {
             WriteNote(0, 4, 0.3);
             WriteNote(0, 6, 0.7);
             Select(LaidOut::Centre(LaidOut::MusicAt(0, 0)));
             // The flag adds to the selection instead of starting a new one. Both notes then
             // vanish in one step, as the count of steps + 1 below demands.
             Select(LaidOut::Centre(LaidOut::MusicAt(0, 1)), true);
         },
         [] { EraseSelection(); }},
        {"add measures", nullptr, [] { RunStep("Add measures", [] { AddMeasures(3); }); }},
        {"remove measures", [] { WriteNote(2, 4, 0.5); },
         [] { RunStep("Remove measures", [] { RemoveMeasures(1); }); }},
        {"information", nullptr, [] {
             RunStep("Score information", [] {
                 // Changes the model directly, with no editing operation in between, so RunStep
                 // itself has to notice and keep the change.
                 MusicInformation* info = DocumentScoreElement::GetInstance()->GetMusicInformation();
                 info->SetTitle("Sonata");
                 info->SetOtherInformation("for Anna");
             });
         }},
    };
    for (const StepCase& c : cases) {
        SCOPED_TRACE(c.name);
        NewScore(4);
        history = std::make_unique<ScoreHistory>();
        if (c.before)
            c.before();
        // Taken after the preparing steps, because a single undo must lead back to here and not to
        // the empty score.
        const std::string before = Dump();
        // Preparation may have made steps of its own, two notes in the tie case, so the count is
        // compared with this and not with zero.
        const size_t steps = history->GetCommands().GetCount();
        c.step();
        Pass();
        const std::string after = Dump();
        // Without a visible change the comparisons below would pass and prove nothing.
        ASSERT_NE(after, before);
        EXPECT_EQ(history->GetCommands().GetCount(), steps + 1);
        // The second round shows that a redone step can be undone again, not just a freshly made
        // one.
        for (int round = 0; round < 2; ++round) {
            Undo();
            EXPECT_EQ(Dump(), before);
            Redo();
            EXPECT_EQ(Dump(), after);
        }
    }
}

TEST_F(UndoRedo, StepsThatChangeNothingAndSelectionsAreNotKept)
{
    WriteNote(0, 4, 0.3);
    ASSERT_EQ(history->GetCommands().GetCount(), 1u);
    const std::string before = DumpUnselected();
    Erase(wxPoint(20, 20));                      // nothing there
    Write(wxPoint(20, 20), Note(DURATION_HALF)); // refused: outside every measure
    // Switches between selecting afresh and adding to the selection. None of the hundred calls may
    // count as a step.
    for (int i = 0; i < 100; ++i)
        Select(Centre(LaidOut::MusicAt(0, 0)), i % 2 == 1);
    EXPECT_EQ(history->GetCommands().GetCount(), 1u);
    EXPECT_FALSE(history->CanRedo());
    // One undo takes the note away, so nothing else had been put on top of the write.
    Undo();
    EXPECT_EQ(LaidOut::MusicAt(0, 0), nullptr);
    // With nothing left to undo, undo does nothing.
    EXPECT_FALSE(history->CanUndo());
    EXPECT_FALSE(history->Undo());
    Redo();
    EXPECT_FALSE(history->Redo());
    // The selecting came after `before` was taken, so only dumps without the selection can be
    // equal.
    EXPECT_EQ(DumpUnselected(), before);
}

TEST_F(UndoRedo, UndoneStepsGiveWayToANewOneAndEmptyingTheScoreReleasesAll)
{
    WriteNote(0, 4, 0.3);
    WriteNote(1, 4, 0.3);
    // The third step. The two undos take back this erase and the second note, leaving one step
    // done and two undone.
    Erase(Centre(LaidOut::MusicAt(0, 0)));
    Undo();
    Undo();
    // A new step drops the undone ones; their elements stay with the
    // history until the score is emptied (LeakSanitizer checks the rest).
    WriteNote(2, 6, 0.5);
    EXPECT_FALSE(history->CanRedo());
    // The one step still done plus the new one; the two undone steps no longer count.
    EXPECT_EQ(history->GetCommands().GetCount(), 2u);
    EXPECT_GT(EditRecord::KeptCount(), 0u);
    // The history object stays alive with its commands, so the checks below show what they do once
    // their score is gone.
    NewScore(4);
    EXPECT_EQ(EditRecord::KeptCount(), 0u);
    // Steps made before the score was emptied are inert.
    const std::string empty = Dump();
    // Undo may either report that it did nothing or run without effect; the dump is only compared
    // when it returned true.
    EXPECT_TRUE(history->Undo() == false || Dump() == empty);
    EXPECT_EQ(Dump(), empty);
}

// 200 random steps of every kind: undoing all of them gives the start's
// score, redoing all of them the end's, and so does every point between.
TEST_F(UndoRedo, AChainOfRandomStepsUndoesToItsStartAndRedoesToItsEnd)
{
    MessageBoxRecorder answers(wxYES); // removing measures that hold music
    // A fixed seed makes the chain the same on each run with the same standard library, so a
    // failing step number can be found again.
    std::mt19937 random(20261219);
    auto pick = [&random](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    const int measures = LaidOut::Measure(3) ? 4 : 0;
    ASSERT_EQ(measures, 4);
    // dumps[0] is the start and dumps[k] the score after the k-th kept step. The walks back and
    // forth rely on there being exactly one entry per step.
    std::vector<std::string> dumps{DumpUnselected()};
    // At least 200 rounds, and more until 120 steps are kept, since many random actions hit
    // nothing and leave no step.
    for (int i = 0; i < 200 || history->GetCommands().GetCount() < 120; ++i) {
        const int measure = pick(0, 3);
        // Positions from -3 to 11 reach above and below the staff, whose lines run from 0 to 8.
        const wxPoint point = At(measure, pick(-3, 11), pick(5, 95) / 100.0);
        ScoreElement* onElement = LaidOut::MusicAt(measure, pick(0, 3));
        // MusicAt gives null when the measure holds fewer elements. Otherwise about half the
        // targets are existing elements, so that replacing, chords, dots and erasing really occur.
        const wxPoint target = onElement && pick(0, 1) ? Centre(onElement) : point;
        const size_t steps = history->GetCommands().GetCount();
        switch (pick(0, 10)) {
        case 0: case 1: case 2: Write(target, Note(pick(DURATION_16TH, DURATION_WHOLE))); break;
        case 3: Write(target, Rest(pick(DURATION_EIGHTH, DURATION_HALF))); break;
        case 4: Write(target, pick(0, 1) ? static_cast<ScoreElement*>(new DotScoreElement()) : Accident(pick(0, 4))); break;
        case 5: Write(target, Triplet()); break;
        case 6: Write(point, pick(0, 1) ? Clef(pick(0, 1)) : Key(pick(-4, 4))); break;
        case 7: Erase(target); break;
        case 8: {
            // From the start of the measure to nine tenths of the next one, so ties across the
            // barline can arise. The last measure, index 3, has no next one and is used for both
            // ends.
            const wxRect band(At(measure, 10, 0.02), At(std::min(measure + 1, 3), -2, 0.9));
            TieDrag(band);
            break;
        }
        case 9: Select(target, true); EraseSelection(); break;
        // The casts to void give both branches of the conditional one type.
        default: RunStep("Add measures", [&] { pick(0, 1) ? (void)AddMeasures(1) : (void)RemoveMeasures(1); }); break;
        }
        // An action without effect must add neither a step nor a dump, and one with an effect
        // exactly one of each.
        if (history->GetCommands().GetCount() != steps) {
            ASSERT_EQ(history->GetCommands().GetCount(), steps + 1);
            dumps.push_back(DumpUnselected());
        }
        // Removing can leave fewer than four measures, while the picks above go up to index 3.
        // Adding two is a step of its own, so it gets its own dump.
        if (LaidOut::Measure(3) == nullptr)
            RunStep("Add measures", [] { AddMeasures(2); }), dumps.push_back(DumpUnselected());
        // Ends the test with a failure if the actions stop producing steps, where the loop would
        // otherwise run forever.
        ASSERT_LT(i, 2000);
    }
    // Undoing step i must give the score as it was after step i - 1, down to dumps[0].
    for (size_t i = dumps.size() - 1; i > 0; --i) {
        Undo();
        ASSERT_EQ(DumpUnselected(), dumps[i - 1]) << "undoing step " << i;
    }
    // Also proves that the number of dumps matches the number of steps: one step too many in the
    // history would still be undoable here.
    EXPECT_FALSE(history->CanUndo());
    for (size_t i = 1; i < dumps.size(); ++i) {
        Redo();
        ASSERT_EQ(DumpUnselected(), dumps[i]) << "redoing step " << i;
    }
    EXPECT_FALSE(history->CanRedo());
}

} // namespace
