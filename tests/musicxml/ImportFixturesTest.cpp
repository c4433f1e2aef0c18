// Reading the small hand-written files: what each construct becomes in the
// score tree.
#include <cctype>

#include <gtest/gtest.h>

#include "ImportTestSupport.h"
#include "support/ScoreDump.h"
#include "model/DocumentScoreElement.h"
#include "model/ScoreDeleter.h"
#include "musicxml/MusicXMLImporter.h"

namespace {

struct FixtureCase {
    const char* file;
    unsigned part;
    const char* tree;
};

// A staff the file gives no clef opens with the default G clef, ahead of
// its music.
const FixtureCase kCases[] = {
    // Three notes where the second and third carry `chord` make one chord;
    // a chord mark after a rest or opening a measure joins nothing.
    {"chords.xml", 1, "staff/1 | clef:G2 (C4:4/1^ E4:4/1^ G4:4/1^) D4:4/1^ r:4/1 F4:4/1^ | (A4:2/2v C5:2/2v)"},
    // A triplet ending in a rest; attributes inside a triplet put the clef
    // into the measure after it; a triplet ending in a chord ends both.
    {"tuplets.xml", 1,
     "staff/6 | clef:G2 3{C5:8/2v D5:8/2v r:8/2} E5:4/6v | 3{C5:8/2^ D3:8/2^ E3:8/2^} clef:F4"
     " | 3{r:8/2 F3:8/2v (G3:8/2v B3:8/2v)} A3:4/6v"},
    // Tuplets of other ratios; groups given only by time modifications end
    // when complete, or at a note without their ratio; a start without a
    // stop ends at such a note.
    {"roundtrip/tuplet-5-4.xml", 1, "staff/5 | time:2/4 clef:G2 5:4{C5:16/1v D5:16/1v E5:16/1v F5:16/1v G5:16/1v} A4:4/5^"},
    {"roundtrip/tuplet-time-modification.xml", 1,
     "staff/6 | time:2/4 clef:G2 3{C5:8/2v D5:8/2v E5:8/2v} 3{F5:16/1v G5:16/1v A5:8/2v B5:8/2v}"
     " | 3{C5:8/2v D5:8/2v E5:8/2v} F5:4/6v | G5:2/12v"},
    {"grace.xml", 1, "staff/2 | clef:G2 C4:4/2^ D4:8/0^ E4:16/0^ F4:4/2^"},
    // Fifths 9 and -12 clamp to 7 and -7; "breve" keeps its written type
    // (shown as a whole note; its number 64, the editor's whole note, is
    // moved out of the way),
    // "quarter-flat" (outside the table) leaves the file's flat as it is,
    // "double-sharp" as code 4, sign "X" as G; a clef without a line sits on
    // its usual one; a stem on a rest is ignored.
    {"values.xml", 1,
     "staff/16 | key:9 time:3+2/8 clef:G2 B4-1:1w7/64[8] F4+2:4/16^[4]_ F4+2:4/16v!~?"
     " | key:-12 clef:percussion3 clef:C4 r:4/24."},
    // Parts are picked by their place in the file.
    {"parts.xml", 1, "staff/1 | clef:G2 C4:1/4"},
    {"parts.xml", 2, "staff/2 | clef:G2 D4:1/8 | E4:1/8"},
    {"parts.xml", 3, "staff/4 | clef:G2 r:1/16"},
    // A part number beyond the count leaves part 1 chosen.
    {"parts.xml", 4, "staff/1 | clef:G2 C4:1/4"},
    // Durations are kept in one unit across a change of divisions; a note
    // before the first divisions is in that value; a note without duration
    // gets its written length; a rest marked measure="yes" is a measure
    // rest.
    {"durations.xml", 1, "staff/12 | clef:G2 C4:2/8^ 3{D4:8/4^ E4:8/4^ F4:8/4^} G4:8/6^ | time:2/4 R:1/24 | r:1/24"},
    // A stored number that looks like the editor's is moved out of its way.
    // Notes without a stem element: down from the middle line up, up below
    // it, under the clef in force; a chord follows its member farthest from
    // the middle line (the upper one of two as far); whole notes and a
    // stem the file gives, "none" included, are left alone. A beamed group
    // (the triplet, beamed by the beat) takes the direction of its head
    // farthest from the middle line.
    {"stems.xml", 1, "staff/2 | clef:G2 B4:4/2v A4:4/2^ C5:4/2^ D5:4/2 | E5:1/8 | (F4:2/4v E5:2/4v) (C4:2/4^ G5:2/4^)"
     " | clef:F4 D3:4/2v C3:4/2^ 3{E3:8/1^ F2:8/1^ G3:8/1^}"},
    {"lookalike.xml", 1, "staff/32 | time:2/4 clef:G2 r:1/64 | C4:4/32^ D4:4/32^"},
};

class ImportFixtures : public ::testing::TestWithParam<FixtureCase> {};

TEST_P(ImportFixtures, BuildsTheTree)
{
    const FixtureCase& c = GetParam();
    const MusicXMLImportError error = ImportInto(FixturePath(c.file), c.part);
    ASSERT_FALSE(error.Failed()) << DescribeImportError(error, c.file);
    EXPECT_EQ(DumpScore(DocumentScoreElement::GetInstance()), c.tree);
}

std::string CaseName(const ::testing::TestParamInfo<FixtureCase>& info)
{
    std::string name = info.param.file;
    name = name.substr(0, name.find('.')) + "_part" + std::to_string(info.param.part);
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(Files, ImportFixtures, ::testing::ValuesIn(kCases), CaseName);

TEST(ImportHeader, KeepsLastTitleAndOnlyComposerAndPoet)
{
    ASSERT_FALSE(ImportInto(FixturePath("header.xml")).Failed());
    EXPECT_EQ(DumpRoot(),
              "title=Second & last composer=Composer B poet=Poet rights=\xC2\xA9 Someone part=Music staff/24 | clef:G2");
}

TEST(ImportHeader, FileWithoutHeaderLeavesTheResetTitleBlockEmpty)
{
    ASSERT_FALSE(ImportInto(FixturePath("chords.xml")).Failed());
    EXPECT_EQ(DumpRoot().substr(0, 28), "title= composer= poet= right");
}

TEST(ImportParts, CountsThePartsBeforeImporting)
{
    EXPECT_EQ(MusicXMLImporter(FixturePath("parts.xml")).GetPartCount(), 3u);
    EXPECT_EQ(MusicXMLImporter(FixturePath("chords.xml")).GetPartCount(), 1u);
}

} // namespace
