// The main window's print, preview, page setup and layout commands. The
// toolkit's printing system is replaced by a scripted one (through its own
// print factory), so no native print dialog ever opens: a "printer" that
// prints onto a PDF file, cancels or fails. The page setup dialog is the
// toolkit's generic one, filled in and answered while it is shown.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include <wx/app.h>
#include <wx/file.h>
#include <wx/combobox.h>
#include <wx/generic/printps.h>
#include <wx/generic/prntdlgg.h>
#include <wx/paper.h>
#include <wx/radiobox.h>
#include <wx/stopwatch.h>
#include <wx/textctrl.h>
#include <wx/timer.h>
#include <wx/print.h>
#include <wx/printdlg.h>
#include <wx/spinctrl.h>

#include "render/LayoutEditDlg.h"
#include "support/MessageBoxRecorder.h"
#include "render/PageSetup.h"
#include "render/PdfExport.h"
#include "render/ScoreDocument.h"
#include "render/ScorePage.h"
#include "render/ScoreLayout.h"
#include "support/AppFixture.h"
#include "support/DialogDriver.h"
#include "support/LaidOutFixture.h"
#include "support/RenderFixture.h"
#include "ui/CommandIds.h"
#include "ui/OrvaneFrame.h"

namespace {

using DialogDriver::Press;

// What the scripted printing system does when asked next.
struct PrintScript {
    enum class Outcome { Print, Cancel, Fail };
    Outcome outcome = Outcome::Print;
    int copiesChosen = 1;           // what the "user" picks in the printer dialog
    bool previewWorks = true;

    // What the printer was given.
    int prints = 0;
    bool prompted = false;
    int copiesReceived = 0;
    wxString printoutTitle;
};

PrintScript& Script()
{
    static PrintScript script;
    return script;
}

class ScriptedPrinter : public wxPrinterBase
{
public:
    explicit ScriptedPrinter(wxPrintDialogData* data) : wxPrinterBase(data) {}
    bool Setup(wxWindow*) override { return true; }
    wxDC* PrintDialog(wxWindow*) override { return nullptr; }
    bool Print(wxWindow*, wxPrintout* printout, bool prompt) override
    {
        PrintScript& script = Script();
        ++script.prints;
        script.prompted = prompt;
        script.copiesReceived = m_printDialogData.GetNoCopies();
        script.printoutTitle = printout->GetTitle();
        // The dialog's choices land in the printer's data whatever follows.
        m_printDialogData.SetNoCopies(script.copiesChosen);
        switch (script.outcome) {
        case PrintScript::Outcome::Cancel:
            sm_lastError = wxPRINTER_CANCELLED;
            return false;
        case PrintScript::Outcome::Fail:
            sm_lastError = wxPRINTER_ERROR;
            return false;
        case PrintScript::Outcome::Print:
            break;
        }
        PageSetup* setup = PageSetup::GetInstance();
        wxString error;
        if (!PrintToPdf(*printout, "printed.pdf", wxSize(setup->GetPaperWidth(), setup->GetPaperHeight()), &error)) {
            ADD_FAILURE() << error;
            sm_lastError = wxPRINTER_ERROR;
            return false;
        }
        sm_lastError = wxPRINTER_NO_ERROR;
        return true;
    }
};

class ScriptedPrintFactory : public wxNativePrintFactory
{
public:
    wxPrinterBase* CreatePrinter(wxPrintDialogData* data) override { return new ScriptedPrinter(data); }
    wxPrintPreviewBase* CreatePrintPreview(wxPrintout* preview, wxPrintout* printout,
                                           wxPrintDialogData* data) override
    {
        auto* made = new wxPostScriptPrintPreview(preview, printout, data);
        made->SetOk(Script().previewWorks);
        return made;
    }
    wxPrintPreviewBase* CreatePrintPreview(wxPrintout* preview, wxPrintout* printout, wxPrintData* data) override
    {
        auto* made = new wxPostScriptPrintPreview(preview, printout, data);
        made->SetOk(Script().previewWorks);
        return made;
    }
};

// The toolkit deletes the factory it replaces and offers no way back to the
// native one, so the scripted factory stays for the rest of the run; no
// other test prints.
void UseScriptedPrinting()
{
    static bool installed = false;
    if (!installed) {
        installed = true;
        wxPrintFactory::SetPrintFactory(new ScriptedPrintFactory);
    }
    Script() = PrintScript();
}

int PdfPages(const char* file)
{
    int pages = -1;
    if (FILE* pipe = popen((std::string("pdfinfo ") + file + " 2>/dev/null").c_str(), "r")) {
        char line[256];
        while (fgets(line, sizeof line, pipe))
            std::sscanf(line, "Pages: %d", &pages);
        pclose(pipe);
    }
    return pages;
}

template <typename T> T* FindTopLevel()
{
    for (wxWindow* window : wxTopLevelWindows)
        if (T* found = dynamic_cast<T*>(window))
            return found;
    return nullptr;
}

// Answers the page setup dialog each time it is shown modally, with the
// next of the given actions; a dialog left waiting is cancelled after a few
// seconds, so a test fails instead of hanging.
class PageSetupAnswers : public wxEvtHandler
{
public:
    using Act = std::function<void(wxGenericPageSetupDialog&)>;
    explicit PageSetupAnswers(std::vector<Act> acts) : m_acts(std::move(acts)), m_timer(this)
    {
        Bind(wxEVT_TIMER, &PageSetupAnswers::OnTick, this);
        m_timer.Start(20);
    }
    ~PageSetupAnswers() override { m_timer.Stop(); }
    size_t Used() const { return m_next; }

private:
    void OnTick(wxTimerEvent&)
    {
        auto* dialog = FindTopLevel<wxGenericPageSetupDialog>();
        if (!dialog || !dialog->IsModal())
            return;
        if (m_next < m_acts.size()) {
            m_waited.Start();
            m_acts[m_next++](*dialog);
        } else if (m_waited.Time() > 5000) {
            ADD_FAILURE() << "the page setup dialog came back once too often";
            dialog->EndModal(wxID_CANCEL);
        }
    }

