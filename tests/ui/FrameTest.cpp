#include <gtest/gtest.h>

#include <wx/combobox.h>
#include <wx/docview.h>
#include <wx/menu.h>

#include <memory>

#include "support/AppFixture.h"
#include "ui/CommandIds.h"
#include "ui/Menus.h"
#include "ui/OrvaneCanvas.h"
#include "ui/OrvaneFrame.h"
#include "ui/ToolBars.h"

namespace {

struct ZoomCase {
    const char* text;
    int zoom;
};

class ZoomText : public ::testing::TestWithParam<ZoomCase> {};

// Only a whole number from 40 to 400 is a zoom (0: the text is refused).
TEST_P(ZoomText, TakesOnlyNumbersInRange)
{
    EXPECT_EQ(OrvaneFrame::ParseZoom(GetParam().text), GetParam().zoom);
}

INSTANTIATE_TEST_SUITE_P(Table, ZoomText,
                         ::testing::Values(ZoomCase{"250%", 250}, ZoomCase{"200%", 200}, ZoomCase{"  150", 150},
                                           ZoomCase{"75 %", 75}, ZoomCase{"40", 40}, ZoomCase{"400%", 400},
                                           ZoomCase{"5", 0}, ZoomCase{"39", 0}, ZoomCase{"401", 0},
                                           ZoomCase{"abc", 0}, ZoomCase{"1000", 0}, ZoomCase{"-5", 0},
                                           ZoomCase{"", 0}, ZoomCase{"%", 0}, ZoomCase{"150abc", 0},
                                           ZoomCase{"1.5", 0}, ZoomCase{"99999999999999999999", 0}));

class FrameTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        frame = TestApp::Frame();
        TestApp::CloseDocuments();
        Command(CommandId::SelectionMode, true); // the tool the editor starts with
        frame->SetZoom(100);                        // and its zoom
    }
    void TearDown() override { TestApp::CloseDocuments(); }

    void Command(int id, bool checked = false)
    {
        if (frame->GetMenuBar()->FindItem(id) && frame->GetMenuBar()->FindItem(id)->IsCheckable())
            frame->GetMenuBar()->Check(id, checked);
        wxCommandEvent event(wxEVT_MENU, id);
        event.SetInt(checked ? 1 : 0);
        event.SetEventObject(frame);
        frame->ProcessWindowEvent(event);
    }
    bool Enabled(int id)
    {
        frame->DoMenuUpdates();
        return frame->GetMenuBar()->IsEnabled(id);
    }
    bool Checked(int id)
    {
        frame->DoMenuUpdates();
        return frame->GetMenuBar()->IsChecked(id);
    }
    // The element tool shown pressed on the editing toolbar (none: -1).
    int PressedTool(OrvaneFrame* of = nullptr)
    {
        OrvaneFrame* target = of ? of : frame;
        target->UpdateWindowUI(wxUPDATE_UI_RECURSE);
        ToolBarVertical* bar = target->GetVerticalToolBar();
        for (int id = CommandId::NoteWhole; bar && id <= CommandId::Key; ++id)
            if (bar->FindById(id) && bar->GetToolState(id))
                return id;
        return -1;
    }

    OrvaneFrame* frame = nullptr;
};

TEST_F(FrameTest, MenusStandInOrderWithBarsAndSelectionChecked)
{
    wxMenuBar* bar = frame->GetMenuBar();
    ASSERT_EQ(bar->GetMenuCount(), 4u);
    EXPECT_EQ(bar->GetMenuLabelText(0), "File");
    EXPECT_EQ(bar->GetMenuLabelText(1), "Edit");
    EXPECT_EQ(bar->GetMenuLabelText(2), "View");
    EXPECT_EQ(bar->GetMenuLabelText(3), "Help");
    EXPECT_TRUE(bar->IsChecked(CommandId::FileBar));
    EXPECT_TRUE(bar->IsChecked(CommandId::EditBar));
    EXPECT_TRUE(bar->IsChecked(CommandId::ViewBar));
    EXPECT_TRUE(Checked(CommandId::SelectionMode));
    // File items show their own label as status-bar help; the others none.
    EXPECT_EQ(bar->GetHelpString(CommandId::New), "New...");
    EXPECT_EQ(bar->GetHelpString(CommandId::AddMeasure), "");
}

