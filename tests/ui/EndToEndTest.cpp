// Drives the real main window with the system's mouse and keyboard (XTest
// under Xvfb): New, write with the tools, rubber-band select, Delete,
// chords, a triplet, a tie, then export. With ORVANE_SCREENSHOT set to a
// file name, a short melody with a selection is written and the screen is
// saved there.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

#include <wx/combobox.h>
#include <wx/docview.h>
#include <wx/ffile.h>
#include <wx/menu.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

#include "CanvasEvents.h"
#include "ToolButtons.h"
#include "app/LanguageManager.h"
#include "edit/InsertKeyDlg.h"
#include "edit/InsertMeterDlg.h"
#include "ui/ToolBars.h"
#include "support/NewScoreByKeys.h"
#include "support/MessageBoxRecorder.h"
#include "support/LaidOutFixture.h"
#include "support/TreeDump.h"
#include "model/Appearance.h"
#include "model/ChordScoreElement.h"
#include "model/DocumentScoreElement.h"
#include "model/MeasureScoreElement.h"
#include "model/NoteScoreElement.h"
#include "model/RestScoreElement.h"
#include "model/ScoreCodes.h"
#include "model/StaffScoreElement.h"
#include "model/TieScoreElement.h"
#include "model/TupletScoreElement.h"
#include "support/ScratchDirectory.h"
#include "support/AppFixture.h"
#include "ui/CommandIds.h"
#include "ui/OrvaneFrame.h"
#include "model/MusicalTime.h"
#include "support/FractionPrint.h"

using LaidOut::At;
using LaidOut::Box;
using LaidOut::Centre;
using LaidOut::Measure;

namespace {

template <class T>
T* Music(int measure, int index)
{
    return dynamic_cast<T*>(LaidOut::MusicAt(measure, index));
}

class EndToEnd : public ::testing::Test {
protected:
    static void SetUpTestSuite() { LaidOut::PrepareCatalogueAndFont(); }
    void SetUp() override
    {
        frame = TestApp::Frame();
        canvas = frame->GetCanvas();
        frame->Show();
        frame->Raise();
        TestApp::CloseDocuments();
        // Every test starts selecting, whatever ran before it.
        frame->SetEditMode(CommandId::SelectionMode);
        canvas->Bind(wxEVT_PAINT, &EndToEnd::CountPaint, this);
        canvas->Bind(wxEVT_MOTION, &EndToEnd::NoteMotion, this);
        canvas->Bind(wxEVT_LEFT_UP, &EndToEnd::NoteRelease, this);
    }
    void TearDown() override
    {
        EXPECT_TRUE(boxes.GetShown().empty()) << boxes.GetShown().front().message;
        canvas->Unbind(wxEVT_PAINT, &EndToEnd::CountPaint, this);
        canvas->Unbind(wxEVT_MOTION, &EndToEnd::NoteMotion, this);
        canvas->Unbind(wxEVT_LEFT_UP, &EndToEnd::NoteRelease, this);
        frame->SetEditMode(CommandId::SelectionMode);
        TestApp::CloseDocuments();
    }

    // No question may wait for a person: any message box is answered No
    // and fails the test.
    MessageBoxRecorder boxes{wxNO};
    // What reached the canvas: paints, the pointer's last position, releases.
    void CountPaint(wxPaintEvent& event)
    {
        ++paints;
        event.Skip();
    }
    void NoteMotion(wxMouseEvent& event)
    {
        pointer = event.GetPosition();
        event.Skip();
    }
    void NoteRelease(wxMouseEvent& event)
    {
        ++releases;
        paintsAtRelease = paints;
        event.Skip();
    }

