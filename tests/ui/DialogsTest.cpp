#include <gtest/gtest.h>

#include <functional>

#include <wx/app.h>
#include <wx/textctrl.h>

#include "model/DocumentScoreElement.h"
#include "model/MusicInformation.h"
#include "support/AppFixture.h"
#include "support/DialogDriver.h"
#include "ui/AboutDlg.h"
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
        DocumentScoreElement::GetInstance()->ResetMusicInformation();
        info = DocumentScoreElement::GetInstance()->GetMusicInformation();
        info->SetTitle("Old title");
    }
    MusicInformation* info = nullptr;
};

TEST_F(InformationDialog, OkStoresTheFiveTextsAsTyped)
{
    MusicInformationDlg dialog(TestApp::Frame(), info, wxID_ANY, "", wxDefaultPosition, wxDefaultSize,
                               wxDEFAULT_DIALOG_STYLE);
    EXPECT_EQ(dialog.GetTitleEdit()->GetValue(), "Old title");
    EXPECT_EQ(dialog.GetTitle(), "Score information");
    const int result = RunModal(dialog, [&] {
        dialog.GetTitleEdit()->SetValue("  Sonata  ");
        dialog.GetComposerEdit()->SetValue("A. Composer");
        dialog.GetPoetEdit()->SetValue("Poet ");
        dialog.GetCopyrightEdit()->SetValue(" (c) 2026");
        dialog.GetOtherInformationEdit()->SetValue("Op. 1");
        Press(dialog, wxID_OK);
    });
    EXPECT_EQ(result, wxID_OK);
    EXPECT_EQ(info->GetTitle(), "  Sonata  ");
    EXPECT_EQ(info->GetComposer(), "A. Composer");
    EXPECT_EQ(info->GetPoet(), "Poet ");
    EXPECT_EQ(info->GetCopyright(), " (c) 2026");
    EXPECT_EQ(info->GetOtherInformation(), "Op. 1");
}

TEST_F(InformationDialog, CancelAndCloseBoxKeepTheRecord)
{
    for (int way = 0; way < 2; ++way) {
        MusicInformationDlg dialog(TestApp::Frame(), info, wxID_ANY, "", wxDefaultPosition, wxDefaultSize,
                                   wxDEFAULT_DIALOG_STYLE);
        const int result = RunModal(dialog, [&] {
            dialog.GetTitleEdit()->SetValue("Changed");
            if (way == 0)
                Press(dialog, wxID_CANCEL);
            else
                dialog.Close();
        });
        EXPECT_NE(result, wxID_OK);
        EXPECT_EQ(info->GetTitle(), "Old title");
    }
}

TEST(AboutDialog, ShowsThePictureInA288By130ClientArea)
{
    AboutDlg dialog(TestApp::Frame(), 1, "", wxDefaultPosition, wxDefaultSize,
                    wxDEFAULT_DIALOG_STYLE | wxDIALOG_NO_PARENT);
    EXPECT_EQ(dialog.GetClientSize(), wxSize(288, 130));
    EXPECT_EQ(dialog.GetTitle(), "About Orvane");
    EXPECT_NE(dialog.FindWindow("staticBitmap"), nullptr);
}

} // namespace
