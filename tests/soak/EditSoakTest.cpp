// Random editing through the canvas's own gestures on a laid-out score:
// select, write with every tool, tie, erase, Delete, add and remove
// measures, with a drawing pass after each command and the tree's
// invariants checked every time. ORVANE_SOAK_COMMANDS and ORVANE_SOAK_SEED
// change the run's length and seed.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <typeinfo>
#include <random>
#include <vector>


#include "TreeInvariants.h"
#include "app/MessageBox.h"
#include "edit/MeasureOperations.h"
#include "edit/ScoreHistory.h"
#include "model/Appearance.h"
#include "support/ScratchDirectory.h"
#include "support/AppFixture.h"
#include "support/LaidOutFixture.h"
#include "support/ScoreDump.h"
#include "ui/CanvasEvents.h"
#include "ui/CommandIds.h"
#include "ui/OrvaneFrame.h"

using namespace CanvasEvents;

namespace {

// An unset or empty variable gives the fallback. Text that does not begin with a number reads as 0
// through strtol, so a mistyped ORVANE_SOAK_COMMANDS makes a run of no commands.
long Setting(const char* name, long fallback)
{
    const char* value = std::getenv(name);
    return value && *value ? std::strtol(value, nullptr, 10) : fallback;
}

// Walks the tree depth first, so both lists stand in tree order and the entry after a measure is
// its next neighbour, which Band relies on. An element with an empty box is left out, but its
// children are still visited.
void CollectBoxes(ScoreElement* element, std::vector<wxRect>& measures, std::vector<wxRect>& others)
{
    ForEachChildForward(element, [&](ScoreElement* child) {
        const wxRect box = child->GetAppearance()->GetRect();
        if (box.width > 0 && box.height > 0)
            (dynamic_cast<MeasureScoreElement*>(child) ? measures : others).push_back(box);
        CollectBoxes(child, measures, others);
    });
}

// Turns one seeded generator into editing commands. Every choice draws from m_random, so an extra
// Pick or Chance anywhere shifts all the commands after it, and a seed noted from an earlier
// failure no longer replays that run.
class Soak {
public:
    Soak(OrvaneFrame* frame, unsigned seed) : m_frame(frame), m_canvas(frame->GetCanvas()), m_random(seed) {}

