// The canvas gestures: which command each press, drag, release and key
// builds, and the element each tool creates.
#include <gtest/gtest.h>

#include "CanvasEvents.h"
#include "support/LaidOutFixture.h"
#include "support/TreeDump.h"
#include <wx/cmdproc.h>

#include "model/Appearance.h"
#include "model/ClefScoreElement.h"
#include "model/DocumentScoreElement.h"
#include "model/DotScoreElement.h"
#include "model/KeyScoreElement.h"
#include "model/MeasureScoreElement.h"
#include "model/MeterScoreElement.h"
#include "model/NoteAccidentScoreElement.h"
#include "model/NoteScoreElement.h"
#include "model/RestScoreElement.h"
#include "model/ScoreCodes.h"
#include "model/TimeSpanningScoreElement.h"
#include "model/TupletScoreElement.h"
#include "support/ScratchDirectory.h"
#include "support/AppFixture.h"
#include "ui/CommandIds.h"
#include "ui/OrvaneFrame.h"
#include "ui/ToolBars.h"

using namespace CanvasEvents;

namespace {

// Fixture for driving the canvas with made-up mouse and key events. Each test starts with a new
// document in selection mode, and mostly checks the commands that the canvas submitted or the
// score tree those commands left behind.
class Gestures : public ::testing::Test {
protected:
    // The frame is fetched before the assertion because TearDown uses it even when NewDocument
    // fails. In that case the test body is skipped and canvas stays null.
    void SetUp() override
    {
        frame = TestApp::Frame();
        ASSERT_TRUE(TestApp::NewDocument());
        canvas = frame->GetCanvas();
        frame->SetEditMode(CommandId::SelectionMode);
    }
    // Only the mode and the documents are put back. The tool, clef, meter, key and voice stay on
    // the frame as the test left them, so a test that depends on one has to set it or restore it.
    void TearDown() override
    {
        frame->SetEditMode(CommandId::SelectionMode);
        TestApp::CloseDocuments();
    }
    // Arms a tool so that the next press writes with it. The change of mode submits a
    // clear-selection command of its own, so take a CommandCount baseline after this call or add
    // that command to the expected number.
    void UseTool(int tool)
    {
        frame->SetTool(tool);
        frame->SetEditMode(CommandId::InsertionMode);
    }

