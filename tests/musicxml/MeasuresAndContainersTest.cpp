// Measures, attributes and containers: pickups and measure numbers, the
// title block's sources and part names, octave and C/F clefs, barlines,
// repeats and endings, key modes and time symbols, compressed MusicXML.
#include <gtest/gtest.h>

#include "support/EditorScore.h"
#include "ImportTestSupport.h"
#include "support/ScoreDump.h"
#include "XmlCompact.h"
#include "model/DocumentScoreElement.h"
#include "model/MeasureScoreElement.h"
#include "model/ScoreDeleter.h"
#include "model/StaffScoreElement.h"
#include "musicxml/MusicXMLImporter.h"

namespace {

// GoogleTest builds a new fixture object for each test, so every test gets its own m_dir, while
// the document behind GetInstance is shared by the whole process.
class MeasuresAndContainers : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The document outlives a single test, so it is emptied both here and in TearDown; a score
        // left behind would otherwise show up in the next dump.
        UseCatalogue();
        ScoreDeleter().DeleteAll();
    }
    void TearDown() override { ScoreDeleter().DeleteAll(); }

    // Imports `file`, exports it and answers the compact text of every
    // exported element named `name`.
    std::vector<std::string> RoundTrip(const std::string& file, const std::string& name)
    {
        // EXPECT rather than ASSERT, because GoogleTest's ASSERT macros return without a value and
        // cannot be used in a function that returns one. After a failure the remaining steps
        // therefore still run.
        EXPECT_FALSE(ImportInto(file).Failed()) << file;
        const std::string out = m_dir.File("out.xml");
        EXPECT_TRUE(ExportTo(out));
        return CompactElements(out, name);
    }

    // Holds the files a test writes. Repeated RoundTrip calls in one test write the same out.xml
    // again, so its elements must be read before the next call, as RoundTrip does.
    TempDir m_dir;
};

// One fixture file and the exact DumpRoot text expected after importing it. The file name also
// becomes the test's name, so it must be unique within the table.
struct TreeCase {
    const char* file;
    const char* tree;
};

// In the expected texts the number after "staff/" sets the scale of the note lengths: with staff/2
// a half note reads 2/4 and a quarter 4/2, with staff/4 a half note reads 2/8. Changing the dump's
// format means changing every row here, and the strings in the tests below.
const TreeCase kTrees[] = {
    // The pickup keeps its number 0 and its implicit flag; the title comes
    // from movement-title, the poet from the lyricist.
    {"pickup.xml",
     "title=Morning Song composer=Anon. poet=A. Lyricist rights= part=Flute staff/2"
     " |i#0 key:1major time:3/4 clef:G2 D5:4/2v | G5:2/4v F5+1:4/2v | G5:2/4v <light-heavy>"},
    {"octave-clef.xml",
     "title=Tenor Line composer= poet= rights= part=Tenor staff/1"
     " | key:0 time:4/4common clef:G2-1 C4:4/1v E3:4/1^ G3:4/1^ A4:4/1v | G4:2/2v C3:2/2^"},
    // The credit that says it is the title wins over a larger one that
    // does not.
    {"tenor-clef.xml",
     "title=Cello Study composer= poet= rights= part=Violoncello staff/4"
     " | key:2minor time:2/2cut clef:C4 D4:2/8v A3:2/8^ | clef:F3 F3+1:2/8v D3:2/8^"},
    {"repeats.xml",
     "title=Repeats composer= poet= rights= part=Violin staff/1"
     " |<heavy-light:fwd> key:-1 time:2/4 clef:G2 F4:4/1^ A4:4/1^"
     " |<:end1start> C5:2/2v <light-heavy:bwdx2:end1stop>"
     " |<:end2start> B4-1:2/2v <light-light:end2discontinue> | F4:2/2^ <light-heavy>"},
    // The same, compressed, its score in a folder of the archive.
    {"repeats.mxl",
     "title=Repeats composer= poet= rights= part=Violin staff/1"
     " |<heavy-light:fwd> key:-1 time:2/4 clef:G2 F4:4/1^ A4:4/1^"
     " |<:end1start> C5:2/2v <light-heavy:bwdx2:end1stop>"
     " |<:end2start> B4-1:2/2v <light-light:end2discontinue> | F4:2/2^ <light-heavy>"},
};

// The base is already a test fixture, so the parameter is mixed in through WithParamInterface.
// Each TEST_P of this class runs once for every row of kTrees.
class MeasureTrees : public MeasuresAndContainers, public ::testing::WithParamInterface<TreeCase> {};