    // Both ends are included and low must not exceed high, which is why callers check for an empty
    // list before they pass size - 1.
    int Pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_random); }
    bool Chance(int percent) { return Pick(1, 100) <= percent; }

    // A point in a measure, on an element, or anywhere (margins, far
    // below the staff, negative coordinates).
    wxPoint Point()
    {
        std::vector<wxRect> measures, others;
        CollectBoxes(DocumentScoreElement::GetInstance(), measures, others);
        const int kind = Pick(1, 100);
        // The draw splits into 45 in 100 near a measure, 40 on another element, 5 at (-1, -1) and
        // 10 anywhere. When a list is empty the draw falls through: a 20 with no boxes at all ends
        // at (-1, -1), because 20 is also at most 90.
        if (kind <= 45 && !measures.empty()) {
            const wxRect box = measures[Pick(0, static_cast<int>(measures.size()) - 1)];
            // Reaches 20 beyond each edge, so some points just miss the measure or land on its
            // neighbour.
            return wxPoint(box.x + Pick(-20, box.width + 20), box.y + Pick(-20, box.height + 20));
        }
        if (kind <= 85 && !others.empty()) {
            const wxRect box = others[Pick(0, static_cast<int>(others.size()) - 1)];
            return wxPoint(box.x + Pick(0, box.width), box.y + Pick(0, box.height));
        }
        if (kind <= 90)
            return wxPoint(-1, -1);
        return wxPoint(Pick(-300, 4000), Pick(-300, 9000));
    }

    void UseTool(int tool)
    {
        // The command before may have left the frame in selection or deletion mode, so the mode is
        // set along with the tool each time.
        m_frame->SetTool(tool);
        m_frame->SetEditMode(CommandId::InsertionMode);
    }

    // A rectangle over one whole measure and the next, or between two
    // random points.
    wxRect Band()
    {
        std::vector<wxRect> measures, others;
        CollectBoxes(DocumentScoreElement::GetInstance(), measures, others);
        // wxRect accepts two opposite corners in either order, so the random points need no
        // sorting.
        if (measures.empty() || Chance(30))
            return wxRect(Point(), Point());
        const int first = Pick(0, static_cast<int>(measures.size()) - 1);
        wxRect band = measures[first];
        // The last measure has no neighbour and keeps a band of its own box alone.
        if (first + 1 < static_cast<int>(measures.size()))
            band.Union(measures[first + 1]);
        return band;
    }

    // One random command; returns a short name for failure reports.
    const char* Step()
    {
        if (DocumentScoreElement::GetInstance()->GetChild(0)->GetChildCount() < 4)
            AddMeasures(4);
        // About 8 commands in 100 move through the history, 60 of 100 of these backwards. The
        // results of Undo and Redo are not checked here, since having nothing to undo or redo is
        // an ordinary state during the run.
        if (Chance(8)) {
            wxCommandProcessor* history = Document(m_canvas)->GetCommandProcessor();
            if (Chance(60)) {
                history->Undo();
                return "undo";
            }
            history->Redo();
            return "redo";
        }
        // The limits below are running totals: 10 select, 6 rubber band, 50 write, 8 tie, 10
        // erase, 8 delete, 4 add and 4 remove. Changing one share means moving every later limit
        // with it.
        const int action = Pick(1, 100);
        if (action <= 10) {
            m_frame->SetEditMode(CommandId::SelectionMode);
            // Drawn once and kept, so that press and release fall on the same point.
            const wxPoint at = Point();
            Mouse(m_canvas, wxEVT_LEFT_DOWN, at, true, Chance(30));
            Mouse(m_canvas, wxEVT_LEFT_UP, at);
            return "select";
        }
        if (action <= 16) {
            m_frame->SetEditMode(CommandId::SelectionMode);
            const wxRect band = Band();
            Drag(m_canvas, band.GetTopLeft(), band.GetBottomRight());
            return "rubber band";
        }
        if (action <= 66) {
            // A tool listed twice comes up twice as often: Dot holds 2 of the 24 entries, Clef
            // only 1.
            static const int tools[] = {
                CommandId::NoteWhole,  CommandId::NoteHalf,   CommandId::NoteQuarter,  CommandId::NoteEighth,
                CommandId::NoteSixteenth, CommandId::NoteThirtySecond, CommandId::NoteSixtyFourth,
                CommandId::NoteQuarter, CommandId::NoteEighth, CommandId::RestWhole, CommandId::RestQuarter,
                CommandId::RestSixtyFourth, CommandId::Dot, CommandId::Dot, CommandId::AccidentalFlat,
                CommandId::AccidentalDoubleFlat, CommandId::AccidentalNatural, CommandId::AccidentalSharp,
                CommandId::AccidentalDoubleSharp, CommandId::Triplet, CommandId::Triplet, CommandId::Clef,
                CommandId::Meter, CommandId::Key};
            const int tool = tools[Pick(0, sizeof(tools) / sizeof(tools[0]) - 1)];
            // These are set for every write, whichever tool was drawn. The meter takes unusual
            // values such as 5 over 7, and the key runs from 1 to 7 either way but is never 0.
            m_frame->SetClef(Pick(0, 1));
            m_frame->SetMeter(Pick(1, 12), Pick(1, 12));
            m_frame->SetKey(Chance(50) ? Pick(1, 7) : -Pick(1, 7));
            UseTool(tool);
            Click(m_canvas, Point());
            return "write";
        }
        if (action <= 74) {
            UseTool(CommandId::Tie);
            const wxRect band = Band();
            Drag(m_canvas, band.GetTopLeft(), band.GetBottomRight());
            return "tie";
        }
        if (action <= 84) {
            m_frame->SetEditMode(CommandId::DeletionMode);
            Click(m_canvas, Point());
            return "erase";
        }
        if (action <= 92) {
            // No mode is set first, so the key meets whatever mode and selection the earlier
            // commands left.
            Key(m_canvas, WXK_DELETE);
            return "delete";
        }
        if (action <= 96) {
            const int count = Pick(1, 4);
            RunStep("Add measures", [count] { AddMeasures(count); });
            return "add measures";
        }
        // Must be drawn before the step runs, because the message box hook reads it through Answer
        // while RemoveMeasures is at work.
        m_answer = Chance(70) ? wxYES : wxNO;
        const int count = Pick(1, 4);
        RunStep("Remove measures", [count] { RemoveMeasures(count); });
        return "remove measures";
    }

    int Answer() const { return m_answer; }

