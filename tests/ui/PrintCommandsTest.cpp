// The main window's print, preview, page setup and layout commands. The
// toolkit's printing system is replaced by a scripted one (through its own
// print factory), so no native print or page setup dialog ever opens: a
// "printer" that prints onto a PDF file, cancels or fails, and a page setup
// dialog that answers at once.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>

#include <wx/app.h>
#include <wx/file.h>
#include <wx/generic/printps.h>
#include <wx/print.h>
#include <wx/printdlg.h>
#include <wx/spinctrl.h>

#include "render/LayoutEditDlg.h"
#include "support/MessageBoxRecorder.h"
#include "render/PageSetup.h"
#include "render/PdfExport.h"
#include "render/ScoreDocument.h"
#include "render/ScoreLayout.h"
#include "support/AppFixture.h"
#include "support/RenderFixture.h"
#include "ui/CommandIds.h"
#include "ui/OrvaneFrame.h"

namespace {

// What the scripted printing system does when asked next.
struct PrintScript {
    enum class Outcome { Print, Cancel, Fail };
    Outcome outcome = Outcome::Print;
    int copiesChosen = 1;           // what the "user" picks in the printer dialog
    bool previewWorks = true;
    int pageSetupAnswer = wxID_CANCEL;
    std::function<void(wxPageSetupDialogData&)> pageSetupChoice;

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

class ScriptedPageSetupDialog : public wxPageSetupDialogBase
{
public:
    ScriptedPageSetupDialog(wxWindow* parent, wxPageSetupDialogData* data)
        : wxPageSetupDialogBase(parent), m_data(data ? *data : wxPageSetupDialogData())
    {
    }
    int ShowModal() override
    {
        if (Script().pageSetupChoice)
            Script().pageSetupChoice(m_data);
        return Script().pageSetupAnswer;
    }
    wxPageSetupDialogData& GetPageSetupDialogData() override { return m_data; }

private:
    wxPageSetupDialogData m_data;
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
    wxPageSetupDialogBase* CreatePageSetupDialog(wxWindow* parent, wxPageSetupDialogData* data) override
    {
        return new ScriptedPageSetupDialog(parent, data);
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

TEST_F(PrintCommandsTest, CancelledOrFailedPrintIsReportedAndKeepsTheSettings)
{
    const struct {
        PrintScript::Outcome outcome;
        const char* message;
    } cases[] = {
        {PrintScript::Outcome::Cancel, "Printing was cancelled."},
        {PrintScript::Outcome::Fail, "There was a problem printing. Check that a printer is set up."},
    };
    frame->GetPrintData().SetNoCopies(2);
    for (const auto& c : cases) {
        MessageBoxRecorder recorder;
        Script().outcome = c.outcome;
        Script().copiesChosen = 7;
        Command(CommandId::Print);
        ASSERT_EQ(recorder.GetShown().size(), 1u) << c.message;
        EXPECT_EQ(recorder.GetShown()[0].message, c.message);
        EXPECT_EQ(recorder.GetShown()[0].caption, "Orvane score");
        EXPECT_EQ(recorder.GetShown()[0].style, wxOK);
        EXPECT_EQ(frame->GetPrintData().GetNoCopies(), 2) << c.message;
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
    Script().pageSetupAnswer = wxID_OK;
    Script().pageSetupChoice = [](wxPageSetupDialogData& data) {
        data.SetPaperSize(wxPAPER_A5);
        data.SetMarginTopLeft(wxPoint(12, 14));
        data.SetMarginBottomRight(wxPoint(16, 18));
    };
    Command(CommandId::PageSettings);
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

TEST_F(PrintCommandsTest, PageSetupCancelChangesNothing)
{
    Script().pageSetupAnswer = wxID_CANCEL;
    Script().pageSetupChoice = [](wxPageSetupDialogData& data) { data.SetMarginTopLeft(wxPoint(40, 40)); };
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
    EXPECT_EQ(messages.GetShown()[0].message, "spacing");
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
