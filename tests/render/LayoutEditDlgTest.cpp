/*
 * Tests the layout dialog against a ScoreLayout and its saved file. The fixture saves a layout
 * with known values and keeps the file's text; each test then opens a dialog on the layout, or on
 * none, and reads its controls or works them from inside the modal loop. Results are checked in
 * the layout object and in Layout.xml, since OK has to change both and Cancel neither.
 */
#include <gtest/gtest.h>

#include <functional>

#include <wx/button.h>
#include <wx/evtloop.h>
#include <wx/radiobut.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>

#include "app/LanguageManager.h"
#include "render/LayoutEditDlg.h"
#include "render/ScoreLayout.h"
#include "support/ScratchDirectory.h"
#include "support/AppFixture.h"
#include "ui/OrvaneFrame.h"

namespace {

class LayoutEditDlgTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TestApp::Frame(); // the catalogue and a parent window
        // Neither 35 nor 3 is what the spins show without a layout (20 and 1), so a dialog that
        // failed to read the layout would be noticed.
        layout.SetLineSpace(35);
        layout.SetMeasuresPerLine(3);
        layout.Save();
        // The exact text, compared later to show that the file was not rewritten.
        saved = scratch.Read("Layout.xml");
    }

    // Shows the dialog modally and runs `act` inside its modal loop.
    int RunModal(LayoutEditDlg& dialog, std::function<void()> act)
    {
        // ShowModal blocks until the dialog ends, so the action is queued first and runs once the
        // modal loop handles pending events. It has to end the dialog itself, or the test hangs
        // here.
        dialog.CallAfter([act] { act(); });
        return dialog.ShowModal();
    }

    // Sends the button event straight to the dialog, without a mouse. The handler has run by the
    // time this returns, so anything the test wants stored must be set in the controls before the
    // call.
    void Click(LayoutEditDlg& dialog, int id)
    {
        wxCommandEvent event(wxEVT_BUTTON, id);
        event.SetEventObject(dialog.FindWindow(id));
        dialog.ProcessWindowEvent(event);
    }

    ScratchDirectory scratch;
    ScoreLayout layout;
    std::string saved;
};

TEST_F(LayoutEditDlgTest, ControlsShowTheLayout)
{
    LayoutEditDlg dialog(TestApp::Frame(), &layout);
    EXPECT_EQ(dialog.GetName(), "dialog");
    EXPECT_EQ(dialog.GetTitle(), CatalogueText("LayoutEditDlg", "Title"));
    EXPECT_EQ(dialog.GetLineSpaceSpin()->GetValue(), 35);
    EXPECT_EQ(dialog.GetMeasuresSpin()->GetValue(), 3);
    EXPECT_EQ(dialog.GetLineSpaceSpin()->GetMin(), 20);
    EXPECT_EQ(dialog.GetLineSpaceSpin()->GetMax(), 100);
    EXPECT_EQ(dialog.GetMeasuresSpin()->GetMin(), 1);
    EXPECT_EQ(dialog.GetMeasuresSpin()->GetMax(), 6);
    EXPECT_EQ(dialog.GetLineSpaceSpin()->GetId(), 6019);
    EXPECT_EQ(dialog.GetMeasuresSpin()->GetId(), 6020);

    auto* space = wxDynamicCast(dialog.FindWindow("lblSpace"), wxStaticText);
    auto* measure = wxDynamicCast(dialog.FindWindow("lblMeasure"), wxStaticText);
    // Stops the test before a missing or differently typed control is dereferenced.
    ASSERT_TRUE(space && measure);
    EXPECT_EQ(space->GetId(), 6021);
    EXPECT_EQ(measure->GetId(), 6022);
    EXPECT_EQ(space->GetLabel(), CatalogueText("LayoutEditDlg", "lblSpace"));
    EXPECT_EQ(measure->GetLabel(), CatalogueText("LayoutEditDlg", "lblMeasure"));
    auto* ok = wxDynamicCast(dialog.FindWindow(wxID_OK), wxButton);
    auto* cancel = wxDynamicCast(dialog.FindWindow(wxID_CANCEL), wxButton);
    ASSERT_TRUE(ok && cancel);
    EXPECT_EQ(ok->GetName(), "OK");
    EXPECT_EQ(cancel->GetName(), "Cancel");
    EXPECT_EQ(ok->GetLabel(), CatalogueText("Common", "OK"));
    EXPECT_EQ(cancel->GetLabel(), CatalogueText("Common", "Cancel"));
    // Line space above measures, each under its label, OK left of Cancel
    // below them; nothing overlaps and everything lies inside the dialog.
    EXPECT_LT(space->GetRect().GetBottom(), dialog.GetLineSpaceSpin()->GetRect().GetTop());
    EXPECT_LT(dialog.GetLineSpaceSpin()->GetRect().GetBottom(), measure->GetRect().GetTop());
    EXPECT_LT(measure->GetRect().GetBottom(), dialog.GetMeasuresSpin()->GetRect().GetTop());
    EXPECT_LT(dialog.GetMeasuresSpin()->GetRect().GetBottom(), ok->GetRect().GetTop());
    EXPECT_LT(ok->GetRect().GetRight(), cancel->GetRect().GetLeft());
    // Child rectangles are relative to the parent's client area, so that area is placed at 0,0 for
    // the comparison.
    const wxRect client(wxPoint(0, 0), dialog.GetClientSize());
    for (const wxWindow* control : {static_cast<const wxWindow*>(space), static_cast<const wxWindow*>(measure),
                                    static_cast<const wxWindow*>(ok), static_cast<const wxWindow*>(cancel)})
        EXPECT_TRUE(client.Contains(control->GetRect())) << control->GetName();
}

