// Import then export of whole scores, one tiny file per shape (staves joined
// by backup, voices with gaps, groups, a transposing part, chords in two
// voices): every event of every part, staff and voice of the export, read by
// the test's own reader (MusicReader, not the importer), equals the input's;
// the parts keep their names, abbreviations, staves, groups and
// transposition; a second conversion gives the same bytes.
#include <gtest/gtest.h>

#include "ImportTestSupport.h"
#include "MusicReader.h"
#include "model/DocumentScoreElement.h"
#include "model/MusicalTime.h"
#include "model/RestScoreElement.h"
#include "model/ScoreDeleter.h"
#include "model/StaffScoreElement.h"
#include "model/VoiceMember.h"

namespace {

std::string TextOf(const Fraction& f)
{
    return f.GetDenominator() == 1 ? std::to_string(f.GetNumerator())
                                   : std::to_string(f.GetNumerator()) + "/" + std::to_string(f.GetDenominator());
}

struct WholeCase {
    const char* file; // in tests/musicxml/fixtures/whole
    int staves;       // staves of the score
};

const WholeCase kWholeScores[] = {
    {"backup-two-staves.xml", 2},    {"three-voices-forward.xml", 1}, {"group-four-parts.xml", 4},
    {"piano-and-voice.xml", 3},      {"transposing.xml", 1},          {"chords-two-voices.xml", 1},
};

std::vector<PartInfo> StavesOfRoot()
{
    std::vector<PartInfo> parts;
    DocumentScoreElement* root = DocumentScoreElement::GetInstance();
    for (int i = 0; ScoreElement* child = root->GetChild(i); ++i)
        if (auto* staff = dynamic_cast<StaffScoreElement*>(child)) {
            PartInfo part = staff->GetPartInfo();
            part.id.clear(); // the export numbers its parts
            parts.push_back(part);
        }
    return parts;
}

class WholeScore : public ::testing::TestWithParam<WholeCase> {
protected:
    void TearDown() override { ScoreDeleter().DeleteAll(); }
};

TEST_P(WholeScore, ExportKeepsEveryPartStaffAndVoice)
{
    const WholeCase& c = GetParam();
    const std::string input = FixturePath(std::string("whole/") + c.file);
    const ScoreEvents expected = ReadScoreEvents(input);
    ASSERT_TRUE(expected.loaded) << expected.error;
    ASSERT_GT(expected.events, 0);

    ScoreDeleter().DeleteAll();
    const MusicXMLImportError error = ImportInto(input, 0, 0);
    ASSERT_FALSE(error.Failed()) << DescribeImportError(error, input).utf8_string();
    const std::vector<PartInfo> parts = StavesOfRoot();
    ASSERT_EQ(static_cast<int>(parts.size()), c.staves);
    TempDir dir;
    const std::string output = dir.File("export.xml");
    ASSERT_TRUE(ExportTo(output));
    const ScoreEvents exported = ReadScoreEvents(output);
    ASSERT_TRUE(exported.loaded) << exported.error;
    ASSERT_EQ(exported.measures.size(), expected.measures.size());
    for (size_t i = 0; i < expected.measures.size(); ++i)
        EXPECT_EQ(exported.measures[i], expected.measures[i]) << "measure " << i + 1;

    ScoreDeleter().DeleteAll();
    ASSERT_FALSE(ImportInto(output, 0, 0).Failed());
    EXPECT_EQ(StavesOfRoot(), parts);
    const std::string again = dir.File("again.xml");
    ASSERT_TRUE(ExportTo(again));
    EXPECT_EQ(ReadWholeFile(again), ReadWholeFile(output));
}

std::string WholeName(const ::testing::TestParamInfo<WholeCase>& info)
{
    std::string name = info.param.file;
    name = name.substr(0, name.rfind('.'));
    for (char& ch : name)
        if (ch == '-')
            ch = '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(Files, WholeScore, ::testing::ValuesIn(kWholeScores), WholeName);

// What the model holds of the shapes: part facts on each staff, voices on
// the events, onsets counted in each voice, a gap kept as a spacer.
TEST(WholeScoreModel, PartsStavesAndVoicesAsTheFileSays)
{
    ScoreDeleter().DeleteAll();
    ASSERT_FALSE(ImportInto(FixturePath("whole/piano-and-voice.xml"), 0, 0).Failed());
    std::vector<PartInfo> parts = StavesOfRoot();
    ASSERT_EQ(parts.size(), 3u);
    EXPECT_EQ(parts[0].name, "Soprano");
    EXPECT_EQ(parts[0].abbreviation, "S.");
    EXPECT_EQ(parts[0].staffCount, 1);
    EXPECT_TRUE(parts[0].groups.empty());
    for (int s = 1; s <= 2; ++s) {
        EXPECT_EQ(parts[s].name, "Piano");
        EXPECT_EQ(parts[s].staffNumber, s);
        EXPECT_EQ(parts[s].staffCount, 2);
        EXPECT_EQ(parts[s].partSymbol, GroupSymbol::Brace);
        ASSERT_EQ(parts[s].groups.size(), 1u);
        EXPECT_EQ(parts[s].groups[0].symbol, GroupSymbol::Brace);
    }

    ScoreDeleter().DeleteAll();
    ASSERT_FALSE(ImportInto(FixturePath("whole/group-four-parts.xml"), 0, 0).Failed());
    parts = StavesOfRoot();
    ASSERT_EQ(parts.size(), 4u);
    for (const PartInfo& part : parts) {
        ASSERT_EQ(part.groups.size(), 1u);
        EXPECT_EQ(part.groups[0].id, parts[0].groups[0].id);
        EXPECT_EQ(part.groups[0].symbol, GroupSymbol::Bracket);
        EXPECT_EQ(part.groups[0].name, "Strings");
    }
    EXPECT_EQ(parts[3].abbreviation, "Vc.");

    ScoreDeleter().DeleteAll();
    ASSERT_FALSE(ImportInto(FixturePath("whole/transposing.xml"), 0, 0).Failed());
    parts = StavesOfRoot();
    ASSERT_EQ(parts.size(), 1u);
    EXPECT_EQ(parts[0].transposition.diatonic, -1);
    EXPECT_EQ(parts[0].transposition.chromatic, -2);

    // Voice 3 of the first measure: C4 at 0, a gap of a half, D#4 at 3/4.
    ScoreDeleter().DeleteAll();
    ASSERT_FALSE(ImportInto(FixturePath("whole/three-voices-forward.xml"), 0, 0).Failed());
    ScoreElement* measure = DocumentScoreElement::GetInstance()->GetChild(0)->GetChild(0);
    std::vector<std::string> voice3;
    for (int i = 0; ScoreElement* child = measure->GetChild(i); ++i) {
        if (VoiceOf(child) != 3)
            continue;
        const auto* rest = dynamic_cast<const RestScoreElement*>(child);
        voice3.push_back(std::string(rest && rest->IsSpacer() ? "gap" : "note") + "@" + TextOf(OnsetOf(child)));
    }
    EXPECT_EQ(voice3, (std::vector<std::string>{"note@0", "gap@1/4", "note@3/4"}));
    EXPECT_EQ(FilledLengthOf(measure), Fraction::Whole(1));
    EXPECT_EQ(FilledLengthOf(measure, 2), Fraction::Whole(1));
}

} // namespace
