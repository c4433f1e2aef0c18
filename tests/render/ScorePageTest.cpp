/*
 * Checks the rectangles a ScorePage works out from the shared PageSetup and what Draw puts on
 * paper and on screen. Paper and margins are given in millimetres, page rectangles in tenths of
 * one. A test first sets the page setup or the footer texts, then builds or draws the page; Draw
 * takes both anew and so may change the content rectangle. Both sources are shared objects, so
 * changes to them are undone afterwards. Ink is measured in an image, or in a bitmap filled by a
 * real paint event.
 */
#include <gtest/gtest.h>

#include "support/CaseName.h"

#include <wx/dcbuffer.h>
#include <wx/frame.h>
#include <wx/log.h>

#include "model/DocumentScoreElement.h"
#include "model/MusicInformation.h"
#include "render/ImageDC.h"
#include "render/PageSetup.h"
#include "render/ScorePage.h"
#include "support/ScratchDirectory.h"
#include "support/AppFixture.h"

namespace {

// Points the page setup at a file for the test and back to A4 afterwards.
class PageSetupFile
{
public:
    // wxLogNull holds back log messages until the constructor returns, since several cases carry
    // values that are refused.
    PageSetupFile(const ScratchDirectory& scratch, const std::string& bytes)
    {
        scratch.Write("PageSetup.xml", bytes);
        wxLogNull quiet;
        PageSetup::GetInstance()->Load();
    }
    ~PageSetupFile() { PageSetup::GetInstance()->SetDefaults(); }
};

// The numbers are passed as text, so a case can hold one that does not fit an int. The parameters
// run top, bottom, left, right, although right is written before left.
std::string PaperFile(const char* width, const char* height, const char* top, const char* bottom, const char* left,
                  const char* right)
{
    return std::string("<page-settings><page-size><horizontal>") + width + "</horizontal><vertical>" + height +
           "</vertical></page-size><margin><upper>" + top + "</upper><lower>" + bottom + "</lower><right>" + right +
           "</right><left>" + left + "</left></margin></page-settings>";
}

struct GeometryCase {
    const char* name;
    std::string file;
    wxRect page;
    wxRect content;
};

class PageGeometry : public ::testing::TestWithParam<GeometryCase> {};

TEST_P(PageGeometry, StaysDrawable)
{
    ScratchDirectory scratch;
    PageSetupFile setup(scratch, GetParam().file);
    ScorePage page(50, 50);
    EXPECT_EQ(page.GetPageRect(), GetParam().page);
    EXPECT_EQ(page.GetContentRect(), GetParam().content);
    EXPECT_TRUE(page.GetPageRect().Contains(page.GetContentRect()));
}

// Margins traces as x = 50 + 150 = 200, y = 50 + 200 = 250, width = 2100 - 150 - 250 = 1700 and
// height = 2970 - 200 - 300 = 2470. Negative margins count as 0, so the content fills the page.
// With 200 mm on either side, 2000 units are shared evenly, giving x = 1050 and a width of 100; a
// left margin of 500 with none on the right takes all 2000.
INSTANTIATE_TEST_SUITE_P(
    Table, PageGeometry,
    ::testing::Values(
        GeometryCase{"A4", PaperFile("210", "297", "10", "10", "10", "10"), {50, 50, 2100, 2970}, {150, 150, 1900, 2770}},
        GeometryCase{"Margins", PaperFile("210", "297", "20", "30", "15", "25"), {50, 50, 2100, 2970},
                     {200, 250, 1700, 2470}},
        // Paper outside 50 to 5000 mm, or beyond int, is refused: the paper
        // stays A4.
        GeometryCase{"ZeroPaper", PaperFile("0", "0", "10", "10", "10", "10"), {50, 50, 2100, 2970},
                     {150, 150, 1900, 2770}},
        GeometryCase{"HugePaper", PaperFile("10000", "10000", "10", "10", "10", "10"), {50, 50, 2100, 2970},
                     {150, 150, 1900, 2770}},
        GeometryCase{"Overflowing", PaperFile("2147483647", "4294967295", "10", "10", "10", "10"), {50, 50, 2100, 2970},
                     {150, 150, 1900, 2770}},
        GeometryCase{"PaperLimits", PaperFile("50", "5000", "10", "10", "10", "10"), {50, 50, 500, 50000},
                     {150, 150, 300, 49800}},
        GeometryCase{"NegativeMargins", PaperFile("210", "297", "-5", "-1", "-10", "-2147483647"), {50, 50, 2100, 2970},
                     {50, 50, 2100, 2970}},
        // Margins wider than the paper shrink in proportion to leave 10 mm.
        GeometryCase{"MarginsWiderThanPaper", PaperFile("210", "297", "300", "100", "200", "200"), {50, 50, 2100, 2970},
                     {1050, 2170, 100, 100}},
        GeometryCase{"OneMarginTooWide", PaperFile("210", "297", "10", "10", "500", "0"), {50, 50, 2100, 2970},
                     {2050, 150, 100, 2770}}),
    CaseName());

class ScorePageTest : public ::testing::Test
{
protected:
    void SetUp() override { PageSetup::GetInstance()->SetDefaults(); }
    // The footer texts live in the shared document; without this they would show up on pages of
    // later tests, such as the one that expects no ink.
    void TearDown() override { DocumentScoreElement::GetInstance()->ResetMusicInformation(); }
    MusicInformation& Information() { return *DocumentScoreElement::GetInstance()->GetMusicInformation(); }

