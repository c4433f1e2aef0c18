// Recovery: the score with unsaved changes is written to the recovery file
// at every step, offered after the editor was killed, and removed once the
// changes are saved or left; bad recovery files are refused and kept aside;
// a folder that cannot be written turns recovery off, saying so.
#include <gtest/gtest.h>

#include <csignal>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <wx/docview.h>
#include <wx/filename.h>

#include "../musicxml/ImportTestSupport.h"
#include "app/MessageBox.h"
#include "model/DocumentScoreElement.h"
#include "model/MeasureScoreElement.h"
#include "model/MusicInformation.h"
#include "support/AppFixture.h"
#include "support/MessageBoxRecorder.h"
#include "support/ScratchDirectory.h"
#include "support/Unprivileged.h"
#include "ui/OrvaneDocument.h"
#include "ui/OrvaneFrame.h"
#include "ui/Recovery.h"
#include "ui/SaveFileDialog.h"

extern char** environ;

namespace {

class RecoveryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        UseCatalogue();
        TestApp::Frame();
        TestApp::CloseDocuments();
    }
    void TearDown() override
    {
        TestApp::CloseDocuments();
        Recovery::SetCurrent(nullptr);
    }
    // Starts the program's recovery in the scratch folder.
    std::unique_ptr<Recovery> StartRecovery()
    {
        auto recovery = std::make_unique<Recovery>(TestApp::DocManager());
        Recovery::SetCurrent(recovery.get());
        return recovery;
    }
    static OrvaneDocument* Current()
    {
        return dynamic_cast<OrvaneDocument*>(TestApp::DocManager()->GetCurrentDocument());
    }
    static void Edit(const char* title)
    {
        DocumentScoreElement::GetInstance()->GetMusicInformation()->SetTitle(title);
        Current()->Modify(true);
        TestApp::Pump(0);
    }
    bool HasRecovery() const { return wxFileName::FileExists(m_folder.File(Recovery::kFileName)); }
    std::string RecoveryText() const { return m_folder.Read(Recovery::kFileName); }

    ScratchDirectory m_folder; // the settings folder
    MessageBoxRecorder m_boxes; // answers OK (not Yes, to a question) unless told
};

// Written at every step of a small score with unsaved changes; gone once
// they are saved, and when the document closes with its changes left.
TEST_F(RecoveryTest, WrittenAtEveryUnsavedStepAndRemovedWhenNothingIsLeftToLose)
{
    auto recovery = StartRecovery();
    ASSERT_TRUE(recovery->IsOn()) << recovery->GetOffReason();
    ASSERT_TRUE(TestApp::NewDocument());
    TestApp::Pump(0);
    EXPECT_FALSE(HasRecovery());
    Edit("First step");
    ASSERT_TRUE(HasRecovery());
    EXPECT_NE(RecoveryText().find("<work-title>First step</work-title>"), std::string::npos);
    Edit("Second step");
    EXPECT_NE(RecoveryText().find("<work-title>Second step</work-title>"), std::string::npos);

    const SaveFileHook previous = SetSaveFileHook(
        [this](const wxString&, const wxString&, const wxString&) { return m_folder.GetPath() + "/saved.musicxml"; });
    ASSERT_TRUE(Current()->SaveAs());
    SetSaveFileHook(previous);
    TestApp::Pump(0);
    EXPECT_FALSE(HasRecovery());

    Edit("Third step");
    EXPECT_TRUE(HasRecovery());
    // The end of the program with changes still unsaved (a forced close)
    // keeps them; a close whose question was answered removes the file.
    recovery->Check();
    EXPECT_TRUE(HasRecovery());
    m_boxes.Answer({wxNO});
    ASSERT_TRUE(TestApp::DocManager()->CloseDocument(Current()));
    EXPECT_FALSE(HasRecovery());
    EXPECT_EQ(m_boxes.GetShown().size(), 1u); // the close question
}

// A large score is not written at every step: its changes wait for the
// write that comes two minutes after the first of them.
TEST_F(RecoveryTest, ALargeScoreIsWrittenEveryTwoMinutesNotAtEveryStep)
{
    auto recovery = StartRecovery();
    ASSERT_TRUE(TestApp::NewDocument());
    ScoreElement* staff = DocumentScoreElement::GetInstance()->GetChild(0);
    while (staff->GetChildCount() <= Recovery::kSmallScore)
        staff->Add(new MeasureScoreElement());
    Edit("Large");
    EXPECT_FALSE(HasRecovery());
    EXPECT_TRUE(recovery->IsWaiting());
    Current()->Modify(false);
    TestApp::Pump(0);
    EXPECT_FALSE(recovery->IsWaiting());
}

