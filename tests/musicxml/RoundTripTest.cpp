// Import then export, one tiny file per construct: the exported music of the
// chosen staff and voice, read note by note by the test's own reader
// (MusicReader, not the importer), equals what the file holds there.
#include <gtest/gtest.h>

#include "ImportTestSupport.h"
#include "MusicReader.h"
#include "model/ScoreDeleter.h"

namespace {

struct RoundTripCase {
    const char* file; // in tests/musicxml/fixtures/roundtrip
    unsigned part;
    unsigned staff;
    // What the test's reader reads for the expected music when it cannot
    // read the file itself (a compressed one); the file when none.
    const char* reference = nullptr;
};

const RoundTripCase kRoundTrips[] = {
    {"tuplet-5-4.xml", 1, 1},
    {"tuplet-7-3.xml", 1, 1},
    {"tuplet-time-modification.xml", 1, 1},
    {"tuplet-mark-plain.xml", 1, 1},
    {"note-types.xml", 1, 1},
    {"two-staves.xml", 1, 1},
    {"two-staves.xml", 1, 2},
    {"two-voices.xml", 1, 1},
    {"percussion.xml", 1, 1},
    {"accidental-outside.xml", 1, 1},
    {"alter-triple.xml", 1, 1},
    {"note-symbols.xml", 1, 1},
    {"rest-typeless-34.xml", 1, 1},
    {"rest-typeless-68.xml", 1, 1},
    {"divisions-late.xml", 1, 1},
    {"../pickup.xml", 1, 1},
    {"../octave-clef.xml", 1, 1},
    {"../tenor-clef.xml", 1, 1},
    {"../repeats.xml", 1, 1},
    {"../repeats.mxl", 1, 1, "../repeats.xml"},
};

class RoundTrip : public ::testing::TestWithParam<RoundTripCase> {
protected:
    void TearDown() override { ScoreDeleter().DeleteAll(); }
};

TEST_P(RoundTrip, ExportKeepsTheChosenStaffAndVoice)
{
    const RoundTripCase& c = GetParam();
    const std::string input = FixturePath(std::string("roundtrip/") + c.file);
    const std::string reference = c.reference ? FixturePath(std::string("roundtrip/") + c.reference) : input;
    const ReadMusic expected = ReadStaffMusic(reference, c.part, c.staff);
    ASSERT_TRUE(expected.loaded) << expected.error;
    ASSERT_GT(expected.notes, 0);

    const MusicXMLImportError error = ImportInto(input, c.part, c.staff);
    ASSERT_FALSE(error.Failed()) << DescribeImportError(error, input).utf8_string();
    TempDir dir;
    const std::string output = dir.File("export.xml");
    ASSERT_TRUE(ExportTo(output));
    const ReadMusic exported = ReadStaffMusic(output, 1, 1);
    ASSERT_TRUE(exported.loaded) << exported.error;
    ASSERT_EQ(exported.measures.size(), expected.measures.size());
    for (size_t i = 0; i < expected.measures.size(); ++i)
        EXPECT_EQ(exported.measures[i], expected.measures[i]) << "measure " << i + 1;
}

std::string CaseName(const ::testing::TestParamInfo<RoundTripCase>& info)
{
    std::string name = info.param.file;
    name = name.substr(name.rfind('/') + 1);
    const size_t dot = name.rfind('.');
    name = name.substr(0, dot) + (name.substr(dot) == ".mxl" ? "_mxl" : "");
    for (char& c : name)
        if (c == '-')
            c = '_';
    return name + "_part" + std::to_string(info.param.part) + "_staff" + std::to_string(info.param.staff);
}

INSTANTIATE_TEST_SUITE_P(Files, RoundTrip, ::testing::ValuesIn(kRoundTrips), CaseName);

// The reader itself, on the two-staff file: each staff on its own, in the
// voice of the staff's first note, with the gap a voice leaves read as a
// rest.
TEST(MusicReader, ReadsOneStaffAndOneVoice)
{
    const ReadMusic upper = ReadStaffMusic(FixturePath("roundtrip/two-staves.xml"), 1, 1);
    EXPECT_EQ(upper.measures, (std::vector<std::string>{"F5:2 +A5:2 B4-1:1 C5:1", "D5:4"}));
    const ReadMusic lower = ReadStaffMusic(FixturePath("roundtrip/two-staves.xml"), 1, 2);
    EXPECT_EQ(lower.voice, "5");
    EXPECT_EQ(lower.measures, (std::vector<std::string>{"F3:4 +C3:4", "B2-1:2 D4:3/2 E4:1/2"}));
    const ReadMusic voices = ReadStaffMusic(FixturePath("roundtrip/two-voices.xml"), 1, 1);
    EXPECT_EQ(voices.measures, (std::vector<std::string>{"E5:2 D5:1", "C5:1 r:1 B4:1/2 A4:1/2"}));
    const ReadMusic rests = ReadStaffMusic(FixturePath("roundtrip/rest-typeless-34.xml"), 1, 1);
    EXPECT_EQ(rests.measures, (std::vector<std::string>{"R:3", "A4:2 B4:1", "R:3", "R:3"}));
}

} // namespace