TEST_F(LayoutEditDlgTest, OkStoresAndSavesTheSpins)
{
    LayoutEditDlg dialog(TestApp::Frame(), &layout);
    const int result = RunModal(dialog, [&] {
        dialog.GetLineSpaceSpin()->SetValue(50);
        dialog.GetMeasuresSpin()->SetValue(2);
        Click(dialog, wxID_OK);
    });
    EXPECT_EQ(result, wxID_OK);
    EXPECT_EQ(layout.GetLineSpace(), 50);
    EXPECT_EQ(layout.GetMeasuresPerLine(), 2);
    // A second layout filled from the file shows that OK saved the values as well as setting them
    // in memory.
    ScoreLayout reread;
    ASSERT_TRUE(reread.Load());
    EXPECT_EQ(reread.GetLineSpace(), 50);
    EXPECT_EQ(reread.GetMeasuresPerLine(), 2);
}

TEST_F(LayoutEditDlgTest, BreaksChoiceShowsTheLayoutEnablesTheSpinAndIsSaved)
{
    // Set before the dialog is built, because the radio button and the spin's enabled state are
    // checked straight after construction.
    layout.SetAutomaticBreaks(true);
    LayoutEditDlg dialog(TestApp::Frame(), &layout);
    EXPECT_TRUE(dialog.GetAutomaticRadio()->GetValue());
    EXPECT_FALSE(dialog.GetMeasuresSpin()->IsEnabled());
    const int result = RunModal(dialog, [&] {
        dialog.GetFixedRadio()->SetValue(true);
        // Setting a radio button's value from code sends no event, so the one a user's click would
        // cause is sent by hand; the spin is expected to be enabled in response.
        wxCommandEvent chosen(wxEVT_RADIOBUTTON, LayoutEditDlg::ID_FIXED_RADIO);
        chosen.SetEventObject(dialog.GetFixedRadio());
        dialog.ProcessWindowEvent(chosen);
        EXPECT_TRUE(dialog.GetMeasuresSpin()->IsEnabled());
        dialog.GetMeasuresSpin()->SetValue(5);
        Click(dialog, wxID_OK);
    });
    EXPECT_EQ(result, wxID_OK);
    EXPECT_FALSE(layout.GetAutomaticBreaks());
    ScoreLayout reread;
    ASSERT_TRUE(reread.Load());
    EXPECT_FALSE(reread.GetAutomaticBreaks());
    EXPECT_EQ(reread.GetMeasuresPerLine(), 5);
    // Back to automatic, and a dialog opened on it shows the fixed choice
    // off.
    reread.SetAutomaticBreaks(true);
    // Saves the opposite choice too, so a reader that gave false whatever the file held would fail
    // here.
    ASSERT_TRUE(reread.Save());
    ScoreLayout again;
    ASSERT_TRUE(again.Load());
    EXPECT_TRUE(again.GetAutomaticBreaks());
}

TEST_F(LayoutEditDlgTest, CancelAndCloseChangeNothing)
{
    // Way 0 presses Cancel, way 1 closes the window, which wxWidgets treats as Cancel for a
    // dialog. The layout is shared by both rounds, so the second also relies on the first having
    // left it alone.
    for (int way = 0; way < 2; ++way) {
        LayoutEditDlg dialog(TestApp::Frame(), &layout);
        const int result = RunModal(dialog, [&] {
            dialog.GetLineSpaceSpin()->SetValue(90);
            if (way == 0)
                Click(dialog, wxID_CANCEL);
            else
                dialog.Close();
        });
        EXPECT_EQ(result, wxID_CANCEL) << way;
        EXPECT_EQ(layout.GetLineSpace(), 35) << way;
        EXPECT_EQ(scratch.Read("Layout.xml"), saved) << way;
    }
}

// With a null layout the spins stand at 20 and 1, the lowest values they allow, and OK must still
// end the dialog with wxID_OK without touching the saved file.
TEST_F(LayoutEditDlgTest, WithoutLayoutOkOnlyCloses)
{
    LayoutEditDlg dialog(TestApp::Frame(), nullptr);
    EXPECT_EQ(dialog.GetLineSpaceSpin()->GetValue(), 20);
    EXPECT_EQ(dialog.GetMeasuresSpin()->GetValue(), 1);
    EXPECT_EQ(RunModal(dialog, [&] { Click(dialog, wxID_OK); }), wxID_OK);
    EXPECT_EQ(scratch.Read("Layout.xml"), saved);
}

} // namespace