// Copies what the editor reads from its working directory.
void StageEditorFolder(const ScratchDirectory& folder)
{
    for (const char* name : {"Language.idm", "Instruments.xml", "OrvaneMusic.ttf"})
        folder.Write(name, ReadWholeFile(std::string(ORVANE_RUN_DIR) + "/" + name));
}

int Shell(const std::string& command)
{
    return std::system(command.c_str());
}

// A real editor, killed with unsaved changes, leaves its recovery file;
// the next start offers it and restores the score, still marked changed.
TEST_F(RecoveryTest, AKilledEditorsScoreIsOfferedAtTheNextStart)
{
    const std::string editor = std::string(ORVANE_RUN_DIR) + "/orvane";
    ASSERT_EQ(access(editor.c_str(), X_OK), 0) << editor;
    if (Shell("command -v xdotool >/dev/null") != 0)
        GTEST_SKIP() << "xdotool is not installed";
    StageEditorFolder(m_folder);
    // The child's windows are not to lie under this program's.
    const bool shown = TestApp::Frame()->IsShown();
    TestApp::Frame()->Hide();
    TestApp::Pump(200);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addchdir_np(&actions, m_folder.File("").c_str());
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    char* arguments[] = {const_cast<char*>(editor.c_str()), nullptr};
    pid_t child = 0;
    ASSERT_EQ(posix_spawn(&child, editor.c_str(), &actions, nullptr, arguments, environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    const std::string pid = std::to_string(child);

    // Ctrl+N and Enter on the new-score dialog, then the title typed into
    // the information dialog, each once the window it goes to is up and
    // has settled.
    const std::string find = "timeout 60 xdotool search --sync --onlyvisible --pid " + pid + " --name ";
    EXPECT_EQ(Shell(find + "Orvane windowfocus --sync key --delay 100 ctrl+n"), 0);
    EXPECT_EQ(Shell(find + "'New score' windowfocus --sync key --delay 100 Return"), 0);
    EXPECT_EQ(Shell(find + "unnamed >/dev/null"), 0);
    TestApp::Pump(1000);
    EXPECT_EQ(Shell(find + "unnamed windowfocus --sync key --delay 100 ctrl+i"), 0);
    EXPECT_EQ(Shell(find + "'Score information' >/dev/null"), 0);
    TestApp::Pump(1000);
    EXPECT_EQ(Shell(find + "'Score information' windowfocus --sync type --delay 50 Killed"), 0);
    TestApp::Pump(300);
    EXPECT_EQ(Shell(find + "'Score information' windowfocus --sync key Return"), 0);
    const bool written = TestApp::PumpUntil(
        [this] { return RecoveryText().find("<work-title>Killed</work-title>") != std::string::npos; }, 20000);
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    if (shown)
        TestApp::Frame()->Show();
    ASSERT_TRUE(written) << "the editor wrote no recovery file";
    EXPECT_TRUE(WIFSIGNALED(status));

    m_boxes.Answer({wxYES});
    auto recovery = StartRecovery();
    ASSERT_TRUE(recovery->IsOn()) << recovery->GetOffReason(); // the killed editor's lock went with it
    ASSERT_TRUE(recovery->Start(TestApp::Frame()));
    ASSERT_EQ(m_boxes.GetShown().size(), 1u);
    EXPECT_NE(m_boxes.Messages()[0].find("did not close properly"), std::string::npos) << m_boxes.Messages()[0];
    ASSERT_NE(Current(), nullptr);
    EXPECT_EQ(DocumentScoreElement::GetInstance()->GetMusicInformation()->GetTitle(), "Killed");
    EXPECT_EQ(DocumentScoreElement::GetInstance()->GetChildCount(), 1);
    EXPECT_TRUE(Current()->IsModified());
    EXPECT_TRUE(TestApp::Frame()->GetTitle().StartsWith("*")) << TestApp::Frame()->GetTitle();
    Current()->Modify(false);
}

// A recovery file that is damaged, truncated, of another version or no
// recovery file at all is refused with a message that says why, kept aside
// whole, and nothing of it is loaded; a declined one is kept aside too.
TEST_F(RecoveryTest, BadRecoveryFilesAreRefusedAndKeptAside)
{
    std::string good;
    {
        auto writer = StartRecovery();
        ASSERT_TRUE(TestApp::NewDocument());
        Edit("Good");
        good = RecoveryText();
        Current()->Modify(false);
        TestApp::CloseDocuments();
    }
    ASSERT_NE(good.find("orvane-recovery"), std::string::npos);
    std::string otherVersion = good;
    const std::string version = "name=\"orvane-recovery\">1<";
    ASSERT_NE(otherVersion.find(version), std::string::npos);
    otherVersion.replace(otherVersion.find(version), version.size(), "name=\"orvane-recovery\">99<");
    const struct {
        const char* name;
        std::string bytes;
        const char* reason;
    } cases[] = {
        {"damaged", std::string("\x89PNG\r\n\x1a\n\0\0\0", 11), "neither MusicXML"},
        {"truncated", good.substr(0, good.size() / 2), "not a well-formed XML file"},
        {"other version", otherVersion, "another version of Orvane (recovery format 99)"},
        {"not a recovery file", ReadWholeFile(FixturePath("chords.xml")), "not a recovery file"},
    };
    for (const auto& c : cases) {
        m_boxes.Clear();
        m_folder.Write(Recovery::kFileName, c.bytes);
        auto recovery = StartRecovery();
        EXPECT_FALSE(recovery->Start(TestApp::Frame())) << c.name;
        ASSERT_EQ(m_boxes.GetShown().size(), 1u) << c.name;
        EXPECT_NE(m_boxes.Messages()[0].find(c.reason), std::string::npos) << m_boxes.Messages()[0];
        EXPECT_NE(m_boxes.Messages()[0].find(Recovery::kRefusedName), std::string::npos) << m_boxes.Messages()[0];
        EXPECT_EQ(m_folder.Read(Recovery::kRefusedName), c.bytes) << c.name;
        EXPECT_FALSE(HasRecovery()) << c.name;
        EXPECT_TRUE(TestApp::DocManager()->GetDocumentsVector().empty()) << c.name;
    }

    m_boxes.Clear();
    m_folder.Write(Recovery::kFileName, good);
    m_boxes.Answer({wxNO});
    auto recovery = StartRecovery();
    EXPECT_FALSE(recovery->Start(TestApp::Frame()));
    EXPECT_EQ(m_boxes.GetShown().size(), 1u);
    EXPECT_EQ(m_folder.Read(Recovery::kDeclinedName), good);
    EXPECT_FALSE(HasRecovery());
    EXPECT_TRUE(TestApp::DocManager()->GetDocumentsVector().empty());
}

// A settings folder that cannot be written, and a second editor in the
// same folder: the editor runs, says that recovery is off, and writes
// (or removes) nothing.
TEST_F(RecoveryTest, WithoutAWritableFolderOfItsOwnRecoveryIsOffAndSaysSo)
{
    chmod(m_folder.GetPath().fn_str(), 0555);
    {
        Unprivileged user;
        auto recovery = StartRecovery();
        EXPECT_FALSE(recovery->IsOn());
        EXPECT_FALSE(recovery->Start(TestApp::Frame()));
    }
    chmod(m_folder.GetPath().fn_str(), 0755);
    ASSERT_EQ(m_boxes.GetShown().size(), 1u);
    EXPECT_NE(m_boxes.Messages()[0].find("Recovery is off"), std::string::npos) << m_boxes.Messages()[0];
    EXPECT_NE(m_boxes.Messages()[0].find("permission denied"), std::string::npos) << m_boxes.Messages()[0];

    m_boxes.Clear();
    auto first = StartRecovery();
    ASSERT_TRUE(first->IsOn());
    auto second = StartRecovery();
    EXPECT_FALSE(second->IsOn());
    EXPECT_FALSE(second->Start(TestApp::Frame()));
    ASSERT_EQ(m_boxes.GetShown().size(), 1u);
    EXPECT_NE(m_boxes.Messages()[0].find("Another Orvane is already running"), std::string::npos) << m_boxes.Messages()[0];
    ASSERT_TRUE(TestApp::NewDocument());
    Edit("Unkept");
    EXPECT_FALSE(HasRecovery());
    Current()->Modify(false);
}

} // namespace
