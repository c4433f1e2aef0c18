// The score printout: page range, page mapping, and whole scores printed to
// PDF files with no dialog and no print system, read back with poppler.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include <wx/bitmap.h>
#include <wx/dcmemory.h>

#include "model/Appearance.h"
#include "model/DocumentScoreElement.h"
#include "model/MusicInformation.h"
#include "model/ScoreElement.h"
#include "render/PageSetup.h"
#include "render/PdfExport.h"
#include "render/ScoreDocument.h"
#include "render/ScorePage.h"
#include "render/ScorePrintout.h"
#include "support/RenderFixture.h"
#include "support/ScoreBuilder.h"

namespace {

// Output of a shell command (empty when it cannot run).
std::string RunCommand(const std::string& command)
{
    std::string output;
    // The pipe carries standard output only, so a tool's error text does not appear in the result.
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[256];
        // A line longer than the buffer arrives in several pieces, which the appending joins
        // again.
        while (fgets(buffer, sizeof buffer, pipe))
            output += buffer;
        pclose(pipe);
    }
    return output;
}

// One page of a PDF rasterised by pdftoppm, as RGB pixels.
struct Raster {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgb;

    // Reads a binary PPM: a text header, one whitespace byte, then three bytes a pixel. Returns
    // false for a missing file, another format or too few pixels.
    bool Load(const std::string& ppmFile)
    {
        std::ifstream in(ppmFile, std::ios::binary);
        std::string magic;
        int maximum = 0;
        in >> magic >> width >> height >> maximum;
        // Skips the single whitespace byte after the maximum. The extraction leaves it in the
        // stream, and it would shift every colour by one byte.
        in.get();
        if (magic != "P6" || maximum != 255 || width <= 0 || height <= 0)
            return false;
        // The cast comes first, so the product is computed in size_t and not in int.
        rgb.resize(static_cast<size_t>(width) * height * 3);
        in.read(reinterpret_cast<char*>(rgb.data()), static_cast<std::streamsize>(rgb.size()));
        return static_cast<size_t>(in.gcount()) == rgb.size();
    }
    // Rows are stored one after another from the top: in a page 331 pixels wide, pixel (2, 1)
    // starts at byte (331 + 2) * 3 = 999. There is no range check, so callers must stay inside the
    // page.
    const unsigned char* At(int x, int y) const { return &rgb[(static_cast<size_t>(y) * width + x) * 3]; }
    // Dark means a channel average below 128. Pure red sums to 255, under the limit of 384, so red
    // pixels count as dark too and need the separate test below.
    bool Dark(int x, int y) const
    {
        const unsigned char* p = At(x, y);
        return p[0] + p[1] + p[2] < 3 * 128;
    }
    bool Red(int x, int y) const
    {
        const unsigned char* p = At(x, y);
        return p[0] > 150 && p[1] < 110 && p[2] < 110;
    }
    // Dark and red pixels inside a box of the page given as fractions of its size.
    int Count(bool (Raster::*test)(int, int) const, double left = 0, double top = 0, double right = 1,
              double bottom = 1) const
    {
        // Pixels on the right and bottom edge of the box are left out, so a fraction of 1 stays
        // within the page. A raster of zero size counts 0.
        int count = 0;
        for (int y = static_cast<int>(top * height); y < static_cast<int>(bottom * height); ++y)
            for (int x = static_cast<int>(left * width); x < static_cast<int>(right * width); ++x)
                count += (this->*test)(x, y);
        return count;
    }
};

// Selects the element itself and then its whole subtree, depth first.
void SelectAll(ScoreElement* element)
{
    element->GetAppearance()->SetSelected(true);
    for (int i = 0; i < element->GetChildCount(); ++i)
        SelectAll(element->GetChild(i));
}

class PrintoutTest : public RenderFixture
{
protected:
    // Size in millimetres, taken from the shared page setup, so the PDF gets the paper the setup
    // describes.
    static wxSize Paper()
    {
        PageSetup* setup = PageSetup::GetInstance();
        return wxSize(setup->GetPaperWidth(), setup->GetPaperHeight());
    }

