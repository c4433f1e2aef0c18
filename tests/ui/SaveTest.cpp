// Save, Save As and Export: the score is written as MusicXML, and a file
// whose import left something out is never written over without the user
// choosing Overwrite.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <wx/docview.h>

#include "../musicxml/ImportTestSupport.h"
#include "app/MessageBox.h"
#include "model/DocumentScoreElement.h"
#include "model/MusicInformation.h"
#include "musicxml/CompressedMusicXML.h"
#include "musicxml/PartChooser.h"
#include "support/AppFixture.h"
#include "support/FileSizeLimit.h"
#include "support/MessageBoxRecorder.h"
#include "support/Unprivileged.h"
#include "ui/OrvaneDocument.h"
#include "ui/OrvaneFrame.h"
#include "ui/SaveFileDialog.h"

namespace {

class SaveFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        UseCatalogue();
        TestApp::Frame();
        TestApp::CloseDocuments();
        m_previousChooser = SetPartChooserHook([](wxWindow*, const std::vector<wxString>&) { return 1u; });
        m_previousSave = SetSaveFileHook([this](const wxString&, const wxString&, const wxString& name) {
            m_offeredNames.push_back(name.utf8_string());
            return wxString::FromUTF8(m_saveAnswer);
        });
    }
    void TearDown() override
    {
        TestApp::CloseDocuments();
        SetPartChooserHook(m_previousChooser);
        SetSaveFileHook(m_previousSave);
    }

    // Imports a copy of `fixture` as `name` in the scratch folder.
    OrvaneDocument* OpenCopy(const std::string& fixture, const std::string& name)
    {
        const std::string path = m_dir.File(name);
        WriteWholeFile(path, ReadWholeFile(FixturePath(fixture)));
        return Open(path);
    }
    OrvaneDocument* Open(const std::string& path)
    {
        wxDocument* document = TestApp::DocManager()->CreateDocument(path, wxDOC_SILENT);
        TestApp::Pump(0);
        return dynamic_cast<OrvaneDocument*>(document);
    }
    static void Edit(wxDocument* document)
    {
        DocumentScoreElement::GetInstance()->GetMusicInformation()->SetTitle("Edited");
        document->Modify(true);
    }
    static bool Close(wxDocument* document) { return TestApp::DocManager()->CloseDocument(document); }
    static wxString Title() { return TestApp::Frame()->GetTitle(); }

    TempDir m_dir;
    MessageBoxRecorder m_boxes; // answers OK (Cancel, to a question) unless told
    std::string m_saveAnswer;
    std::vector<std::string> m_offeredNames;
    PartChooserHook m_previousChooser;
    SaveFileHook m_previousSave;
};

// A piano piece imported one staff of two: Save and the close question's
// Yes warn in the report's words; the file stays byte for byte as it was
// unless Overwrite is chosen. Once it holds only what the score holds,
// Save writes in place without asking.
TEST_F(SaveFiles, AFileTheImportLeftNotesOutIsOverwrittenOnlyWhenTheUserSaysSo)
{
    const std::string path = m_dir.File("piano.xml");
    OrvaneDocument* document = OpenCopy("left-out.xml", "piano.xml");
    ASSERT_NE(document, nullptr);
    const std::string original = ReadWholeFile(path);
    Edit(document);

    // Save, then Cancel at the warning; Save As at the warning, then no name.
    m_boxes.Answer({wxCANCEL});
    EXPECT_FALSE(document->Save());
    ASSERT_EQ(m_boxes.GetShown().size(), 1u);
    EXPECT_NE(m_boxes.Messages()[0].find("piano.xml holds more than the score shows"), std::string::npos) << m_boxes.Messages()[0];
    EXPECT_NE(m_boxes.Messages()[0].find("Left out of the import: "), std::string::npos) << m_boxes.Messages()[0];
    EXPECT_NE(m_boxes.Messages()[0].find("figured bass"), std::string::npos) << m_boxes.Messages()[0];
    m_boxes.Answer({wxYES});
    EXPECT_FALSE(document->Save());
    EXPECT_EQ(m_offeredNames, std::vector<std::string>{"piano.xml"});
    EXPECT_EQ(ReadWholeFile(path), original);
    EXPECT_TRUE(document->IsModified());

    // Closing: Yes to "save the changes?", then Cancel at the warning keeps
    // the document open; Yes, then Save As with no name, the same.
    for (int atWarning : {wxCANCEL, wxYES}) {
        m_boxes.Clear();
        m_boxes.Answer({wxYES, atWarning});
        EXPECT_FALSE(Close(document));
        EXPECT_EQ(m_boxes.GetShown().size(), 2u);
        EXPECT_EQ(TestApp::DocManager()->GetCurrentDocument(), document);
        EXPECT_EQ(ReadWholeFile(path), original);
    }

    // Save As at the warning, under another name: the original stays, the
    // document becomes the new file.
    m_boxes.Answer({wxYES});
    m_saveAnswer = m_dir.File("piano-right-hand.musicxml");
    ASSERT_TRUE(document->Save());
    EXPECT_EQ(ReadWholeFile(path), original);
    EXPECT_NE(ReadWholeFile(m_saveAnswer).find("<work-title>Edited</work-title>"), std::string::npos);
    EXPECT_FALSE(document->IsModified());
    EXPECT_TRUE(Title().StartsWith("piano-right-hand.musicxml - ")) << Title();
    // Writing over the original later, by Export, still asks.
    m_boxes.Clear();
    m_boxes.Answer({wxCANCEL});
    m_saveAnswer = path;
    EXPECT_FALSE(document->Export());
    EXPECT_EQ(m_boxes.GetShown().size(), 1u);
    EXPECT_EQ(ReadWholeFile(path), original);
    ASSERT_TRUE(Close(document));

    // Overwrite, chosen at the close question's warning, writes the file.
    document = Open(path);
    ASSERT_NE(document, nullptr);
    Edit(document);
    m_boxes.Clear();
    m_boxes.Answer({wxYES, wxNO});
    ASSERT_TRUE(Close(document));
    EXPECT_EQ(m_boxes.GetShown().size(), 2u);
    EXPECT_NE(ReadWholeFile(path), original);

    // Nothing is left out of the file now: Save writes in place at once.
    document = Open(path);
    ASSERT_NE(document, nullptr);
    EXPECT_TRUE(document->GetLeftOut().empty()) << document->GetLeftOut();
    Edit(document);
    m_boxes.Clear();
    m_offeredNames.clear();
    ASSERT_TRUE(document->Save());
    EXPECT_TRUE(m_boxes.GetShown().empty()) << m_boxes.Messages()[0];
    EXPECT_TRUE(m_offeredNames.empty());
    EXPECT_FALSE(document->IsModified());
}

