// Screenshots of the desktop behaviour for looking at, not for checking:
// with ORVANE_SHOTS set to a folder (and a window manager running, e.g.
// WITH_DISPLAY_WM=1 scripts/with-display.sh), each case drives the real
// window and saves the screen there. Without it the cases are skipped.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

#include <wx/app.h>
#include <wx/generic/prntdlgg.h>
#include <wx/print.h>
#include <wx/radiobox.h>
#include <wx/textctrl.h>

#include "CanvasEvents.h"
#include "edit/InsertMeterDlg.h"
#include "model/MeasureScoreElement.h"
#include "model/ScoreCodes.h"
#include "musicxml/ChoosePartDlg.h"
#include "musicxml/PartChooser.h"
#include "render/LayoutEditDlg.h"
#include "render/PageSetup.h"
#include "render/ScoreLayout.h"
#include "support/ScratchDirectory.h"
#include "support/AppFixture.h"
#include "support/DialogDriver.h"
#include "support/LaidOutFixture.h"
#include "ui/AboutDlg.h"
#include "ui/CommandIds.h"
#include "ui/DocumentViewer.h"
#include "ui/OrvaneCanvas.h"
#include "ui/OrvaneFrame.h"

namespace {

// Each case works on a new document in the application's main window. It acts through menu events,
// frame calls or synthetic mouse events on the canvas, then calls Shot. Tools, edit mode, zoom,
// page setup and staff size live outside the document, so cases that change them put them back
// themselves; TearDown only closes documents.
class Screenshots : public ::testing::Test {
protected:
    void SetUp() override
    {
        const char* folder = std::getenv("ORVANE_SHOTS");
        // GTEST_SKIP returns from SetUp, and googletest then passes over the test body but still
        // runs TearDown. The frame pointer is still null at that point, which is what TearDown
        // checks.
        if (!folder)
            GTEST_SKIP() << "ORVANE_SHOTS not set";
        m_folder = folder;
        LaidOut::PrepareCatalogueAndFont();
        frame = TestApp::Frame();
        frame->Show();
        frame->Raise();
        ASSERT_TRUE(TestApp::NewDocument());
        TestApp::Pump(400);
    }
    void TearDown() override
    {
        if (frame)
            TestApp::CloseDocuments();
    }
    // Captures the whole root window with ImageMagick, so open dialogs and menus are in the
    // picture along with the frame. The pump comes first so that pending painting can reach the
    // screen. A non-zero exit status fails the case without stopping it.
    void Shot(const char* name)
    {
        TestApp::Pump(600);
        const wxString command = "import -window root " + m_folder + "/" + name + ".png";
        EXPECT_EQ(std::system(command.utf8_str()), 0);
    }
    // The event is handled synchronously. If its handler opens a modal dialog, this call returns
    // only after that dialog has ended, so whatever is to close the dialog must be arranged
    // beforehand.
    void Command(int id)
    {
        wxCommandEvent event(wxEVT_MENU, id);
        event.SetEventObject(frame);
        frame->ProcessWindowEvent(event);
        TestApp::Pump(300);
    }
    // Runs `act` once a modal dialog of type T is up.
    template <class T> void WhenShown(std::function<void(T&)> act, int tries = 400)
    {
        // Each look is queued on the application and queues the next one if it finds nothing, so
        // the search goes on inside the modal dialog's own event loop. The default of 400 allows
        // 401 looks, counting down to 0; after that it gives up silently and `act` never runs.
        // `act` is captured by value because the call outlives this function.
        wxTheApp->CallAfter([this, act, tries] {
            for (wxWindow* window : wxTopLevelWindows)
                if (auto* dialog = dynamic_cast<T*>(window))
                    if (dialog->IsModal() && dialog->IsShown()) {
                        act(*dialog);
                        // Leaves at once, since `act` may have closed the dialog, and so that it
                        // runs for one dialog only.
                        return;
                    }
            if (tries > 0)
                WhenShown<T>(act, tries - 1);
        });
    }

