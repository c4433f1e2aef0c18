// The part chooser: its list, and how OK, Escape and a close request end it.
#include <gtest/gtest.h>

#include <functional>

#include <wx/app.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/srchctrl.h>
#include <wx/stattext.h>

#include "ImportTestSupport.h"
#include "app/LanguageManager.h"
#include "musicxml/ChoosePartDlg.h"
#include "musicxml/PartChooser.h"
#include "musicxml/PartList.h"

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

TEST_F(ChoosePart, OffersTheLabelsWithTheFirstSelected)
{
    ChoosePartDlg dialog(nullptr, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE);
    dialog.SetPartLabels({"1: Piano", "2: Violoncello and a rather long instrument name", "3: Flute"});
    wxChoice* combo = dialog.GetPartCombo();
    ASSERT_EQ(combo->GetCount(), 3u);
    EXPECT_EQ(combo->GetString(0), "1: Piano");
    EXPECT_EQ(combo->GetString(2), "3: Flute");
    EXPECT_EQ(dialog.GetSelectedPart(), 1);
    combo->SetSelection(1);
    EXPECT_EQ(dialog.GetSelectedPart(), 2);

    // A list to choose from, with no text field to type into.
    EXPECT_NE(wxDynamicCast(combo, wxChoice), nullptr);
    EXPECT_EQ(combo->GetName(), "m_pComboPart");
    EXPECT_EQ(combo->GetId(), 6004);
    auto* label = dynamic_cast<wxStaticText*>(dialog.FindWindow(6003));
    ASSERT_NE(label, nullptr);
    wxString question = label->GetLabel(); // wrapped to fit
    question.Replace("\n", " ");
    EXPECT_EQ(question, CatalogueText("ChoosePartDlg", "Part"));
    EXPECT_EQ(dialog.GetTitle(), CatalogueText("ChoosePartDlg", "Title"));
    EXPECT_EQ(dialog.GetName(), "dialog");
    EXPECT_TRUE(dialog.HasFlag(wxCLOSE_BOX));
    ASSERT_NE(dialog.FindWindow(wxID_CANCEL), nullptr);
    // The list is wide enough for its longest label, the question fits in
    // the dialog, and the buttons stay clear of the list, whatever the
    // theme's metrics.
    EXPECT_GE(combo->GetSize().GetWidth(), combo->GetBestSize().GetWidth());
    EXPECT_LE(label->GetRect().GetRight(), dialog.GetClientSize().GetWidth());
    EXPECT_LE(combo->GetRect().GetRight(), dialog.GetClientSize().GetWidth());
    EXPECT_GT(dialog.FindWindow(wxID_OK)->GetRect().GetTop(), combo->GetRect().GetBottom());
}

TEST_F(ChoosePart, OkEndsWithTheChoice)
{
    ChoosePartDlg dialog(nullptr, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE);
    dialog.SetPartLabels({"1: A", "2: B", "3: C"});
    const int result = RunModal(dialog, [&] {
        dialog.GetPartCombo()->SetSelection(2);
        ClickOk(dialog);
    });
    EXPECT_EQ(result, wxID_OK);
    EXPECT_EQ(dialog.GetSelectedPart(), 3);
}

// Thousands of choices (a file of many parts or staves) come in a list that
// fills at once, narrowed by what is typed in the search field; OK takes
// the choice's place among all of them.
TEST_F(ChoosePart, ManyChoicesComeInASearchableList)
{
    ChoosePartDlg dialog(nullptr, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE);
    std::vector<wxString> labels;
    for (int i = 1; i <= 5000; ++i)
        labels.push_back(wxString::Format("%d: Violin %d", i, i));
    dialog.SetPartLabels(labels);
    PartList* list = dialog.GetPartList();
    ASSERT_NE(list, nullptr);
    ASSERT_NE(dialog.GetPartSearch(), nullptr);
    EXPECT_FALSE(dialog.GetPartCombo()->IsShown());
    EXPECT_EQ(list->GetItemCount(), 5000);
    EXPECT_EQ(dialog.GetSelectedPart(), 1);

    const int result = RunModal(dialog, [&] {
        dialog.GetPartSearch()->SetValue("violin 4321");
        ClickOk(dialog);
    });
    EXPECT_EQ(result, wxID_OK);
    EXPECT_EQ(list->GetItemCount(), 1);
    EXPECT_EQ(dialog.GetSelectedPart(), 4321);

    // Nothing found: nothing to choose, OK is off.
    dialog.GetPartSearch()->SetValue("viola");
    EXPECT_EQ(list->GetItemCount(), 0);
    EXPECT_EQ(dialog.GetSelectedPart(), 0);
    EXPECT_FALSE(dialog.FindWindow(wxID_OK)->IsEnabled());
    dialog.GetPartSearch()->SetValue("");
    list->SelectRow(2999);
    EXPECT_EQ(dialog.GetSelectedPart(), 3000);
    EXPECT_TRUE(dialog.FindWindow(wxID_OK)->IsEnabled());
}

// Escape, the Cancel button and the close box all cancel.
TEST_F(ChoosePart, EscapeCancelAndCloseBoxCancel)
{
    const std::function<void(ChoosePartDlg&)> ways[] = {
        [](ChoosePartDlg& dialog) {
            wxKeyEvent escape(wxEVT_CHAR_HOOK);
            escape.m_keyCode = WXK_ESCAPE;
            Send(&dialog, escape);
        },
        [](ChoosePartDlg& dialog) {
            wxCommandEvent click(wxEVT_BUTTON, wxID_CANCEL);
            Send(dialog.FindWindow(wxID_CANCEL), click);
        },
        [](ChoosePartDlg& dialog) { dialog.Close(); },
    };
    for (const auto& cancel : ways) {
        ChoosePartDlg dialog(nullptr, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize,
                             wxDEFAULT_DIALOG_STYLE);
        dialog.SetPartLabels({"1: A", "2: B"});
        EXPECT_EQ(RunModal(dialog, [&] { cancel(dialog); }), wxID_CANCEL);
    }
}

// The question counts parts and staves: one piano part on two staves is
// one part, not "several parts".
TEST_F(ChoosePart, TheQuestionCountsPartsAndStaves)
{
    const struct {
        unsigned parts, staves;
        const char* question;
    } cases[] = {
        {1, 2, "The file holds one part on 2 staves. Orvane shows one staff: which staff do you want to import?"},
        {3, 3, "The file holds 3 parts. Which part do you want to import?"},
        {2, 3, "The file holds 2 parts on 3 staves in all. Orvane shows one staff: which staff do you want to import?"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PartQuestion(c.parts, c.staves), c.question);
        ChoosePartDlg dialog(nullptr, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE);
        dialog.SetQuestion(PartQuestion(c.parts, c.staves));
        wxString shown = dynamic_cast<wxStaticText*>(dialog.FindWindow(6003))->GetLabel();
        shown.Replace("\n", " ");
        EXPECT_EQ(shown, c.question);
    }
}

} // namespace