    std::vector<Act> m_acts;
    size_t m_next = 0;
    wxTimer m_timer;
    wxStopWatch m_waited;
};

void SetMargins(wxGenericPageSetupDialog& dialog, int left, int top, int right, int bottom)
{
    dialog.m_marginLeftText->SetValue(wxString::Format("%d", left));
    dialog.m_marginTopText->SetValue(wxString::Format("%d", top));
    dialog.m_marginRightText->SetValue(wxString::Format("%d", right));
    dialog.m_marginBottomText->SetValue(wxString::Format("%d", bottom));
}

class PrintCommandsTest : public RenderFixture
{
protected:
    void SetUp() override
    {
        RenderFixture::SetUp();
        frame = TestApp::Frame();
        ASSERT_TRUE(TestApp::NewDocument());
        UseScriptedPrinting();
    }
    void TearDown() override
    {
        TestApp::CloseDocuments();
        PageSetup::GetInstance()->SetDefaults();
        ScoreLayout::GetInstance()->SetDefaults();
        RenderFixture::TearDown();
    }

    void Command(int id)
    {
        wxCommandEvent event(wxEVT_MENU, id);
        event.SetEventObject(frame);
        frame->ProcessWindowEvent(event);
    }

    OrvaneFrame* frame = nullptr;
    MessageBoxRecorder messages;
};

TEST_F(PrintCommandsTest, PrintingCarriesThePrinterSettingsToTheNextPrint)
{
    frame->GetPrintData().SetNoCopies(1);
    Script().copiesChosen = 3;
    Command(CommandId::Print);
    EXPECT_EQ(Script().prints, 1);
    EXPECT_TRUE(Script().prompted);
    EXPECT_EQ(Script().printoutTitle, "Orvane score");
    EXPECT_TRUE(messages.GetShown().empty());
    // A new score is 40 measures: two pages.
    EXPECT_EQ(PdfPages("printed.pdf"), 2);
    EXPECT_EQ(frame->GetPrintData().GetNoCopies(), 3);

    Script().copiesChosen = 5;
    Command(CommandId::Print);
    EXPECT_EQ(Script().copiesReceived, 3);
    EXPECT_EQ(frame->GetPrintData().GetNoCopies(), 5);
}

// A printer's failure is reported; a print the user cancelled is not (the
// user knows). Both keep the settings.
TEST_F(PrintCommandsTest, FailedPrintIsReportedCancelledIsNotAndBothKeepTheSettings)
{
    const struct {
        PrintScript::Outcome outcome;
        const char* message; // none: no message box
    } cases[] = {
        {PrintScript::Outcome::Cancel, nullptr},
        {PrintScript::Outcome::Fail, "There was a problem printing. Check that a printer is set up."},
    };
    frame->GetPrintData().SetNoCopies(2);
    for (const auto& c : cases) {
        MessageBoxRecorder recorder;
        Script().outcome = c.outcome;
        Script().copiesChosen = 7;
        Command(CommandId::Print);
        const char* label = c.message ? c.message : "cancelled";
        if (!c.message) {
            EXPECT_TRUE(recorder.GetShown().empty()) << recorder.GetShown().front().message;
        } else {
            ASSERT_EQ(recorder.GetShown().size(), 1u) << label;
            EXPECT_EQ(recorder.GetShown()[0].message, c.message);
            EXPECT_EQ(recorder.GetShown()[0].caption, "Orvane score");
            EXPECT_EQ(recorder.GetShown()[0].style, wxOK);
        }
        EXPECT_EQ(frame->GetPrintData().GetNoCopies(), 2) << label;
    }
}

TEST_F(PrintCommandsTest, PreviewOpensItsOwnWindowOnTheScorePages)
{
    frame->GetPrintData().SetNoCopies(4);
    Command(CommandId::PrintPreview);
    auto* preview = FindTopLevel<wxPreviewFrame>();
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->GetTitle(), "Print preview");
    EXPECT_EQ(preview->GetParent(), frame);
    EXPECT_TRUE(preview->IsShown());
    // Not modal: the main window stays usable.
    EXPECT_TRUE(frame->IsEnabled());
    ASSERT_TRUE(TestApp::PumpUntil([preview] { return preview->GetControlBar() != nullptr; }));
    wxPrintPreviewBase* shown = preview->GetControlBar()->GetPrintPreview();
    ASSERT_NE(shown, nullptr);
    // Once the first page is drawn the range is known: the two pages of a new score.
    EXPECT_EQ(shown->GetMinPage(), 1);
    EXPECT_EQ(shown->GetMaxPage(), 2);
    EXPECT_EQ(shown->GetPrintout()->GetTitle(), "Print preview");
    ASSERT_NE(shown->GetPrintoutForPrinting(), nullptr);
    EXPECT_EQ(shown->GetPrintoutForPrinting()->GetTitle(), "Orvane score");
    EXPECT_EQ(shown->GetPrintDialogData().GetNoCopies(), 4);
    EXPECT_TRUE(messages.GetShown().empty());

