// The measure dialogs and the clef, key and time signature dialogs, alone
// and opened through the main window's commands.
#include <gtest/gtest.h>

#include <functional>

#include <wx/app.h>
#include <wx/combobox.h>
#include <wx/radiobut.h>
#include <wx/spinctrl.h>

#include "app/LanguageManager.h"
#include "app/MessageBox.h"
#include "edit/AddMeasureDlg.h"
#include "edit/InsertClefDlg.h"
#include "edit/InsertKeyDlg.h"
#include "edit/InsertMeterDlg.h"
#include "edit/RemoveMeasureDlg.h"
#include "support/HandLaidScore.h"
#include "support/AppFixture.h"
#include "support/DialogDriver.h"
#include "ui/CommandIds.h"
#include "ui/OrvaneFrame.h"

using namespace HandLaid;

namespace {

using DialogDriver::Press;
using DialogDriver::RunModal;

// Picks an entry of a read-only combo box as the user would.
void Choose(wxDialog& dialog, wxComboBox* combo, int entry)
{
    // SetSelection sends no event of its own, so the one a user's pick would cause is built by
    // hand and given to the dialog; without it the dialog's handlers would not run and the other
    // combos would stay as they were.
    combo->SetSelection(entry);
    wxCommandEvent chosen(wxEVT_COMBOBOX, combo->GetId());
    chosen.SetEventObject(combo);
    chosen.SetInt(entry);
    dialog.ProcessWindowEvent(chosen);
}

constexpr long STYLE = wxDEFAULT_DIALOG_STYLE;

// Gives each test a staff of 40 measures and the application's frame, and diverts message boxes
// into a list, so that nothing waits for a click. Tests read messages to see what was said and set
// answer to choose the reply.
class EditDialogs : public ::testing::Test {
protected:
    void SetUp() override
    {
        frame = TestApp::Frame();
        staff = NewScore(40);
        // answer is read when a message arrives, not when the hook is set, so a test can change
        // its reply between dialogs.
        previousHook = SetMessageBoxHook([this](const wxString& message, const wxString&, long) {
            messages.push_back(message);
            return answer;
        });
    }
    void TearDown() override
    {
        // The hook holds a pointer to this fixture, so it must be gone before the fixture is.
        SetMessageBoxHook(previousHook);
        ScoreDeleter().DeleteAll();
    }

