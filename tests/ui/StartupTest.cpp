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

TEST_F(StartFile, AFileNamedAtStartIsImported)
{
    ASSERT_TRUE(OrvaneApp::GetInstance()->OpenAtStart(wxString::FromUTF8(FixturePath("chords.xml"))));
    ASSERT_NE(TestApp::Frame()->GetCanvas()->GetView(), nullptr);
    EXPECT_EQ(DocumentScoreElement::GetInstance()->GetChildCount(), 1);
    EXPECT_TRUE(TestApp::Frame()->GetTitle().StartsWith("chords.xml - ")) << TestApp::Frame()->GetTitle();
    EXPECT_TRUE(m_messages.empty());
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
        {dir.File(""), "is a folder"},
        {text, "neither MusicXML nor compressed MusicXML"},
    };
    for (const auto& c : cases) {
        m_messages.clear();
        EXPECT_FALSE(OrvaneApp::GetInstance()->OpenAtStart(wxString::FromUTF8(c.path))) << c.path;
        EXPECT_EQ(TestApp::Frame()->GetCanvas()->GetView(), nullptr);
        EXPECT_EQ(TestApp::Frame()->GetTitle(), "Orvane");
        ASSERT_EQ(m_messages.size(), 1u) << c.path;
        EXPECT_NE(m_messages[0].Find(c.reason), wxNOT_FOUND) << m_messages[0];
    }
}

} // namespace
