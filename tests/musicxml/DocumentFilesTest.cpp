// Import and Export through the document, as the File menu runs them: the
// whole score without a question, the part chooser of Import one part only
// for files of several parts and staves, messages for files that
// cannot be read or written, and the open score kept after a failed import.
#include <gtest/gtest.h>

#include <wx/docview.h>
#include <wx/statusbr.h>

#include "ImportTestSupport.h"
#include "support/ScoreDump.h"
#include "app/MessageBox.h"
#include "model/DocumentScoreElement.h"
#include "musicxml/PartChooser.h"
#include "support/AppFixture.h"
#include "ui/OrvaneCanvas.h"
#include "ui/OrvaneDocManager.h"
#include "ui/OrvaneFrame.h"

namespace {

class DocumentFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        TestApp::Frame();
        TestApp::CloseDocuments();
        m_previousChooser = SetPartChooserHook([this](wxWindow*, const std::vector<wxString>& labels) {
            m_offered.push_back(static_cast<unsigned>(labels.size()));
            m_labels = labels;
            return m_answer;
        });
        m_previousBox = SetMessageBoxHook([this](const wxString& message, const wxString&, long) {
            m_messages.push_back(message.utf8_string());
            return wxOK;
        });
    }
    void TearDown() override
    {
        TestApp::CloseDocuments();
        SetPartChooserHook(m_previousChooser);
        SetMessageBoxHook(m_previousBox);
    }

    wxDocument* Open(const std::string& path)
    {
        wxDocument* document = TestApp::DocManager()->CreateDocument(path, wxDOC_SILENT);
        TestApp::Pump(0);
        return document;
    }
    // File > Import one part.
    wxDocument* OpenOnePart(const std::string& path)
    {
        wxDocument* document =
            static_cast<OrvaneDocManager*>(TestApp::DocManager())->ImportOnePart(path, wxDOC_SILENT);
        TestApp::Pump(0);
        return document;
    }
    static int Staves() { return DocumentScoreElement::GetInstance()->GetChildCount(); }

    unsigned m_answer = 1;
    std::vector<unsigned> m_offered;
    std::vector<wxString> m_labels;
    std::vector<std::string> m_messages;
    PartChooserHook m_previousChooser;
    MessageBoxHook m_previousBox;
};

TEST_F(DocumentFiles, OnePartIsImportedWithoutAsking)
{
    ASSERT_NE(Open(FixturePath("chords.xml")), nullptr);
    EXPECT_TRUE(m_offered.empty());
    EXPECT_EQ(Staves(), 1);
    EXPECT_TRUE(TestApp::Frame()->GetTitle().StartsWith("chords.xml - ")) << TestApp::Frame()->GetTitle();
    EXPECT_EQ(TestApp::Frame()->GetZoom(), 100);
    EXPECT_TRUE(m_messages.empty());
}

TEST_F(DocumentFiles, SeveralPartsAreImportedWholeWithoutAsking)
{
    ASSERT_NE(Open(FixturePath("parts.xml")), nullptr);
    EXPECT_TRUE(m_offered.empty());
    EXPECT_EQ(Staves(), 3);
    ASSERT_NE(Open(FixturePath("roundtrip/two-staves.xml")), nullptr);
    EXPECT_TRUE(m_offered.empty());
    EXPECT_EQ(Staves(), 2);
    EXPECT_EQ(TestApp::Frame()->GetStatusBar()->GetStatusText(), "");
}

TEST_F(DocumentFiles, ImportOnePartAsksWhichOne)
{
    m_answer = 2;
    ASSERT_NE(OpenOnePart(FixturePath("parts.xml")), nullptr);
    EXPECT_EQ(m_offered, std::vector<unsigned>{3});
    // A paint in between gives the first measure its default clef.
    wxString dump = DumpScore(DocumentScoreElement::GetInstance());
    dump.Replace(" clef:G2", "");
    EXPECT_EQ(dump, "staff/2 | D4:1/8 | E4:1/8");
}

TEST_F(DocumentFiles, EveryStaffOfAPianoIsItsOwnChoice)
{
    m_answer = 2;
    ASSERT_NE(OpenOnePart(FixturePath("roundtrip/two-staves.xml")), nullptr);
    EXPECT_EQ(m_labels, (std::vector<wxString>{wxString::FromUTF8("Piano \xE2\x80\x93 staff 1 of 2"),
                                               wxString::FromUTF8("Piano \xE2\x80\x93 staff 2 of 2")}));
    wxString dump = DumpScore(DocumentScoreElement::GetInstance());
    EXPECT_TRUE(dump.StartsWith("staff/2 | key:-1 time:4/4 clef:F4 (F3:1/8 C3:1/8) | B2-1:2/4^ clef:G2")) << dump;
}

// What an import leaves out is counted in the status bar; the next import
// that leaves nothing out clears it.
TEST_F(DocumentFiles, TheStatusBarSaysWhatTheImportLeftOut)
{
    m_answer = 1;
    ASSERT_NE(OpenOnePart(FixturePath("roundtrip/two-staves.xml")), nullptr);
    const wxString leftOut = TestApp::Frame()->GetStatusBar()->GetStatusText();
    EXPECT_TRUE(leftOut.StartsWith("Left out of the import: ")) << leftOut;
    EXPECT_NE(leftOut.find("notes on other staves"), wxString::npos) << leftOut;
    TestApp::CloseDocuments();
    ASSERT_NE(Open(FixturePath("chords.xml")), nullptr);
    EXPECT_EQ(TestApp::Frame()->GetStatusBar()->GetStatusText(), "");
}