    OrvaneFrame* frame = nullptr;
    StaffScoreElement* staff = nullptr;
    std::vector<wxString> messages;
    int answer = wxYES;
    MessageBoxHook previousHook;
};

TEST_F(EditDialogs, AddMeasuresOnOkOnlyWithTheChosenCount)
{
    // Cancel runs first with the same count of 3: 40 stays 40, then OK makes it 43. Had Cancel
    // added measures too, the total would be 46.
    for (const int button : {wxID_CANCEL, wxID_OK}) {
        AddMeasureDlg dialog(frame, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, STYLE);
        EXPECT_EQ(dialog.GetTitle(), CatalogueText("AddMeasureDlg", "Title"));
        EXPECT_EQ(dialog.GetSpin()->GetMin(), 1);
        EXPECT_EQ(dialog.GetSpin()->GetMax(), 100);
        const int result = RunModal(dialog, [&] {
            dialog.GetSpin()->SetValue(3);
            Press(dialog, button);
        });
        EXPECT_EQ(result, button);
    }
    EXPECT_EQ(staff->GetChildCount(), 43);
    AddMeasureDlg closed(frame, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, STYLE);
    EXPECT_NE(RunModal(closed, [&] { closed.Close(); }), wxID_OK);
    EXPECT_EQ(staff->GetChildCount(), 43);
}

TEST_F(EditDialogs, RemoveMeasuresEndsWithOkEvenWhenRefused)
{
    // Removing 41 of 40 measures is refused with one message, yet the dialog still ends with OK,
    // so the result alone does not tell whether anything was removed.
    RemoveMeasureDlg tooMany(frame, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, STYLE);
    const int result = RunModal(tooMany, [&] {
        tooMany.GetSpin()->SetValue(41);
        Press(tooMany, wxID_OK);
    });
    EXPECT_EQ(result, wxID_OK);
    EXPECT_EQ(messages.size(), 1u);
    EXPECT_EQ(staff->GetChildCount(), 40);

    // The note makes removal a question: wxNO keeps the 40 measures, wxYES leaves 38. With the
    // refusal before, that makes three messages.
    AddNote(Measure(38), 'B', 4, 100);
    answer = wxNO;
    RemoveMeasureDlg declined(frame, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, STYLE);
    RunModal(declined, [&] {
        declined.GetSpin()->SetValue(2);
        Press(declined, wxID_OK);
    });
    EXPECT_EQ(staff->GetChildCount(), 40);
    answer = wxYES;
    RemoveMeasureDlg accepted(frame, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, STYLE);
    RunModal(accepted, [&] {
        accepted.GetSpin()->SetValue(2);
        Press(accepted, wxID_OK);
    });
    EXPECT_EQ(staff->GetChildCount(), 38);
    EXPECT_EQ(messages.size(), 3u);
}

struct KeyStep {
    int combo; // 0 tone, 1 sharps, 2 flats
    int entry;
};

struct KeyCase {
    const char* name;
    std::vector<KeyStep> steps;
    int tone, sharps, flats, fifths;
};

TEST_F(EditDialogs, TheKeyCombosStayInStep)
{
    // Tone entries run from 0 for C major through 1 to 7 for as many sharps, then 8 to 14 for 1 to
    // 7 flats. So 3 flats is entry 7 + 3 = 10 with key -3. The last combo chosen wins: sharps 2
    // then flats 1 clears the sharps and gives entry 8 and key -1.
    const KeyCase cases[] = {
        {"E flat by name", {{0, 10}}, 10, 0, 3, -3},
        {"D by name", {{0, 2}}, 2, 2, 0, 2},
        {"sharps 2 then flats 1", {{1, 2}, {2, 1}}, 8, 0, 1, -1},
        {"sharps 7", {{1, 7}}, 7, 7, 0, 7},
        {"flats back to 0", {{2, 4}, {2, 0}}, 0, 0, 0, 0},
        {"C flat then sharps 0", {{0, 14}, {1, 0}}, 0, 0, 0, 0},
        {"nothing chosen", {}, 0, 0, 0, 0},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.name);
        InsertKeyDlg dialog(frame, wxID_ANY, wxDefaultPosition, wxDefaultSize, STYLE);
        EXPECT_EQ(dialog.GetToneCombo()->GetCount(), 15u);
        EXPECT_EQ(dialog.GetToneCombo()->GetString(10), CatalogueText("InsertKeyDlg", "E_Flat"));
        // In the order KeyStep::combo numbers them.
        wxComboBox* combos[] = {dialog.GetToneCombo(), dialog.GetSharpCombo(), dialog.GetFlatCombo()};
        const int result = RunModal(dialog, [&] {
            for (const KeyStep& step : c.steps)
                Choose(dialog, combos[step.combo], step.entry);
            EXPECT_EQ(dialog.GetToneCombo()->GetSelection(), c.tone);
            EXPECT_EQ(dialog.GetSharpCombo()->GetValue(), wxString::Format("%d", c.sharps));
            EXPECT_EQ(dialog.GetFlatCombo()->GetValue(), wxString::Format("%d", c.flats));
            Press(dialog, wxID_OK);
            // No sharps or flats: refused, the dialog still open.
            if (dialog.IsModal())
                Press(dialog, wxID_CANCEL);
        });
        // A key of 0 cannot be confirmed: OK produces one message and the dialog has to be
        // cancelled.
        EXPECT_EQ(result, c.fifths != 0 ? wxID_OK : wxID_CANCEL);
        EXPECT_EQ(dialog.GetKey(), c.fifths);
        EXPECT_EQ(messages.size(), c.fifths != 0 ? 0u : 1u);
        messages.clear();
    }
}