    void Menu(int id)
    {
        wxCommandEvent command(wxEVT_MENU, id);
        command.SetEventObject(frame);
        frame->ProcessWindowEvent(command);
        TestApp::Pump(0);
    }
    // Waits for the first paint after New, which lays the score out.
    bool LaidOutAfterNew()
    {
        return TestApp::PumpUntil([] { return Box(Measure(0)).width > 0; });
    }
    wxPoint OnScreen(const wxPoint& score)
    {
        return canvas->ClientToScreen(CanvasEvents::ToPixels(canvas, score));
    }
    void MoveTo(const wxPoint& score)
    {
        const wxPoint target = CanvasEvents::ToPixels(canvas, score);
        sim.MouseMove(canvas->ClientToScreen(target));
        TestApp::PumpUntil([this, target] { return pointer == target; }, 1000);
    }
    // After a release: waits until the canvas has taken it and repainted
    // (a click that changes nothing may not repaint).
    void Released(int before)
    {
        TestApp::PumpUntil([this, before] { return releases > before; });
        TestApp::PumpUntil([this] { return paints > paintsAtRelease; }, 250);
    }
    void ClickAt(const wxPoint& score)
    {
        MoveTo(score);
        const int before = releases;
        sim.MouseClick();
        Released(before);
    }
    // Presses at `from`, moves to `to` in a few steps, releases.
    void DragOver(const wxPoint& from, const wxPoint& to)
    {
        MoveTo(from);
        sim.MouseDown();
        TestApp::Pump(0);
        for (int step = 1; step <= 4; ++step)
            MoveTo(from + (to - from) * step / 4);
        const int before = releases;
        sim.MouseUp();
        Released(before);
    }
    // A band from the top-left of measure `index` to just past `last`.
    wxRect BandFrom(int index, const ScoreElement* last)
    {
        const wxRect measure = Box(Measure(index));
        return wxRect(wxPoint(measure.x + 4, measure.y + 4), wxPoint(Box(last).GetRight() + 8, measure.GetBottom() - 4));
    }

    // Clicks a tool of the editing toolbar with the system's mouse and
    // waits until the frame has taken the click (`taken`).
    void ClickTool(int id, const std::function<bool()>& taken)
    {
        const wxPoint centre = ToolButtons::ScreenCentre(frame->GetVerticalToolBar(), id);
        ASSERT_NE(centre, wxPoint(-1, -1)) << "no place for tool " << id;
        sim.MouseMove(centre);
        TestApp::Pump(50);
        sim.MouseClick();
        EXPECT_TRUE(TestApp::PumpUntil(taken, 2000)) << "the click on tool " << id << " was not taken";
        TestApp::Pump(50);
    }
    int toolEvents = 0;
public:
    void CountTool(wxCommandEvent& event)
    {
        ++toolEvents;
        event.Skip();
    }

protected:
    // The element tool shown pressed (-1: none).
    int PressedTool()
    {
        frame->UpdateWindowUI(wxUPDATE_UI_RECURSE);
        ToolBarVertical* bar = frame->GetVerticalToolBar();
        int pressed = -1;
        for (int id = CommandId::NoteWhole; id <= CommandId::Key; ++id)
            if (bar->FindById(id) && bar->GetToolState(id))
                pressed = pressed == -1 ? id : -2; // -2: more than one
        return pressed;
    }
    // Runs `act` on the next modal dialog of type T once it is up. A timer
    // looks for it: the dialog's loop runs inside the test's pumping, where
    // the toolkit holds back idle work (and so CallAfter).
    template <class T> void WhenShown(std::function<void(T&)> act)
    {
        dialogPoll = [this, act] {
            for (wxWindow* window : wxTopLevelWindows)
                if (auto* dialog = dynamic_cast<T*>(window); dialog && dialog->IsModal() && dialog->IsShown()) {
                    dialogTimer.Stop();
                    act(*dialog);
                    return;
                }
        };
        if (!dialogTimerBound)
            dialogTimer.Bind(wxEVT_TIMER, &EndToEnd::PollDialog, this);
        dialogTimerBound = true;
        dialogTimer.Start(20);
    }
    wxTimer dialogTimer;
    bool dialogTimerBound = false;
    std::function<void()> dialogPoll;
public:
    void PollDialog(wxTimerEvent&) { dialogPoll(); }

protected:
    static void Press(wxDialog& dialog, int id)
    {
        wxCommandEvent click(wxEVT_BUTTON, id);
        click.SetEventObject(&dialog);
        dialog.ProcessWindowEvent(click);
    }