TEST_F(DocumentFiles, CancelledChoiceKeepsTheOpenScore)
{
    wxDocument* open = Open(FixturePath("chords.xml"));
    ASSERT_NE(open, nullptr);
    const wxString before = DumpScore(DocumentScoreElement::GetInstance());
    m_answer = 0;
    EXPECT_EQ(OpenOnePart(FixturePath("parts.xml")), nullptr);
    EXPECT_EQ(m_offered, std::vector<unsigned>{3});
    // The question came before anything was closed: the score, its document
    // and the window's title are those of before.
    EXPECT_EQ(DumpScore(DocumentScoreElement::GetInstance()), before);
    ASSERT_EQ(TestApp::DocManager()->GetDocumentsVector().size(), 1u);
    EXPECT_EQ(TestApp::DocManager()->GetDocumentsVector()[0], open);
    EXPECT_NE(TestApp::Frame()->GetCanvas()->GetView(), nullptr);
    EXPECT_TRUE(TestApp::Frame()->GetTitle().StartsWith("chords.xml - ")) << TestApp::Frame()->GetTitle();
    EXPECT_TRUE(m_messages.empty());
}

TEST_F(DocumentFiles, ThePartsAreOfferedByName)
{
    m_answer = 0;
    EXPECT_EQ(OpenOnePart(FixturePath("parts.xml")), nullptr);
    // In file order, each part named through its id in the part list.
    EXPECT_EQ(m_labels, (std::vector<wxString>{"1: Three", "2: One", "3: Two"}));
}

// A file that cannot be read, whether it is no XML at all or holds a value
// no score can hold, is read before anything is closed: the open score, its
// title and its modified mark stay; the message names the file and why, and
// the status bar's report of the earlier import goes.
TEST_F(DocumentFiles, UnreadableFileIsReportedAndKeepsTheOpenScore)
{
    TempDir dir;
    const struct {
        const char* name;
        const char* text;
        const char* reason;
    } cases[] = {
        {"truncated.xml", "<score-partwise><part id=\"P1\"><measure>", "not a well-formed XML file"},
        {"bad-value.xml",
         "<score-partwise><part-list><score-part id=\"P1\"/></part-list><part id=\"P1\"><measure>"
         "<attributes><divisions>0</divisions></attributes></measure></part></score-partwise>",
         "impossible value"},
    };
    for (const auto& c : cases) {
        m_messages.clear();
        m_answer = 1;
        wxDocument* open = OpenOnePart(FixturePath("roundtrip/two-staves.xml"));
        ASSERT_NE(open, nullptr);
        ASSERT_NE(TestApp::Frame()->GetStatusBar()->GetStatusText(), "");
        open->Modify(true);
        const wxString before = DumpScore(DocumentScoreElement::GetInstance());
        const std::string path = dir.File(c.name);
        WriteWholeFile(path, c.text);
        EXPECT_EQ(Open(path), nullptr) << c.name;
        EXPECT_EQ(DumpScore(DocumentScoreElement::GetInstance()), before) << c.name;
        ASSERT_EQ(TestApp::DocManager()->GetDocumentsVector().size(), 1u);
        EXPECT_EQ(TestApp::DocManager()->GetDocumentsVector()[0], open);
        EXPECT_TRUE(open->IsModified());
        EXPECT_NE(TestApp::Frame()->GetCanvas()->GetView(), nullptr);
        EXPECT_TRUE(TestApp::Frame()->GetTitle().StartsWith("*two-staves.xml - ")) << TestApp::Frame()->GetTitle();
        EXPECT_EQ(TestApp::Frame()->GetStatusBar()->GetStatusText(), "") << c.name;
        ASSERT_EQ(m_messages.size(), 1u) << c.name;
        EXPECT_NE(m_messages[0].find(path), std::string::npos) << m_messages[0];
        EXPECT_NE(m_messages[0].find(c.reason), std::string::npos) << m_messages[0];
        open->Modify(false);
    }
}

// New starts without the report of the score imported before it.
TEST_F(DocumentFiles, NewClearsTheImportReport)
{
    m_answer = 1;
    ASSERT_NE(OpenOnePart(FixturePath("roundtrip/two-staves.xml")), nullptr);
    ASSERT_NE(TestApp::Frame()->GetStatusBar()->GetStatusText(), "");
    ASSERT_TRUE(TestApp::NewDocument());
    EXPECT_EQ(TestApp::Frame()->GetStatusBar()->GetStatusText(), "");
}

TEST_F(DocumentFiles, ExportWritesTheFileAndKeepsTheModifiedFlag)
{
    wxDocument* document = Open(FixturePath("tuplets.xml"));
    ASSERT_NE(document, nullptr);
    const std::string imported = DumpRoot();
    document->Modify(true);
    TempDir dir;
    const std::string path = dir.File("exported.xml");
    EXPECT_TRUE(document->OnSaveDocument(path));
    EXPECT_TRUE(document->IsModified());
    ASSERT_FALSE(ImportInto(path).Failed());
    EXPECT_EQ(DumpRoot(), imported);

    EXPECT_FALSE(document->OnSaveDocument(dir.File("no/such/folder/out.xml")));
    ASSERT_EQ(m_messages.size(), 1u);
    EXPECT_NE(m_messages[0].find("no/such/folder/out.xml"), std::string::npos) << m_messages[0];
    document->Modify(false);
}

} // namespace
