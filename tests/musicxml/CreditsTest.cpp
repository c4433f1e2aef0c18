// The title block from the first page's credits: the printed title over
// the work's title, a subtitle, the composer and lyricist, a copyright line
// that is never taken for the title; written back as credits and as work
// and identification, the second conversion the same bytes as the first.
#include <gtest/gtest.h>

#include <wx/xml/xml.h>

#include "ImportTestSupport.h"
#include "model/DocumentScoreElement.h"
#include "model/MusicInformation.h"
#include "model/ScoreDeleter.h"
#include "musicxml/MusicXMLImporter.h"

namespace {

// The smallest music the tests need, one whole note, with no credits or work of its own. Each test
// puts its header elements in front of it, inside the root element.
const char* kMusic = "<part-list><score-part id=\"P1\"><part-name>S</part-name></score-part></part-list>"
                     "<part id=\"P1\"><measure number=\"1\"><attributes><divisions>1</divisions></attributes>"
                     "<note><pitch><step>C</step><octave>5</octave></pitch><duration>4</duration><type>whole</type>"
                     "</note></measure></part>";

// Builds a credit on page 1. A null type leaves the credit-type element out, which makes an
// untyped credit. The text goes in as it is, so it must already be valid XML content.
std::string Credit(const char* type, const char* text, int size)
{
    std::string credit = "<credit page=\"1\">";
    if (type)
        credit += std::string("<credit-type>") + type + "</credit-type>";
    return credit + "<credit-words font-size=\"" + std::to_string(size) + "\">" + text + "</credit-words></credit>";
}

// (credit-type, text) of the file's credits, read without the importer.
std::vector<std::string> CreditsOf(const std::string& path)
{
    std::vector<std::string> credits;
    wxXmlDocument document;
    if (!document.Load(wxString::FromUTF8(path)))
        return credits;
    for (const wxXmlNode* node = document.GetRoot()->GetChildren(); node; node = node->GetNext()) {
        if (node->GetName() != "credit")
            continue;
        // Both strings start empty for each credit, so an untyped one is listed as "=words". If a
        // credit holds several credit-words, the last one stands. The page is not looked at.
        std::string type;
        std::string words;
        for (const wxXmlNode* c = node->GetChildren(); c; c = c->GetNext()) {
            if (c->GetName() == "credit-type")
                type = c->GetNodeContent().utf8_string();
            if (c->GetName() == "credit-words")
                words = c->GetNodeContent().utf8_string();
        }
        credits.push_back(type + "=" + words);
    }
    return credits;
}

// Imports replace the one score root that all tests share, so it is emptied after each test as
// well as before each import.
class Credits : public ::testing::Test {
protected:
    void TearDown() override { ScoreDeleter().DeleteAll(); }
    // Looks the information up from the root on each call, so a check made after a new import
    // reads that import's title block rather than a reference kept from before.
    static const MusicInformation& Information() { return *DocumentScoreElement::GetInstance()->GetMusicInformation(); }
    static void Import(const std::string& path)
    {
        // Clears the previous score first, so that what the checks see comes from this file alone.
        // A failed assertion below ends this helper, not the test that called it.
        ScoreDeleter().DeleteAll();
        MusicXMLImporter importer(path);
        ASSERT_TRUE(importer.Import());
    }
};

TEST_F(Credits, TheFirstPageSaysWhatTheTitleBlockHolds)
{
    TempDir dir;
    const std::string path = dir.File("credits.xml");
    WriteWholeFile(path, "<score-partwise><work><work-title>Untitled score</work-title></work>" +
                             Credit(nullptr, "\u00A9 2020 Some Publisher", 30) + Credit("title", "Autumn Leaves", 24) +
                             Credit("subtitle", "for voice and piano", 16) + Credit("composer", "J. Kosma", 12) +
                             Credit("lyricist", "J. Prevert", 12) + Credit("page number", "1", 8) +
                             Credit("title", "A second title", 20) + "<credit page=\"2\"><credit-type>composer"
                             "</credit-type><credit-words>Not this one</credit-words></credit>" +
                             kMusic + "</score-partwise>");
    Import(path);
    EXPECT_EQ(Information().GetTitle(), "Autumn Leaves");
    EXPECT_EQ(Information().GetSubtitle(), "for voice and piano");
    EXPECT_EQ(Information().GetComposer(), "J. Kosma");
    EXPECT_EQ(Information().GetPoet(), "J. Prevert");
    // The literal holds UTF-8 bytes, so it is decoded explicitly instead of through the current
    // locale.
    EXPECT_EQ(Information().GetCopyright(), wxString::FromUTF8("\u00A9 2020 Some Publisher"));
    EXPECT_TRUE(Information().IsCredited());

    ASSERT_TRUE(ExportTo(dir.File("once.xml")));
    EXPECT_EQ(CreditsOf(dir.File("once.xml")),
              (std::vector<std::string>{"title=Autumn Leaves", "subtitle=for voice and piano", "composer=J. Kosma",
                                        "lyricist=J. Prevert", "rights=\u00A9 2020 Some Publisher"}));
    // The second round starts from the exported file, whose credits are all typed, and must
    // reproduce it byte for byte.
    Import(dir.File("once.xml"));
    EXPECT_EQ(Information().GetTitle(), "Autumn Leaves");
    EXPECT_EQ(Information().GetSubtitle(), "for voice and piano");
    ASSERT_TRUE(ExportTo(dir.File("twice.xml")));
    EXPECT_EQ(ReadWholeFile(dir.File("twice.xml")), ReadWholeFile(dir.File("once.xml")));
}

TEST_F(Credits, AnUntypedCopyrightLineIsNeverTheTitle)
{
    TempDir dir;
    const std::string path = dir.File("untyped.xml");
    WriteWholeFile(path, "<score-partwise>" + Credit(nullptr, "Copyright 2001 Nobody", 28) +
                             Credit(nullptr, "Song of the Sea", 20) + kMusic + "</score-partwise>");
    Import(path);
    EXPECT_EQ(Information().GetTitle(), "Song of the Sea");
    EXPECT_EQ(Information().GetCopyright(), "Copyright 2001 Nobody");
}

// A file without credits keeps the title block of its work and
// identification, and is written back without credits.
TEST_F(Credits, NoCreditsWritesNone)
{
    TempDir dir;
    const std::string path = dir.File("plain.xml");
    // The first literal is made a std::string because two C strings cannot be joined with a plus
    // sign.
    WriteWholeFile(path, std::string("<score-partwise><work><work-title>Plain</work-title></work>") + kMusic +
                             "</score-partwise>");
    Import(path);
    EXPECT_EQ(Information().GetTitle(), "Plain");
    // The title comes from the work element, so the score does not count as credited, and the
    // export below must hold no credit elements.
    EXPECT_FALSE(Information().IsCredited());
    ASSERT_TRUE(ExportTo(dir.File("out.xml")));
    EXPECT_TRUE(CreditsOf(dir.File("out.xml")).empty());
}

} // namespace