    // Prints the score to a PDF in the scratch directory and rasterises
    // every page at 40 dots per inch.
    std::vector<Raster> PrintAndRasterise(int expectedPages)
    {
        // Failures in here are recorded without stopping. A page that could not be read comes back
        // as a Raster the caller must check before counting pixels.
        ScorePrintout printout("test");
        wxString error;
        EXPECT_TRUE(PrintToPdf(printout, "score.pdf", Paper(), &error)) << error;
        const std::string info = RunCommand("pdfinfo score.pdf");
        // The newline after the number matters: without it an expected 3 would also match 30
        // pages.
        EXPECT_NE(info.find("Pages:           " + std::to_string(expectedPages) + "\n"), std::string::npos)
            << info;
        EXPECT_NE(info.find("Page size:       595.276 x 841.89 pts (A4)"), std::string::npos) << info;
        // pdftoppm pads page numbers to the width of the last one, so the names page-1.ppm and so
        // on hold only for fewer than ten pages.
        RunCommand("pdftoppm -r 40 score.pdf page");
        std::vector<Raster> pages(expectedPages);
        for (int i = 0; i < expectedPages; ++i)
            EXPECT_TRUE(pages[i].Load("page-" + std::to_string(i + 1) + ".ppm")) << "page " << i + 1;
        return pages;
    }
};

// One printout serves all three scores, and the page count goes 3, 1, 2. A range remembered from
// an earlier score would fail, so OnPreparePrinting has to lay out afresh.
TEST_F(PrintoutTest, PageRangeFollowsTheScoreOnceLaidOut)
{
    ScorePrintout printout("test");
    const struct {
        int measures;
        int pages;
    } cases[] = {{60, 3}, {8, 1}, {30, 2}};
    for (const auto& c : cases) {
        ScoreBuilder::BuildSampleScore(c.measures);
        printout.OnPreparePrinting();
        // Zero is none of the expected values, so an output GetPageInfo left untouched would be
        // noticed.
        int minPage = 0, maxPage = 0, from = 0, to = 0;
        printout.GetPageInfo(&minPage, &maxPage, &from, &to);
        EXPECT_EQ(minPage, 1) << c.measures;
        EXPECT_EQ(maxPage, c.pages) << c.measures;
        EXPECT_EQ(from, 1) << c.measures;
        EXPECT_EQ(to, c.pages) << c.measures;
        EXPECT_FALSE(printout.HasPage(0));
        EXPECT_TRUE(printout.HasPage(c.pages));
        EXPECT_FALSE(printout.HasPage(c.pages + 1));
    }
}

TEST_F(PrintoutTest, ThreePageScorePrintsThreePagesOfBlackMusic)
{
    ScoreBuilder::BuildSampleScore(60);
    DocumentScoreElement* root = DocumentScoreElement::GetInstance();
    // Everything is selected before printing, so a selection colour reaching the paper would show
    // up as red pixels.
    SelectAll(root);
    root->GetMusicInformation()->SetTitle("Printed");
    root->GetMusicInformation()->SetCopyright("Footer");

    const std::vector<Raster> pages = PrintAndRasterise(3);
    ASSERT_EQ(pages.size(), 3u);
    for (size_t i = 0; i < pages.size(); ++i) {
        const Raster& page = pages[i];
        // An empty raster counts 0 pixels and would satisfy the expectations of no red and no ink
        // at the edges, so a size is required first.
        ASSERT_GT(page.width, 0) << "page " << i + 1;
        // Music between the margins: several lines of staves.
        EXPECT_GT(page.Count(&Raster::Dark, 0.1, 0.15, 0.9, 0.85), 2000) << "page " << i + 1;
        // Selected notes are printed black, like everything else.
        EXPECT_EQ(page.Count(&Raster::Red), 0) << "page " << i + 1;
        // The footer is on every page, inside the bottom margin's edge.
        EXPECT_GT(page.Count(&Raster::Dark, 0.3, 0.925, 0.7, 0.966), 0) << "page " << i + 1;
        // No sheet outline or shadow: the paper's edges stay white.
        EXPECT_EQ(page.Count(&Raster::Dark, 0, 0, 1, 0.02), 0) << "page " << i + 1;
        // On A4 these strips are about 6 mm wide along each edge.
        EXPECT_EQ(page.Count(&Raster::Dark, 0, 0.98, 1, 1), 0) << "page " << i + 1;
        EXPECT_EQ(page.Count(&Raster::Dark, 0, 0, 0.03, 1), 0) << "page " << i + 1;
        EXPECT_EQ(page.Count(&Raster::Dark, 0.97, 0, 1, 1), 0) << "page " << i + 1;
    }
    // The title block heads page 1.
    EXPECT_GT(pages[0].Count(&Raster::Dark, 0.3, 0.04, 0.7, 0.08), 0);
}