TEST_F(FrameTest, ZoomBoxStartsAt100WithFiveChoices)
{
    wxComboBox* box = frame->GetHorizontalToolBar()->GetZoomBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->GetValue(), "100%");
    ASSERT_EQ(box->GetCount(), 5u);
    EXPECT_EQ(box->GetString(0), "200%");
    EXPECT_EQ(box->GetString(4), "50%");
}

// A zoom typed into the box is taken; anything else puts the current zoom
// back into the box and changes nothing.
TEST_F(FrameTest, ZoomEntryTakesNumbersInRangeAndRestoresOtherwise)
{
    ASSERT_TRUE(TestApp::NewDocument());
    wxComboBox* box = frame->GetHorizontalToolBar()->GetZoomBox();
    for (const ZoomCase& c : {ZoomCase{"250%", 250}, ZoomCase{"abc", 250}, ZoomCase{"5", 250},
                              ZoomCase{"1000", 250}, ZoomCase{"75", 75}, ZoomCase{"", 75}}) {
        box->SetValue(c.text);
        wxCommandEvent event(wxEVT_TEXT_ENTER, CommandId::ZoomCombo);
        event.SetString(c.text);
        frame->OnZoom(event);
        EXPECT_EQ(frame->GetZoom(), c.zoom) << c.text;
        EXPECT_EQ(box->GetValue(), wxString::Format("%d%%", c.zoom)) << c.text;
    }
}

TEST_F(FrameTest, EnablingFollowsTheDocument)
{
    const int needView[] = {CommandId::AddMeasure, CommandId::RemoveMeasure, CommandId::Information,
                            CommandId::Print, CommandId::PrintPreview, CommandId::PageSettings,
                            CommandId::Layout, CommandId::SelectionMode, CommandId::DeletionMode,
                            CommandId::NoteQuarter, CommandId::RestWhole, CommandId::Dot, CommandId::Key};
    const int always[] = {CommandId::New, CommandId::Import, CommandId::FileExit, CommandId::FileBar,
                          CommandId::EditBar, CommandId::ViewBar, CommandId::HelpIndex, CommandId::License,
                          CommandId::About};
    for (int id : needView)
        EXPECT_FALSE(Enabled(id)) << id;
    for (int id : always)
        EXPECT_TRUE(Enabled(id)) << id;

    ASSERT_TRUE(TestApp::NewDocument());
    ASSERT_NE(frame->GetCanvas()->GetView(), nullptr);
    for (int id : needView)
        EXPECT_TRUE(Enabled(id)) << id;
    EXPECT_EQ(frame->GetZoom(), 100);

    TestApp::CloseDocuments();
    EXPECT_EQ(frame->GetCanvas()->GetView(), nullptr);
    EXPECT_FALSE(Enabled(CommandId::Print));
}

TEST_F(FrameTest, ToolsSwitchModesAndTheToolStaysChosen)
{
    ASSERT_TRUE(TestApp::NewDocument());
    Command(CommandId::SelectionMode, true);
    Command(CommandId::Dot, true);
    EXPECT_EQ(frame->GetEditMode(), CommandId::InsertionMode);
    EXPECT_EQ(frame->GetTool(), CommandId::Dot);
    EXPECT_TRUE(Checked(CommandId::Dot));
    EXPECT_TRUE(Checked(CommandId::InsertionMode));

    Command(CommandId::DeletionMode, true);
    EXPECT_EQ(frame->GetTool(), CommandId::Dot);
    // Selecting keeps the tool for the next Write, but shows none pressed:
    // what is pressed is what a click does.
    Command(CommandId::SelectionMode, true);
    EXPECT_EQ(frame->GetTool(), CommandId::Dot);
    EXPECT_FALSE(Checked(CommandId::Dot));
    EXPECT_EQ(PressedTool(), -1);
    Command(CommandId::InsertionMode, true);
    EXPECT_EQ(frame->GetTool(), CommandId::Dot);
    EXPECT_EQ(PressedTool(), CommandId::Dot);
}