    preview->Close(true);
    EXPECT_TRUE(TestApp::PumpUntil([] { return FindTopLevel<wxPreviewFrame>() == nullptr; }));
    EXPECT_EQ(frame->GetPrintData().GetNoCopies(), 4);
}

TEST_F(PrintCommandsTest, PreviewThatCannotBeMadeIsReported)
{
    Script().previewWorks = false;
    Command(CommandId::PrintPreview);
    EXPECT_EQ(FindTopLevel<wxPreviewFrame>(), nullptr);
    ASSERT_EQ(messages.GetShown().size(), 1u);
    EXPECT_EQ(messages.GetShown()[0].message,
              "The print preview could not be shown. Check that a printer is set up.");
    EXPECT_EQ(messages.GetShown()[0].caption, "Print preview");
}

TEST_F(PrintCommandsTest, PageSetupOkSavesTheDialogsPaperAndMargins)
{
    PageSetupAnswers answers({[](wxGenericPageSetupDialog& dialog) {
        dialog.m_paperTypeChoice->SetStringSelection(wxThePrintPaperDatabase->FindPaperType(wxPAPER_A5)->GetName());
        SetMargins(dialog, 12, 14, 16, 18);
        Press(dialog, wxID_OK);
    }});
    Command(CommandId::PageSettings);
    EXPECT_EQ(answers.Used(), 1u);
    PageSetup* setup = PageSetup::GetInstance();
    EXPECT_EQ(setup->GetPaperId(), wxPAPER_A5);
    EXPECT_EQ(setup->GetPaperWidth(), 148);
    EXPECT_EQ(setup->GetPaperHeight(), 210);
    EXPECT_EQ(setup->GetLeftMargin(), 12);
    EXPECT_EQ(setup->GetTopMargin(), 14);
    EXPECT_EQ(setup->GetRightMargin(), 16);
    EXPECT_EQ(setup->GetBottomMargin(), 18);

    // The file holds the new settings: a fresh reader finds them.
    PageSetup reread;
    ASSERT_TRUE(reread.Load());
    EXPECT_EQ(reread.GetPaperWidth(), 148);
    EXPECT_EQ(reread.GetBottomMargin(), 18);
}