TEST_P(MeasureTrees, ImportKeepsWhatTheFileSays)
{
    // The error is kept so that a failed import can say why; the assertion stops the test before a
    // meaningless tree is compared.
    const MusicXMLImportError error = ImportInto(FixturePath(GetParam().file));
    ASSERT_FALSE(error.Failed()) << DescribeImportError(error, GetParam().file);
    EXPECT_EQ(DumpRoot(), GetParam().tree);
}

// The steps build on each other: the compressed export is made from the score read back from
// again.xml, not from the fixture. By the last comparison the score has gone through two exports
// and three imports, so a small loss in any of them shows.
TEST_P(MeasureTrees, ExportedAndReadAgainGivesTheSameTree)
{
    ASSERT_FALSE(ImportInto(FixturePath(GetParam().file)).Failed());
    const std::string out = m_dir.File("again.xml");
    ASSERT_TRUE(ExportTo(out));
    ASSERT_FALSE(ImportInto(out).Failed());
    EXPECT_EQ(DumpRoot(), GetParam().tree);
    // Compressed, too.
    const std::string mxl = m_dir.File("again.mxl");
    ASSERT_TRUE(ExportTo(mxl));
    // A zip archive begins with the letters PK. Without this check, plain XML written under an
    // .mxl name could go unnoticed if the importer accepted it.
    ASSERT_EQ(ReadWholeFile(mxl).substr(0, 2), "PK");
    ASSERT_FALSE(ImportInto(mxl).Failed());
    EXPECT_EQ(DumpRoot(), GetParam().tree);
}

INSTANTIATE_TEST_SUITE_P(Files, MeasureTrees, ::testing::ValuesIn(kTrees),
                         [](const ::testing::TestParamInfo<TreeCase>& test) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, so octave-clef.xml becomes octave_clef_xml. Keeping the
                             // extension is what tells repeats.xml and repeats.mxl apart;
                             // duplicate names are refused.
                             std::string name = test.param.file;
                             for (char& c : name)
                                 if (c == '-' || c == '.')
                                     c = '_';
                             return name;
                         });

// Looks at the exported elements themselves, since an importer and exporter that share a mistake
// could still agree on the tree.
TEST_F(MeasuresAndContainers, ExportWritesTheFileNumbersAndBarlines)
{
    // The six entries follow the four measures in order: one for the first, a left and a right one
    // for each of the two endings, and one for the last. The plain line after the first measure
    // gives no barline element, and the dump's bwdx2 becomes a backward repeat with times=2.
    EXPECT_EQ(RoundTrip(FixturePath("repeats.xml"), "barline"),
              (std::vector<std::string>{
                  "barline[location=left]{bar-style=heavy-light repeat[direction=forward]}",
                  "barline[location=left]{ending[number=1,type=start]}",
                  "barline[location=right]{bar-style=light-heavy ending[number=1,type=stop] "
                  "repeat[direction=backward,times=2]}",
                  "barline[location=left]{ending[number=2,type=start]}",
                  "barline[location=right]{bar-style=light-light ending[number=2,type=discontinue]}",
                  "barline[location=right]{bar-style=light-heavy}"}));
    // The dump's clef:G2-1 is split into sign, line and octave change.
    EXPECT_EQ(RoundTrip(FixturePath("octave-clef.xml"), "clef"),
              (std::vector<std::string>{"clef{sign=G line=2 clef-octave-change=-1}"}));
    EXPECT_EQ(RoundTrip(FixturePath("tenor-clef.xml"), "time"),
              (std::vector<std::string>{"time[symbol=cut]{beats=2 beat-type=2}"}));
    EXPECT_EQ(RoundTrip(FixturePath("tenor-clef.xml"), "key"),
              (std::vector<std::string>{"key{fifths=2 mode=minor}"}));
    EXPECT_EQ(RoundTrip(FixturePath("tenor-clef.xml"), "score-part"),
              (std::vector<std::string>{"score-part[id=P1]{part-name=Violoncello}"}));
}