// OK with a time signature the score cannot use says what is wrong, keeps
// the dialog open and sets nothing; a usable one ends it.
TEST_F(EditDialogs, TheMeterDialogRefusesUnusableChoicesAndStaysOpen)
{
    // refusal is the catalogue entry expected as the message. Beats must be a whole number, with
    // 99 accepted and 0 and 120 refused; beat types are the powers of two from 1 to 64. Blanks
    // around the number and a leading zero are tolerated.
    const struct {
        const char* beats;
        const char* beatType;
        const char* refusal; // none: accepted
    } cases[] = {{"abc", "4", "BadBeats"},  {"0", "4", "BadBeats"},    {"120", "4", "BadBeats"},
                 {"-3", "4", "BadBeats"},   {"", "4", "BadBeats"},     {"3.5", "4", "BadBeats"},
                 {"3", "x", "BadBeatType"}, {"3", "3", "BadBeatType"}, {"3", "128", "BadBeatType"},
                 {"3", "0", "BadBeatType"}, {"6", "8", nullptr},       {" 5 ", "4", nullptr},
                 {"99", "64", nullptr},     {"03", "1", nullptr}};
    for (const auto& c : cases) {
        messages.clear();
        InsertMeterDlg dialog(frame, wxID_ANY, wxDefaultPosition, wxDefaultSize, STYLE);
        EXPECT_EQ(dialog.GetDenominatorCombo()->GetCount(), 7u); // 1, 2, 4 ... 64
        bool stayedOpen = false;
        const int result = RunModal(dialog, [&] {
            dialog.GetNumeratorCombo()->SetValue(c.beats);
            dialog.GetDenominatorCombo()->SetValue(c.beatType);
            EXPECT_EQ(dialog.GetNumeratorCombo()->GetValue(), c.beats); // typed text is left as typed
            Press(dialog, wxID_OK);
            // Read inside the modal loop, since afterwards the dialog has ended either way. A
            // refused dialog then needs the Cancel, or RunModal would not return.
            stayedOpen = dialog.IsModal();
            if (stayedOpen)
                Press(dialog, wxID_CANCEL);
        });
        const wxString label = wxString(c.beats) + "/" + c.beatType;
        if (c.refusal) {
            EXPECT_TRUE(stayedOpen) << label;
            EXPECT_EQ(result, wxID_CANCEL) << label;
            ASSERT_EQ(messages.size(), 1u) << label;
            EXPECT_EQ(messages[0], CatalogueText("InsertMeterDlg", c.refusal)) << label;
            EXPECT_EQ(dialog.GetNumerator(), 0) << label;
        } else {
            EXPECT_FALSE(stayedOpen) << label;
            EXPECT_EQ(result, wxID_OK) << label;
            EXPECT_TRUE(messages.empty()) << label;
            // wxAtol skips leading blanks and zeros and stops at the trailing blank, so " 5 " over
            // "4" compares as 5/4 and "03" over "1" as 3/1.
            EXPECT_EQ(wxString::Format("%d/%d", dialog.GetNumerator(), dialog.GetDenominator()),
                      wxString::Format("%ld/%ld", wxAtol(c.beats), wxAtol(c.beatType)));
        }
    }
}

TEST_F(EditDialogs, TheClefDialogYieldsGUnlessBassIsChosen)
{
    InsertClefDlg treble(frame, wxID_ANY, wxDefaultPosition, wxDefaultSize, STYLE);
    EXPECT_EQ(RunModal(treble, [&] { Press(treble, wxID_OK); }), wxID_OK);
    EXPECT_EQ(treble.GetClef(), CLEF_G);
    InsertClefDlg bass(frame, wxID_ANY, wxDefaultPosition, wxDefaultSize, STYLE);
    RunModal(bass, [&] {
        bass.GetBassButton()->SetValue(true);
        Press(bass, wxID_OK);
    });
    EXPECT_EQ(bass.GetClef(), CLEF_F);
    InsertClefDlg cancelled(frame, wxID_ANY, wxDefaultPosition, wxDefaultSize, STYLE);
    EXPECT_EQ(RunModal(cancelled, [&] { Press(cancelled, wxID_CANCEL); }), wxID_CANCEL);
}

// Opens a frame command's dialog; `act` runs on the dialog in its modal loop.
void RunFrameCommand(OrvaneFrame* frame, int id, std::function<void(wxDialog&)> act)
{
    // Queued before the command is sent, because ProcessWindowEvent does not return until the
    // dialog closes; the dialog's own modal loop runs the callback. act is therefore done when
    // this function returns, which is what lets callers capture locals by reference.
    wxTheApp->CallAfter([act] {
        for (wxWindow* window : wxTopLevelWindows)
            if (auto* dialog = dynamic_cast<wxDialog*>(window); dialog && dialog->IsModal()) {
                act(*dialog);
                return;
            }
    });
    wxCommandEvent command(wxEVT_MENU, id);
    frame->ProcessWindowEvent(command);
}