    ScratchDirectory scratch;
};

TEST_F(ScorePageTest, GeometryFollowsThePageSetupAtEveryDraw)
{
    ScorePage page(50, 3119);
    EXPECT_EQ(page.GetBottomLeft(), wxPoint(50, 3119 + 2970 - 1));
    PageSetupFile letter(scratch, PaperFile("216", "279", "10", "10", "10", "10"));
    // Still the A4 width: the page keeps its rectangle until Draw reads the setup again.
    EXPECT_EQ(page.GetPageRect().width, 2100);
    // Ten by ten pixels are enough where only rectangles are checked, not ink.
    ImageDC image(10, 10);
    page.Draw(image.DC());
    EXPECT_EQ(page.GetPageRect(), wxRect(50, 3119, 2160, 2790));
}

TEST_F(ScorePageTest, FooterTakesTheLastTenMillimetresOfTheContent)
{
    Information().SetCopyright("Copyright line");
    Information().SetOtherInformation("Other information");
    ScorePage page(50, 50);
    // The content's last row is 150 + 2770 - 1 = 2919, and 100 less gives the top, 2819. The
    // rectangle is known before the first Draw, which then takes the same 100 off the content
    // height.
    EXPECT_EQ(page.GetFooterRect(), wxRect(150, 2819, 1900, 100));
    ImageDC image(700, 950);
    page.Draw(image.DC());
    EXPECT_EQ(page.GetContentRect(), wxRect(150, 150, 1900, 2670));

    // Drawing again starts from the page setup: the height does not shrink twice.
    page.Draw(image.DC());
    EXPECT_EQ(page.GetContentRect().height, 2670);

    // Copyright at the top of the box, other information at its bottom, both
    // centred; nothing else on the page.
    const wxRect copyright = image.InkBox(wxRect(150, 2819, 1900, 50));
    // The footer box is measured in two halves of 50, so that each text is found alone. Its centre
    // is 150 + 1900 / 2 = 1100.
    const wxRect other = image.InkBox(wxRect(150, 2869, 1900, 50));
    ASSERT_FALSE(copyright.IsEmpty());
    ASSERT_FALSE(other.IsEmpty());
    EXPECT_NEAR(copyright.x + copyright.width / 2, 1100, 15);
    EXPECT_NEAR(other.x + other.width / 2, 1100, 15);
    EXPECT_LT(copyright.y, 2819 + 20);
    EXPECT_GT(other.GetBottom(), 2919 - 25);
    // Covers the page from its top to 2818, the row just above the footer.
    EXPECT_EQ(image.InkIn(wxRect(50, 50, 2100, 2769)), 0);
    // Equal boxes mean that no ink lies beside or below the footer band either.
    EXPECT_EQ(image.InkBox(wxRect(50, 50, 2100, 2970)), image.InkBox(wxRect(150, 2800, 1900, 130)));
}

TEST_F(ScorePageTest, EitherFooterTextMakesTheFooter)
{
    for (int which = 0; which < 3; ++which) {
        Information().SetCopyright(which == 1 ? "c" : "");
        Information().SetOtherInformation(which == 2 ? "o" : "");
        ScorePage page(50, 50);
        ImageDC image(10, 10);
        page.Draw(image.DC());
        EXPECT_EQ(page.GetContentRect().height, which == 0 ? 2770 : 2670) << which;
    }
}

TEST_F(ScorePageTest, PrintedPageHasNoSheet)
{
    ScorePage page(50, 50);
    ImageDC image(700, 950);
    page.Draw(image.DC());
    // The area reaches past the page's right edge at 2150 and its lower edge at 3020, so a shadow
    // would be found as well. The result also relies on both footer texts being empty.
    EXPECT_EQ(image.InkIn(wxRect(0, 0, 2300, 3200)), 0);
}

TEST_F(ScorePageTest, ScreenPaintDrawsSheetAndShadow)
{
    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "sheet", wxPoint(0, 0), wxSize(800, 1000));
    wxWindow* window = new wxWindow(frame, wxID_ANY, wxPoint(0, 0), wxSize(800, 1000));
    wxBitmap buffer(800, 1000);
    ScorePage page(50, 50);
    bool painted = false;
    window->Bind(wxEVT_PAINT, [&](wxPaintEvent&) {
        wxBufferedPaintDC dc(window, buffer);
        // Grey differs from the white sheet and the black shadow, so both can be told from the
        // background.
        dc.SetBackground(*wxGREY_BRUSH);
        dc.Clear();
        dc.SetMapMode(wxMM_LOMETRIC);
        page.Draw(dc);
        painted = true;
    });
    frame->Show();
    window->Refresh();
    window->Update();
    // The paint event may arrive only through the event loop, and until then the buffer holds
    // nothing to check.
    ASSERT_TRUE(TestApp::PumpUntil([&painted] { return painted; }));
    // Destroy only queues the frame for deletion. The Pump after it lets that happen while page
    // and buffer, which the paint handler refers to, still exist.
    frame->Destroy();
    TestApp::Pump(0);

    // A bitmap can be selected into only one DC at a time; the paint DC is gone once its handler
    // has returned.
    wxMemoryDC reader(buffer);
    // The same map mode as in the handler, so that points can be given in page units.
    reader.SetMapMode(wxMM_LOMETRIC);
    auto colour = [&](int x, int y) {
        wxColour c;
        reader.GetPixel(x, y, &c);
        return c;
    };
    // The shadow is five pixels wide, converted here to page units; half of that aims at the
    // middle of the strip.
    const int shadow = reader.DeviceToLogicalXRel(5);
    EXPECT_EQ(colour(1000, 1000), *wxWHITE);             // the sheet
    EXPECT_EQ(colour(1000, 3020 + shadow / 2), *wxBLACK); // shadow below
    EXPECT_EQ(colour(2150 + shadow / 2, 1000), *wxBLACK); // shadow to the right
    // The shadow is shifted right as well as down, so the background shows just below the sheet's
    // left corner.
    EXPECT_NE(colour(50 + shadow / 2, 3020 + shadow / 2), *wxBLACK); // offset corner stays clear
    EXPECT_NE(colour(20, 20), *wxWHITE);
}

} // namespace