private:
    OrvaneFrame* m_frame;
    OrvaneCanvas* m_canvas;
    std::mt19937 m_random;
    int m_answer = wxYES;
};

// The dump without selection marks, which no step records.
std::string Unselected(std::string dump)
{
    // The 9 is the length of " selected" with its leading space; both must change together.
    for (size_t at; (at = dump.find(" selected")) != std::string::npos;)
        dump.erase(at, 9);
    return dump;
}

// Counts the elements below `element` by class, to show what a run built.
void CountKinds(ScoreElement* element, std::map<std::string, int>& counts)
{
    ForEachChildForward(element, [&counts](ScoreElement* child) {
        // typeid looks at the object itself, not the pointer's type, so notes and rests are
        // counted apart. The names are spelled as the compiler gives them.
        ++counts[typeid(*child).name()];
        CountKinds(child, counts);
    });
}

TEST(EditSoak, RandomCommandsKeepTheTreeSound)
{
    ScratchDirectory scratch;
    OrvaneFrame* frame = TestApp::Frame();
    LaidOut::PrepareCatalogueAndFont();
    ASSERT_TRUE(TestApp::NewDocument());
    const long commands = Setting("ORVANE_SOAK_COMMANDS", 20000);
    const auto seed = static_cast<unsigned>(Setting("ORVANE_SOAK_SEED", 20261215));
    Soak soak(frame, seed);
    const MessageBoxHook previous =
        SetMessageBoxHook([&soak](const wxString&, const wxString&, long) { return soak.Answer(); });

    LaidOut::Pass();
    // Taken after a drawing pass, as the later dumps are, so that like states are compared.
    const std::string start = Unselected(DumpRoot());
    for (long i = 0; i < commands; ++i) {
        const char* name = soak.Step();
        // The next Step aims at the boxes of this pass; without it the points would come from the
        // layout before the command.
        LaidOut::Pass();
        const std::string problems = TreeInvariants::Check();
        ASSERT_TRUE(problems.empty()) << "after command " << i << " (" << name << "), seed " << seed << ": "
                                      << problems;
        if (i % 1000 == 0)
            TestApp::Pump(1);
        // Reports after 5000, 10000 and so on; the default 20000 commands give four reports.
        if (i % 5000 == 4999) {
            std::map<std::string, int> counts;
            CountKinds(DocumentScoreElement::GetInstance(), counts);
            std::string summary;
            for (const auto& [kind, count] : counts)
                summary += " " + kind + " " + std::to_string(count);
            std::fprintf(stderr, "after %ld commands:%s\n", i + 1, summary.c_str());
        }
    }
    // The history holds the whole run: undone to its start it gives the
    // start's score, redone to its end the end's.
    wxCommandProcessor* history = Document(frame->GetCanvas())->GetCommandProcessor();
    const std::string end = Unselected(DumpRoot());
    // The assertion also ends the loop: an Undo that failed while CanUndo stayed true would
    // otherwise repeat forever.
    while (history->CanUndo())
        ASSERT_TRUE(history->Undo());
    LaidOut::Pass();
    EXPECT_EQ(Unselected(DumpRoot()), start);
    while (history->CanRedo())
        ASSERT_TRUE(history->Redo());
    LaidOut::Pass();
    EXPECT_EQ(Unselected(DumpRoot()), end);
    // The hook's lambda refers to soak, a local of this test, so it must not stay installed once
    // the test returns.
    SetMessageBoxHook(previous);
    frame->SetEditMode(CommandId::SelectionMode);
    TestApp::CloseDocuments();
}

} // namespace