TEST_F(EditDialogs, ConfirmedInsertDialogsChooseTheirToolAndRefusedOnesChangeNothing)
{
    // A known start that differs from what a confirmed key sets, so the refused one can be seen to
    // leave both mode and tool alone.
    frame->SetEditMode(CommandId::SelectionMode);
    frame->SetTool(CommandId::NoteHalf);
    // OK on C major (nothing to write) is refused: the dialog stays open.
    bool stayedOpen = false;
    RunFrameCommand(frame, CommandId::Key, [&](wxDialog& dialog) {
        Press(dialog, wxID_OK);
        stayedOpen = dialog.IsModal();
        Press(dialog, wxID_CANCEL);
    });
    EXPECT_TRUE(stayedOpen);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], CatalogueText("InsertKeyDlg", "NoAccidentals"));
    EXPECT_EQ(frame->GetEditMode(), CommandId::SelectionMode);
    EXPECT_EQ(frame->GetTool(), CommandId::NoteHalf);
    messages.clear();

    // Two flats give a key of -2, and confirming also selects the key tool and switches to
    // insertion.
    RunFrameCommand(frame, CommandId::Key, [](wxDialog& dialog) {
        auto& key = static_cast<InsertKeyDlg&>(dialog);
        Choose(key, key.GetFlatCombo(), 2);
        Press(key, wxID_OK);
    });
    EXPECT_EQ(frame->GetKey(), -2);
    EXPECT_EQ(frame->GetTool(), CommandId::Key);
    EXPECT_EQ(frame->GetEditMode(), CommandId::InsertionMode);

    RunFrameCommand(frame, CommandId::Meter, [](wxDialog& dialog) {
        auto& meter = static_cast<InsertMeterDlg&>(dialog);
        meter.GetNumeratorCombo()->SetValue("x");
        Press(meter, wxID_OK); // refused, still open
        Press(meter, wxID_CANCEL);
    });
    // The tool left by the key command: a cancelled meter dialog must not replace it.
    EXPECT_EQ(frame->GetTool(), CommandId::Key);
    RunFrameCommand(frame, CommandId::Meter, [](wxDialog& dialog) {
        auto& meter = static_cast<InsertMeterDlg&>(dialog);
        // Only the beats are set; the 4 in the expected 3/4 is the dialog's preset beat type.
        meter.GetNumeratorCombo()->SetValue("3");
        Press(meter, wxID_OK);
    });
    EXPECT_EQ(frame->GetMeter(), std::make_pair(3, 4));
    EXPECT_EQ(frame->GetTool(), CommandId::Meter);

    RunFrameCommand(frame, CommandId::Clef, [](wxDialog& dialog) {
        static_cast<InsertClefDlg&>(dialog).GetBassButton()->SetValue(true);
        Press(dialog, wxID_OK);
    });
    EXPECT_EQ(frame->GetClef(), CLEF_F);
    EXPECT_EQ(frame->GetTool(), CommandId::Clef);
    RunFrameCommand(frame, CommandId::Clef, [](wxDialog& dialog) { Press(dialog, wxID_CANCEL); });
    EXPECT_EQ(frame->GetClef(), CLEF_F);

    // OK without touching the spin control adds one measure, 40 to 41, so the 41 removed next are
    // the whole staff, the count refused when only 40 existed.
    RunFrameCommand(frame, CommandId::AddMeasure, [](wxDialog& dialog) { Press(dialog, wxID_OK); });
    EXPECT_EQ(staff->GetChildCount(), 41);
    RunFrameCommand(frame, CommandId::RemoveMeasure, [](wxDialog& dialog) {
        static_cast<RemoveMeasureDlg&>(dialog).GetSpin()->SetValue(41);
        Press(dialog, wxID_OK);
    });
    EXPECT_EQ(staff->GetChildCount(), 0);
    // The frame is not rebuilt by the fixture, so its mode and tool are set again for whatever
    // test uses it next.
    frame->SetEditMode(CommandId::SelectionMode);
    frame->SetTool(CommandId::NoteWhole);
}

} // namespace