    ScratchDirectory scratch;
    OrvaneFrame* frame = nullptr;
    OrvaneCanvas* canvas = nullptr;
    // A window point for tests that look at the submitted command, or that expect no change to the
    // score, so nothing has to be laid out under it.
    const wxPoint somewhere{400, 700};
};

// Asks the canvas directly for the element of each tool, without a press, so neither the insertion
// mode nor a layout is needed.
TEST_F(Gestures, EachToolCreatesItsElement)
{
    // The meaning of code depends on kind: a duration for notes and rests, an accidental, a clef
    // sign, or a number of fifths for a key. The dot, triplet, meter and "none" branches don't
    // read it and compare with fixed values instead.
    const struct {
        int tool;
        const char* kind;
        int code;
    } cases[] = {
        {CommandId::NoteWhole, "note", DURATION_WHOLE},
        {CommandId::NoteQuarter, "note", DURATION_QUARTER},
        {CommandId::NoteSixtyFourth, "note", DURATION_64TH},
        {CommandId::RestWhole, "rest", DURATION_WHOLE},
        {CommandId::RestEighth, "rest", DURATION_EIGHTH},
        {CommandId::RestSixtyFourth, "rest", DURATION_64TH},
        {CommandId::Dot, "dot", 0},
        {CommandId::AccidentalFlat, "accidental", ACCIDENTAL_FLAT},
        {CommandId::AccidentalDoubleFlat, "accidental", ACCIDENTAL_FLAT_FLAT},
        {CommandId::AccidentalNatural, "accidental", ACCIDENTAL_NATURAL},
        {CommandId::AccidentalSharp, "accidental", ACCIDENTAL_SHARP},
        {CommandId::AccidentalDoubleSharp, "accidental", ACCIDENTAL_SHARP_SHARP},
        {CommandId::Triplet, "triplet", 3},
        {CommandId::Clef, "clef", CLEF_F},
        {CommandId::Meter, "meter", 6},
        {CommandId::Key, "key", -3},
        {CommandId::Tie, "none", 0},
        {CommandId::NoTool, "none", 0},
    };
    // The Clef, Meter and Key tools take their value from the frame, not from the tool id. These
    // three calls must therefore agree with the clef, meter and key rows and with the 6 and 8
    // checked below.
    frame->SetClef(CLEF_F);
    frame->SetMeter(6, 8);
    frame->SetKey(-3);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tool);
        frame->SetTool(c.tool);
        // The caller owns the new element, as it is in no score yet. The result is null for the
        // Tie tool and for no tool.
        std::unique_ptr<ScoreElement> element(canvas->CreateElementForTool());
        const std::string kind = c.kind;
        if (kind == "note" || kind == "rest") {
            auto* timed = dynamic_cast<TimeSpanningScoreElement*>(element.get());
            ASSERT_NE(timed, nullptr);
            // Compares two truths, so a rest row fails if it yields a note just as a note row
            // fails if it yields anything else.
            EXPECT_EQ(dynamic_cast<NoteScoreElement*>(timed) != nullptr, kind == "note");
            EXPECT_EQ(timed->GetType(), c.code);
            EXPECT_FALSE(timed->HasFileLength());
        } else if (kind == "dot") {
            EXPECT_NE(dynamic_cast<DotScoreElement*>(element.get()), nullptr);
        } else if (kind == "accidental") {
            auto* accident = dynamic_cast<NoteAccidentScoreElement*>(element.get());
            ASSERT_NE(accident, nullptr);
            EXPECT_EQ(accident->GetAccident(), c.code);
        } else if (kind == "triplet") {
            auto* tuplet = dynamic_cast<TupletScoreElement*>(element.get());
            ASSERT_NE(tuplet, nullptr);
            ASSERT_EQ(tuplet->GetChildCount(), 3);
            for (int i = 0; i < 3; ++i) {
                auto* rest = dynamic_cast<RestScoreElement*>(tuplet->GetChild(i));
                ASSERT_NE(rest, nullptr);
                EXPECT_EQ(rest->GetType(), DURATION_EIGHTH);
            }
            // The members are released with the triplet.
            while (tuplet->GetChildCount() > 0) {
                // The pointer takes the member before Remove unlinks it, and frees it at the end
                // of the pass, when the tuplet no longer refers to it. Removal shifts the rest
                // down, so index 0 is the next member each time: the count goes 3, 2, 1, 0.
                std::unique_ptr<ScoreElement> member(tuplet->GetChild(0));
                tuplet->Remove(member.get());
            }
        } else if (kind == "clef") {
            auto* clef = dynamic_cast<ClefScoreElement*>(element.get());
            ASSERT_NE(clef, nullptr);
            EXPECT_EQ(clef->GetSign(), c.code);
        } else if (kind == "meter") {
            auto* meter = dynamic_cast<MeterScoreElement*>(element.get());
            ASSERT_NE(meter, nullptr);
            EXPECT_EQ(meter->GetBeats(), 6);
            EXPECT_EQ(meter->GetBeatType(), 8);
        } else if (kind == "key") {
            auto* key = dynamic_cast<KeyScoreElement*>(element.get());
            ASSERT_NE(key, nullptr);
            EXPECT_EQ(key->GetFifths(), c.code);
        } else {
            EXPECT_EQ(element, nullptr);
        }
    }
}