    ScratchDirectory scratch;
    wxUIActionSimulator sim;
    OrvaneFrame* frame = nullptr;
    OrvaneCanvas* canvas = nullptr;
    int paints = 0;
    int paintsAtRelease = 0;
    int releases = 0;
    wxPoint pointer;
};

TEST_F(EndToEnd, WriteSelectDeleteChordTripletTieAndExport)
{
    NewScoreByKeys::Run([this] { Menu(wxID_NEW); });
    ASSERT_NE(canvas->GetView(), nullptr);
    ASSERT_TRUE(LaidOutAfterNew()) << "the score was not laid out";

    // A quarter note on the middle line of measure 1 is B4.
    Menu(CommandId::NoteQuarter);
    ClickAt(At(0, 4, 0.5));
    auto* b4 = Music<NoteScoreElement>(0, 0);
    ASSERT_NE(b4, nullptr);
    EXPECT_EQ(b4->GetStep(), 'B');
    EXPECT_EQ(b4->GetOctave(), 4);
    EXPECT_EQ(b4->GetStem(), STEM_DOWN);

    // Rubber-band it, Delete: gone.
    Menu(CommandId::SelectionMode);
    const wxRect band = BandFrom(0, b4);
    DragOver(band.GetTopLeft(), band.GetBottomRight());
    ASSERT_TRUE(b4->GetAppearance()->IsSelected());
    sim.Char(WXK_DELETE);
    EXPECT_TRUE(TestApp::PumpUntil([] { return Music<ScoreElement>(0, 0) == nullptr; }));

    // A chord: D5 clicked over a B4.
    Menu(CommandId::NoteQuarter);
    ClickAt(At(1, 4, 0.5));
    ASSERT_NE(Music<NoteScoreElement>(1, 0), nullptr);
    ClickAt(wxPoint(Centre(Music<NoteScoreElement>(1, 0)).x, At(1, 6, 0).y));
    auto* chord = Music<ChordScoreElement>(1, 0);
    ASSERT_NE(chord, nullptr);
    EXPECT_EQ(chord->GetChildCount(), 2);

    // A triplet, with a note written into its second rest.
    Menu(CommandId::Triplet);
    ClickAt(At(2, 4, 0.5));
    auto* tuplet = Music<TupletScoreElement>(2, 0);
    ASSERT_NE(tuplet, nullptr);
    ASSERT_EQ(tuplet->GetChildCount(), 3);
    Menu(CommandId::NoteEighth);
    ClickAt(wxPoint(Centre(tuplet->GetChild(1)).x, At(2, 3, 0).y));
    auto* inTriplet = dynamic_cast<NoteScoreElement*>(tuplet->GetChild(1));
    ASSERT_NE(inTriplet, nullptr);
    EXPECT_EQ(LengthOf(inTriplet), Fraction::Of(1, 12));

    // Two G4 tied by a drag with the tie tool.
    Menu(CommandId::NoteQuarter);
    ClickAt(At(3, 2, 0.3));
    ClickAt(At(3, 2, 0.7));
    auto* first = Music<NoteScoreElement>(3, 0);
    auto* second = Music<NoteScoreElement>(3, 1);
    ASSERT_TRUE(first && second);
    Menu(CommandId::Tie);
    const wxRect tieBand = BandFrom(3, second);
    DragOver(tieBand.GetTopLeft(), tieBand.GetBottomRight());
    ASSERT_EQ(first->GetChildCount(), 1);
    auto* start = dynamic_cast<TieScoreElement*>(first->GetChild(0));
    ASSERT_NE(start, nullptr);
    ASSERT_NE(start->GetPartner(), nullptr);
    EXPECT_EQ(start->GetPartner()->GetParent(), second);
    EXPECT_FALSE(first->GetAppearance()->IsSelected());

    wxDocument* document = CanvasEvents::Document(canvas);
    EXPECT_TRUE(document->IsModified());
    const wxString file = scratch.GetPath() + "/written.xml";
    const bool exported = document->OnSaveDocument(file);
    ASSERT_TRUE(exported);
    wxString xml;
    ASSERT_TRUE(wxFFile(file).ReadAll(&xml));
    EXPECT_NE(xml.Find("<chord/>"), wxNOT_FOUND);
    EXPECT_NE(xml.Find("<tie type=\"start\"/>"), wxNOT_FOUND);
    EXPECT_NE(xml.Find("<tie type=\"stop\"/>"), wxNOT_FOUND);
    EXPECT_NE(xml.Find("<time-modification>"), wxNOT_FOUND);
    EXPECT_NE(xml.Find("<step>D</step>"), wxNOT_FOUND);
}

// Once the score has been clicked the canvas has the keyboard, and the
// menus' shortcuts still reach the frame: Ctrl+- zooms out, Ctrl+N starts a
// new score.
TEST_F(EndToEnd, ShortcutsReachTheFrameAfterACanvasClick)
{
    NewScoreByKeys::Run([this] { Menu(wxID_NEW); });
    ASSERT_TRUE(LaidOutAfterNew());
    wxDocument* first = CanvasEvents::Document(canvas);
    first->SetTitle("the first score");
    ClickAt(At(0, 4, 0.5)); // a selection click changes nothing
    EXPECT_FALSE(first->IsModified());
    EXPECT_EQ(wxWindow::FindFocus(), canvas);

    sim.Char('-', wxMOD_CONTROL);
    TestApp::PumpUntil([&] { return frame->GetZoom() != 100; }, 1000);
    EXPECT_EQ(frame->GetZoom(), 75);

    // Ctrl+N opens the new-score dialog; Enter takes it as it stands.
    NewScoreByKeys::Run([&] {
        sim.Char('n', wxMOD_CONTROL);
        TestApp::PumpUntil([&] { return CanvasEvents::Document(canvas) != first; }, 4000);
    });
    wxDocument* second = CanvasEvents::Document(canvas);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second->GetTitle(), "the first score");
    EXPECT_EQ(frame->GetZoom(), 100);
}