// The tool pressed on the editing toolbar, the one checked in the Edit menu
// and the one a click writes are the same: on a fresh window (selecting, so
// none), and in each mode.
TEST_F(FrameTest, PressedToolIsTheToolInForce)
{
    auto* fresh = new OrvaneFrame(TestApp::DocManager(), nullptr, wxID_ANY, wxString(), wxDefaultPosition,
                                  wxSize(800, 600), wxDEFAULT_FRAME_STYLE);
    fresh->UpdateWindowUI(wxUPDATE_UI_RECURSE);
    EXPECT_EQ(fresh->GetEditMode(), CommandId::SelectionMode);
    EXPECT_EQ(PressedTool(fresh), -1);
    EXPECT_FALSE(fresh->GetMenuBar()->IsChecked(CommandId::NoteWhole));
    fresh->Destroy();

    ASSERT_TRUE(TestApp::NewDocument());
    Command(CommandId::NoteEighth, true);
    for (const int mode : {CommandId::SelectionMode, CommandId::InsertionMode, CommandId::DeletionMode}) {
        Command(mode, true);
        const bool writing = mode == CommandId::InsertionMode;
        EXPECT_EQ(PressedTool(), writing ? CommandId::NoteEighth : -1) << mode;
        EXPECT_EQ(frame->GetTool(), CommandId::NoteEighth) << mode;
        EXPECT_EQ(Checked(CommandId::NoteEighth), writing) << mode;
        EXPECT_FALSE(Checked(CommandId::NoteWhole)) << mode;
    }
}

// The element tools are toggles, so that a click on the pressed one still
// reaches the frame; the frame keeps exactly the tool in force pressed, and
// the Edit menu's dialog items carry no check box.
TEST_F(FrameTest, ElementToolsAreTogglesAndDialogItemsPlain)
{
    ToolBarVertical* bar = frame->GetVerticalToolBar();
    for (int id = CommandId::NoteWhole; id <= CommandId::Key; ++id) {
        if (const wxToolBarToolBase* tool = bar->FindById(id)) {
            EXPECT_EQ(tool->GetKind(), wxITEM_CHECK) << id;
        }
    }
    for (int id : {CommandId::Key, CommandId::Clef, CommandId::Meter, CommandId::AddMeasure,
                   CommandId::RemoveMeasure, CommandId::SelectAll, CommandId::FitPage, CommandId::FitWidth}) {
        ASSERT_NE(frame->GetMenuBar()->FindItem(id), nullptr) << id;
        EXPECT_FALSE(frame->GetMenuBar()->FindItem(id)->IsCheckable()) << id;
    }
    ASSERT_TRUE(TestApp::NewDocument());
    Command(CommandId::NoteHalf, true);
    // A second click on the pressed tool releases the toggle; the frame
    // presses it again and stays writing with it.
    bar->ToggleTool(CommandId::NoteHalf, false);
    bar->ToggleTool(CommandId::NoteWhole, true);
    Command(CommandId::NoteHalf, false);
    EXPECT_EQ(frame->GetEditMode(), CommandId::InsertionMode);
    EXPECT_TRUE(bar->GetToolState(CommandId::NoteHalf));
    EXPECT_FALSE(bar->GetToolState(CommandId::NoteWhole));
}

TEST_F(FrameTest, ToolbarSwitchesRemoveAndRebuildGroups)
{
    Command(CommandId::FileBar, false);
    EXPECT_EQ(frame->GetHorizontalToolBar()->FindById(CommandId::New), nullptr);
    EXPECT_NE(frame->GetHorizontalToolBar()->FindById(CommandId::PageSettings), nullptr);
    // two tools, the zoom box, a separator, the four voices, a separator
    // and the two mark palettes
    EXPECT_EQ(frame->GetHorizontalToolBar()->GetToolsCount(), 11u);
    EXPECT_NE(frame->GetHorizontalToolBar()->FindById(CommandId::Voice1), nullptr);
    EXPECT_NE(frame->GetHorizontalToolBar()->FindById(CommandId::DynamicsPalette), nullptr);
    Command(CommandId::ViewBar, false);
    EXPECT_EQ(frame->GetHorizontalToolBar(), nullptr);
    EXPECT_EQ(frame->GetToolBar(), nullptr);
    Command(CommandId::ViewBar, true);
    ASSERT_NE(frame->GetHorizontalToolBar(), nullptr);
    EXPECT_EQ(frame->GetHorizontalToolBar()->GetZoomBox()->GetValue(), "100%");
    Command(CommandId::FileBar, true);
    EXPECT_NE(frame->GetHorizontalToolBar()->FindById(CommandId::New), nullptr);
    // six file tools, undo and redo, three view tools, zoom, the four voices,
    // the two mark palettes, four separators
    EXPECT_EQ(frame->GetHorizontalToolBar()->GetToolsCount(), 21u);

    // Hiding the editing toolbar gives its room to the canvas.
    const int clientWidth = frame->GetClientSize().GetWidth();
    Command(CommandId::EditBar, false);
    EXPECT_EQ(frame->GetVerticalToolBar(), nullptr);
    EXPECT_EQ(frame->GetCanvas()->GetPosition().x, 0);
    EXPECT_EQ(frame->GetCanvas()->GetSize().GetWidth(), clientWidth);
    Command(CommandId::EditBar, true);
    ASSERT_NE(frame->GetVerticalToolBar(), nullptr);
    EXPECT_EQ(frame->GetCanvas()->GetPosition().x, frame->GetVerticalToolBar()->GetSize().GetWidth());
}