TEST_F(Gestures, TheVoiceToolsNameTheVoiceNotesRestsAndTripletsGoInto)
{
    // Holds only while every earlier test leaves the frame on voice 1, which is why this test sets
    // it back at its end.
    EXPECT_EQ(frame->GetVoice(), 1);
    ToolBarHorizontal* bar = frame->GetHorizontalToolBar();
    ASSERT_NE(bar, nullptr);
    for (int id = CommandId::Voice1; id <= CommandId::Voice4; ++id)
        ASSERT_NE(bar->FindById(id), nullptr) << id;
    // The four voice ids are consecutive, so Voice1 + 2 is the third voice. The event goes
    // straight to the frame, as a click on the toolbar button would reach it.
    wxCommandEvent choose(wxEVT_MENU, CommandId::Voice1 + 2);
    frame->ProcessWindowEvent(choose);
    EXPECT_EQ(frame->GetVoice(), 3);
    // Tool states are refreshed by update events that normally wait for idle time. Forcing them
    // here lets the next two lines read the buttons at once.
    frame->UpdateWindowUI(wxUPDATE_UI_RECURSE);
    EXPECT_TRUE(bar->GetToolState(CommandId::Voice1 + 2));
    EXPECT_FALSE(bar->GetToolState(CommandId::Voice1));
    for (int tool : {CommandId::NoteQuarter, CommandId::RestHalf}) {
        frame->SetTool(tool);
        std::unique_ptr<ScoreElement> element(canvas->CreateElementForTool());
        auto* timed = dynamic_cast<TimeSpanningScoreElement*>(element.get());
        ASSERT_NE(timed, nullptr);
        EXPECT_EQ(timed->GetVoice(), 3);
    }
    frame->SetTool(CommandId::Triplet);
    std::unique_ptr<ScoreElement> triplet(canvas->CreateElementForTool());
    auto* tuplet = dynamic_cast<TupletScoreElement*>(triplet.get());
    ASSERT_NE(tuplet, nullptr);
    EXPECT_EQ(tuplet->GetVoice(), 3);
    // The voice has to be on the three rests as well as on the tuplet that holds them.
    for (int i = 0; i < tuplet->GetChildCount(); ++i)
        EXPECT_EQ(dynamic_cast<RestScoreElement*>(tuplet->GetChild(i))->GetVoice(), 3);
    // Frees the members one by one before the tuplet itself goes, as in the test of the tools
    // above.
    while (tuplet->GetChildCount() > 0) {
        std::unique_ptr<ScoreElement> member(tuplet->GetChild(0));
        tuplet->Remove(member.get());
    }
    // Out of range numbers are kept within the four voices.
    frame->SetVoice(9);
    EXPECT_EQ(frame->GetVoice(), 4);
    frame->SetVoice(1);
}

TEST_F(Gestures, PressesSubmitTheCommandOfTheMode)
{
    // Taken after SetUp, so whatever its change of mode submitted is not part of the six commands
    // counted at the end.
    const size_t before = CommandCount(canvas);
    // The fourth argument holds the left button down and the fifth asks for an additive selection.
    // The second press below differs only in that fifth argument.
    Mouse(canvas, wxEVT_LEFT_DOWN, somewhere, true, true);
    const OrvaneCanvas::Submission* select = LastCommand(canvas);
    ASSERT_NE(select, nullptr);
    EXPECT_EQ(select->GetType(), OrvaneCommand::Select);
    EXPECT_TRUE(select->IsAdditive());
    // The submitted point may differ from the window point by up to 3 on each axis, while the
    // remembered press point must equal the submitted one exactly.
    EXPECT_NEAR(select->GetPoint().x, somewhere.x, 3);
    EXPECT_NEAR(select->GetPoint().y, somewhere.y, 3);
    EXPECT_EQ(canvas->GetPressPoint(), select->GetPoint());
    Mouse(canvas, wxEVT_LEFT_DOWN, somewhere, true, false);
    EXPECT_FALSE(LastCommand(canvas)->IsAdditive());

    frame->SetEditMode(CommandId::DeletionMode);
    Mouse(canvas, wxEVT_LEFT_DOWN, somewhere, true);
    EXPECT_EQ(LastCommand(canvas)->GetType(), OrvaneCommand::Erase);
    // A press erases what lies at its point. The Delete key submits the same type of command, but
    // with the selected-only flag set.
    EXPECT_FALSE(LastCommand(canvas)->IsSelectedOnly());

    UseTool(CommandId::NoteQuarter);
    Mouse(canvas, wxEVT_LEFT_DOWN, somewhere, true);
    EXPECT_EQ(LastCommand(canvas)->GetType(), OrvaneCommand::Write);
    // Two presses, the mode changes' two clear-selection commands, one erase, one write.
    EXPECT_EQ(CommandCount(canvas), before + 6);
}