// The pickup fixture has three measures, numbered 0, 1 and 2. The two added here are given no
// number, so the export has to carry on with 3 and 4 rather than count positions from 1.
TEST_F(MeasuresAndContainers, MeasuresAddedLaterContinueTheNumbering)
{
    ASSERT_FALSE(ImportInto(FixturePath("pickup.xml")).Failed());
    // The cast gives null when the first child is not a staff, which the assertion catches before
    // the pointer is used.
    auto* staff = dynamic_cast<StaffScoreElement*>(DocumentScoreElement::GetInstance()->GetChild(0));
    ASSERT_NE(staff, nullptr);
    staff->Add(new MeasureScoreElement());
    staff->Add(new MeasureScoreElement());
    const std::string out = m_dir.File("out.xml");
    ASSERT_TRUE(ExportTo(out));
    std::vector<std::string> numbers;
    // Keeps the element's name and attributes and drops its content. If there were no closing
    // bracket, find would give npos, npos + 1 wraps to 0, and the empty string would fail the
    // comparison.
    for (const std::string& measure : CompactElements(out, "measure"))
        numbers.push_back(measure.substr(0, measure.find(']') + 1));
    EXPECT_EQ(numbers, (std::vector<std::string>{"measure[number=0,implicit=yes]", "measure[number=1]",
                                                 "measure[number=2]", "measure[number=3]", "measure[number=4]"}));
}

// The header is XML placed straight after the opening score-partwise tag, and the root is the
// dump's text before the staff. The label is used as the test name unchanged, so it may hold only
// letters, digits and underscores.
struct TitleCase {
    const char* label;
    const char* header;
    const char* root;
};

// Together the rows fix the order of sources: printed title, then work title, then movement title.
// They also expect surrounding spaces to be trimmed and a line break inside a credit to become one
// space. In the largest-text row x-large has to rank at least as high as 18, or Equal would win.
const TitleCase kTitles[] = {
    // The title the first page prints over the work's and the movement's.
    {"PrintedTitleFirst",
     "<work><work-title>Work</work-title></work><movement-title>Movement</movement-title>"
     "<credit page=\"1\"><credit-type>title</credit-type><credit-words>Credit</credit-words></credit>",
     "title=Credit composer= poet= rights="},
    {"WorkTitleBeforeMovement",
     "<work><work-title>Work</work-title></work><movement-title>Movement</movement-title>",
     "title=Work composer= poet= rights="},
    {"EmptyWorkTitleGivesWayToMovement",
     "<work><work-title/></work><movement-title> Movement </movement-title>", "title=Movement composer= poet= rights="},
    {"CreditTypedTitle",
     "<credit page=\"1\"><credit-words font-size=\"30\">Big</credit-words></credit>"
     "<credit page=\"1\"><credit-type>title</credit-type><credit-words font-size=\"12\">Typed\nSubtitle</credit-words>"
     "</credit>",
     "title=Typed Subtitle composer= poet= rights="},
    // Without a typed title: the largest text on page 1 (the first of
    // equals); page 2 and texts typed otherwise do not count for it (a
    // composer's credit gives the composer the identification lacks).
    {"LargestCreditOnPageOne",
     "<credit page=\"1\"><credit-words font-size=\"12\">Small</credit-words></credit>"
     "<credit page=\"1\"><credit-words font-size=\"x-large\">Large</credit-words></credit>"
     "<credit page=\"1\"><credit-words font-size=\"18\">Equal</credit-words></credit>"
     "<credit page=\"1\"><credit-type>composer</credit-type><credit-words font-size=\"40\">C</credit-words></credit>"
     "<credit page=\"2\"><credit-words font-size=\"50\">Page two</credit-words></credit>",
     "title=Large composer=C poet= rights="},
    {"PoetBeforeLyricist",
     "<identification><creator type=\"lyricist\">L</creator><creator type=\"poet\">P</creator></identification>",
     "title= composer= poet=P rights="},
};

// Runs its test once per row of kTitles, with the same clean document and temporary folder as the
// other tests here.
class Titles : public MeasuresAndContainers, public ::testing::WithParamInterface<TitleCase> {};

TEST_P(Titles, ComeFromTheBestSource)
{
    const std::string path = m_dir.File("title.xml");
    // The smallest score that can carry a header: one part with one empty measure. Its score-part
    // has no name, so no part= text comes between the rights and the staff in the dump.
    WriteWholeFile(path, std::string("<score-partwise>") + GetParam().header +
                             "<part-list><score-part id=\"P1\"/></part-list><part id=\"P1\"><measure number=\"1\"/>"
                             "</part></score-partwise>");
    ASSERT_FALSE(ImportInto(path).Failed());
    const std::string root = DumpRoot();
    // Cuts the dump before the staff, so that the rows need not repeat the staff's scale and
    // default clef.
    EXPECT_EQ(root.substr(0, root.find(" staff")), GetParam().root);
}

INSTANTIATE_TEST_SUITE_P(Sources, Titles, ::testing::ValuesIn(kTitles),
                         [](const ::testing::TestParamInfo<TitleCase>& test) { return test.param.label; });