// Landscape and margins reach the page boxes the score is laid out in, and
// the printer's data, so that preview and print follow.
TEST_F(PrintCommandsTest, PageSetupOrientationAndMarginsChangeThePages)
{
    LaidOut::Pass();
    const wxRect portrait = ScoreDocument::GetInstance()->GetPage(1)->GetPageRect();
    EXPECT_EQ(portrait.GetSize(), wxSize(2100, 2970));
    PageSetupAnswers answers({[](wxGenericPageSetupDialog& dialog) {
        dialog.m_orientationRadioBox->SetSelection(1);
        SetMargins(dialog, 20, 25, 30, 35);
        Press(dialog, wxID_OK);
    }});
    Command(CommandId::PageSettings);
    LaidOut::Pass();
    const ScorePage* page = ScoreDocument::GetInstance()->GetPage(1);
    ASSERT_NE(page, nullptr);
    const wxRect sheet = page->GetPageRect();
    EXPECT_EQ(sheet.GetSize(), wxSize(2970, 2100));
    const wxRect content = page->GetContentRect();
    EXPECT_EQ(content.x - sheet.x, 200);
    EXPECT_EQ(content.y - sheet.y, 250);
    EXPECT_EQ(sheet.GetRight() - content.GetRight(), 300);
    EXPECT_EQ(frame->GetPrintData().GetPrintData().GetOrientation(), wxLANDSCAPE);

    // Read back from the file, the page is still on its side.
    PageSetup reread;
    ASSERT_TRUE(reread.Load());
    EXPECT_EQ(reread.GetPaperWidth(), 297);
    EXPECT_EQ(reread.GetPageSetupData()->GetPrintData().GetOrientation(), wxLANDSCAPE);
}