// Only a click that changes the score makes the document modified: a
// selection never does, nor a write or an erase that hits nothing.
TEST_F(Gestures, ReleasesMarkTheDocumentModifiedOnlyWhenTheScoreChanged)
{
    // Clicks that should hit music need positions, which exist only after a layout pass. The
    // catalogue and font have to be ready before that pass.
    LaidOut::PrepareCatalogueAndFont();
    LaidOut::Pass();
    wxDocument* document = Document(canvas);
    document->Modify(false);
    Click(canvas, somewhere);
    EXPECT_FALSE(document->IsModified());
    frame->SetEditMode(CommandId::DeletionMode);
    Click(canvas, wxPoint(20, 20)); // outside the pages
    EXPECT_FALSE(document->IsModified());
    UseTool(CommandId::NoteQuarter);
    Click(canvas, wxPoint(20, 20));
    EXPECT_FALSE(document->IsModified());

    // The same tool and mode as the click before, now on a place in the music, so the hit alone
    // accounts for the document becoming modified.
    Click(canvas, LaidOut::At(0, 4, 0.5));
    EXPECT_TRUE(document->IsModified());
    // The new note has no position to click on until it is laid out. Clearing the modified flag
    // again makes sure that the last expectation is met by the erase and not by the write.
    LaidOut::Pass();
    document->Modify(false);
    frame->SetEditMode(CommandId::DeletionMode);
    ScoreElement* note = LaidOut::MusicAt(0, 0);
    ASSERT_NE(note, nullptr) << TreeDump::Score();
    Click(canvas, LaidOut::Centre(note));
    // The place is looked up again instead of using note, which the erase has taken out of the
    // score.
    EXPECT_EQ(LaidOut::MusicAt(0, 0), nullptr);
    EXPECT_TRUE(document->IsModified());
}

TEST_F(Gestures, TheTieToolSelectsWhileDraggingAndWritesOnRelease)
{
    UseTool(CommandId::Tie);
    wxDocument* document = Document(canvas);
    document->Modify(false);
    // The expected count runs as follows: the press adds 1, the motion adds 1 for the band, the
    // second press adds 0, and the release adds 2, one write and one clearing selection. That
    // gives before + 2 during the drag and before + 4 after it.
    const size_t before = CommandCount(canvas);
    Mouse(canvas, wxEVT_LEFT_DOWN, somewhere, true);
    EXPECT_EQ(LastCommand(canvas)->GetType(), OrvaneCommand::Write); // a write without element
    EXPECT_EQ(LastCommand(canvas)->GetElement(), nullptr);
    Mouse(canvas, wxEVT_MOTION, wxPoint(600, 800), true);
    // This pointer is read again after the release to compare rectangles, so earlier submissions
    // must stay alive while later ones are added.
    const OrvaneCanvas::Submission* band = LastCommand(canvas);
    EXPECT_EQ(band->GetType(), OrvaneCommand::Select);
    EXPECT_EQ(band->GetPoint(), wxDefaultPosition);
    // The band includes both end pixels: from x 400 to x 600 is 600 - 400 + 1 = 201.
    EXPECT_NEAR(band->GetRect().width, 201, 4);
    EXPECT_TRUE(canvas->IsTiePending());
    // While the tie is pending a press writes nothing.
    Mouse(canvas, wxEVT_LEFT_DOWN, somewhere, true);
    EXPECT_EQ(CommandCount(canvas), before + 2);
    Mouse(canvas, wxEVT_LEFT_UP, wxPoint(600, 800));
    EXPECT_FALSE(canvas->IsTiePending());
    EXPECT_FALSE(document->IsModified()); // no notes under the band: nothing was tied
    ASSERT_EQ(CommandCount(canvas), before + 4);
    // The second argument counts back from the newest command, so 1 is the one just before the
    // clearing selection.
    const OrvaneCanvas::Submission* tie = LastCommand(canvas, 1);
    EXPECT_EQ(tie->GetType(), OrvaneCommand::Write);
    EXPECT_EQ(tie->GetRect(), band->GetRect());
    EXPECT_EQ(tie->GetElement(), nullptr); // the marker is gone
    // A selection with neither a point nor a rectangle hits nothing and so clears what the band
    // had selected.
    const OrvaneCanvas::Submission* clear = LastCommand(canvas);
    EXPECT_EQ(clear->GetType(), OrvaneCommand::Select);
    EXPECT_EQ(clear->GetPoint(), wxDefaultPosition);
    EXPECT_EQ(clear->GetRect(), wxRect(wxDefaultPosition, wxDefaultSize));
}

