// Numbers big enough to wrap round the arithmetic they feed: each case makes
// one hostile input (a measure of 80,000 clefs, paper millions of
// millimetres wide or of a negative size, glyph boxes of the extreme 32-bit
// values), then lays out, draws and prints the score. The line keeps its
// width shared among its measures, each page is on the paper the layout
// used, the PDF is written whole with no temporary file left, and every
// refused value is named with its file. Under the sanitizers a wrapped sum
// fails the case outright.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include <wx/dir.h>

#include "app/MusicFont.h"
#include "model/MeasureScoreElement.h"
#include "model/ScoreCodes.h"
#include "render/PageSetup.h"
#include "render/PdfExport.h"
#include "render/ScoreDocument.h"
#include "render/ScorePage.h"
#include "render/ScorePrintout.h"
#include "support/CaseName.h"
#include "support/LogRecorder.h"
#include "support/ModelBuilders.h"
#include "support/RenderFixture.h"
#include "support/ScoreBuilder.h"

namespace {

struct OverflowCase {
    const char* name;
    // Makes the hostile input in the working directory or the score.
    std::function<void()> prepare;
    // What the log must say (all of it), or nothing logged when empty.
    std::vector<std::string> logged;
    // The measure of the first line that must come out the widest (its
    // music needs the most room), or -1.
    int widest = -1;
};

void WriteFile(const std::string& name, const std::string& text)
{
    FILE* file = std::fopen(name.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    std::fwrite(text.data(), 1, text.size(), file);
    std::fclose(file);
}

void PaperFile(const std::string& width, const std::string& height)
{
    WriteFile("PageSetup.xml", "<?xml version=\"1.0\"?>\n<page-settings>\n<standard-size>256</standard-size>\n"
                               "<page-size>\n<horizontal>" + width + "</horizontal>\n<vertical>" + height +
                                   "</vertical>\n</page-size>\n</page-settings>\n");
    PageSetup::GetInstance()->Load();
}

// The metrics file as the font stands, with one field of one glyph made
// `value`, read into the program's metrics.
void GlyphFile(const char* field, const std::string& value)
{
    MusicFont* font = MusicFont::GetInstance();
    ASSERT_TRUE(font->Save());
    FILE* file = std::fopen(MusicFont::FileName.utf8_str(), "rb");
    ASSERT_NE(file, nullptr);
    std::string text;
    char buffer[4096];
    for (size_t read; (read = std::fread(buffer, 1, sizeof buffer, file)) > 0;)
        text.append(buffer, read);
    std::fclose(file);
    // The black notehead: every note's box and spacing start from it.
    const std::string character = "<character id=\"" + std::to_string(MusicGlyphs::BlackNotehead) + "\">";
    const std::size_t at = text.find(character);
    ASSERT_NE(at, std::string::npos);
    const std::string open = std::string("<") + field + ">";
    const std::size_t start = text.find(open, at) + open.size();
    text.replace(start, text.find('<', start) - start, value);
    WriteFile(MusicFont::FileName.utf8_string(), text);
    ASSERT_TRUE(font->Load());
}

std::vector<OverflowCase> Cases()
{
    return {
        {"EightyThousandClefsInOneMeasure",
         [] {
             ScoreBuilder::NewScore(8);
             MeasureScoreElement* measure = ScoreBuilder::MeasureAt(1);
             for (int i = 0; i < 80000; ++i)
                 measure->Add(MakeClef(i % 2 ? CLEF_F : CLEF_G));
             measure->Add(ScoreBuilder::Note('C', 5));
         },
         {},
         1},
        {"PaperMillionsOfMillimetresWide",
         [] {
             ScoreBuilder::BuildSampleScore(8);
             PaperFile("3600000", "297");
         },
         {"PageSetup.xml", "<horizontal> 3600000 mm (line 5)", "50 to 5000 mm"}},
        {"PaperBeyondEveryInt",
         [] {
             ScoreBuilder::BuildSampleScore(8);
             PaperFile("210", "-9223372036854775808");
         },
         {"PageSetup.xml", "<vertical> -9223372036854775808 mm"}},
        {"PaperOfOneMillimetre",
         [] {
             ScoreBuilder::BuildSampleScore(8);
             PaperFile("1", "1");
         },
         {"PageSetup.xml", "<horizontal> 1 mm", "<vertical> 1 mm"}},
        {"GlyphBoxAtTheLargestInt",
         [] {
             ScoreBuilder::BuildSampleScore(8);
             GlyphFile("up", "2147483647");
         },
         {"FontBoundingBox.xml", "<up> 2147483647 of character " + std::to_string(MusicGlyphs::BlackNotehead)}},
        {"GlyphBoxAtTheSmallestInt",
         [] {
             ScoreBuilder::BuildSampleScore(8);
             GlyphFile("bottom", "-2147483648");
         },
         {"FontBoundingBox.xml", "<bottom> -2147483648", "-300 to 300"}},
    };
}

class Overflow : public RenderFixture, public ::testing::WithParamInterface<OverflowCase> {};

TEST_P(Overflow, LaysOutDrawsAndPrintsWithinTheNumbers)
{
    LogRecorder log;
    GetParam().prepare();
    if (HasFatalFailure())
        return;
    Pass();
    ScoreDocument* document = ScoreDocument::GetInstance();

    // Pages on the paper the page setup holds to, A4 after every refusal.
    const wxSize paper = PageSetup::GetInstance()->GetUsablePaperSize();
    EXPECT_EQ(paper, wxSize(210, 297));
    ASSERT_GE(document->GetPageCount(), 1);
    EXPECT_EQ(document->GetPage(1)->GetPageRect().GetSize(), paper * 10);

    // The first line's measures share its width in order (short of room, a
    // measure of little music may shrink to nothing), the last ending where
    // the line ends.
    int right = kLeft;
    int widest = -1;
    int widestWidth = -1;
    for (int index = 0; index < 4; ++index) {
        const wxRect box = BoxOf(ScoreBuilder::MeasureAt(index));
        if (box.width > widestWidth) {
            widest = index;
            widestWidth = box.width;
        }
        EXPECT_GE(box.width, 0) << "measure " << index;
        EXPECT_GE(box.x, right) << "measure " << index;
        right = box.GetRight() + 1;
    }
    EXPECT_EQ(right, kLeft + 4 * kMeasureWidth);
    if (GetParam().widest >= 0) {
        EXPECT_EQ(widest, GetParam().widest);
    }
    // What the first measure holds keeps boxes of a staff's size.
    const MeasureScoreElement* first = ScoreBuilder::MeasureAt(0);
    for (int index = 0; index < first->GetChildCount(); ++index) {
        const wxRect box = BoxOf(first->GetChild(index));
        EXPECT_TRUE(std::abs(box.height) < 1000 && std::abs(box.width) < 1000)
            << "child " << index << ": " << box.width << " x " << box.height;
    }

    ScorePrintout printout("test");
    wxString error;
    EXPECT_TRUE(PrintToPdf(printout, "score.pdf", paper, &error)) << error;
    wxArrayString files;
    wxDir::GetAllFiles(".", &files, "*score.pdf*", wxDIR_FILES | wxDIR_HIDDEN);
    ASSERT_EQ(files.size(), 1u);
    EXPECT_TRUE(files[0].EndsWith("/score.pdf")) << files[0];

    const std::string logged = log.All();
    if (GetParam().logged.empty()) {
        EXPECT_EQ(logged, "");
    }
    for (const std::string& part : GetParam().logged)
        EXPECT_NE(logged.find(part), std::string::npos) << "want " << part << " in: " << logged;
}

INSTANTIATE_TEST_SUITE_P(Table, Overflow, ::testing::ValuesIn(Cases()), CaseName());

// The editor's real printer and the tools take the same paper: a size the
// page setup would refuse is refused before any file is made.
TEST_F(RenderFixture, PdfOfPaperBeyondTheLimitIsRefusedBeforeAnyFile)
{
    ScoreBuilder::BuildSampleScore(2);
    ScorePrintout printout("test");
    wxString error;
    EXPECT_FALSE(PrintToPdf(printout, "huge.pdf", wxSize(3600000, 297), &error));
    EXPECT_NE(error.Find("larger than 5000 mm"), wxNOT_FOUND) << error;
    wxArrayString files;
    EXPECT_EQ(wxDir::GetAllFiles(".", &files, "*huge*", wxDIR_FILES | wxDIR_HIDDEN), 0u);
}

} // namespace