    ScratchDirectory scratch;
    wxString m_folder;
    OrvaneFrame* frame = nullptr;
};

TEST_F(Screenshots, NoteWrittenAfterAClefChange)
{
    // Two notes on the middle line of the second measure, a bass clef
    // after them, then a note on the middle line right of it: a D3 drawn
    // on the middle line.
    OrvaneCanvas* canvas = frame->GetCanvas();
    frame->SetEditMode(CommandId::InsertionMode);
    frame->SetTool(CommandId::NoteQuarter);
    CanvasEvents::Click(canvas, LaidOut::At(1, 4, 0.2));
    CanvasEvents::Click(canvas, LaidOut::At(1, 4, 0.4));
    frame->SetClef(CLEF_F);
    frame->SetTool(CommandId::Clef);
    CanvasEvents::Click(canvas, LaidOut::At(1, 4, 0.6));
    TestApp::Pump(300);
    frame->SetTool(CommandId::NoteQuarter);
    // The two notes are children 0 and 1 of the measure, so the clef is child 2. Its drawn box
    // gives the x of the next click, 20 to the right of its edge; the y is still that of position
    // 4, the middle line.
    const wxRect clef = LaidOut::Box(LaidOut::Measure(1)->GetChild(2));
    CanvasEvents::Click(canvas, wxPoint(clef.GetRight() + 20, LaidOut::At(1, 4, 0.5).y));
    Shot("note-after-clef-change");
    frame->SetEditMode(CommandId::SelectionMode);
}

TEST_F(Screenshots, MelodyWrittenWithTheMouseIsBeamed)
{
    // Eighths rising and falling, then sixteenths and an eighth rest: each
    // beat's notes beamed as they are written.
    OrvaneCanvas* canvas = frame->GetCanvas();
    frame->SetEditMode(CommandId::InsertionMode);
    frame->SetTool(CommandId::NoteEighth);
    // Clicking at 0.97 of the measure's width puts each note to the right of those already
    // written, so the notes keep the order of the list.
    for (int position : {0, 2, 4, 6, 7, 5, 3, 1})
        CanvasEvents::Click(canvas, LaidOut::At(0, position, 0.97));
    frame->SetTool(CommandId::NoteSixteenth);
    // Eight sixteenths make two quarters, the eighth rest and three eighths after them two more,
    // so this measure adds up to four quarters.
    for (int position : {4, 5, 6, 7, 8, 7, 6, 5})
        CanvasEvents::Click(canvas, LaidOut::At(1, position, 0.97));
    frame->SetTool(CommandId::RestEighth);
    CanvasEvents::Click(canvas, LaidOut::At(1, 4, 0.97));
    frame->SetTool(CommandId::NoteEighth);
    for (int position : {9, 10, 9})
        CanvasEvents::Click(canvas, LaidOut::At(1, position, 0.97));
    Shot("beamed-melody");
    frame->SetEditMode(CommandId::SelectionMode);
}

TEST_F(Screenshots, ToolbarAfterTheNotesRestsSwitch)
{
    Command(CommandId::NoteQuarter);
    Command(CommandId::NotesRests);
    Shot("toolbar-rests");
    Command(CommandId::NotesRests);
    Command(CommandId::SelectionMode);
}

TEST_F(Screenshots, PageSetupWithMargins)
{
    // Armed before the command is sent, because Command does not return while the dialog is up.
    // Pressing OK in here is what lets it go on.
    WhenShown<wxGenericPageSetupDialog>([this](wxGenericPageSetupDialog& dialog) {
        dialog.m_marginLeftText->SetValue("20");
        dialog.m_orientationRadioBox->SetSelection(1);
        Shot("page-setup");
        DialogDriver::Press(dialog, wxID_OK);
    });
    Command(CommandId::PageSettings);
    // The landscape page in the preview.
    Command(CommandId::PrintPreview);
    Shot("preview-landscape");
    // Close leads to a deferred destruction of the preview frame, so the list can be walked
    // meanwhile; the pump afterwards lets the deletion happen.
    for (wxWindow* window : wxTopLevelWindows)
        if (auto* preview = dynamic_cast<wxPreviewFrame*>(window))
            preview->Close(true);
    TestApp::Pump(200);
    // The page setup is shared by the whole program; without this the landscape page and the
    // margin would carry over to later cases.
    PageSetup::GetInstance()->SetDefaults();
}

TEST_F(Screenshots, LayoutDialogAndASevenMillimetreStaff)
{
    // Notes written by clicks on the smaller staff.
    ScoreLayout::GetInstance()->SetStaffSize(70);
    ScoreLayout::GetInstance()->Save();
    TestApp::Pump(200);
    OrvaneCanvas* canvas = frame->GetCanvas();
    frame->SetEditMode(CommandId::InsertionMode);
    frame->SetTool(CommandId::NoteQuarter);
    // The factor grows with the position: 2, 4, 6 and 8 give 0.2, 0.4, 0.6 and 0.8 of the width, a
    // line rising from left to right.
    for (int position : {2, 4, 6, 8})
        CanvasEvents::Click(canvas, LaidOut::At(1, position, 0.2 * position / 2));
    TestApp::Pump(300);
    frame->SetEditMode(CommandId::SelectionMode);
    Shot("staff-7mm");
    LayoutEditDlg dialog(frame, ScoreLayout::GetInstance());
    // The inner CallAfter puts off the shot and the key press until the callback has returned and
    // the dialog's loop takes them up. Capturing by reference works because `dialog` outlives the
    // modal run.
    DialogDriver::RunModal(dialog, [&] {
        wxTheApp->CallAfter([&] {
            Shot("layout-dialog");
            DialogDriver::Press(dialog, wxID_CANCEL);
        });
    });
    ScoreLayout::GetInstance()->SetDefaults();
    ScoreLayout::GetInstance()->Save();
}

TEST_F(Screenshots, PartChooserWithNames)
{
    ChoosePartDlg dialog(frame, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE);
    // The numbers fit the labels below: soprano, alto and piano are three parts, and the piano's
    // second staff makes four entries.
    dialog.SetQuestion(PartQuestion(3, 4));
    dialog.SetPartLabels({"1: Soprano", "2: Alto", "Piano – staff 1 of 2", "Piano – staff 2 of 2"});
    DialogDriver::RunModal(dialog, [&] {
        wxTheApp->CallAfter([&] {
            Shot("part-chooser");
            DialogDriver::Press(dialog, wxID_CANCEL);
        });
    });
}

TEST_F(Screenshots, PagesSideBySideCentredAndFitWidth)
{
    OrvaneCanvas* canvas = frame->GetCanvas();
    // The centre is asked for again before each zoom, as the previous zoom may have moved the
    // view.
    canvas->ZoomAbout(40, canvas->GetViewCentre());
    Shot("pages-40");
    canvas->ZoomAbout(200, canvas->GetViewCentre());
    Shot("page-200");
    Command(CommandId::FitWidth);
    Shot("fit-width");
    frame->SetZoom(100);
}

TEST_F(Screenshots, HelpShownInsideTheProgram)
{
    DocumentViewer* viewer = frame->ShowDocumentInside(ORVANE_SOURCE_DIR "/resources/help.html", "help");
    viewer->Raise();
    Shot("help-inside");
    viewer->Destroy();
}

TEST_F(Screenshots, TimeSignatureAndAboutDialogs)
{
    InsertMeterDlg meter(frame, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE);
    DialogDriver::RunModal(meter, [&] {
        wxTheApp->CallAfter([&] {
            Shot("time-signature");
            DialogDriver::Press(meter, wxID_CANCEL);
        });
    });
    AboutDlg about(frame, 1, wxString(), wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE | wxDIALOG_NO_PARENT);
    DialogDriver::RunModal(about, [&] {
        wxTheApp->CallAfter([&] {
            Shot("about");
            DialogDriver::Press(about, wxID_OK);
        });
    });
}

TEST_F(Screenshots, SlursAndHairpinsDrawnWithTheLineTools)
{
    // Quarters in two measures; a slur dragged over the first measure, a
    // crescendo over the second, a diminuendo and a slur over both halves
    // of the third; then the second measure selected, its marks in the
    // selection's colour.
    OrvaneCanvas* canvas = frame->GetCanvas();
    frame->SetEditMode(CommandId::InsertionMode);
    frame->SetTool(CommandId::NoteQuarter);
    const int melody[3][4] = {{2, 4, 6, 5}, {3, 5, 7, 8}, {7, 5, 3, 1}};
    for (int measure = 0; measure < 3; ++measure)
        for (int position : melody[measure]) {
            // The layout pass after each click brings the drawn measures up to date before the
            // next position is worked out from them.
            CanvasEvents::Click(canvas, LaidOut::At(measure, position, 0.97));
            LaidOut::Pass();
        }
    // Reads the measure's box anew at each call, so it follows the latest layout pass. The box
    // loses 2 at each side, keeping a drag within its own measure, and gains 40 above and below to
    // take in the whole staff: x 100, y 200, 150 by 60 becomes x 102, y 160, 146 by 140.
    const auto band = [](int measure) {
        wxRect box = LaidOut::Box(LaidOut::Measure(measure));
        box.Inflate(-2, 40);
        return box;
    };
    frame->SetTool(CommandId::LineSlurTool);
    CanvasEvents::Drag(canvas, band(0).GetTopLeft(), band(0).GetBottomRight());
    LaidOut::Pass();
    frame->SetTool(CommandId::LineCrescendoTool);
    CanvasEvents::Drag(canvas, band(1).GetTopLeft(), band(1).GetBottomRight());
    LaidOut::Pass();
    frame->SetTool(CommandId::LineDiminuendoTool);
    CanvasEvents::Drag(canvas, band(2).GetTopLeft(), band(2).GetBottomRight());
    LaidOut::Pass();
    frame->SetTool(CommandId::LineSlurTool);
    CanvasEvents::Drag(canvas, band(2).GetTopLeft(), band(2).GetBottomRight());
    Shot("lines-written-with-the-tools");
    frame->SetEditMode(CommandId::SelectionMode);
    // The same drag that drew the crescendo now selects, because the edit mode has changed.
    CanvasEvents::Drag(canvas, band(1).GetTopLeft(), band(1).GetBottomRight());
    Shot("lines-selected");

    // The toolbar's Lines tool opens Edit › Lines under the pointer; the
    // menu is shot and closed from outside while it holds the program.
    const wxString outside = "(xdotool mousemove 15 596; sleep 1.5; import -window root " + m_folder +
                             "/lines-menu.png; xdotool key Escape) &";
    // The trailing ampersand runs the whole bracketed chain in the background, so system returns
    // at once and the command can open the menu while the chain sleeps 1.5 seconds, takes the
    // picture and sends Escape. Without xdotool nothing would close the menu, so the command is
    // then not sent.
    if (std::system("command -v xdotool >/dev/null") == 0 && std::system(outside.utf8_str()) == 0)
        Command(CommandId::LinesTool);
}

} // namespace
