// Edit > Parts on the model: parts added, removed, reordered, renamed and
// given another instrument in one step that undo and redo take back and
// bring again exactly; plans that would leave no part, or too many, are
// refused and change nothing.
#include <gtest/gtest.h>

#include <memory>

#include "edit/PartEdits.h"
#include "edit/ScoreHistory.h"
#include "model/DocumentScoreElement.h"
#include "model/MeasureScoreElement.h"
#include "model/NewScore.h"
#include "model/ScoreParts.h"
#include "model/StaffScoreElement.h"
#include "support/InstrumentsFixture.h"
#include "support/ModelBuilders.h"
#include "support/ScoreDump.h"

namespace {

using Lines = std::vector<std::string>;

// Rebuilds a quartet of three measures for each test and turns edited copies of its CurrentPlan
// into changes through ApplyPartPlan. Results are read back as text: State joins the dumped tree
// to the staff lines, while Elements compares the staves by address. The history must exist before
// a plan is applied, since Undo and Redo on it are what take the change back and bring it again.
// Tests share the one document root, so what a test leaves behind is cleared in TearDown.
class PartEdits : public InstrumentsFixture {
protected:
    void SetUp() override
    {
        InstrumentsFixture::SetUp();
        NewScore::Setup setup;
        // The parts come from the template with this id; the expectations below count on its
        // order: violins at 0 and 1, viola at 2, cello at 3.
        for (const ScoreTemplate& score : InstrumentList::GetInstance()->GetTemplates())
            if (score.id == "string-quartet")
                setup.parts = InstrumentList::GetInstance()->PartsOf(score);
        setup.measures = 3;
        NewScore::Build(setup);
        // A note in the viola's first measure goes wherever the viola goes.
        Measure(2, 0)->Add(MakeNote('C', 4));
        // Created after the score and its note are in place, so neither is a step. The refusal
        // test depends on this when it expects CanUndo to be false.
        history = std::make_unique<ScoreHistory>();
    }
    void TearDown() override
    {
        history.reset();
        InstrumentsFixture::TearDown();
    }

    // Both indexes must exist and the child must be a measure, as the cast checks nothing.
    static MeasureScoreElement* Measure(int staff, int measure)
    {
        return static_cast<MeasureScoreElement*>(Root()->GetChild(staff)->GetChild(measure));
    }
    static DocumentScoreElement* Root() { return DocumentScoreElement::GetInstance(); }
    // The staves themselves, the tree with its values, and each staff's part.
    static std::string State()
    {
        std::string state = DumpRoot();
        for (const std::string& line : Staves())
            state += "\n" + line;
        return state;
    }
    // Addresses show what text can't: a staff rebuilt with equal contents would pass the State
    // comparison but differ here.
    static std::vector<const ScoreElement*> Elements()
    {
        std::vector<const ScoreElement*> staves;
        for (int i = 0; i < Root()->GetChildCount(); ++i)
            staves.push_back(Root()->GetChild(i));
        return staves;
    }
    static PartPlan Kept(int from, const wxString& name)
    {
        PartPlan plan;
        plan.from = from;
        plan.name = name;
        return plan;
    }
    // Leaves `from` at its default, so the entry points at no existing part; the flag and the
    // instrument say what to create instead. The names are copied over too, as they are what the
    // staff lines show.
    static PartPlan Added(const std::string& id)
    {
        PartPlan plan;
        plan.hasInstrument = true;
        plan.instrument = Get(id);
        plan.name = plan.instrument.name;
        plan.abbreviation = plan.instrument.abbreviation;
        return plan;
    }