// At the window's usual size (768 pixels high, as on many laptops) the
// editing toolbar shows every tool: none waits behind its overflow arrow.
TEST_F(FrameTest, EveryEditingToolFitsInAWindow768PixelsHigh)
{
    ASSERT_TRUE(TestApp::NewDocument());
    ToolBarVertical* bar = frame->GetVerticalToolBar();
    ASSERT_NE(bar, nullptr);
    // The title bar, menus, file toolbar and status bar take about 110.
    const int needed = bar->GetBestSize().GetHeight();
    EXPECT_LE(needed, 768 - 110 - 50) << "with 50 pixels to spare";
    EXPECT_LE(needed, bar->GetSize().GetHeight());
}

// The switch rebuilds the editing toolbar in place: shown at once at the
// left edge, with all its tools, and the chosen duration becomes the same
// duration of the other family.
TEST_F(FrameTest, TheBeamsToolOffersTheBeamEditsOfTheEditMenu)
{
    ToolBarVertical* bar = frame->GetVerticalToolBar();
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(bar->FindById(CommandId::BeamTool), nullptr);
    EXPECT_EQ(bar->GetToolShortHelp(CommandId::BeamTool), "Beams");
    ASSERT_TRUE(TestApp::NewDocument());
    frame->UpdateWindowUI(wxUPDATE_UI_RECURSE);
    EXPECT_TRUE(bar->GetToolEnabled(CommandId::BeamTool));
    // The tool's menu holds what Edit › Beam holds, with the same words.
    std::unique_ptr<wxMenu> menu(NewBeamMenu());
    ASSERT_EQ(menu->GetMenuItemCount(), 3u);
    for (int id : {CommandId::BeamJoin, CommandId::BeamBreak, CommandId::BeamAutomatic}) {
        ASSERT_NE(menu->FindItem(id), nullptr) << id;
        ASSERT_NE(frame->GetMenuBar()->FindItem(id), nullptr) << id;
        EXPECT_EQ(menu->GetLabel(id), frame->GetMenuBar()->GetLabel(id));
    }
}

TEST_F(FrameTest, NotesRestsToggleSwapsTheDurationToolsInPlace)
{
    ASSERT_TRUE(TestApp::NewDocument());
    ASSERT_FALSE(frame->AreRestsShown());
    Command(CommandId::NoteQuarter, true);
    EXPECT_NE(frame->GetVerticalToolBar()->FindById(CommandId::NoteQuarter), nullptr);
    EXPECT_EQ(frame->GetVerticalToolBar()->GetToolShortHelp(CommandId::NotesRests), "Show rests");
    Command(CommandId::NotesRests);
    ToolBarVertical* bar = frame->GetVerticalToolBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(frame->AreRestsShown());
    EXPECT_TRUE(bar->IsShown());
    EXPECT_EQ(bar->GetPosition(), wxPoint(0, 0));
    EXPECT_GT(bar->GetSize().GetWidth(), 0);
    EXPECT_EQ(bar->GetSize().GetHeight(), frame->GetClientSize().GetHeight());
    EXPECT_EQ(bar->GetToolsCount(), 25u); // three modes, a separator, the switch, 18 element tools, Beams, Lines
    EXPECT_EQ(bar->FindById(CommandId::NoteQuarter), nullptr);
    EXPECT_NE(bar->FindById(CommandId::RestQuarter), nullptr);
    EXPECT_EQ(bar->GetToolShortHelp(CommandId::NotesRests), "Show notes");
    EXPECT_EQ(frame->GetCanvas()->GetPosition().x, bar->GetSize().GetWidth());
    EXPECT_EQ(frame->GetTool(), CommandId::RestQuarter);
    EXPECT_EQ(PressedTool(), CommandId::RestQuarter);
    Command(CommandId::NotesRests);
    EXPECT_FALSE(frame->AreRestsShown());
    EXPECT_EQ(frame->GetTool(), CommandId::NoteQuarter);
    EXPECT_EQ(PressedTool(), CommandId::NoteQuarter);
    // A rest chosen from the Edit menu brings the rests onto the toolbar.
    Command(CommandId::RestEighth, true);
    EXPECT_TRUE(frame->AreRestsShown());
    EXPECT_EQ(PressedTool(), CommandId::RestEighth);
    Command(CommandId::NoteHalf, true);
    EXPECT_FALSE(frame->AreRestsShown());
    EXPECT_EQ(PressedTool(), CommandId::NoteHalf);
}