// Margins that leave no room are refused with a message, and the dialog
// comes back with them for a correction; cancelling it then keeps the old
// settings.
TEST_F(PrintCommandsTest, PageSetupRefusesMarginsLargerThanThePaper)
{
    PageSetupAnswers answers({
        [](wxGenericPageSetupDialog& dialog) {
            SetMargins(dialog, 150, 10, 150, 10);
            Press(dialog, wxID_OK);
        },
        [](wxGenericPageSetupDialog& again) {
            EXPECT_EQ(again.m_marginLeftText->GetValue(), "150");
            Press(again, wxID_CANCEL);
        },
    });
    Command(CommandId::PageSettings);
    EXPECT_EQ(answers.Used(), 2u);
    ASSERT_EQ(messages.GetShown().size(), 1u);
    EXPECT_NE(messages.GetShown()[0].message.Find("no room"), wxNOT_FOUND) << messages.GetShown()[0].message;
    EXPECT_EQ(PageSetup::GetInstance()->GetLeftMargin(), 10);
    EXPECT_FALSE(wxFileExists("PageSetup.xml"));
}

TEST_F(PrintCommandsTest, PageSetupCancelChangesNothing)
{
    PageSetupAnswers answers({[](wxGenericPageSetupDialog& dialog) {
        SetMargins(dialog, 40, 40, 10, 10);
        Press(dialog, wxID_CANCEL);
    }});
    Command(CommandId::PageSettings);
    EXPECT_EQ(PageSetup::GetInstance()->GetLeftMargin(), 10);
    EXPECT_EQ(PageSetup::GetInstance()->GetPageSetupData()->GetMarginTopLeft(), wxPoint(10, 10));
    EXPECT_FALSE(wxFileExists("PageSetup.xml"));
}

TEST_F(PrintCommandsTest, LayoutDialogReportsAWrongFileThenSavesItsValues)
{
    {
        wxFile file("Layout.xml", wxFile::write);
        file.Write("<?xml version=\"1.0\"?><spacing/>");
    }
    ScoreLayout* layout = ScoreLayout::GetInstance();
    wxTheApp->CallAfter([] {
        LayoutEditDlg* dialog = FindTopLevel<LayoutEditDlg>();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->GetMeasuresSpin()->GetValue(), 4);
        dialog->GetLineSpaceSpin()->SetValue(50);
        dialog->GetMeasuresSpin()->SetValue(2);
        wxCommandEvent ok(wxEVT_BUTTON, wxID_OK);
        ok.SetEventObject(dialog);
        dialog->ProcessWindowEvent(ok);
    });
    Command(CommandId::Layout);
    ASSERT_EQ(messages.GetShown().size(), 1u);
    EXPECT_EQ(messages.GetShown()[0].message, "Layout.xml holds <spacing>, not <layout>: its settings are not used.");
    EXPECT_EQ(messages.GetShown()[0].caption, "ScoreLayout");
    EXPECT_EQ(layout->GetLineSpace(), 50);
    EXPECT_EQ(layout->GetMeasuresPerLine(), 2);

    // The next paint lays the forty measures out two to a line.
    ScoreLayout reread;
    ASSERT_TRUE(reread.Load());
    EXPECT_EQ(reread.GetMeasuresPerLine(), 2);
    EXPECT_TRUE(TestApp::PumpUntil([] { return ScoreDocument::GetInstance()->GetPageCount() >= 4; }));
}

TEST_F(PrintCommandsTest, LayoutDialogCancelLeavesTheFile)
{
    ScoreLayout::GetInstance()->Load();
    const std::string before = [] {
        wxFile file("Layout.xml");
        wxString text;
        file.ReadAll(&text);
        return text.ToStdString();
    }();
    wxTheApp->CallAfter([] {
        LayoutEditDlg* dialog = FindTopLevel<LayoutEditDlg>();
        ASSERT_NE(dialog, nullptr);
        dialog->GetMeasuresSpin()->SetValue(6);
        dialog->Close();
    });
    Command(CommandId::Layout);
    EXPECT_EQ(ScoreLayout::GetInstance()->GetMeasuresPerLine(), 4);
    wxFile file("Layout.xml");
    wxString after;
    file.ReadAll(&after);
    EXPECT_EQ(after.ToStdString(), before);
    EXPECT_TRUE(messages.GetShown().empty());
}

} // namespace
