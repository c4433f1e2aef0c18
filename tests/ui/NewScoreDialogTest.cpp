// File > New and Edit > Parts as a person uses them: Enter on the new-score
// dialog still gives one treble staff of 40 measures; a template, a title
// and a time signature give that score; a missing instrument list leaves
// the single staff and says why; too many parts, an overlong name and the
// last part's removal are refused with a message, keeping what was there.
#include <gtest/gtest.h>

#include <wx/choice.h>
#include <wx/cmdproc.h>
#include <wx/docview.h>
#include <wx/listbox.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "edit/InstrumentList.h"
#include "model/DocumentScoreElement.h"
#include "model/MeasureScoreElement.h"
#include "model/MusicInformation.h"
#include "model/NoteScoreElement.h"
#include "model/ScoreParts.h"
#include "model/StaffScoreElement.h"
#include "support/AppFixture.h"
#include "support/DialogDriver.h"
#include "support/InstrumentsFixture.h"
#include "support/MessageBoxRecorder.h"
#include "support/ModelBuilders.h"
#include "support/NewScoreByKeys.h"
#include "support/ScratchDirectory.h"
#include "ui/CommandIds.h"
#include "ui/OrvaneCanvas.h"
#include "ui/OrvaneFrame.h"
#include "ui/PartListPanel.h"
#include "ui/PartsDialog.h"

namespace {

using DialogDriver::Press;
using DialogDriver::RunModal;
using Lines = std::vector<std::string>;

// Runs the new-score and parts dialogs against the application's frame, each test starting with no
// document open. A dialog is driven by a callback while it is modal, through NewScoreByKeys when a
// command or key opens it and through RunModal when the test builds it itself. The outcome is then
// read from the model's root, from Staves, which gives one line of text for each staff, and from
// the recorded message boxes.
class NewScoreCommand : public InstrumentsFixture {
protected:
    void SetUp() override
    {
        InstrumentsFixture::SetUp();
        frame = TestApp::Frame();
        // Simulated keystrokes go to whichever window has the focus, so the frame has to be
        // visible and in front before a test types.
        frame->Show();
        frame->Raise();
        // Starting from none lets a later count of one document mean the one this test made.
        TestApp::CloseDocuments();
    }
    void TearDown() override
    {
        TestApp::CloseDocuments();
        InstrumentsFixture::TearDown();
    }
    // The event is handled inside the call, not queued, so a command that opens a modal dialog
    // returns only once that dialog has ended; the dialog's answers therefore go to
    // NewScoreByKeys::Run as a separate callback.
    void Menu(int id)
    {
        wxCommandEvent command(wxEVT_MENU, id);
        command.SetEventObject(frame);
        frame->ProcessWindowEvent(command);
        TestApp::Pump(0);
    }
    static DocumentScoreElement* Root() { return DocumentScoreElement::GetInstance(); }
    static size_t Documents() { return TestApp::DocManager()->GetDocumentsVector().size(); }

