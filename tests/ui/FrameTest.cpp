#include <gtest/gtest.h>

#include <wx/combobox.h>
#include <wx/docview.h>
#include <wx/menu.h>

#include "support/AppFixture.h"
#include "ui/CommandIds.h"
#include "ui/OrvaneCanvas.h"
#include "ui/OrvaneFrame.h"
#include "ui/ToolBars.h"

namespace {

struct ZoomCase {
    const char* text;
    int zoom;
};

class ZoomText : public ::testing::TestWithParam<ZoomCase> {};

TEST_P(ZoomText, ReadsLeadingDigitsAndClamps)
{
    EXPECT_EQ(OrvaneFrame::ParseZoom(GetParam().text), GetParam().zoom);
}

INSTANTIATE_TEST_SUITE_P(Table, ZoomText,
                         ::testing::Values(ZoomCase{"5", 40}, ZoomCase{"250%", 250}, ZoomCase{"200%", 200},
                                           ZoomCase{"abc", 40}, ZoomCase{"1000", 400}, ZoomCase{"  150", 150},
                                           ZoomCase{"-5", 40}, ZoomCase{"", 40}, ZoomCase{"+75%", 75},
                                           ZoomCase{"99999999999999999999", 400}));

class FrameTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        frame = TestApp::Frame();
        TestApp::CloseDocuments();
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
    EXPECT_EQ(bar->GetHelpString(CommandId::New), "New");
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

TEST_F(FrameTest, ZoomEntryIsClampedAndWrittenBack)
{
    wxComboBox* box = frame->GetHorizontalToolBar()->GetZoomBox();
    for (const ZoomCase& c : {ZoomCase{"5", 40}, ZoomCase{"250%", 250}, ZoomCase{"1000", 400}}) {
        wxCommandEvent event(wxEVT_TEXT_ENTER, CommandId::ZoomCombo);
        event.SetString(c.text);
        frame->OnZoom(event);
        EXPECT_EQ(frame->GetZoom(), c.zoom);
        EXPECT_EQ(box->GetValue(), wxString::Format("%d%%", c.zoom));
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

TEST_F(FrameTest, ToolsSwitchModesAndSelectionDropsTheTool)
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
    Command(CommandId::SelectionMode, true);
    EXPECT_EQ(frame->GetTool(), CommandId::NoTool);
    EXPECT_FALSE(Checked(CommandId::Dot));
}

TEST_F(FrameTest, ToolbarSwitchesRemoveAndRebuildGroups)
{
    Command(CommandId::FileBar, false);
    EXPECT_EQ(frame->GetHorizontalToolBar()->FindById(CommandId::New), nullptr);
    EXPECT_NE(frame->GetHorizontalToolBar()->FindById(CommandId::PageSettings), nullptr);
    EXPECT_EQ(frame->GetHorizontalToolBar()->GetToolsCount(), 3u); // two tools and the zoom box
    Command(CommandId::ViewBar, false);
    EXPECT_EQ(frame->GetHorizontalToolBar(), nullptr);
    EXPECT_EQ(frame->GetToolBar(), nullptr);
    Command(CommandId::ViewBar, true);
    ASSERT_NE(frame->GetHorizontalToolBar(), nullptr);
    EXPECT_EQ(frame->GetHorizontalToolBar()->GetZoomBox()->GetValue(), "100%");
    Command(CommandId::FileBar, true);
    EXPECT_NE(frame->GetHorizontalToolBar()->FindById(CommandId::New), nullptr);
    EXPECT_EQ(frame->GetHorizontalToolBar()->GetToolsCount(), 10u);

    Command(CommandId::EditBar, false);
    EXPECT_EQ(frame->GetVerticalToolBar(), nullptr);
    Command(CommandId::EditBar, true);
    EXPECT_NE(frame->GetVerticalToolBar(), nullptr);
}

TEST_F(FrameTest, NotesRestsToggleSwapsTheDurationTools)
{
    ASSERT_FALSE(frame->AreRestsShown());
    EXPECT_NE(frame->GetVerticalToolBar()->FindById(CommandId::NoteQuarter), nullptr);
    EXPECT_EQ(frame->GetVerticalToolBar()->GetToolShortHelp(CommandId::NotesRests), "Show rests");
    Command(CommandId::NotesRests);
    EXPECT_TRUE(frame->AreRestsShown());
    EXPECT_EQ(frame->GetVerticalToolBar()->FindById(CommandId::NoteQuarter), nullptr);
    EXPECT_NE(frame->GetVerticalToolBar()->FindById(CommandId::RestQuarter), nullptr);
    EXPECT_EQ(frame->GetVerticalToolBar()->GetToolShortHelp(CommandId::NotesRests), "Show notes");
    Command(CommandId::NotesRests);
    EXPECT_FALSE(frame->AreRestsShown());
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