// Export elsewhere leaves the document as it was (name, modified mark);
// Save As makes it the new file, compressed by the name; writing the
// document's own file, by Save or Export, marks it saved.
TEST_F(SaveFiles, ExportElsewhereKeepsTheChangesSaveAsAndTheOwnFileSaveThem)
{
    ASSERT_TRUE(TestApp::NewDocument());
    auto* document = dynamic_cast<OrvaneDocument*>(TestApp::DocManager()->GetCurrentDocument());
    ASSERT_NE(document, nullptr);
    Edit(document);
    EXPECT_TRUE(Title().StartsWith("*")) << Title();
    const wxString unnamed = Title();

    m_saveAnswer = m_dir.File("copy.musicxml");
    ASSERT_TRUE(document->Export());
    EXPECT_TRUE(document->IsModified());
    EXPECT_EQ(Title(), unnamed);
    EXPECT_NE(ReadWholeFile(m_saveAnswer).find("<score-partwise"), std::string::npos);
    // A new score offers its name with the extension.
    ASSERT_EQ(m_offeredNames.size(), 1u);
    EXPECT_EQ(m_offeredNames[0].substr(m_offeredNames[0].size() - 9), ".musicxml") << m_offeredNames[0];

    m_saveAnswer = m_dir.File("song.mxl");
    ASSERT_TRUE(document->SaveAs());
    EXPECT_FALSE(document->IsModified());
    EXPECT_TRUE(Title().StartsWith("song.mxl - ")) << Title();
    const std::string zipped = ReadWholeFile(m_saveAnswer);
    EXPECT_TRUE(LooksLikeZip(zipped.data(), zipped.size()));

    Edit(document);
    EXPECT_TRUE(Title().StartsWith("*song.mxl - ")) << Title();
    ASSERT_TRUE(document->Export()); // the answer is still song.mxl, its own file
    EXPECT_FALSE(document->IsModified());
    EXPECT_TRUE(Title().StartsWith("song.mxl - ")) << Title();

    Edit(document);
    ASSERT_TRUE(document->Save());
    EXPECT_FALSE(document->IsModified());
    EXPECT_TRUE(m_boxes.GetShown().empty());
}

TEST(ScoreFileNames, TheExtensionOfAScoreFileIsKeptOrAdded)
{
    EXPECT_EQ(WithScoreExtension("a.musicxml", false), "a.musicxml");
    EXPECT_EQ(WithScoreExtension("a.XML", true), "a.XML");
    EXPECT_EQ(WithScoreExtension("a.Mxl", false), "a.Mxl");
    EXPECT_EQ(WithScoreExtension("song", false), "song.musicxml");
    EXPECT_EQ(WithScoreExtension("song", true), "song.mxl");
    EXPECT_EQ(WithScoreExtension("song.txt", false), "song.txt.musicxml");
}

// A full disk (a file size limit stops the write part-way, as one would)
// and a folder the user may not write: the file there is untouched, the
// message says why, and the score keeps its changes.
TEST_F(SaveFiles, AFailedSaveKeepsTheOldFileAndSaysWhy)
{
    const std::string path = m_dir.File("held.xml");
    OrvaneDocument* document = OpenCopy("showcase.xml", "held.xml");
    ASSERT_NE(document, nullptr);
    const std::string original = ReadWholeFile(path);
    chmod(m_dir.Path().c_str(), 0755);
    chmod(path.c_str(), 0644);

    Edit(document);
    bool full = true;
    {
        FileSizeLimit limit(512);
        ASSERT_TRUE(limit.IsApplied());
        full = document->Save();
    }
    EXPECT_FALSE(full);

    chmod(m_dir.Path().c_str(), 0555);
    bool readOnly = true;
    {
        Unprivileged user;
        readOnly = document->Save();
    }
    chmod(m_dir.Path().c_str(), 0755);
    EXPECT_FALSE(readOnly);

    ASSERT_EQ(m_boxes.GetShown().size(), 2u);
    EXPECT_NE(m_boxes.Messages()[0].find("could not be written to " + path + ": file too large"), std::string::npos)
        << m_boxes.Messages()[0];
    EXPECT_NE(m_boxes.Messages()[1].find(path + ": permission denied"), std::string::npos) << m_boxes.Messages()[1];
    EXPECT_EQ(ReadWholeFile(path), original);
    EXPECT_TRUE(document->IsModified());
}

} // namespace
