// Files that are not scores, or are broken in ways no score is: each gives a
// clear reason, no crash and no hang, and leaves the score exactly as it
// was.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <utility>
#include <unistd.h>

#include "ImportTestSupport.h"
#include "support/ScoreDump.h"
#include "model/DocumentScoreElement.h"
#include "model/MusicInformation.h"
#include "model/ScoreDeleter.h"
#include "model/StaffScoreElement.h"
#include "musicxml/MusicXMLImporter.h"
#include "musicxml/MusicXMLSource.h"

namespace {

// A one-part score whose measure holds `measure`.
std::string Score(const std::string& measure, const std::string& prolog = "")
{
    return "<?xml version=\"1.0\"?>\n" + prolog + "<score-partwise>\n<part-list><score-part id=\"P1\"/></part-list>\n" +
        "<part id=\"P1\"><measure number=\"1\">\n" + measure + "\n</measure></part>\n</score-partwise>\n";
}

// `inside` goes after an otherwise complete note, so a case built with this fails because of
// `inside` and not for lack of a pitch or duration.
std::string Note(const std::string& inside)
{
    return "<note><pitch><step>C</step><octave>4</octave></pitch><duration>1</duration>" + inside + "</note>";
}

// Each opened tag is closed again, which keeps the text well-formed and leaves depth as its one
// fault. With the root, Nested(200000) reaches 200001 open elements.
std::string Nested(int depth)
{
    std::string text = "<score-partwise>";
    for (int i = 0; i < depth; ++i)
        text += "<a>";
    for (int i = 0; i < depth; ++i)
        text += "</a>";
    return text + "</score-partwise>";
}

std::string Binary()
{
    // The fixed seed gives the same 4096 bytes on each run, so a failure can be repeated.
    std::mt19937 random(5);
    std::string bytes(4096, '\0');
    for (char& c : bytes)
        c = static_cast<char>(random());
    return bytes;
}

// Builds entities that multiply by ten at each level: lol1 stands for 10 copies of "lol", lol2 for
// 100, and lol9 for 1,000,000,000, about 3 GB of text from a file of a few hundred bytes. `use` is
// the document text placed after these declarations.
std::string Laughs(const std::string& use)
{
    std::string entities = "<!ENTITY lol \"lol\">";
    for (int i = 1; i <= 9; ++i) {
        // The first level refers to plain "lol", as there is no "lol0"; from then on level i
        // refers to level i - 1.
        std::string previous = i == 1 ? "lol" : "lol" + std::to_string(i - 1);
        std::string body;
        for (int j = 0; j < 10; ++j)
            body += "&" + previous + ";";
        entities += "<!ENTITY lol" + std::to_string(i) + " \"" + body + "\">";
    }
    return "<?xml version=\"1.0\"?>\n<!DOCTYPE score-partwise [" + entities + "]>\n" + use;
}

// An ending number listing passes 1 to `count`.
std::string Passes(int count)
{
    // Starting from "1" keeps a separator from leading the list: Passes(3) gives "1, 2, 3".
    std::string text = "1";
    for (int i = 2; i <= count; ++i)
        text += ", " + std::to_string(i);
    return text;
}

// Writes little-endian UTF-16: the byte order mark FF FE, then each character followed by a zero
// byte, so "<a" becomes FF FE 3C 00 61 00. This holds for ASCII input alone, whose code units all
// have a zero high byte.
std::string Utf16(const std::string& ascii)
{
    std::string bytes = "\xFF\xFE";
    // The zero has to be appended as a char. The string literal "\0" would count as empty and add
    // nothing.
    for (char c : ascii)
        bytes += std::string(1, c) + '\0';
    return bytes;
}

struct BadCase {
    const char* label;
    // A std::string carries its own length, so contents with zero bytes in them, such as those
    // from Utf16, are kept whole. A plain C string would end at the first one.
    std::string content;
    ImportFailure kind;
    const char* name; // expected error name, when it matters
    long line;        // expected line, 0 when it does not matter
};

std::vector<BadCase> BadCases()
{
    // A sound score, from which the Truncated case keeps the first two thirds. The cut loses the
    // closing root tag, so the text can't be well-formed.
    const std::string good = ReadWholeFile(FixturePath("chords.xml"));
    // Several numbers are picked to pass a certain bound. The divisions 99991 and 99989 are odd
    // and differ by 2, so they share no factor and their smallest common multiple is their
    // product, 9998000099, more than 32 bits hold. 4000000000 fits an unsigned 32-bit number but
    // not a signed one, and 99999999999999999999 is beyond 64 bits. The first 60 bytes of an
    // archive lack the directory that a zip file keeps at its end.
    return {
        {"NotXml", "<This is a letter, not a score.\n", ImportFailure::NotXml, "not well-formed (invalid token)", 1},
        {"PlainText", "This is a letter, not a score.\n", ImportFailure::NotScore, "plain text, not XML", 0},
        {"Pdf", "%PDF-1.7\n%\xE2\xE3\xCF\xD3\n", ImportFailure::NotScore, "a PDF document", 0},
        {"Truncated", good.substr(0, good.size() * 2 / 3), ImportFailure::NotXml, nullptr, 0},
        {"MismatchedTag", Score("<note><rest></note>"), ImportFailure::NotXml, "mismatched tag", 5},
        {"WrongRoot", "<html><body>score</body></html>", ImportFailure::WrongRoot, "html", 1},
        {"Timewise", "<score-timewise><measure number=\"1\"><part id=\"P1\"/></measure></score-timewise>",
         ImportFailure::Timewise, nullptr, 0},
        {"NoPart", "<score-partwise><work><work-title>T</work-title></work></score-partwise>", ImportFailure::NoPart,
         nullptr, 0},
        {"Binary", Binary(), ImportFailure::NotScore, nullptr, 0},
        {"Empty", "", ImportFailure::Empty, nullptr, 0},
        {"DeeplyNested", Nested(200000), ImportFailure::TooDeep, nullptr, 0},
        {"DeeplyNestedUtf16", Utf16(Nested(100000)), ImportFailure::TooDeep, nullptr, 0},
        {"LaughsInText", Laughs(Score("<note><rest/><duration>1</duration></note>")), ImportFailure::Entities,
         nullptr, 0},
        {"LaughsInAttribute", Laughs("<score-partwise><part id=\"&lol9;\"/></score-partwise>"),
         ImportFailure::Entities, nullptr, 0},
        {"OctaveHuge", Score("<note><pitch><step>C</step><octave>99999</octave></pitch></note>"),
         ImportFailure::BadValue, "octave", 5},
        {"OctaveNegative", Score("<note><pitch><step>C</step><octave>-7</octave></pitch></note>"),
         ImportFailure::BadValue, "octave", 5},
        {"DivisionsZero", Score("<attributes><divisions>0</divisions></attributes>"), ImportFailure::BadValue,
         "divisions", 5},
        {"DivisionsHuge", Score("<attributes><divisions>99999999999999999999</divisions></attributes>"),
         ImportFailure::DivisionsTooFine, "divisions", 5},
        {"DivisionsCommonUnitTooLarge",
         Score("<attributes><divisions>99991</divisions></attributes><attributes><divisions>99989</divisions>"
               "</attributes>"),
         ImportFailure::DivisionsCombined, "divisions", 5},
        {"BeatsHuge", Score("<attributes><time><beats>4000000000</beats><beat-type>4</beat-type></time></attributes>"),
         ImportFailure::BadValue, "beats", 5},
        {"BeatTypeZero", Score("<attributes><time><beats>4</beats><beat-type>0</beat-type></time></attributes>"),
         ImportFailure::BadValue, "beat-type", 5},
        {"ClefLineHuge", Score("<attributes><clef><sign>G</sign><line>70000</line></clef></attributes>"),
         ImportFailure::BadValue, "line", 5},
        {"DurationNegative", Score("<note><rest/><duration>-3</duration></note>"), ImportFailure::BadValue,
         "duration", 5},
        {"DurationHuge", Score("<note><rest/><duration>4000000000</duration></note>"),
         ImportFailure::DurationTooLong, "duration", 5},
        {"StepNotALetter", Score("<note><pitch><step>H</step><octave>4</octave></pitch></note>"),
         ImportFailure::BadValue, "step", 5},
        {"StepEmpty", Score("<note><pitch><step/><octave>4</octave></pitch></note>"), ImportFailure::BadValue,
         "step", 5},
        {"TooManyDots", Score(Note("<dot/><dot/><dot/><dot/><dot/>")), ImportFailure::BadValue, "dot", 5},
        {"TupletActualZero",
         Score(Note("<time-modification><actual-notes>0</actual-notes><normal-notes>2</normal-notes>"
                    "</time-modification>")),
         ImportFailure::BadValue, "actual-notes", 5},
        {"TupletActualHuge",
         Score(Note("<time-modification><actual-notes>100000</actual-notes><normal-notes>2</normal-notes>"
                    "</time-modification>")),
         ImportFailure::BadValue, "actual-notes", 5},
        {"TupletNormalNegative",
         Score(Note("<time-modification><actual-notes>3</actual-notes><normal-notes>-2</normal-notes>"
                    "</time-modification>")),
         ImportFailure::BadValue, "normal-notes", 5},
        // Notes, but none the score can hold: only notes on another staff
        // (grace notes alone are kept, tests/musicxml/GraceRoundTripTest.cpp).
        {"NothingUsableOtherStaff",
         Score("<attributes><staves>2</staves></attributes>"
               "<note><pitch><step>C</step><octave>4</octave></pitch><duration>1</duration><staff>200</staff></note>"),
         ImportFailure::Unusable, nullptr, 0},
        {"AlterQuadruple", Score("<note><pitch><step>C</step><alter>4</alter><octave>4</octave></pitch></note>"),
         ImportFailure::BadValue, "alter", 5},
        {"ClefOctaveChangeHuge",
         Score("<attributes><clef><sign>G</sign><line>2</line><clef-octave-change>40</clef-octave-change></clef>"
               "</attributes>"),
         ImportFailure::BadValue, "clef-octave-change", 5},
        {"EndingNumbersEndless", Score("<barline><ending number=\"" + Passes(400) + "\" type=\"start\"/></barline>"),
         ImportFailure::BadAttribute, "ending", 5},
        {"EndingNumberHuge", Score("<barline><ending number=\"123456789012\" type=\"start\"/></barline>"),
         ImportFailure::BadAttribute, "ending", 5},
        // Compressed files: a zip bomb (40 MB of one letter in a small
        // archive), a container naming a file the archive lacks, no
        // container, and an archive cut short.
        {"MxlBomb", MxlOf(std::string(40u << 20, 'a')), ImportFailure::MxlTooLarge, "score.xml", 0},
        {"MxlMissingScore",
         ZipOf({{"META-INF/container.xml",
                 "<container><rootfiles><rootfile full-path=\"gone.xml\"/></rootfiles></container>"}}),
         ImportFailure::MxlMissingScore, "gone.xml", 0},
        {"MxlNoContainer", ZipOf({{"score.xml", Score("")}}), ImportFailure::NotMxl, nullptr, 0},
        {"MxlContainerWithEntities",
         ZipOf({{"META-INF/container.xml", Laughs("<container/>")}, {"score.xml", Score("")}}),
         ImportFailure::MxlBadContainer, nullptr, 0},
        {"MxlTruncated", MxlOf(Score("")).substr(0, 60), ImportFailure::MxlDamaged, nullptr, 0},
        {"MxlBadScore", MxlOf(Score("<note><rest></note>")), ImportFailure::MxlEntryNotXml, "score.xml", 5},
    };
}

// The score is one shared object, so each case starts by clearing it and ends by clearing it
// again; otherwise a case would see what the one before it left.
class ImportBadInput : public ::testing::TestWithParam<BadCase> {
protected:
    void SetUp() override
    {
        // A score that must survive every failed import unchanged.
        ScoreDeleter().DeleteAll();
        DocumentScoreElement::GetInstance()->Add(new StaffScoreElement());
        // The staff and the title give the dump something to lose: an import that clears or
        // renames the score before it fails shows up as a difference.
        DocumentScoreElement::GetInstance()->GetMusicInformation()->SetTitle("Kept");
        // Taken last, once the score is complete; anything added after this would look like a
        // change made by the import.
        m_before = DumpRoot();
    }
    void TearDown() override { ScoreDeleter().DeleteAll(); }