TEST_F(EndToEnd, AShortMelodyWithASelection)
{
    NewScoreByKeys::Run([this] { Menu(wxID_NEW); });
    ASSERT_TRUE(LaidOutAfterNew());
    const struct {
        int tool, measure, position;
    } melody[] = {
        {CommandId::NoteQuarter, 0, 2}, {CommandId::NoteQuarter, 0, 4}, {CommandId::NoteQuarter, 0, 6},
        {CommandId::NoteQuarter, 0, 4}, {CommandId::NoteHalf, 1, 5},    {CommandId::NoteEighth, 1, 3},
        {CommandId::NoteEighth, 1, 2},  {CommandId::NoteWhole, 2, 1},   {CommandId::RestQuarter, 3, 4},
        {CommandId::NoteQuarter, 3, 7},
    };
    for (const auto& note : melody) {
        // Choosing a tool is what puts the editor into writing with it.
        if (frame->GetTool() != note.tool || frame->GetEditMode() != CommandId::InsertionMode)
            Menu(note.tool);
        // As a user appends: halfway between the last element and the
        // measure's end (the layout spreads the measure's elements evenly).
        double fraction = 0.5;
        for (int i = 0; Music<ScoreElement>(note.measure, i); ++i) {
            const wxRect measure = Box(Measure(note.measure));
            const wxRect last = Box(Music<ScoreElement>(note.measure, i));
            fraction = (last.GetRight() + measure.GetRight()) / 2.0 - measure.x;
            fraction /= measure.width;
        }
        ClickAt(At(note.measure, note.position, fraction));
    }
    auto* high = Music<NoteScoreElement>(3, 1);
    auto* half = Music<NoteScoreElement>(1, 0);
    ASSERT_TRUE(high && half) << TreeDump::Score();
    Menu(CommandId::AccidentalSharp);
    ClickAt(Centre(high));
    Menu(CommandId::Dot);
    ClickAt(Centre(half));
    EXPECT_EQ(Measure(0)->GetChildCount(), 5); // the clef and four notes

    Menu(CommandId::SelectionMode);
    const wxRect band = BandFrom(1, Music<NoteScoreElement>(1, 1));
    DragOver(band.GetTopLeft(), band.GetBottomRight());
    EXPECT_TRUE(Music<NoteScoreElement>(1, 0)->GetAppearance()->IsSelected());
    if (const char* shot = std::getenv("ORVANE_SCREENSHOT")) {
        TestApp::Pump(300); // the selection drawn
        EXPECT_EQ(std::system((wxString("import -window root ") + shot).utf8_str()), 0);
    }
}