TEST_F(Gestures, DraggingInSelectionModeSelectsByRectangleButNotWithOtherButtons)
{
    const size_t before = CommandCount(canvas);
    Mouse(canvas, wxEVT_MOTION, wxPoint(600, 800), false, false, true); // right button held
    Mouse(canvas, wxEVT_MOTION, wxPoint(600, 800));                      // no button
    EXPECT_EQ(CommandCount(canvas), before);
    // The drag runs up and to the left, from (600, 800) to (500, 700). The band must still start
    // at its top left corner, near (500, 700), so the canvas has to put the corners in order.
    Mouse(canvas, wxEVT_LEFT_DOWN, wxPoint(600, 800), true);
    Mouse(canvas, wxEVT_MOTION, wxPoint(500, 700), true);
    const OrvaneCanvas::Submission* band = LastCommand(canvas);
    EXPECT_EQ(band->GetType(), OrvaneCommand::Select);
    EXPECT_FALSE(band->IsAdditive());
    EXPECT_NEAR(band->GetRect().x, 500, 3);
    EXPECT_NEAR(band->GetRect().y, 700, 3);
    EXPECT_FALSE(canvas->IsTiePending());
}

TEST_F(Gestures, DeleteErasesTheSelectionAndOtherKeysGoOn)
{
    // Key returns whether the canvas consumed the key. Seven keys must be refused without
    // submitting anything, the last of them Delete with Control held. Plain Delete is then
    // consumed and adds exactly one command, even with nothing selected.
    wxDocument* document = Document(canvas);
    document->Modify(false);
    const size_t before = CommandCount(canvas);
    // Letters, shortcuts and scrolling keys are passed on to the scrolled
    // window and the menus.
    for (const int code : {int('A'), int('N'), int(WXK_PAGEDOWN), int(WXK_DOWN), int(WXK_HOME), int(WXK_F1)})
        EXPECT_FALSE(Key(canvas, code)) << code;
    EXPECT_FALSE(Key(canvas, WXK_DELETE, wxMOD_CONTROL));
    EXPECT_EQ(CommandCount(canvas), before);
    EXPECT_TRUE(Key(canvas, WXK_DELETE));
    ASSERT_EQ(CommandCount(canvas), before + 1);
    EXPECT_EQ(LastCommand(canvas)->GetType(), OrvaneCommand::Erase);
    EXPECT_TRUE(LastCommand(canvas)->IsSelectedOnly());
    // The key has no place in the score, so the command carries the default position and relies on
    // the selected-only flag.
    EXPECT_EQ(LastCommand(canvas)->GetPoint(), wxDefaultPosition);
    EXPECT_FALSE(document->IsModified()); // nothing was selected
}

TEST_F(Gestures, ClicksOnNothingChangeNothingInAnyModeWithAnyTool)
{
    LaidOut::PrepareCatalogueAndFont();
    LaidOut::Pass();
    // One note is written first so that the score holds something a stray click could change or
    // erase.
    UseTool(CommandId::NoteQuarter);
    Click(canvas, LaidOut::At(0, 4, 0.5));
    LaidOut::Pass();
    // Several of the points below are measured from this box. Without a width the measure was not
    // laid out and they would not lie where their notes say.
    const wxRect first = LaidOut::Box(LaidOut::Measure(0));
    ASSERT_GT(first.width, 0);
    // Window points, each tried with every mode and tool. The first, (-1, -1), is also the value
    // of wxDefaultPosition, which commands use to say that they have no point.
    const wxPoint nothing[] = {
        {-1, -1}, {0, 0}, {20, 20},        // outside the pages
        {100, first.y + 60},               // the page's left margin
        {first.x + 60, first.y - 150},     // the title block's space
        {first.x + 60, 20000},             // far below every staff
        {2080, first.y + 60},              // right of the last measure of the line
        {-5000, 40000},
    };
    const std::string before = TreeDump::Score();
    for (const wxPoint& p : nothing) {
        SCOPED_TRACE(testing::Message() << p.x << "," << p.y);
        frame->SetEditMode(CommandId::SelectionMode);
        Click(canvas, p, true);
        // Relies on the element tools having consecutive ids from NoteWhole to Key. The clef,
        // meter and key are set so that those three tools have a definite value to write if a
        // click should hit by mistake.
        for (int tool = CommandId::NoteWhole; tool <= CommandId::Key; ++tool) {
            frame->SetClef(CLEF_F);
            frame->SetMeter(3, 4);
            frame->SetKey(2);
            UseTool(tool);
            Click(canvas, p);
        }
        // The tie needs a band and not a click, so it gets a small drag of 30 by 30 starting at
        // the point.
        UseTool(CommandId::Tie);
        Drag(canvas, p, p + wxPoint(30, 30));
        frame->SetEditMode(CommandId::DeletionMode);
        Click(canvas, p);
        LaidOut::Pass();
        // Compared once for each point, after all modes and tools, so a failure names the point
        // but not the tool that caused it.
        EXPECT_EQ(TreeDump::Score(), before);
    }
}