TEST_F(FrameTest, ZoomStepsFollowTheZoomBoxLimits)
{
    EXPECT_EQ(OrvaneFrame::NextZoom(100, true), 150);
    EXPECT_EQ(OrvaneFrame::NextZoom(100, false), 75);
    EXPECT_EQ(OrvaneFrame::NextZoom(120, true), 150);
    EXPECT_EQ(OrvaneFrame::NextZoom(400, true), 400);
    EXPECT_EQ(OrvaneFrame::NextZoom(40, false), 40);

    ASSERT_TRUE(TestApp::NewDocument());
    EXPECT_TRUE(Enabled(wxID_ZOOM_IN));
    Command(wxID_ZOOM_IN);
    EXPECT_EQ(frame->GetZoom(), 150);
    EXPECT_EQ(frame->GetHorizontalToolBar()->GetZoomBox()->GetValue(), "150%");
    Command(wxID_ZOOM_OUT);
    Command(wxID_ZOOM_OUT);
    EXPECT_EQ(frame->GetZoom(), 75);
    // Ctrl+wheel zooms; the plain wheel is left to scrolling.
    wxMouseEvent wheel(wxEVT_MOUSEWHEEL);
    wheel.m_wheelRotation = 120;
    wheel.m_wheelDelta = 120;
    wheel.SetControlDown(true);
    wheel.SetEventObject(frame->GetCanvas());
    frame->GetCanvas()->ProcessWindowEvent(wheel);
    EXPECT_EQ(frame->GetZoom(), 100);
    wheel.SetControlDown(false);
    frame->GetCanvas()->ProcessWindowEvent(wheel);
    EXPECT_EQ(frame->GetZoom(), 100);
}

} // namespace

#include "model/ClefScoreElement.h"
#include "model/DocumentScoreElement.h"
#include "model/MeasureScoreElement.h"
#include "model/StaffScoreElement.h"

namespace {

TEST_F(FrameTest, NewBuildsOneStaffOfFortyMeasuresAndTitlesTheWindow)
{
    ASSERT_TRUE(TestApp::NewDocument());
    DocumentScoreElement* root = DocumentScoreElement::GetInstance();
    ASSERT_EQ(root->GetChildCount(), 1);
    auto* staff = dynamic_cast<StaffScoreElement*>(root->GetChild(0));
    ASSERT_NE(staff, nullptr);
    EXPECT_EQ(staff->GetChildCount(), 40);
    for (int i = 0; i < staff->GetChildCount(); ++i) {
        ASSERT_NE(dynamic_cast<MeasureScoreElement*>(staff->GetChild(i)), nullptr);
        // The first paint gives the first measure its G clef.
        if (i == 0 && staff->GetChild(0)->GetChildCount() == 1)
            EXPECT_NE(dynamic_cast<ClefScoreElement*>(staff->GetChild(0)->GetChild(0)), nullptr);
        else
            EXPECT_EQ(staff->GetChild(i)->GetChildCount(), 0);
    }
    EXPECT_TRUE(frame->GetTitle().EndsWith(" - Orvane")) << frame->GetTitle();
    ASSERT_TRUE(TestApp::NewDocument());
    EXPECT_EQ(root->GetChildCount(), 1);
}

} // namespace