    OrvaneFrame* frame = nullptr;
};

TEST_F(NewScoreCommand, CtrlNThenEnterGivesOneTrebleStaffOfFortyMeasures)
{
    frame->GetCanvas()->SetFocus();
    TestApp::Pump(50);
    NewScoreByKeys::Run([] {
        wxUIActionSimulator sim;
        sim.Char('N', wxMOD_CONTROL);
        // No open dialog is also the state before Ctrl+N takes effect. The second condition tells
        // the two apart, as there is no document until the dialog has been accepted.
        TestApp::PumpUntil([] { return NewScoreByKeys::OpenDialog() == nullptr && !TestApp::DocManager()->GetDocumentsVector().empty(); });
    });
    ASSERT_EQ(Documents(), 1u);
    ASSERT_EQ(Root()->GetChildCount(), 1);
    EXPECT_EQ(Root()->GetChild(0)->GetChildCount(), 40);
    // The fields start with the part's name, the staff's number within its part and the clef;
    // braces and brackets follow. Here the name is empty, 1/1 is a part's only staff, G2 is the
    // treble clef and the dashes mean no grouping.
    EXPECT_EQ(Staves(), Lines({"|1/1|G2|-|-|-"}));
}

TEST_F(NewScoreCommand, ATemplateWithTitleTimeAndPickupGivesThatScore)
{
    NewScoreByKeys::Run([this] { Menu(wxID_NEW); }, [](wxUIActionSimulator& sim) {
        NewScoreDialog* dialog = NewScoreByKeys::OpenDialog();
        // Single staff, the list's six templates, Empty.
        ASSERT_EQ(dialog->GetTemplateCount(), 8);
        // Index 0 is the single staff, 1 to 6 are the list's templates and 7 is Empty, so 5 is the
        // list's fifth.
        dialog->ChooseTemplate(5); // the string quartet
        dialog->GetTitleEdit()->SetValue("Quartet");
        dialog->GetComposerEdit()->SetValue("Someone");
        dialog->GetKeyChoice()->SetSelection(8); // G major
        dialog->GetBeatsSpin()->SetValue(3);
        // Setting a spin control from code sends no event, so the one a user's click would cause
        // is sent by hand. It goes before the pickup is set, so that the dialog has heard of the
        // three beats by then.
        wxSpinEvent spin(wxEVT_SPINCTRL, dialog->GetBeatsSpin()->GetId());
        spin.SetPosition(3);
        dialog->GetBeatsSpin()->ProcessWindowEvent(spin);
        dialog->GetPickupSpin()->SetValue(1);
        dialog->GetMeasuresSpin()->SetValue(8);
        sim.Char(WXK_RETURN);
    });
    ASSERT_EQ(Documents(), 1u);
    // All four parts carry the same bracket#1: one bracket spans the quartet, not one for each
    // part.
    EXPECT_EQ(Staves(), Lines({"Violin I|1/1|G2|-|-|bracket#1", "Violin II|1/1|G2|-|-|bracket#1",
                               "Viola|1/1|C3|-|-|bracket#1", "Cello|1/1|F4|-|-|bracket#1"}));
    EXPECT_EQ(Root()->GetMusicInformation()->GetTitle(), "Quartet");
    EXPECT_EQ(Root()->GetMusicInformation()->GetComposer(), "Someone");
    // Each staff holds its own measures, so the pickup has to be found at the front of all four.
    for (int i = 0; i < 4; ++i) {
        auto* staff = Root()->GetChild(i);
        ASSERT_EQ(staff->GetChildCount(), 9) << "a pickup and 8 measures";
        EXPECT_TRUE(static_cast<MeasureScoreElement*>(staff->GetChild(0))->IsImplicit());
    }
}

TEST_F(NewScoreCommand, CancelKeepsTheScoreThatWasOpen)
{
    NewScoreByKeys::Run([this] { Menu(wxID_NEW); });
    Root()->GetChild(0)->GetChild(0)->Add(MakeNote('C', 5));
    // The note was added straight to the model, without a command, so the flag is set by hand.
    // Finding it still set after Escape shows that the old document was neither saved nor
    // replaced.
    TestApp::DocManager()->GetCurrentDocument()->Modify(true);
    NewScoreByKeys::Run([this] { Menu(wxID_NEW); }, [](wxUIActionSimulator& sim) { sim.Char(WXK_ESCAPE); });
    ASSERT_EQ(Documents(), 1u);
    EXPECT_EQ(Root()->GetChild(0)->GetChild(0)->GetChildCount(), 2) << "the clef and the note are still there";
    EXPECT_TRUE(TestApp::DocManager()->GetCurrentDocument()->IsModified());
}

TEST_F(NewScoreCommand, WithoutAnInstrumentListOnlyTheSingleStaffIsOfferedAndTheDialogSaysWhy)
{
    ScratchDirectory scratch;
    // The text breaks off inside a tag, which gives the parser's "unclosed token" that the label
    // is searched for below.
    scratch.Write("Instruments.xml", "<instruments><instrument id=\"x\"");
    InstrumentList::GetInstance()->Load(scratch.File("Instruments.xml"));
    // Built only after the load, as its template count and its message are read with no refresh in
    // between.
    NewScoreDialog dialog(frame);
    EXPECT_EQ(dialog.GetTemplateCount(), 1);
    auto* problem = dynamic_cast<wxStaticText*>(dialog.FindWindow("m_pProblemLbl"));
    ASSERT_NE(problem, nullptr);
    EXPECT_NE(problem->GetLabel().find("only the single staff"), wxString::npos) << problem->GetLabel();
    EXPECT_NE(problem->GetLabel().find("well-formed XML: unclosed token"), wxString::npos)
        << problem->GetLabel();
    EXPECT_EQ(dialog.GetPartList()->GetInstrumentList()->GetCount(), 0u);
    EXPECT_EQ(RunModal(dialog, [&] { Press(dialog, wxID_OK); }), wxID_OK);
    // An empty part list is how the setup stands for the single staff, and OK accepts it here;
    // with the Empty template the next test sees it refused.
    EXPECT_TRUE(dialog.GetSetup().parts.empty());
    EXPECT_EQ(dialog.GetSetup().measures, 40);
}

TEST_F(NewScoreCommand, TooManyPartsOrAnOverlongNameOrNoPartAreRefusedAndTheDialogStays)
{
    MessageBoxRecorder boxes;
    NewScoreDialog dialog(frame);
    PartListPanel* parts = dialog.GetPartList();
    // Every part has an instrument and a short name, so nothing but their number can be the reason
    // for the refusal.
    std::vector<PartPlan> thousand(1000);
    for (PartPlan& part : thousand) {
        part.hasInstrument = true;
        part.instrument = Get("flute");
        part.name = "Flute";
    }
    const int result = RunModal(dialog, [&] {
        parts->SetParts(thousand);
        // Choosing Empty drops the thousand parts just set, so the first refusal is about having
        // no part.
        dialog.ChooseTemplate(dialog.GetTemplateCount() - 1); // Empty
        Press(dialog, wxID_OK);
        parts->SetParts(thousand);
        // SetParts alone leaves the template: a change by hand does.
        parts->SelectInstrument(0);
        // One more by hand makes 1000 + 1, the 1001 that the second message names.
        parts->AddChosenInstrument();
        Press(dialog, wxID_OK);
        // Back to a single part, so that only the name's length is left to refuse.
        parts->SetParts({thousand.front()});
        parts->SelectPart(0);
        parts->GetNameEdit()->SetValue(wxString('n', 10000));
        Press(dialog, wxID_OK);
        // A refused OK must leave the dialog running. Nothing else would end it after that, so the
        // callback does so itself.
        ASSERT_TRUE(dialog.IsModal());
        dialog.EndModal(wxID_CANCEL);
    });
    EXPECT_EQ(result, wxID_CANCEL);
    ASSERT_EQ(boxes.GetShown().size(), 3u);
    EXPECT_NE(boxes.GetShown()[0].message.find("no part yet"), wxString::npos) << boxes.GetShown()[0].message;
    EXPECT_NE(boxes.GetShown()[1].message.find("at most 200 parts; 1001 are chosen"), wxString::npos)
        << boxes.GetShown()[1].message;
    EXPECT_NE(boxes.GetShown()[2].message.find("has 10000 characters"), wxString::npos);
    EXPECT_LT(boxes.GetShown()[2].message.length(), 300u) << "the message shows the name cut short";
}

TEST_F(NewScoreCommand, PartsDialogAsksBeforeRemovingMusicAndKeepsTheLastPart)
{
    NewScoreByKeys::Run([this] { Menu(wxID_NEW); }, [](wxUIActionSimulator& sim) {
        NewScoreByKeys::OpenDialog()->ChooseTemplate(2); // voice and piano
        sim.Char(WXK_RETURN);
    });
    ASSERT_EQ(PartsOf(Root()).size(), 2u);
    // This note in the voice's first measure is what makes its removal a question.
    Root()->GetChild(0)->GetChild(0)->Add(MakeNote('A', 4));
    MessageBoxRecorder boxes(wxNO);
    // The answers are used in order, No and then Yes, for the two questions about the voice. The
    // third box only refuses to remove the last part.
    boxes.Answer({wxNO, wxYES});
    PartsDialog dialog(frame, Root());
    PartListPanel* parts = dialog.GetPartList();
    RunModal(dialog, [&] {
        parts->SelectPart(0);
        parts->RemoveSelected(); // the voice holds a note: No keeps it
        EXPECT_EQ(parts->GetParts().size(), 2u);
        // The voice is still selected after the No, so the same part is asked about again.
        parts->RemoveSelected(); // Yes
        EXPECT_EQ(parts->GetParts().size(), 1u);
        // With the voice gone, index 0 is now the piano.
        parts->SelectPart(0);
        parts->RemoveSelected(); // the piano is the last part
        EXPECT_EQ(parts->GetParts().size(), 1u);
        Press(dialog, wxID_OK);
    });
    ASSERT_EQ(boxes.GetShown().size(), 3u);
    EXPECT_NE(boxes.GetShown()[0].message.find("The part Voice holds music"), wxString::npos);
    EXPECT_NE(boxes.GetShown()[2].message.find("at least one part"), wxString::npos);
    // Applied through the frame's command, as one step that undo takes back.
    const std::vector<PartPlan> plan = dialog.GetPlan();
    ASSERT_EQ(ApplyPartPlan(Root(), plan, "Change parts"), PartsChange::Changed);
    // The piano is one part on two staves, hence two lines, 1/2 and 2/2, sharing a brace.
    EXPECT_EQ(Staves(), Lines({"Piano|1/2|G2|brace|-|-", "Piano|2/2|F4|brace|-|-"}));
    // Undo has to restore the part together with its contents, so both the number of parts and the
    // first measure's children, clef and note, are checked.
    TestApp::DocManager()->GetCurrentDocument()->GetCommandProcessor()->Undo();
    EXPECT_EQ(PartsOf(Root()).size(), 2u);
    EXPECT_EQ(Root()->GetChild(0)->GetChild(0)->GetChildCount(), 2) << "the voice's note is back";
}

} // namespace
