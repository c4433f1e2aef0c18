// Odd values a file may hold, each read into what the score can keep and,
// where something is changed, said in the import report: one reproducer a
// case, imported from a file made here.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "model/DocumentScoreElement.h"
#include "model/MusicInformation.h"
#include "model/ScoreDeleter.h"
#include "musicxml/ImportReport.h"
#include "musicxml/MusicXMLImporter.h"
#include "support/CaseName.h"
#include "ImportTestSupport.h"

namespace {

std::string Score(const std::string& header, const std::string& measure)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><score-partwise>" + header +
           "<part-list><score-part id=\"P1\"/></part-list><part id=\"P1\"><measure number=\"1\">" + measure +
           "</measure></part></score-partwise>";
}

std::string Repeated(const std::string& piece, int count)
{
    std::string text;
    for (int i = 0; i < count; ++i)
        text += piece;
    return text;
}

struct ReadingCase {
    const char* name;
    std::string file;
    // Checks the score read; the report line is given.
    std::function<void(const std::string& report)> check;
};

std::vector<ReadingCase> Cases()
{
    return {
        {"TitleOfCombiningMarks", Score("<work><work-title>a" + Repeated("\xCC\x81", 100000) + "</work-title></work>", ""),
         [](const std::string& report) {
             EXPECT_LE(DocumentScoreElement::GetInstance()->GetMusicInformation()->GetTitle().length(), 20u);
             EXPECT_NE(report.find("the end of 1 title text too long to show"), std::string::npos) << report;
         }},
        {"OverlongComposer",
         Score("<identification><creator type=\"composer\">" + std::string(50000, 'x') + "</creator></identification>",
               ""),
         [](const std::string& report) {
             EXPECT_EQ(DocumentScoreElement::GetInstance()->GetMusicInformation()->GetComposer().length(), 2001u);
             EXPECT_NE(report.find("title text too long"), std::string::npos) << report;
         }},
    };
}

class HostileReading : public ::testing::TestWithParam<ReadingCase> {
protected:
    void SetUp() override { UseCatalogue(); }
    void TearDown() override { ScoreDeleter().DeleteAll(); }
};

TEST_P(HostileReading, KeepsWhatTheScoreHoldsAndSaysWhatChanged)
{
    TempDir dir;
    const std::string path = dir.Path() + "/score.xml";
    WriteWholeFile(path, GetParam().file);
    ScoreDeleter().DeleteAll();
    MusicXMLImporter importer(path);
    ASSERT_TRUE(importer.Import()) << DescribeImportError(importer.GetError(), path);
    GetParam().check(DescribeImportReport(importer.GetReport()).utf8_string());
}

INSTANTIATE_TEST_SUITE_P(Table, HostileReading, ::testing::ValuesIn(Cases()), CaseName());

} // namespace
