// Files built to break the program's XML readers, as a hostile sender would
// make them: each reader (MusicXML import, PageSetup.xml, Layout.xml,
// FontBoundingBox.xml) gives a clear message naming the file and keeps its
// values, or reads the file correctly; none crashes or blocks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <sys/stat.h>

#include <wx/log.h>
#include <wx/xml/xml.h>

#include "app/MusicFont.h"
#include "app/XmlFile.h"
#include "app/XmlText.h"
#include "model/DocumentScoreElement.h"
#include "model/MusicInformation.h"
#include "model/ScoreDeleter.h"
#include "musicxml/MusicXMLImporter.h"
#include "render/PageSetup.h"
#include "render/ScoreLayout.h"
#include "support/LogRecorder.h"
#include "support/ScratchDirectory.h"
#include "support/XmlFloods.h"

namespace {

std::string Nested(int depth)
{
    std::string text;
    text.reserve(static_cast<std::size_t>(depth) * 7);
    for (int i = 0; i < depth; ++i)
        text += "<a>";
    for (int i = 0; i < depth; ++i)
        text += "</a>";
    return text;
}

// A quote inside a processing instruction of the internal subset: a
// hand-written scanner takes it for an unterminated value and sees nothing
// after it.
const char* const kBlindingDoctype = "<?xml version=\"1.0\"?>\n<!DOCTYPE a [<?x '?>]>\n";

struct Hostile {
    const char* label;
    std::string bytes;
    bool fifo; // made a FIFO instead of a file with the bytes
    XmlFileFailure expected;
};

std::vector<Hostile> HostileFiles()
{
    return {
        {"HiddenNesting", kBlindingDoctype + Nested(140000), false, XmlFileFailure::TooDeep},
        {"HiddenEntity", std::string("<?xml version=\"1.0\"?>\n<!DOCTYPE a [<?x '?><!ENTITY e \"boom\">]>\n<a>&e;</a>"),
         false, XmlFileFailure::Entities},
        {"ParameterEntity", "<!DOCTYPE a [<!ENTITY % p \"<!ELEMENT a ANY>\">]><a/>", false, XmlFileFailure::Entities},
        {"UnclosedCdata", "<a><b><![CDATA[ <never> closed", false, XmlFileFailure::NotXml},
        {"DeepNesting", Nested(200000), false, XmlFileFailure::TooDeep},
        {"DeepNestingLatin2", "<?xml version=\"1.0\" encoding=\"ISO-8859-2\"?>" + Nested(200000), false,
         XmlFileFailure::TooDeep},
        {"UnknownEncoding", "<?xml version=\"1.0\" encoding=\"x-no-such-encoding\"?><a/>", false,
         XmlFileFailure::NotXml},
        {"ManyAttributes", "<a" + NumberedAttributes(0, XML_MAX_ATTRIBUTES + 1) + "/>", false,
         XmlFileFailure::TooManyAttributes},
        {"LongTag", "<a v=\"" + std::string(XML_MAX_MARKUP_BYTES + 128 * 1024, 'x') + "\"/>", false,
         XmlFileFailure::MarkupTooLong},
        {"ManyNames", "<a>" + NumberedElements(XML_MAX_NAMES) + "</a>", false, XmlFileFailure::TooManyNames},
        {"Fifo", "", true, XmlFileFailure::NotRegular},
    };
}

// One reader of outside XML: reads the file `name` in the working
// directory, returns whether it succeeded, and checks that a failure kept
// the reader's values.
struct Reader {
    const char* label;
    const char* fileName;
    bool (*read)();
};

bool ReadPageSetup()
{
    PageSetup setup;
    const bool read = setup.Load();
    EXPECT_EQ(setup.GetPaperWidth(), 210);
    EXPECT_EQ(setup.GetTopMargin(), 10);
    return read;
}

bool ReadLayout()
{
    ScoreLayout layout;
    const bool read = layout.Load();
    EXPECT_EQ(layout.GetLineSpace(), 30);
    EXPECT_EQ(layout.GetMeasuresPerLine(), 4);
    return read;
}

bool ReadFontMetrics()
{
    MusicFont font;
    const bool read = font.Load();
    EXPECT_EQ(font.GetFontName(), "");
    return read;
}

bool ReadScore()
{
    ScoreDeleter().DeleteAll();
    DocumentScoreElement::GetInstance()->GetMusicInformation()->SetTitle("Kept");
    MusicXMLImporter importer("score.xml");
    const bool read = importer.Import();
    if (!read)
        wxLogError("%s", DescribeImportError(importer.GetError(), "score.xml"));
    EXPECT_EQ(DocumentScoreElement::GetInstance()->GetMusicInformation()->GetTitle(), "Kept");
    ScoreDeleter().DeleteAll();
    return read;
}

const Reader kReaders[] = {
    {"Import", "score.xml", &ReadScore},
    {"PageSetup", "PageSetup.xml", &ReadPageSetup},
    {"Layout", "Layout.xml", &ReadLayout},
    {"FontMetrics", "FontBoundingBox.xml", &ReadFontMetrics},
};

class HostileFile : public ::testing::TestWithParam<std::tuple<Reader, Hostile>> {};

TEST_P(HostileFile, IsRefusedWithAMessageNamingTheFile)
{
    const Reader& reader = std::get<0>(GetParam());
    const Hostile& hostile = std::get<1>(GetParam());
    ScratchDirectory scratch;
    if (hostile.fifo)
        ASSERT_EQ(mkfifo(reader.fileName, 0600), 0);
    else
        scratch.Write(reader.fileName, hostile.bytes);

    // The guarded loader names the reason...
    XmlDocument document;
    XmlFileError error;
    EXPECT_FALSE(ReadXmlFile(reader.fileName, {32 << 20, 256}, document, error));
    EXPECT_EQ(error.kind, hostile.expected);
    EXPECT_EQ(document.GetRoot(), nullptr);

    // ...and the reader fails cleanly, telling which file.
    LogRecorder log;
    EXPECT_FALSE(reader.read());
    EXPECT_NE(log.All().find(reader.fileName), std::string::npos) << log.All();
}

INSTANTIATE_TEST_SUITE_P(Files, HostileFile, ::testing::Combine(::testing::ValuesIn(kReaders),
                                                                ::testing::ValuesIn(HostileFiles())),
                         [](const ::testing::TestParamInfo<HostileFile::ParamType>& test) {
                             return std::string(std::get<0>(test.param).label) + "_" +
                                 std::get<1>(test.param).label;
                         });

// Saving a settings file never waits on a FIFO put in its place, nor
// replaces it: only regular files are written.
TEST(HostileFiles, SavingOverAFifoLeavesIt)
{
    ScratchDirectory scratch;
    ASSERT_EQ(mkfifo("Layout.xml", 0600), 0);
    ScoreLayout layout;
    layout.SetLineSpace(55);
    EXPECT_FALSE(layout.Save());
    struct stat info {};
    ASSERT_EQ(lstat("Layout.xml", &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
}

// The same tricks without their payload are ordinary files, read as such.
TEST(HostileFiles, BlindingDoctypeWithinTheLimitsIsRead)
{
    ScratchDirectory scratch;
    scratch.Write("Layout.xml", kBlindingDoctype + std::string("<layout><line-space>50</line-space></layout>"));
    ScoreLayout layout;
    EXPECT_TRUE(layout.Load());
    EXPECT_EQ(layout.GetLineSpace(), 50);
}

TEST(HostileFiles, Latin2TitleIsDecoded)
{
    ScratchDirectory scratch;
    // "Dvořák" in ISO-8859-2: r with caron is 0xF8, a with acute 0xE1.
    scratch.Write("score.xml", "<?xml version=\"1.0\" encoding=\"ISO-8859-2\"?>\n<score-partwise><work><work-title>"
                               "Dvo\xF8\xE1k</work-title></work><part-list><score-part id=\"P1\"/></part-list>"
                               "<part id=\"P1\"><measure number=\"1\"/></part></score-partwise>");
    ScoreDeleter().DeleteAll();
    MusicXMLImporter importer("score.xml");
    ASSERT_TRUE(importer.Import()) << DescribeImportError(importer.GetError(), "score.xml");
    EXPECT_EQ(DocumentScoreElement::GetInstance()->GetMusicInformation()->GetTitle().utf8_string(),
              "Dvo\xC5\x99\xC3\xA1k");
    ScoreDeleter().DeleteAll();
}

TEST(HostileFiles, ImportOfAFifoSaysWhatItIs)
{
    ScratchDirectory scratch;
    ASSERT_EQ(mkfifo("score.xml", 0600), 0);
    MusicXMLImporter importer("score.xml");
    EXPECT_EQ(importer.GetError().kind, ImportFailure::NotRegular);
    EXPECT_EQ(importer.GetError().name, "a FIFO (named pipe)");
}

// The tree the loader builds is what the readers expect of the toolkit's:
// text gathered whole, white space between elements dropped, CDATA kept,
// attributes in order, line numbers.
TEST(XmlTree, BuildsTheToolkitsTree)
{
    const std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<r b=\"2\" a=\"1\" c=\"&lt;\">\n"
                             "  <t>x &amp; y\nz</t>\n  <c><![CDATA[<raw>]]></c><!-- note -->\n</r>\n";
    XmlDocument document;
    XmlParseError error;
    ASSERT_TRUE(ParseXml(text.data(), text.size(), 8, document, error)) << error.reason;
    const wxXmlNode* root = document.GetRoot();
    ASSERT_NE(root, nullptr);
    std::string attributes;
    for (const wxXmlAttribute* a = root->GetAttributes(); a; a = a->GetNext())
        attributes += a->GetName().utf8_string() + "=" + a->GetValue().utf8_string() + ";";
    EXPECT_EQ(attributes, "b=2;a=1;c=<;");
    const wxXmlNode* t = root->GetChildren();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->GetName(), "t");
    EXPECT_EQ(t->GetLineNumber(), 3);
    EXPECT_EQ(ElementText(t), "x & y\nz");
    const wxXmlNode* c = t->GetNext();
    ASSERT_NE(c, nullptr);
    ASSERT_NE(c->GetChildren(), nullptr);
    EXPECT_EQ(c->GetChildren()->GetType(), wxXML_CDATA_SECTION_NODE);
    EXPECT_EQ(ElementText(c), "<raw>");
    ASSERT_NE(c->GetNext(), nullptr);
    EXPECT_EQ(c->GetNext()->GetType(), wxXML_COMMENT_NODE);
    EXPECT_EQ(c->GetNext()->GetNext(), nullptr);
    EXPECT_EQ(document.GetVersion(), "1.0");
    EXPECT_EQ(document.GetFileEncoding(), "UTF-8");
}

// The toolkit's own destructor recurses once per level: a million levels
// would overflow the stack. The tree is freed with a work list instead.
TEST(XmlTree, FreesAnyDepthWithoutRecursion)
{
    auto* document = new XmlDocument();
    auto* top = new wxXmlNode(wxXML_ELEMENT_NODE, "a");
    wxXmlNode* deepest = top;
    for (int i = 0; i < 1000000; ++i) {
        auto* child = new wxXmlNode(wxXML_ELEMENT_NODE, "a");
        deepest->AddChild(child);
        deepest = child;
    }
    document->SetRoot(top);
    delete document; // would crash with the toolkit's recursion
    SUCCEED();
}

struct NumberCase {
    const char* text;
    bool whole;           // ReadWholeNumber accepts it (leading blanks allowed) in the int range
    long long wholeValue; // its value then
    long long prefix;     // what ReadNumber reads
};

class XmlNumbers : public ::testing::TestWithParam<NumberCase> {};

TEST_P(XmlNumbers, ReadAsTheRulesSay)
{
    const NumberCase& c = GetParam();
    long long value = -999;
    EXPECT_EQ(ReadWholeNumber(wxString::FromUTF8(c.text), INT32_MIN, INT32_MAX, value, true), c.whole);
    EXPECT_EQ(value, c.whole ? c.wholeValue : -999);
    EXPECT_EQ(ReadNumber(wxString::FromUTF8(c.text)), c.prefix);
}

INSTANTIATE_TEST_SUITE_P(Table, XmlNumbers,
                         ::testing::Values(NumberCase{"15", true, 15, 15}, NumberCase{"  15", true, 15, 15},
                                           NumberCase{"-5", true, -5, -5}, NumberCase{"+7", true, 7, 7},
                                           NumberCase{"10mm", false, 0, 10}, NumberCase{"", false, 0, 0},
                                           NumberCase{"-", false, 0, 0}, NumberCase{"abc", false, 0, 0},
                                           NumberCase{"15 ", false, 0, 15},
                                           NumberCase{"2147483648", false, 0, 2147483648LL},
                                           NumberCase{"99999999999999999999", false, 0, INT64_MAX}));

} // namespace
