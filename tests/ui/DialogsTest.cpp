/*
 * Runs the program's dialogs and document windows against the live main frame and checks what each
 * leaves behind. Dialogs built by a test are run through RunModal: its lambda plays the user,
 * filling fields and pressing a button or closing, and the modal result comes back for checking.
 * One test instead goes through the frame's menu command, so the step from an edited record to a
 * modified document and a question on closing is covered too. The music information record belongs
 * to the shared score document element, so its state carries across tests unless it is reset.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include <wx/docview.h>
#include <wx/html/htmlwin.h>

#include <wx/app.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "model/DocumentScoreElement.h"
#include "model/MusicInformation.h"
#include "support/AppFixture.h"
#include "support/DialogDriver.h"
#include "app/MessageBox.h"
#include "ui/AboutDlg.h"
#include "ui/DocumentViewer.h"
#include "ui/CommandIds.h"
#include "ui/OrvaneCanvas.h"
#include "ui/OrvaneView.h"
#include "ui/MusicInformationDlg.h"
#include "ui/OrvaneFrame.h"

namespace {

using DialogDriver::Press;
using DialogDriver::RunModal;

class InformationDialog : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Reset comes before the fetch, so the pointer refers to the record the reset leaves in
        // place and no text from an earlier test survives.
        DocumentScoreElement::GetInstance()->ResetMusicInformation();
        info = DocumentScoreElement::GetInstance()->GetMusicInformation();
        info->SetTitle("Old title");
        info->SetSubtitle("Old subtitle");
    }
    // Borrowed from the document element; it has to be fetched again after a new document is made.
    MusicInformation* info = nullptr;
};

TEST_F(InformationDialog, OkStoresTheSixTextsAsTyped)
{
    MusicInformationDlg dialog(TestApp::Frame(), info, wxID_ANY, "", wxDefaultPosition, wxDefaultSize,
                               wxDEFAULT_DIALOG_STYLE);
    EXPECT_EQ(dialog.GetTitleEdit()->GetValue(), "Old title");
    EXPECT_EQ(dialog.GetSubtitleEdit()->GetValue(), "Old subtitle");
    // The constructor was given an empty title, so this caption comes from the dialog itself.
    EXPECT_EQ(dialog.GetTitle(), "Score information");
    const int result = RunModal(dialog, [&] {
        // The blanks at either end are deliberate: any trimming on the way to the record would
        // fail the comparisons below.
        dialog.GetTitleEdit()->SetValue("  Sonata  ");
        dialog.GetSubtitleEdit()->SetValue(" Op. 2, No. 1");
        dialog.GetComposerEdit()->SetValue("A. Composer");
        dialog.GetPoetEdit()->SetValue("Poet ");
        dialog.GetCopyrightEdit()->SetValue(" (c) 2026");
        dialog.GetOtherInformationEdit()->SetValue("Op. 1");
        Press(dialog, wxID_OK);
    });
    EXPECT_EQ(result, wxID_OK);
    EXPECT_EQ(info->GetTitle(), "  Sonata  ");
    EXPECT_EQ(info->GetSubtitle(), " Op. 2, No. 1");
    EXPECT_EQ(info->GetComposer(), "A. Composer");
    EXPECT_EQ(info->GetPoet(), "Poet ");
    EXPECT_EQ(info->GetCopyright(), " (c) 2026");
    EXPECT_EQ(info->GetOtherInformation(), "Op. 1");
}

TEST_F(InformationDialog, CancelAndCloseBoxKeepTheRecord)
{
    // Pass 0 presses Cancel and pass 1 closes the window. Each pass builds its own dialog, so the
    // second starts from the record and not from leftover edits.
    for (int way = 0; way < 2; ++way) {
        MusicInformationDlg dialog(TestApp::Frame(), info, wxID_ANY, "", wxDefaultPosition, wxDefaultSize,
                                   wxDEFAULT_DIALOG_STYLE);
        const int result = RunModal(dialog, [&] {
            dialog.GetTitleEdit()->SetValue("Changed");
            dialog.GetSubtitleEdit()->SetValue("Changed too");
            if (way == 0)
                Press(dialog, wxID_CANCEL);
            else
                dialog.Close();
        });
        EXPECT_NE(result, wxID_OK);
        EXPECT_EQ(info->GetTitle(), "Old title");
        EXPECT_EQ(info->GetSubtitle(), "Old subtitle");
    }
}

// Through the frame's Information command: a changed text makes the
// document modified, so closing it asks first; OK without a change does not.
TEST_F(InformationDialog, ChangedTextMakesClosingAsk)
{
    OrvaneFrame* frame = TestApp::Frame();
    std::vector<wxString> asked;
    // Stands in for the message box: it records the question and answers Cancel, so nothing waits
    // for a person.
    const MessageBoxHook previous = SetMessageBoxHook([&](const wxString& message, const wxString&, long) {
        asked.push_back(message);
        return static_cast<int>(wxCANCEL);
    });
    // The first pass retypes the stored title: unmodified, no question, closing succeeds. The
    // second types a new one: modified, one question, and the Cancel answer makes closing return
    // false.
    for (const wxString& typed : {wxString("Old title"), wxString("A new title")}) {
        ASSERT_TRUE(TestApp::NewDocument());
        info = DocumentScoreElement::GetInstance()->GetMusicInformation(); // New made a fresh record
        // Written straight to the record, not through the dialog, so this alone must not mark the
        // document modified.
        info->SetTitle("Old title");
        wxDocument* document = frame->GetCanvas()->GetView()->GetDocument();
        // Queued before the command is sent, because the command returns only after the dialog has
        // ended. The frame creates the dialog, so it is found by type among the top-level windows.
        wxTheApp->CallAfter([typed] {
            for (wxWindow* window : wxTopLevelWindows)
                if (auto* dialog = dynamic_cast<MusicInformationDlg*>(window)) {
                    dialog->GetTitleEdit()->SetValue(typed);
                    Press(*dialog, wxID_OK);
                }
        });
        wxCommandEvent command(wxEVT_MENU, CommandId::Information);
        frame->ProcessWindowEvent(command);
        EXPECT_EQ(info->GetTitle(), typed);
        const bool changed = typed != "Old title";
        EXPECT_EQ(document->IsModified(), changed) << typed;
        // Drops anything recorded earlier, so the count covers the closing alone.
        asked.clear();
        // Cancelling the question keeps the document open.
        EXPECT_EQ(TestApp::DocManager()->CloseDocuments(false), !changed);
        EXPECT_EQ(asked.size(), changed ? 1u : 0u);
        if (changed) {
            EXPECT_NE(asked[0].Find("changes"), wxNOT_FOUND) << asked[0];
        }
    }
    SetMessageBoxHook(previous);
    TestApp::CloseDocuments();
}

// Where no application opens them, the guide and the licence are shown in
// the program's own window: the guide as HTML, the licence as text.
TEST(DocumentViewerTest, ShowsTheGuideAsHtmlAndTheLicenceAsText)
{
    OrvaneFrame* frame = TestApp::Frame();
    // The path is joined by literal concatenation, so ORVANE_SOURCE_DIR has to be a string
    // literal.
    DocumentViewer* guide = frame->ShowDocumentInside(ORVANE_SOURCE_DIR "/resources/help.html", "help");
    auto* html = dynamic_cast<wxHtmlWindow*>(guide->GetContent());
    ASSERT_NE(html, nullptr);
    EXPECT_TRUE(guide->IsShown());
    // The length shows that the file's text was really loaded, since an empty page would also be
    // an HTML window.
    EXPECT_GT(html->ToText().length(), 200u);
    EXPECT_TRUE(guide->GetTitle().EndsWith(" - Orvane"));

    DocumentViewer* licence = frame->ShowDocumentInside(ORVANE_SOURCE_DIR "/resources/LICENSE.txt", "LICENSE");
    auto* text = dynamic_cast<wxTextCtrl*>(licence->GetContent());
    ASSERT_NE(text, nullptr);
    EXPECT_FALSE(text->IsEditable());
    EXPECT_GT(text->GetValue().length(), 200u);
    // Destroying a top-level window only schedules its deletion; the pumping below gives the event
    // loop time to carry it out.
    guide->Destroy();
    licence->Destroy();
    TestApp::Pump(20);
}

TEST(AboutDialog, ShowsThePictureAndTheVersionAndClosesWithEscape)
{
    AboutDlg dialog(TestApp::Frame(), 1, "", wxDefaultPosition, wxDefaultSize,
                    wxDEFAULT_DIALOG_STYLE | wxDIALOG_NO_PARENT);
    EXPECT_EQ(dialog.GetTitle(), "About Orvane");
    wxWindow* picture = dialog.FindWindow("staticBitmap");
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->GetSize(), wxSize(288, 130));
    // Same width as the picture, so the picture spans the dialog with no margin at the sides.
    EXPECT_EQ(dialog.GetClientSize().GetWidth(), 288);
    auto* version = dynamic_cast<wxStaticText*>(dialog.FindWindow("lblVersion"));
    ASSERT_NE(version, nullptr);
    EXPECT_NE(version->GetLabel().Find(ORVANE_VERSION), wxNOT_FOUND) << version->GetLabel();
    const int result = RunModal(dialog, [&] {
        // The character hook is the event in which a dialog sees Escape before its focused control
        // does.
        wxKeyEvent escape(wxEVT_CHAR_HOOK);
        escape.m_keyCode = WXK_ESCAPE;
        escape.SetEventObject(&dialog);
        dialog.ProcessWindowEvent(escape);
        // Should Escape not end it, the test fails instead of waiting.
        wxTheApp->CallAfter([&] {
            // Code 0 is not wxID_OK, so the final check fails if this had to step in. The guard
            // skips a dialog that Escape has already ended, as EndModal is valid only while it is
            // modal.
            if (dialog.IsModal())
                dialog.EndModal(0);
        });
    });
    EXPECT_EQ(result, wxID_OK);
}

} // namespace
