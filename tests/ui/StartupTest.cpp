// What the editor does with its command line: --help and --version answer
// alone, a file named on it is imported at start, and a name that is no
// score file leaves the window empty with a message saying why.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <wx/docview.h>
#include <wx/filename.h>

#include "../musicxml/ImportTestSupport.h"
#include "app/CommandLine.h"
#include "app/FileNames.h"
#include "app/MessageBox.h"
#include "app/OrvaneApp.h"
#include "model/DocumentScoreElement.h"
#include "support/AppFixture.h"
#include "ui/OrvaneCanvas.h"
#include "ui/OrvaneFrame.h"

namespace {

TEST(CommandLine, HelpAndVersionAnswerAloneAndTheFileIsTheFirstNonOption)
{
    struct Case {
        std::vector<const char*> arguments;
        bool alone;
    } cases[] = {
        {{"orvane"}, false},
        {{"orvane", "score.xml"}, false},
        {{"orvane", "--help"}, true},
        {{"orvane", "-h"}, true},
        {{"orvane", "score.xml", "--version"}, true},
        {{"orvane", "--", "--help"}, false},
    };
    for (auto& c : cases) {
        int exitCode = -1;
        testing::internal::CaptureStdout();
        const bool alone = CommandLine::AnswersAlone(static_cast<int>(c.arguments.size()),
                                                     const_cast<char**>(c.arguments.data()), exitCode);
        const std::string printed = testing::internal::GetCapturedStdout();
        EXPECT_EQ(alone, c.alone) << c.arguments.back();
        if (alone) {
            EXPECT_EQ(exitCode, 0);
            EXPECT_NE(printed.find("rvane"), std::string::npos) << printed;
        }
    }
    EXPECT_EQ(CommandLine::FileArgument({}), "");
    EXPECT_EQ(CommandLine::FileArgument({"--sync", "a.xml", "b.xml"}), "a.xml");
    EXPECT_EQ(CommandLine::FileArgument({"--", "-odd.xml"}), "-odd.xml");

    // The toolkit gets the program's name and the options only: it would
    // drop a name that is not valid UTF-8, which the program reads itself.
    const char* arguments[] = {"orvane", "--sync", "score\xFF.xml", "--", "-odd.xml"};
    const std::vector<char*> toolkit = CommandLine::ToolkitArguments(5, const_cast<char**>(arguments));
    ASSERT_EQ(toolkit.size(), 3u);
    EXPECT_STREQ(toolkit[0], "orvane");
    EXPECT_STREQ(toolkit[1], "--sync");
    EXPECT_EQ(toolkit[2], nullptr);
}

class StartFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        TestApp::Frame();
        TestApp::CloseDocuments();
        m_previousBox = SetMessageBoxHook([this](const wxString& message, const wxString&, long) {
            m_messages.push_back(message);
            return wxOK;
        });
    }
    void TearDown() override
    {
        TestApp::CloseDocuments();
        SetMessageBoxHook(m_previousBox);
    }

    std::vector<wxString> m_messages;
    MessageBoxHook m_previousBox;
};

// Also under a name that is not valid UTF-8, shown escaped in the title.
TEST_F(StartFile, AFileNamedAtStartIsImported)
{
    TempDir dir;
    const std::string odd = dir.File("chords\xFF.xml");
    WriteWholeFile(odd, ReadWholeFile(FixturePath("chords.xml")));
    const struct {
        std::string path;
        const char* title;
    } cases[] = {{FixturePath("chords.xml"), "chords.xml - "}, {odd, "chords\\xFF.xml - "}};
    for (const auto& c : cases) {
        ASSERT_TRUE(OrvaneApp::GetInstance()->OpenAtStart(FileNameFromBytes(c.path.c_str()))) << c.path;
        ASSERT_NE(TestApp::Frame()->GetCanvas()->GetView(), nullptr);
        EXPECT_EQ(DocumentScoreElement::GetInstance()->GetChildCount(), 1);
        EXPECT_TRUE(TestApp::Frame()->GetTitle().StartsWith(c.title)) << TestApp::Frame()->GetTitle();
        EXPECT_TRUE(m_messages.empty());
        TestApp::CloseDocuments();
    }
}

// A missing file, a folder and a file that is no MusicXML score: the window
// stays without a document, and a message names the file and the reason.
TEST_F(StartFile, ANameThatIsNoScoreStartsEmptyAndSaysWhy)
{
    TempDir dir;
    const std::string text = dir.File("notes.txt");
    WriteWholeFile(text, "just some words");
    const struct {
        std::string path;
        const char* reason;
    } cases[] = {
        {dir.File("missing.xml"), "does not exist"},
        {dir.File("missing\xFF.xml"), "missing\\xFF.xml named"},
        {dir.File(""), "is a folder"},
        {text, "neither MusicXML nor compressed MusicXML"},
    };
    for (const auto& c : cases) {
        m_messages.clear();
        EXPECT_FALSE(OrvaneApp::GetInstance()->OpenAtStart(FileNameFromBytes(c.path.c_str()))) << c.path;
        EXPECT_EQ(TestApp::Frame()->GetCanvas()->GetView(), nullptr);
        EXPECT_EQ(TestApp::Frame()->GetTitle(), "Orvane");
        ASSERT_EQ(m_messages.size(), 1u) << c.path;
        EXPECT_NE(m_messages[0].Find(c.reason), wxNOT_FOUND) << m_messages[0];
    }
}

} // namespace