// Three notes written, Ctrl+Z three times: the empty score, unmodified;
// Ctrl+Shift+Z three times: the three notes again, modified; Ctrl+Y after
// one more undo redoes too. Real key events, as a user types them.
TEST_F(EndToEnd, UndoAndRedoWithTheKeyboard)
{
    NewScoreByKeys::Run([this] { Menu(wxID_NEW); });
    ASSERT_TRUE(LaidOutAfterNew());
    wxDocument* document = CanvasEvents::Document(canvas);
    const std::string empty = TreeDump::Score();
    Menu(CommandId::NoteQuarter);
    for (int i = 0; i < 3; ++i)
        ClickAt(At(i, 4, 0.5));
    const std::string written = TreeDump::Score();
    ASSERT_NE(Music<NoteScoreElement>(2, 0), nullptr);
    EXPECT_TRUE(document->IsModified());
    EXPECT_TRUE(frame->GetTitle().StartsWith("*")) << frame->GetTitle();
    EXPECT_EQ(wxWindow::FindFocus(), canvas);

    auto typeUntil = [this](int key, int modifiers, const std::function<bool()>& done) {
        sim.Char(key, modifiers);
        return TestApp::PumpUntil(done, 2000);
    };
    for (int left = 2; left >= 0; --left)
        ASSERT_TRUE(typeUntil('z', wxMOD_CONTROL, [left] { return Music<ScoreElement>(left, 0) == nullptr; })) << left;
    EXPECT_EQ(TreeDump::Score(), empty);
    EXPECT_FALSE(document->IsModified());
    EXPECT_FALSE(frame->GetTitle().StartsWith("*")) << frame->GetTitle();
    for (int next = 0; next < 3; ++next)
        ASSERT_TRUE(typeUntil('z', wxMOD_CONTROL | wxMOD_SHIFT, [next] { return Music<ScoreElement>(next, 0) != nullptr; }))
            << next;
    EXPECT_EQ(TreeDump::Score(), written);
    EXPECT_TRUE(document->IsModified());
    EXPECT_TRUE(frame->GetTitle().StartsWith("*")) << frame->GetTitle();

    ASSERT_TRUE(typeUntil('z', wxMOD_CONTROL, [] { return Music<ScoreElement>(2, 0) == nullptr; }));
    ASSERT_TRUE(typeUntil('y', wxMOD_CONTROL, [] { return Music<ScoreElement>(2, 0) != nullptr; }));
    EXPECT_EQ(TreeDump::Score(), written);
    // The menu names the step to undo; nothing is left to redo.
    wxMenuItem* undo = frame->GetMenuBar()->FindItem(wxID_UNDO);
    wxMenuItem* redo = frame->GetMenuBar()->FindItem(wxID_REDO);
    ASSERT_TRUE(undo && redo);
    TestApp::Pump(50);
    frame->UpdateWindowUI();
    EXPECT_EQ(undo->GetItemLabelText(), "Undo Write note");
    EXPECT_TRUE(undo->IsEnabled());
    EXPECT_FALSE(redo->IsEnabled());
    if (const char* shot = std::getenv("ORVANE_SCREENSHOT_UNDO")) {
        // The Edit menu opened by its mnemonic, as a user looks at it.
        sim.Char('e', wxMOD_ALT);
        TestApp::Pump(500);
        EXPECT_EQ(std::system((wxString("import -window root ") + shot).utf8_str()), 0);
        sim.Char(WXK_ESCAPE);
        TestApp::Pump(200);
    }
}