TEST_F(Gestures, TheSlurAndHairpinToolsDrawTheirLineOverTheNotesUnderTheBand)
{
    LaidOut::PrepareCatalogueAndFont();
    LaidOut::Pass();
    UseTool(CommandId::NoteQuarter);
    for (int i = 0; i < 3; ++i) {
        // The second argument runs 4, 3, 2, giving each note a different height. Each write is
        // laid out before the next, because the next point is worked out from the current layout.
        Click(canvas, LaidOut::At(0, 4 - i, 0.95));
        LaidOut::Pass();
    }
    // Looks the note up in the score on each call, so it stays right after a layout, an undo or a
    // redo. It gives null if nothing timed stands at that index.
    const auto event = [](int i) { return dynamic_cast<TimeSpanningScoreElement*>(LaidOut::MusicAt(0, i)); };
    ASSERT_NE(event(2), nullptr) << TreeDump::Score();
    wxRect band = LaidOut::Box(LaidOut::Measure(0));
    // Adds 40 above and 40 below the measure, so that notes standing outside the staff still fall
    // under the band.
    band.Inflate(0, 40);
    // Steps are counted instead of commands: a drag also submits selections, but the whole gesture
    // must add a single step.
    const size_t steps = StepCount(canvas);

    UseTool(CommandId::LineSlurTool);
    Drag(canvas, band.GetTopLeft(), band.GetBottomRight());
    LaidOut::Pass();
    // Only the two ends carry the slur, a start on the first note and a stop on the last. The
    // middle note must stay without marks.
    ASSERT_EQ(event(0)->GetMarks().Slurs().size(), 1u);
    EXPECT_EQ(event(0)->GetMarks().Slurs()[0].type, SlurType::Start);
    EXPECT_TRUE(event(1)->GetMarks().IsEmpty());
    ASSERT_EQ(event(2)->GetMarks().Slurs().size(), 1u);
    EXPECT_EQ(event(2)->GetMarks().Slurs()[0].type, SlurType::Stop);
    EXPECT_FALSE(canvas->IsTiePending());
    EXPECT_FALSE(event(0)->GetAppearance()->IsSelected()); // the band's selection is cleared
    EXPECT_EQ(StepCount(canvas), steps + 1);

    UseTool(CommandId::LineDiminuendoTool);
    Drag(canvas, band.GetTopLeft(), band.GetBottomRight());
    LaidOut::Pass();
    ASSERT_EQ(event(0)->GetMarks().Wedges().size(), 1u);
    EXPECT_EQ(event(0)->GetMarks().Wedges()[0].type, WedgeType::Diminuendo);
    EXPECT_EQ(StepCount(canvas), steps + 2);

    wxCommandProcessor* history = Document(canvas)->GetCommandProcessor();
    // The first undo takes back the hairpin and the second the slur. The three notes were written
    // earlier and must remain.
    history->Undo();
    history->Undo();
    LaidOut::Pass();
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(event(i)->GetMarks().IsEmpty()) << i;
    // Redo replays the oldest undone step first, so the slur returns while the hairpin stays
    // undone.
    history->Redo();
    LaidOut::Pass();
    EXPECT_EQ(event(2)->GetMarks().Slurs().size(), 1u);
    EXPECT_TRUE(event(0)->GetMarks().Wedges().empty());
}

TEST_F(Gestures, WithoutADocumentEveryGestureIsIgnored)
{
    // TearDown closes the documents once more, so CloseDocuments has to work with none open.
    TestApp::CloseDocuments();
    ASSERT_EQ(canvas->GetView(), nullptr);
    for (const int mode : {CommandId::SelectionMode, CommandId::DeletionMode, CommandId::InsertionMode}) {
        frame->SetEditMode(mode);
        frame->SetTool(mode == CommandId::InsertionMode ? CommandId::NoteQuarter : CommandId::NoTool);
        Click(canvas, somewhere);
        Drag(canvas, somewhere, wxPoint(-1, -1));
        Key(canvas, WXK_DELETE);
        canvas->ClearSelection();
    }
    // The score tree outlives the document, so the forty measures that the new document started
    // with can still be counted to show that no gesture added or removed one.
    EXPECT_EQ(DocumentScoreElement::GetInstance()->GetChild(0)->GetChildCount(), 40);
}

} // namespace
