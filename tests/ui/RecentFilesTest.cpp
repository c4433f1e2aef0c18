// File > Open recent and the start hint: the last 8 files opened or saved,
// kept in the settings folder between runs; a file that is gone is taken
// off the list with a message.
#include <gtest/gtest.h>

#include <wx/commandlinkbutton.h>
#include <wx/docview.h>
#include <wx/filehistory.h>

#include "../musicxml/ImportTestSupport.h"
#include "app/MessageBox.h"
#include "musicxml/PartChooser.h"
#include "support/AppFixture.h"
#include "support/ScratchDirectory.h"
#include "ui/CommandIds.h"
#include "ui/OrvaneCanvas.h"
#include "ui/OrvaneDocManager.h"
#include "ui/OrvaneFrame.h"
#include "ui/StartHint.h"

namespace {

class RecentFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        UseCatalogue();
        TestApp::Frame();
        TestApp::CloseDocuments();
        m_manager = dynamic_cast<OrvaneDocManager*>(TestApp::DocManager());
        ASSERT_NE(m_manager, nullptr);
        m_kept = m_manager->GetRecentFiles();
        Forget();
        m_previousChooser = SetPartChooserHook([](wxWindow*, const std::vector<wxString>&) { return 1u; });
        m_previousBox = SetMessageBoxHook([this](const wxString& message, const wxString&, long) {
            m_messages.push_back(message.utf8_string());
            return wxOK;
        });
    }
    void TearDown() override
    {
        TestApp::CloseDocuments();
        Forget();
        for (auto it = m_kept.rbegin(); it != m_kept.rend(); ++it)
            m_manager->AddFileToHistory(*it);
        SetPartChooserHook(m_previousChooser);
        SetMessageBoxHook(m_previousBox);
    }
    void Forget()
    {
        while (m_manager->GetFileHistory()->GetCount() > 0)
            m_manager->RemoveFileFromHistory(0);
    }
    std::string Copy(const std::string& fixture, const std::string& name)
    {
        const std::string path = m_folder.File(name);
        WriteWholeFile(path, ReadWholeFile(FixturePath(fixture)));
        return path;
    }
    static wxString Recent(size_t i) { return TestApp::DocManager()->GetFileHistory()->GetHistoryFile(i); }
    // The buttons of the start hint, in their order.
    static std::vector<wxCommandLinkButton*> HintButtons()
    {
        std::vector<wxCommandLinkButton*> buttons;
        auto* hint = dynamic_cast<StartHint*>(TestApp::Frame()->FindWindow("startHint"));
        if (!hint)
            return buttons;
        for (wxWindow* child : hint->GetChildren())
            if (auto* button = dynamic_cast<wxCommandLinkButton*>(child))
                buttons.push_back(button);
        return buttons;
    }

    ScratchDirectory m_folder; // the settings folder, too
    OrvaneDocManager* m_manager = nullptr;
    std::vector<wxString> m_kept;
    std::vector<std::string> m_messages;
    PartChooserHook m_previousChooser;
    MessageBoxHook m_previousBox;
};

// Every import goes on top, once; the ninth pushes the oldest off; the
// list is written at once and read back the same.
TEST_F(RecentFiles, TheLastEightAreKeptMostRecentFirst)
{
    std::vector<std::string> paths;
    for (int i = 0; i < 9; ++i)
        paths.push_back(Copy("chords.xml", "score" + std::to_string(i) + ".xml"));
    for (const std::string& path : paths)
        ASSERT_NE(TestApp::DocManager()->CreateDocument(path, wxDOC_SILENT), nullptr) << path;
    ASSERT_NE(TestApp::DocManager()->CreateDocument(paths[4], wxDOC_SILENT), nullptr);
    ASSERT_EQ(m_manager->GetRecentFiles().size(), 8u);
    EXPECT_EQ(Recent(0), paths[4]);
    EXPECT_EQ(Recent(1), paths[8]);
    EXPECT_EQ(Recent(7), paths[1]); // score0 went when the ninth came
    const std::vector<wxString> before = m_manager->GetRecentFiles();
    EXPECT_NE(m_folder.Read(OrvaneDocManager::kRecentFilesFile).find("score4.xml"), std::string::npos);

    Forget();
    m_folder.Write(OrvaneDocManager::kRecentFilesFile, "");
    m_manager->RestoreRecentFiles(); // a damaged list is no list
    EXPECT_TRUE(m_manager->GetRecentFiles().empty());
    TestApp::CloseDocuments();
    std::string kept = "<RecentFiles>";
    for (const wxString& file : before)
        kept += "<File>" + file.utf8_string() + "</File>";
    m_folder.Write(OrvaneDocManager::kRecentFilesFile, kept + "</RecentFiles>");
    m_manager->RestoreRecentFiles();
    EXPECT_EQ(m_manager->GetRecentFiles(), before);
    EXPECT_TRUE(m_messages.empty());
}

// The start hint shows New, Import and the recent files while no score is
// open; a click on a file imports it, and a file that is gone is taken off
// the list (and the hint) with a message that names it.
TEST_F(RecentFiles, TheStartHintOpensThemAndAGoneFileLeavesTheList)
{
    const std::string kept = Copy("chords.xml", "kept.xml");
    const std::string gone = Copy("chords.xml", "gone.xml");
    m_manager->AddFileToHistory(kept);
    m_manager->AddFileToHistory(gone);
    remove(gone.c_str());
    wxWindow* hint = TestApp::Frame()->FindWindow("startHint");
    ASSERT_NE(hint, nullptr);
    EXPECT_TRUE(hint->IsShown());
    std::vector<wxCommandLinkButton*> buttons = HintButtons();
    ASSERT_EQ(buttons.size(), 4u);
    EXPECT_EQ(buttons[0]->GetId(), CommandId::New);
    EXPECT_EQ(buttons[1]->GetId(), CommandId::Import);
    EXPECT_EQ(buttons[2]->GetMainLabel(), "gone.xml");
    EXPECT_EQ(buttons[3]->GetMainLabel(), "kept.xml");

    wxCommandEvent click(wxEVT_BUTTON, buttons[2]->GetId());
    click.SetEventObject(buttons[2]);
    buttons[2]->ProcessWindowEvent(click);
    TestApp::Pump(50);
    ASSERT_EQ(m_messages.size(), 1u);
    EXPECT_NE(m_messages[0].find(gone + " is no longer there"), std::string::npos) << m_messages[0];
    EXPECT_EQ(m_manager->GetRecentFiles(), std::vector<wxString>{wxString::FromUTF8(kept)});
    EXPECT_EQ(m_folder.Read(OrvaneDocManager::kRecentFilesFile).find("gone.xml"), std::string::npos);
    EXPECT_TRUE(TestApp::DocManager()->GetDocumentsVector().empty());

    buttons = HintButtons();
    ASSERT_EQ(buttons.size(), 3u);
    wxCommandEvent open(wxEVT_BUTTON, buttons[2]->GetId());
    open.SetEventObject(buttons[2]);
    buttons[2]->ProcessWindowEvent(open);
    TestApp::Pump(50);
    ASSERT_EQ(TestApp::DocManager()->GetDocumentsVector().size(), 1u);
    EXPECT_EQ(TestApp::DocManager()->GetDocumentsVector()[0]->GetFilename(), kept);
    EXPECT_FALSE(hint->IsShown());
    EXPECT_EQ(m_messages.size(), 1u);
}

} // namespace
