// The part chooser: its list, and how OK, Escape and a close request end it.
#include <gtest/gtest.h>

#include <functional>

#include <wx/app.h>
#include <wx/button.h>
#include <wx/combobox.h>
#include <wx/stattext.h>

#include "ImportTestSupport.h"
#include "app/LanguageManager.h"
#include "musicxml/ChoosePartDlg.h"

namespace {

class ChoosePart : public ::testing::Test {
protected:
    void SetUp() override { UseCatalogue(); }

    // Shows the dialog modally and runs `during` once the modal loop runs.
    int RunModal(ChoosePartDlg& dialog, std::function<void()> during)
    {
        wxTheApp->CallAfter(during);
        return dialog.ShowModal();
    }

    static void Send(wxWindow* target, wxEvent& event)
    {
        event.SetEventObject(target);
        target->GetEventHandler()->ProcessEvent(event);
    }

    static void ClickOk(ChoosePartDlg& dialog)
    {
        wxCommandEvent click(wxEVT_BUTTON, wxID_OK);
        Send(dialog.FindWindow(wxID_OK), click);
    }
};

TEST_F(ChoosePart, OffersThePartNumbersWithTheFirstSelected)
{
    ChoosePartDlg dialog(nullptr, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, wxCAPTION);
    dialog.SetPartCount(3);
    wxComboBox* combo = dialog.GetPartCombo();
    ASSERT_EQ(combo->GetCount(), 3u);
    EXPECT_EQ(combo->GetString(0), "1");
    EXPECT_EQ(combo->GetString(2), "3");
    EXPECT_EQ(dialog.GetSelectedPart(), 1);
    combo->SetSelection(1);
    EXPECT_EQ(dialog.GetSelectedPart(), 2);

    EXPECT_TRUE(combo->HasFlag(wxCB_READONLY));
    EXPECT_EQ(combo->GetName(), "m_pComboPart");
    EXPECT_EQ(combo->GetId(), 6004);
    auto* label = dynamic_cast<wxStaticText*>(dialog.FindWindow(6003));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->GetLabel(), CatalogueText("ChoosePartDlg", "Part"));
    EXPECT_EQ(dialog.GetTitle(), CatalogueText("ChoosePartDlg", "Title"));
    EXPECT_EQ(dialog.GetName(), "dialog");
    EXPECT_FALSE(dialog.HasFlag(wxCLOSE_BOX));
    // The list is wide enough to show the chosen number, and the button
    // stays clear of it, whatever the theme's metrics.
    EXPECT_GE(combo->GetSize().GetWidth(), combo->GetBestSize().GetWidth());
    EXPECT_GT(dialog.FindWindow(wxID_OK)->GetRect().GetTop(), combo->GetRect().GetBottom());
}

TEST_F(ChoosePart, OkEndsWithTheChoice)
{
    ChoosePartDlg dialog(nullptr, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, wxCAPTION);
    dialog.SetPartCount(3);
    const int result = RunModal(dialog, [&] {
        dialog.GetPartCombo()->SetSelection(2);
        ClickOk(dialog);
    });
    EXPECT_EQ(result, wxID_OK);
    EXPECT_EQ(dialog.GetSelectedPart(), 3);
}

TEST_F(ChoosePart, EscapeCancels)
{
    ChoosePartDlg dialog(nullptr, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, wxCAPTION);
    dialog.SetPartCount(2);
    const int result = RunModal(dialog, [&] {
        wxKeyEvent escape(wxEVT_CHAR_HOOK);
        escape.m_keyCode = WXK_ESCAPE;
        Send(&dialog, escape);
    });
    EXPECT_EQ(result, wxID_CANCEL);
}

TEST_F(ChoosePart, CloseRequestIsRefused)
{
    ChoosePartDlg dialog(nullptr, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, wxCAPTION);
    dialog.SetPartCount(2);
    bool stillOpen = false;
    const int result = RunModal(dialog, [&] {
        EXPECT_FALSE(dialog.Close());
        stillOpen = dialog.IsModal() && dialog.IsShown();
        ClickOk(dialog);
    });
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(result, wxID_OK);
}

} // namespace