    std::string m_before;
    TempDir m_dir;
};

TEST_P(ImportBadInput, GivesReasonAndChangesNothing)
{
    const BadCase& c = GetParam();
    // The compressed cases get this .xml name too and still expect the Mxl failures, so the kind
    // of file has to be told from its content.
    const std::string path = m_dir.File("bad.xml");
    WriteWholeFile(path, c.content);

    MusicXMLImporter importer(path);
    importer.SetPart(1);
    EXPECT_FALSE(importer.Import());
    const MusicXMLImportError& error = importer.GetError();
    EXPECT_EQ(error.kind, c.kind);
    // A null name means the case doesn't check it, and must not reach the comparison, which would
    // read it as a string.
    if (c.name) {
        EXPECT_EQ(error.name, c.name);
    }
    if (c.line) {
        EXPECT_EQ(error.line, c.line);
    }
    // Whatever the failure, the message has to name the file the user chose, so each kind of error
    // passes through the description here.
    const wxString message = DescribeImportError(error, path);
    EXPECT_NE(message.find(path), wxString::npos) << message;
    // Compared after the failed import, so a tree that was partly built or cleared is caught even
    // when the reason given was right.
    EXPECT_EQ(DumpRoot(), m_before);
}

// GoogleTest wants these names unique and made of letters, digits and underscores, so a new label
// must be too. The label ends the full test name, as in
// Files/ImportBadInput.GivesReasonAndChangesNothing/Pdf, which can be used to run one case.
std::string BadCaseName(const ::testing::TestParamInfo<BadCase>& info)
{
    return info.param.label;
}

// GoogleTest calls BadCases() while it registers the tests, before any of them runs, so the
// fixture file and the archives are needed even when a filter picks other tests.
INSTANTIATE_TEST_SUITE_P(Files, ImportBadInput, ::testing::ValuesIn(BadCases()), BadCaseName);

TEST(ImportBadInputFiles, MissingFileCannotBeRead)
{
    MusicXMLImporter importer("/nonexistent/folder/score.xml");
    // Asked before Import: a file that can't be opened counts as having no parts.
    EXPECT_EQ(importer.GetPartCount(), 0u);
    EXPECT_FALSE(importer.Import());
    EXPECT_EQ(importer.GetError().kind, ImportFailure::NotReadable);
    EXPECT_EQ(importer.GetError().name, "no such file or directory");
}

// Only regular files are read: a folder or a device is refused unread (an
// endless device would otherwise be read up to the size limit).
TEST(ImportBadInputFiles, FolderOrDeviceIsNotAFile)
{
    TempDir dir;
    // The pair type is written out on both entries because a loop over a braced list needs
    // elements of one known type.
    for (const auto& [path, what] : {std::pair<std::string, const char*>{dir.Path(), "a folder"},
                                     std::pair<std::string, const char*>{"/dev/zero", "a device"}}) {
        MusicXMLImporter importer(path);
        EXPECT_FALSE(importer.Import());
        EXPECT_EQ(importer.GetError().kind, ImportFailure::NotRegular) << path;
        EXPECT_EQ(importer.GetError().name, what);
    }
}

TEST(ImportBadInputFiles, FileOverTheSizeLimitIsRefusedUnread)
{
    TempDir dir;
    const std::string path = dir.File("huge.xml");
    WriteWholeFile(path, "<score-partwise>");
    // Growing the file this way fills it with zeros without writing them. 50 * 1024 * 1024 is
    // 52428800 bytes, which the error gives as "50.0", so its MB are units of 1024 * 1024.
    ASSERT_EQ(truncate(path.c_str(), 50LL * 1024 * 1024), 0); // 50 MB, sparse
    MusicXMLImporter importer(path);
    // No Import or Read comes first: the size has to be refused by the time the error is asked
    // for.
    EXPECT_EQ(importer.GetError().kind, ImportFailure::TooLarge);
    EXPECT_EQ(importer.GetError().name, "50.0");
    UseCatalogue();
    EXPECT_EQ(DescribeImportError(importer.GetError(), "huge.xml").utf8_string(),
              "The file huge.xml is too large to import (50.0 MB; Orvane reads files of up to 32.0 MB).");
}

TEST(ImportBadInputFiles, NestingWithinTheLimitIsRead)
{
    TempDir dir;
    const std::string path = dir.File("nested.xml");
    // Comments, CDATA and quoted '>' do not count as nesting.
    WriteWholeFile(path, Score("<!-- <a><a><a> --><![CDATA[<b><b>]]><note attr=\"a>b\"><rest/><duration>1</duration></note>"));
    MusicXMLImporter importer(path);
    EXPECT_TRUE(importer.Import()) << DescribeImportError(importer.GetError(), path);
    // This import succeeds and fills the shared score, and a plain TEST has no TearDown to empty
    // it. The check above is an EXPECT, so this line is reached even when that check fails.
    ScoreDeleter().DeleteAll();
}

} // namespace