    std::unique_ptr<ScoreHistory> history;
};

// The function gets the current plan and returns the edited one. The lambdas below take their
// argument by value, so they edit a copy.
struct PlanCase {
    const char* what;
    std::function<std::vector<PartPlan>(const std::vector<PartPlan>&)> plan;
    // One line per staff: name, place within the part, clef, brace, transposition, bracket with
    // its group number. A piano gives two lines, 1/2 and 2/2.
    Lines staves;
};

TEST_F(PartEdits, EachChangeIsOneStepThatUndoAndRedoTakeBackAndBringAgain)
{
    const PlanCase cases[] = {
        {"add a piano at the end",
         [](std::vector<PartPlan> p) {
             p.push_back(Added("piano"));
             return p;
         },
         {"Violin I|1/1|G2|-|-|bracket#1", "Violin II|1/1|G2|-|-|bracket#1", "Viola|1/1|C3|-|-|bracket#1",
          "Cello|1/1|F4|-|-|bracket#1", "Piano|1/2|G2|brace|-|-", "Piano|2/2|F4|brace|-|-"}},
        {"add a double bass: it joins the strings' bracket",
         [](std::vector<PartPlan> p) {
             p.push_back(Added("double-bass"));
             return p;
         },
         {"Violin I|1/1|G2|-|-|bracket#1", "Violin II|1/1|G2|-|-|bracket#1", "Viola|1/1|C3|-|-|bracket#1",
          "Cello|1/1|F4|-|-|bracket#1", "Double bass|1/1|F4|-|0,0,-1|bracket#1"}},
        {"remove the second violin",
         [](std::vector<PartPlan> p) {
             p.erase(p.begin() + 1);
             return p;
         },
         {"Violin I|1/1|G2|-|-|bracket#1", "Viola|1/1|C3|-|-|bracket#1", "Cello|1/1|F4|-|-|bracket#1"}},
        {"viola to the top, renamed",
         [](std::vector<PartPlan> p) {
             PartPlan viola = p[2];
             viola.name = "Alto viola";
             // The entry was copied before this erase shifts the rest down. Its `from` travels
             // with the copy, which is how the viola's own staff and note move rather than a new
             // staff appearing.
             p.erase(p.begin() + 2);
             p.insert(p.begin(), viola);
             return p;
         },
         {"Alto viola|1/1|C3|-|-|bracket#1", "Violin I|1/1|G2|-|-|bracket#1", "Violin II|1/1|G2|-|-|bracket#1",
          "Cello|1/1|F4|-|-|bracket#1"}},
        {"a clarinet between the violins breaks the bracket in two",
         [](std::vector<PartPlan> p) {
             // The first violin is left alone above the clarinet and loses its bracket, since a
             // single staff gets none; the three strings below keep one as group 1.
             p.insert(p.begin() + 1, Added("clarinet-b-flat"));
             return p;
         },
         {"Violin I|1/1|G2|-|-|-", "Clarinet in B♭|1/1|G2|-|-1,-2,0|-", "Violin II|1/1|G2|-|-|bracket#1",
          "Viola|1/1|C3|-|-|bracket#1", "Cello|1/1|F4|-|-|bracket#1"}},
        {"the cello becomes a piano: two staves, a brace",
         [](std::vector<PartPlan> p) {
             // The entry keeps its `from`, so this changes an existing part instead of adding one.
             // The new instrument brings a second staff.
             p[3].hasInstrument = true;
             p[3].instrument = Get("piano");
             p[3].name = "Piano";
             return p;
         },
         {"Violin I|1/1|G2|-|-|bracket#1", "Violin II|1/1|G2|-|-|bracket#1", "Viola|1/1|C3|-|-|bracket#1",
          "Piano|1/2|G2|brace|-|-", "Piano|2/2|F4|brace|-|-"}},
    };
    // Taken once for all cases, which run on the same score; it holds for the next case because
    // each one ends undone.
    const std::string before = State();
    const std::vector<const ScoreElement*> staves = Elements();
    for (const PlanCase& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(ApplyPartPlan(Root(), c.plan(CurrentPlan(Root())), "Parts"), PartsChange::Changed);
        const std::string after = State();
        EXPECT_EQ(Staves(), c.staves);
        // The viola's note stays with the viola.
        for (const auto& part : PartsOf(Root())) {
            if (part.front()->GetPartInfo().instrument == "viola") {
                EXPECT_EQ(part.front()->GetChild(0)->GetChildCount(), 2) << "clef and note";
            }
        }
        // Every new staff has the score's measures.
        for (const ScoreElement* staff : Elements())
            EXPECT_EQ(staff->GetChildCount(), 3);
        // The second round shows that a redone step can be undone again, with the same staves and
        // not copies.
        for (int round = 0; round < 2; ++round) {
            ASSERT_TRUE(history->Undo());
            EXPECT_EQ(State(), before);
            EXPECT_EQ(Elements(), staves) << "undo brings back the very staves";
            ASSERT_TRUE(history->Redo());
            EXPECT_EQ(State(), after);
        }
        // The rounds end on a redo, so one more undo returns the quartet to the next case.
        ASSERT_TRUE(history->Undo());
    }
}

TEST_F(PartEdits, PlansThatLeaveNoPartOrTooManyAreRefusedAndChangeNothing)
{
    const std::string before = State();
    EXPECT_EQ(ApplyPartPlan(Root(), {}, "Parts"), PartsChange::NoPart);
    std::vector<PartPlan> thousand = CurrentPlan(Root());
    // Four parts are there already, so 996 flutes are added, far past the limit.
    while (thousand.size() < 1000)
        thousand.push_back(Added("flute"));
    EXPECT_EQ(ApplyPartPlan(Root(), thousand, "Parts"), PartsChange::TooMany);
    std::vector<PartPlan> twice = CurrentPlan(Root());
    // Two entries now claim the same existing part, which can't stand in two places.
    twice.push_back(twice.front());
    EXPECT_EQ(ApplyPartPlan(Root(), twice, "Parts"), PartsChange::BadPlan);
    std::vector<PartPlan> missing = CurrentPlan(Root());
    // The quartet's parts are 0 to 3, so 9 refers to nothing.
    missing.back().from = 9;
    EXPECT_EQ(ApplyPartPlan(Root(), missing, "Parts"), PartsChange::BadPlan);
    EXPECT_EQ(State(), before);
    EXPECT_FALSE(history->CanUndo());
    // Keeping everything as it is keeps no step.
    EXPECT_EQ(ApplyPartPlan(Root(), CurrentPlan(Root()), "Parts"), PartsChange::Unchanged);
    EXPECT_FALSE(history->CanUndo());
}

TEST_F(PartEdits, OnlyRemovedPartsThatHoldMusicAreNamedForTheQuestion)
{
    // Parts 1, 2 and 3 are dropped, but just the viola holds a note. The clefs of the others don't
    // count as music, so the answer is 2 alone.
    std::vector<PartPlan> plan = CurrentPlan(Root());
    plan.erase(plan.begin() + 1, plan.end());
    EXPECT_EQ(RemovedPartsWithMusic(Root(), plan), std::vector<int>({2}));
}

TEST_F(PartEdits, TwoHundredPartsAddedAndTakenAwayAgain)
{
    const std::string before = State();
    std::vector<PartPlan> plan = CurrentPlan(Root());
    // Fills the plan exactly to the limit, which is still accepted. From 4 parts up to 200 this
    // adds 98 violas and 98 pianos; the limit counts parts, as the pianos' second staves bring the
    // staves to 298.
    while (plan.size() < static_cast<size_t>(NewScore::kMaxParts))
        plan.push_back(Added(plan.size() % 2 ? "piano" : "viola"));
    ASSERT_EQ(ApplyPartPlan(Root(), plan, "Parts"), PartsChange::Changed);
    EXPECT_EQ(PartsOf(Root()).size(), 200u);
    ASSERT_TRUE(history->Undo());
    EXPECT_EQ(State(), before);
}

} // namespace