// The two axes are scaled independently. An A4 sheet of 2100 x 2970 units on this 400 x 300 bitmap
// shrinks by about 0.19 across and 0.10 down.
TEST_F(PrintoutTest, PageIsStretchedToFillTheDeviceOnBothAxes)
{
    ScoreBuilder::BuildSampleScore(30);
    // The layout has to run before page 2 can be fetched or printed.
    ASSERT_EQ(ScorePrintout::LayOut(), 2);
    const wxRect sheet = ScoreDocument::GetInstance()->GetPage(2)->GetPageRect();

    // Landscape, where the page is portrait.
    wxBitmap bitmap(400, 300, 24);
    wxMemoryDC dc(bitmap);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    ScorePrintout printout("test");
    printout.SetDC(&dc);
    ASSERT_TRUE(printout.OnPrintPage(2));
    EXPECT_NEAR(dc.LogicalToDeviceX(sheet.GetLeft()), 0, 1);
    EXPECT_NEAR(dc.LogicalToDeviceY(sheet.GetTop()), 0, 1);
    // wxRect's right and bottom are the last units inside the sheet, so one more gives the outer
    // edge, which must land on the device's own edge.
    EXPECT_NEAR(dc.LogicalToDeviceX(sheet.GetRight() + 1), 400, 1);
    EXPECT_NEAR(dc.LogicalToDeviceY(sheet.GetBottom() + 1), 300, 1);

    // Page 2's music reaches the device: its first line lies in the top fifth.
    dc.SelectObject(wxNullBitmap);
    // The bitmap was taken out of the DC first; wxWidgets wants it deselected before its pixels
    // are read.
    const wxImage image = bitmap.ConvertToImage();
    int ink = 0;
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 400; ++x)
            ink += image.GetRed(x, y) < 128;
    // The 60 rows searched are a fifth of the 300. For black on white the red channel alone tells
    // ink from paper.
    EXPECT_GT(ink, 100);
    printout.SetDC(nullptr);
}

// OnPrintPage reports failure by returning false, first with no DC set, then for page 2 of a score
// that fills one page. Page 1 on the same DC succeeds, so the refusal comes from the page number.
TEST_F(PrintoutTest, NothingIsPrintedWithoutDeviceOrPage)
{
    ScoreBuilder::BuildSampleScore(8);
    ScorePrintout printout("test");
    EXPECT_FALSE(printout.OnPrintPage(1));

    wxBitmap bitmap(40, 60, 24);
    wxMemoryDC dc(bitmap);
    printout.SetDC(&dc);
    EXPECT_EQ(ScorePrintout::LayOut(), 1);
    EXPECT_FALSE(printout.OnPrintPage(2));
    EXPECT_TRUE(printout.OnPrintPage(1));
    printout.SetDC(nullptr);
}

TEST_F(PrintoutTest, UnwritablePdfIsReportedNotCrashed)
{
    ScoreBuilder::BuildSampleScore(4);
    ScorePrintout printout("test");
    wxString error;
    EXPECT_FALSE(PrintToPdf(printout, "no-such-directory/score.pdf", Paper(), &error));
    EXPECT_FALSE(error.empty());
    // Paper of zero width is refused as well, though this file name is writable.
    EXPECT_FALSE(PrintToPdf(printout, "score.pdf", wxSize(0, 297), &error));
}

} // namespace
