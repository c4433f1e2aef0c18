// Whole scores from broken or extreme files: each shape is read soundly (as
// the comment of its case says) or refused with a message, never a crash,
// a hang or a half-built score; an export of what was read is valid and
// converts again to the same bytes.
#include <gtest/gtest.h>

#include <string>

#include "ImportTestSupport.h"
#include "MusicReader.h"
#include "XsdCheck.h"
#include "model/DocumentScoreElement.h"
#include "model/ScoreDeleter.h"
#include "model/StaffScoreElement.h"
#include "model/VoiceMember.h"
#include "musicxml/MusicXMLImporter.h"

namespace {

std::string Note(const char* step, int duration, const std::string& extra = "")
{
    return std::string("<note><pitch><step>") + step + "</step><octave>4</octave></pitch><duration>" +
           std::to_string(duration) + "</duration>" + extra + "</note>";
}

std::string Part(const std::string& id, const std::string& measures)
{
    return "<part id=\"" + id + "\">" + measures + "</part>";
}

std::string Measure(int number, const std::string& content)
{
    return "<measure number=\"" + std::to_string(number) + "\">" + content + "</measure>";
}

const std::string kStart = "<attributes><divisions>1</divisions><time><beats>4</beats><beat-type>4</beat-type></time>"
                           "</attributes>";

std::string Score(const std::string& list, const std::string& parts)
{
    return "<score-partwise><part-list>" + list + "</part-list>" + parts + "</score-partwise>";
}

std::string Listed(const std::string& id, const std::string& name)
{
    return "<score-part id=\"" + id + "\"><part-name>" + name + "</part-name></score-part>";
}

std::string ManyParts(int count)
{
    std::string list, parts;
    for (int i = 1; i <= count; ++i) {
        const std::string id = "P" + std::to_string(i);
        list += Listed(id, "Part " + std::to_string(i));
        parts += Part(id, Measure(1, kStart + Note("C", 4)));
    }
    return Score(list, parts);
}

std::string ManyStaves(int count)
{
    std::string music = "<attributes><divisions>1</divisions><staves>" + std::to_string(count) + "</staves></attributes>";
    for (int s = 1; s <= count; ++s) {
        if (s > 1)
            music += "<backup><duration>4</duration></backup>";
        music += Note("E", 4, "<staff>" + std::to_string(s) + "</staff>");
    }
    return Score(Listed("P1", "Organ"), Part("P1", Measure(1, music)));
}

struct WholeBadCase {
    const char* label;
    std::string content;
    int staves; // staves read; 0: the file is refused
    int events; // events of the export, by the test's reader
};

std::vector<WholeBadCase> Cases()
{
    return {
        // Staff numbers beyond `staves`: read as further staves of the part.
        {"StaffBeyondStaves",
         Score(Listed("P1", "Piano"),
               Part("P1", Measure(1, "<attributes><divisions>1</divisions><staves>2</staves></attributes>" +
                                         Note("C", 4, "<staff>1</staff>") + "<backup><duration>4</duration></backup>" +
                                         Note("D", 4, "<staff>3</staff>")))),
         3, 2},
        // A staff number no part can have: left out (and reported).
        {"StaffNumberAbsurd",
         Score(Listed("P1", "Piano"), Part("P1", Measure(1, kStart + Note("C", 4) +
                                                            "<backup><duration>4</duration></backup>" +
                                                            Note("D", 4, "<staff>100000</staff>")))),
         1, 1},
        // A backup past the measure's start stops at the start.
        {"BackupPastStart",
         Score(Listed("P1", "Flute"), Part("P1", Measure(1, kStart + Note("C", 2) + "<backup><duration>99</duration></backup>" +
                                                            Note("D", 2, "<voice>2</voice>")))),
         1, 2},
        // A forward past the measure's end: the voice's note is read where
        // the file puts it (the measure is overfull in that voice).
        {"ForwardPastEnd",
         Score(Listed("P1", "Flute"), Part("P1", Measure(1, kStart + Note("C", 4) + "<backup><duration>4</duration></backup>" +
                                                            "<forward><duration>9</duration><voice>2</voice></forward>" +
                                                            Note("D", 1, "<voice>2</voice>")))),
         1, 2},
        // Voices 0 and 10000: each its own voice, numbered above 99.
        {"VoicesZeroAndHuge",
         Score(Listed("P1", "Flute"),
               Part("P1", Measure(1, kStart + Note("C", 4, "<voice>0</voice>") + "<backup><duration>4</duration></backup>" +
                                         Note("D", 4, "<voice>10000</voice>")))),
         1, 2},
        // A part the list does not name, and a listed part with no music:
        // every part of the file is read; the unnamed one takes the entry
        // in its place.
        {"PartListDisagrees",
         Score(Listed("P1", "One") + Listed("P9", "Listed only"),
               Part("P1", Measure(1, kStart + Note("C", 4))) + Part("P2", Measure(1, kStart + Note("D", 4)))),
         2, 2},
        {"ThousandParts", ManyParts(1000), 1000, 1000},
        // 100 staves in a part: the first 64 are read, the rest left out.
        {"HundredStaves", ManyStaves(100), 64, 64},
        // A measure missing in one part: that staff gets an empty measure.
        {"MeasureMissingInOnePart",
         Score(Listed("P1", "One") + Listed("P2", "Two"),
               Part("P1", Measure(1, kStart + Note("C", 4)) + Measure(2, Note("D", 4))) +
                   Part("P2", Measure(1, kStart + Note("E", 4)))),
         2, 3},
    };
}

class WholeBadInput : public ::testing::TestWithParam<WholeBadCase> {
protected:
    void TearDown() override { ScoreDeleter().DeleteAll(); }
};

int StavesOfRoot()
{
    int staves = 0;
    DocumentScoreElement* root = DocumentScoreElement::GetInstance();
    for (int i = 0; ScoreElement* child = root->GetChild(i); ++i)
        staves += dynamic_cast<StaffScoreElement*>(child) != nullptr;
    return staves;
}

TEST_P(WholeBadInput, ReadsSoundlyAndExportsValidMusic)
{
    const WholeBadCase& c = GetParam();
    TempDir dir;
    const std::string path = dir.File("bad.xml");
    WriteWholeFile(path, c.content);
    ScoreDeleter().DeleteAll();
    const MusicXMLImportError error = ImportInto(path, 0, 0);
    ASSERT_FALSE(error.Failed()) << DescribeImportError(error, path).utf8_string();
    EXPECT_EQ(StavesOfRoot(), c.staves);
    const std::string first = dir.File("first.xml");
    ASSERT_TRUE(ExportTo(first));
    EXPECT_EQ(ReadScoreEvents(first).events, c.events);
    ScoreDeleter().DeleteAll();
    ASSERT_FALSE(ImportInto(first, 0, 0).Failed());
    const std::string second = dir.File("second.xml");
    ASSERT_TRUE(ExportTo(second));
    EXPECT_EQ(ReadWholeFile(second), ReadWholeFile(first));
    bool ran = false;
    std::string report;
    EXPECT_TRUE(FilesFailingSchema({first}, ran, report).empty()) << report.substr(0, 2000);
}

std::string CaseName(const ::testing::TestParamInfo<WholeBadCase>& info)
{
    return info.param.label;
}

INSTANTIATE_TEST_SUITE_P(Files, WholeBadInput, ::testing::ValuesIn(Cases()), CaseName);

} // namespace