// The tool traps of a first trial, with the real mouse: after New nothing
// is shown pressed while selecting; a click on a duration tool writes with
// it, also when it is the tool already chosen (or pressed); a click on the
// key tool in force opens its dialog again; a refused time signature keeps
// its dialog open, and after Cancel the tool pressed is the one a click
// writes.
TEST_F(EndToEnd, ToolClicksAlwaysTakeEffect)
{
    NewScoreByKeys::Run([this] { Menu(wxID_NEW); });
    ASSERT_TRUE(LaidOutAfterNew());
    EXPECT_EQ(frame->GetEditMode(), CommandId::SelectionMode);
    EXPECT_EQ(PressedTool(), -1);

    // The tool kept from before (earlier tests may have set one the
    // toolbar does not show).
    if (!frame->GetVerticalToolBar()->FindById(frame->GetTool()))
        frame->SetTool(frame->AreRestsShown() ? CommandId::RestHalf : CommandId::NoteHalf);
    const int remembered = frame->GetTool();
    ClickTool(remembered, [&] { return frame->GetEditMode() == CommandId::InsertionMode; });
    EXPECT_EQ(PressedTool(), remembered);
    if (frame->AreRestsShown())
        Menu(CommandId::NotesRests);
    ClickTool(CommandId::NoteQuarter, [&] { return frame->GetTool() == CommandId::NoteQuarter; });
    EXPECT_EQ(PressedTool(), CommandId::NoteQuarter);
    // The pressed tool clicked again stays pressed and in force.
    toolEvents = 0;
    frame->Bind(wxEVT_TOOL, &EndToEnd::CountTool, this, CommandId::NoteQuarter);
    ClickTool(CommandId::NoteQuarter, [&] { return toolEvents > 0; });
    frame->Unbind(wxEVT_TOOL, &EndToEnd::CountTool, this, CommandId::NoteQuarter);
    EXPECT_EQ(frame->GetEditMode(), CommandId::InsertionMode);
    EXPECT_EQ(PressedTool(), CommandId::NoteQuarter);
    ClickTool(CommandId::SelectionMode, [&] { return frame->GetEditMode() == CommandId::SelectionMode; });
    EXPECT_EQ(PressedTool(), -1);
    ClickTool(CommandId::NoteQuarter, [&] { return frame->GetEditMode() == CommandId::InsertionMode; });
    ClickAt(At(0, 4, 0.5));
    ASSERT_NE(Music<NoteScoreElement>(0, 0), nullptr);

    // The key tool: its dialog at the first click, and again at a click
    // while it is in force.
    int keyDialogs = 0;
    WhenShown<InsertKeyDlg>([&](InsertKeyDlg& key) {
        ++keyDialogs;
        key.ShowKey(-2);
        Press(key, wxID_OK);
    });
    ClickTool(CommandId::Key, [&] { return frame->GetTool() == CommandId::Key; });
    EXPECT_EQ(frame->GetKey(), -2);
    EXPECT_EQ(PressedTool(), CommandId::Key);
    WhenShown<InsertKeyDlg>([&](InsertKeyDlg& key) {
        ++keyDialogs;
        EXPECT_EQ(key.GetFlatCombo()->GetValue(), "2"); // the last choice
        Press(key, wxID_CANCEL);
    });
    ClickTool(CommandId::Key, [&] { return keyDialogs == 2; });
    EXPECT_EQ(frame->GetTool(), CommandId::Key);
    EXPECT_EQ(PressedTool(), CommandId::Key);

    // Beats "abc" typed and Enter: refused with a message, still open.
    MessageBoxRecorder refusals;
    bool stayedOpen = false;
    WhenShown<InsertMeterDlg>([&](InsertMeterDlg& meter) {
        meter.GetNumeratorCombo()->SetFocus();
        meter.GetNumeratorCombo()->SelectAll();
        sim.Text("abc");
        TestApp::PumpUntil([&] { return meter.GetNumeratorCombo()->GetValue() == "abc"; }, 1000);
        Press(meter, wxID_OK);
        stayedOpen = meter.IsModal() && meter.IsShown();
        Press(meter, wxID_CANCEL);
    });
    ClickTool(CommandId::Meter, [&] { return !refusals.GetShown().empty(); });
    EXPECT_TRUE(stayedOpen);
    ASSERT_EQ(refusals.GetShown().size(), 1u);
    EXPECT_EQ(refusals.GetShown()[0].message, CatalogueText("InsertMeterDlg", "BadBeats"));
    TestApp::Pump(100);
    EXPECT_EQ(frame->GetTool(), CommandId::Key);
    EXPECT_EQ(PressedTool(), CommandId::Key); // what the next click writes, shown
}

// Escape clears the selection and Ctrl+A selects everything, from the real
// keyboard; neither makes the document modified.
TEST_F(EndToEnd, EscapeClearsAndCtrlASelectsAllWithoutAnEdit)
{
    NewScoreByKeys::Run([this] { Menu(wxID_NEW); });
    ASSERT_TRUE(LaidOutAfterNew());
    Menu(CommandId::NoteQuarter);
    ClickAt(At(0, 4, 0.5));
    ClickAt(At(5, 2, 0.5));
    auto* first = Music<NoteScoreElement>(0, 0);
    auto* second = Music<NoteScoreElement>(5, 0);
    ASSERT_TRUE(first && second);
    Menu(CommandId::SelectionMode);
    wxDocument* document = CanvasEvents::Document(canvas);
    document->Modify(false);
    ClickAt(At(10, 0, 0.5)); // an empty place: the keyboard goes to the canvas
    ASSERT_EQ(wxWindow::FindFocus(), canvas);

    sim.Char('a', wxMOD_CONTROL);
    EXPECT_TRUE(TestApp::PumpUntil([&] { return first->GetAppearance()->IsSelected(); }, 2000));
    EXPECT_TRUE(second->GetAppearance()->IsSelected());
    EXPECT_FALSE(document->IsModified());

    sim.Char(WXK_ESCAPE);
    EXPECT_TRUE(TestApp::PumpUntil([&] { return !first->GetAppearance()->IsSelected(); }, 2000));
    EXPECT_FALSE(second->GetAppearance()->IsSelected());
    EXPECT_FALSE(document->IsModified());
}

} // namespace