// Part B is first in the score but second in the list, so reading Bass for it proves the id is
// followed and not the place. Part X is not listed; it stands second and takes the second listed
// name, which is Bass again.
TEST_F(MeasuresAndContainers, PartNameComesFromTheListedIdElsePlace)
{
    const std::string path = m_dir.File("parts.xml");
    WriteWholeFile(path, "<score-partwise><part-list>"
                         "<score-part id=\"A\"><part-name>Alto</part-name></score-part>"
                         "<score-part id=\"B\"><part-name>Bass</part-name></score-part></part-list>"
                         "<part id=\"B\"><measure number=\"1\"/></part><part id=\"X\"><measure number=\"1\"/></part>"
                         "</score-partwise>");
    ASSERT_FALSE(ImportInto(path, 1).Failed());
    EXPECT_EQ(DumpRoot(), "title= composer= poet= rights= part=Bass staff/24 | clef:G2");
    ASSERT_FALSE(ImportInto(path, 2).Failed());
    EXPECT_EQ(DumpRoot(), "title= composer= poet= rights= part=Bass staff/24 | clef:G2");
}

// Values that can be understood are tidied: " 7a " loses its spaces and "1. 2." becomes "1, 2".
// The middle barline, the unknown style, the unknown repeat direction and the forty-digit measure
// number leave no trace in the dump, and none of them makes the import fail.
TEST_F(MeasuresAndContainers, OddNumbersAndBarlinesAreTidiedOrPassedOver)
{
    const std::string path = m_dir.File("odd.xml");
    WriteWholeFile(path, "<score-partwise><part-list><score-part id=\"P1\"/></part-list><part id=\"P1\">"
                         "<measure number=\" 7a \"><barline location=\"middle\"><bar-style>heavy</bar-style></barline>"
                         "<barline><bar-style>wavy</bar-style><ending number=\"1. 2.\" type=\"start\"/>"
                         "<repeat direction=\"sideways\" times=\"-4\"/></barline></measure>"
                         "<measure number=\"" + std::string(40, '9') + "\"/></part></score-partwise>");
    ASSERT_FALSE(ImportInto(path).Failed());
    EXPECT_EQ(DumpScore(DocumentScoreElement::GetInstance()), "staff/24 |#7a clef:G2 <:end1, 2start> |");
    const std::string out = m_dir.File("out.xml");
    ASSERT_TRUE(ExportTo(out));
    // The barline had no location, which MusicXML takes to mean the right side, so it is written
    // back with location=right. Only its ending is left.
    EXPECT_EQ(CompactElements(out, "barline"),
              (std::vector<std::string>{"barline[location=right]{ending[number=1, 2,type=start]}"}));
}

// Builds the archive in the test from the plain fixture. Comparing the title is enough to show
// that the score inside was found; the repeats.mxl row compares a whole tree.
TEST_F(MeasuresAndContainers, CompressedFileIsReadThroughItsContainer)
{
    const std::string path = m_dir.File("score.mxl");
    WriteWholeFile(path, MxlOf(ReadWholeFile(FixturePath("repeats.xml"))));
    const MusicXMLImportError error = ImportInto(path);
    ASSERT_FALSE(error.Failed()) << DescribeImportError(error, path);
    const std::string root = DumpRoot();
    EXPECT_EQ(root.substr(0, root.find(" composer")), "title=Repeats");
}

TEST_F(MeasuresAndContainers, ExportedCompressedFileNamesItsScore)
{
    ASSERT_FALSE(ImportInto(FixturePath("pickup.xml")).Failed());
    // The extension is in capitals on purpose: it must still select the compressed form.
    const std::string out = m_dir.File("Song.MXL");
    ASSERT_TRUE(ExportTo(out));
    const std::string bytes = ReadWholeFile(out);
    // The first entry is the uncompressed media type, as readers expect.
    EXPECT_EQ(bytes.substr(30, 8), "mimetype");
    // A zip entry starts with a 30-byte header, followed by its name. The 8 letters of mimetype
    // end at offset 38, and the 34 characters of the media type can be read there only if the
    // entry is stored without compression and has no extra field.
    EXPECT_EQ(bytes.substr(38, 34), "application/vnd.recordare.musicxml");
    // Entry names are not compressed in a zip, so a plain search finds them. The score inside
    // takes the base name of the archive.
    EXPECT_NE(bytes.find("Song.musicxml"), std::string::npos);
    // Two exports of one score are the same bytes.
    TempDir other;
    // Same file name, other folder: the name is part of the archive's content, but the folder must
    // not affect the bytes.
    const std::string again = other.File("Song.MXL");
    ASSERT_TRUE(ExportTo(again));
    EXPECT_EQ(ReadWholeFile(again), bytes);
}

} // namespace
