// The toolbar's articulation and dynamics palettes: drop-down tools whose
// items are Edit › Marks and Edit › Dynamics, with the music font's
// pictures, and whose choice writes on the selection as one undoable step.
#include <gtest/gtest.h>

#include <wx/cmdproc.h>
#include <wx/menu.h>

#include "CanvasEvents.h"
#include "app/LanguageManager.h"
#include "model/Appearance.h"
#include "model/TimeSpanningScoreElement.h"
#include "support/AppFixture.h"
#include "support/LaidOutFixture.h"
#include "ui/CommandIds.h"
#include "ui/OrvaneFrame.h"
#include "ui/ToolBars.h"

namespace {

using namespace CanvasEvents;

// Drives the toolbar's drop-down menus in the application's own frame, with a new document for
// each test. One table of two palettes feeds both tests: the first compares every drop-down item
// with the menu bar's item of the same id, the second clicks three notes in, selects two of them
// and sends a menu command in at the toolbar. What came of the command is read from the notes in
// the model, then checked again after undo and redo.
class MarkPalettes : public ::testing::Test {
protected:
    void SetUp() override
    {
        frame = TestApp::Frame();
        ASSERT_TRUE(TestApp::NewDocument());
        canvas = frame->GetCanvas();
        bar = frame->GetHorizontalToolBar();
        ASSERT_NE(bar, nullptr);
    }
    void TearDown() override
    {
        // Tear-down also runs after a failed assertion, so a test that stops in insertion mode
        // does not hand that mode on to the next one.
        frame->SetEditMode(CommandId::SelectionMode);
        TestApp::CloseDocuments();
    }
    // Looks the element up afresh on each call, so no pointer is kept across an edit, undo or
    // redo; null when the item is not a time-spanning element.
    static TimeSpanningScoreElement* Event(int i)
    {
        return dynamic_cast<TimeSpanningScoreElement*>(LaidOut::MusicAt(0, i));
    }

    OrvaneFrame* frame = nullptr;
    OrvaneCanvas* canvas = nullptr;
    ToolBarHorizontal* bar = nullptr;
};

// Both ends of the range are inclusive: first + 11 is the twelfth item, so twelve ids are checked
// for each palette.
const struct PaletteCase {
    int tool;
    const char* key;
    int firstItem;
    int lastItem;
} kPalettes[] = {
    {CommandId::MarksPalette, "MarksPalette", CommandId::MarkFirst, CommandId::MarkFirst + 11},
    {CommandId::DynamicsPalette, "DynamicsPalette", CommandId::DynamicFirst, CommandId::DynamicFirst + 11},
};

TEST_F(MarkPalettes, EachPaletteToolHoldsTheEditMenusItemsWithPictures)
{
    for (const PaletteCase& c : kPalettes) {
        SCOPED_TRACE(c.key);
        wxToolBarToolBase* tool = bar->FindById(c.tool);
        ASSERT_NE(tool, nullptr);
        EXPECT_EQ(tool->GetKind(), wxITEM_DROPDOWN);
        EXPECT_EQ(tool->GetShortHelp(), CatalogueText("MenuMarks", c.key));
        EXPECT_TRUE(tool->GetNormalBitmap().IsOk());
        wxMenu* palette = tool->GetDropdownMenu();
        ASSERT_NE(palette, nullptr);
        for (int id = c.firstItem; id <= c.lastItem; ++id) {
            SCOPED_TRACE(id);
            wxMenuItem* item = palette->FindItem(id);
            ASSERT_NE(item, nullptr);
            ASSERT_NE(frame->GetMenuBar()->FindItem(id), nullptr);
            // GetItemLabel keeps the mnemonic and the shortcut text, so these have to match as
            // well as the words.
            EXPECT_EQ(item->GetItemLabel(), frame->GetMenuBar()->FindItem(id)->GetItemLabel());
            // "No dynamic" has no letters to show.
            if (id != CommandId::DynamicFirst + 11) {
                ASSERT_TRUE(item->GetBitmap().IsOk());
                EXPECT_EQ(item->GetBitmap().GetWidth(), 24);
            }
        }
    }
}

TEST_F(MarkPalettes, AChoiceWritesOnTheSelectionAsOneUndoableStep)
{
    LaidOut::PrepareCatalogueAndFont();
    LaidOut::Pass();
    frame->SetTool(CommandId::NoteQuarter);
    frame->SetEditMode(CommandId::InsertionMode);
    for (int i = 0; i < 3; ++i) {
        Click(canvas, LaidOut::At(0, 4 - i, 0.95));
        LaidOut::Pass();
    }
    frame->SetEditMode(CommandId::SelectionMode);
    // The lambda and the loop below use Event's result without a null check, so the third note
    // must be there first.
    ASSERT_NE(Event(2), nullptr);
    const auto marked = [](int i) { return !Event(i)->GetMarks().IsEmpty(); };
    for (const PaletteCase& c : kPalettes) {
        SCOPED_TRACE(c.key);
        // The third note stays unselected as the control: a choice that marked everything would
        // show up on it.
        for (int i = 0; i < 3; ++i)
            Event(i)->GetAppearance()->SetSelected(i < 2);
        // What the toolkit sends when an item of the tool's menu is chosen:
        // the item's command, from the toolbar up to the frame.
        ASSERT_NE(bar->FindById(c.tool)->GetDropdownMenu()->FindItem(c.firstItem + 2), nullptr);
        wxCommandEvent choice(wxEVT_MENU, c.firstItem + 2);
        choice.SetEventObject(bar->FindById(c.tool)->GetDropdownMenu());
        bar->ProcessWindowEvent(choice);
        LaidOut::Pass();
        EXPECT_TRUE(marked(0));
        EXPECT_TRUE(marked(1));
        EXPECT_FALSE(marked(2));
        // The command sent was firstItem + 2, the third item: tenuto in one palette, p in the
        // other.
        if (c.tool == CommandId::MarksPalette)
            EXPECT_EQ(Event(0)->GetMarks().All().at(0).kind, MarkKind::Tenuto);
        else
            EXPECT_EQ(Event(0)->GetMarks().Dynamics().at(0).marks, std::vector<std::string>{"p"});
        // One step: a single undo takes both notes' marks away, redo
        // brings them back.
        wxCommandProcessor* history = Document(canvas)->GetCommandProcessor();
        history->Undo();
        LaidOut::Pass();
        for (int i = 0; i < 3; ++i)
            EXPECT_FALSE(marked(i)) << i;
        history->Redo();
        LaidOut::Pass();
        EXPECT_TRUE(marked(0) && marked(1) && !marked(2));
        // The next palette needs bare notes: marked() accepts a mark of either kind, so a tenuto
        // left here would pass for a dynamic.
        history->Undo();
        LaidOut::Pass();
    }
}

} // namespace
