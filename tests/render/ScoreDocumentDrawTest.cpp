// Whole drawing passes of the score document: the title block, the pages and
// the score renderer together, as the canvas and the printout run them.
#include <gtest/gtest.h>

#include "support/CaseName.h"

#include <wx/log.h>

#include "model/DocumentScoreElement.h"
#include "model/MeasureScoreElement.h"
#include "model/MusicInformation.h"
#include "model/NewScore.h"
#include "model/StaffScoreElement.h"
#include "model/Appearance.h"
#include "render/ImageDC.h"
#include "support/MessageBoxRecorder.h"
#include "render/PageSetup.h"
#include "render/ScoreDocument.h"
#include "render/ScoreLayout.h"
#include "render/ScorePage.h"
#include "support/ScratchDirectory.h"

namespace {

// The page setup, layout and score are shared by the whole process, so each test starts from the
// defaults with a new score and puts the settings back afterwards. The scratch directory and
// recorder are members, hence in place before SetUp runs.
class ScoreDocumentDrawTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        PageSetup::GetInstance()->SetDefaults();
        ScoreLayout::GetInstance()->SetDefaults();
        NewScore::Build();
    }
    void TearDown() override
    {
        // Clears the title and composer a test may have set, which would push the staves of later
        // tests down.
        DocumentScoreElement::GetInstance()->ResetMusicInformation();
        PageSetup::GetInstance()->SetDefaults();
        ScoreLayout::GetInstance()->SetDefaults();
    }

    // Two passes, as two paints: the second lays out on the pages and the
    // title block of the first.
    void DrawTwice()
    {
        // A tiny image is enough, since the tests look at the positions drawing leaves in the
        // elements and not at pixels.
        ImageDC image(20, 20);
        ScoreDocument::GetInstance()->Draw(image.DC());
        ScoreDocument::GetInstance()->Draw(image.DC());
    }

    // Gives the box stored by the last drawing pass, so it is meaningful only after DrawTwice.
    // Measures are counted from 0 along the first staff.
    static wxRect MeasureBox(int index)
    {
        const ScoreElement* staff = DocumentScoreElement::GetInstance()->GetChild(0);
        return staff->GetChild(index)->GetAppearance()->GetRect();
    }

    ScratchDirectory scratch;
    MessageBoxRecorder boxes;
};

TEST_F(ScoreDocumentDrawTest, NewScoreOnA4WithFourMeasuresPerLine)
{
    // Turns automatic breaks off, so the lines keep the fixed four measures that the expected
    // positions rely on.
    ScoreLayout::GetInstance()->SetAutomaticBreaks(false);
    DrawTwice();
    // Measures 475 wide, staves 400 apart, the first staff top at 300 (the
    // box of a measure starts 50 above its staff with line space 30).
    EXPECT_EQ(MeasureBox(1), wxRect(625, 250, 475, 200));
    EXPECT_EQ(MeasureBox(2), wxRect(1100, 250, 475, 200));
    // Measure 5 is the second of line two: the same x as measure 1, and y one staff distance
    // lower, 250 + 400 = 650. Measure 9 is another line down, at 1050.
    EXPECT_EQ(MeasureBox(5), wxRect(625, 650, 475, 200));
    EXPECT_EQ(MeasureBox(9).y, 1050);
    // Six lines fit on page 1, the other four go to page 2.
    EXPECT_EQ(ScoreDocument::GetInstance()->GetPageCount(), 2);
    // The size covers both pages; the second starts at 3119.
    EXPECT_EQ(ScoreDocument::GetInstance()->GetVirtualSize(), wxSize(2200, 6140));
    // Page 2 at 3119, its content 100 lower, the staff 150 below that.
    EXPECT_EQ(MeasureBox(24).y, 3119 + 100 + 150 - 50);
}

// The expected staffTop is the y of the staff itself. The measure's box starts 50 higher, which
// the test subtracts.
struct TitleCase {
    const char* name;
    const char* title;
    const char* composer;
    int staffTop;
};

class FirstStaff : public ScoreDocumentDrawTest, public ::testing::WithParamInterface<TitleCase> {};

TEST_P(FirstStaff, StandsBelowTheTitleBlock)
{
    MusicInformation* information = DocumentScoreElement::GetInstance()->GetMusicInformation();
    information->SetTitle(GetParam().title);
    information->SetComposer(GetParam().composer);
    DrawTwice();
    EXPECT_EQ(MeasureBox(1).y, GetParam().staffTop - 50);
}

// The heights add up: a title moves the staff down by 200, a composer by 180, and both by 380,
// from 300 to 680.
INSTANTIATE_TEST_SUITE_P(Table, FirstStaff,
                         ::testing::Values(TitleCase{"NoTitleBlock", "", "", 300},
                                           TitleCase{"Title", "Sonata", "", 500},
                                           TitleCase{"Composer", "", "J. Haydn", 480},
                                           TitleCase{"Both", "Sonata", "J. Haydn", 680}),
                         CaseName());

// The test writes Layout.xml after SetUp and loads nothing itself, so the expected pages come out
// only if drawing reads the file.
TEST_F(ScoreDocumentDrawTest, PagesAreAddedAsLinesOverflow)
{
    scratch.Write("Layout.xml", "<layout><line-space>100</line-space><measures-line>2</measures-line></layout>");
    DrawTwice();
    // Twenty lines 1100 apart: two on a page.
    ScoreDocument* document = ScoreDocument::GetInstance();
    // 40 measures at two a line make 20 lines, and two lines a page make 10 pages.
    EXPECT_EQ(document->GetPageCount(), 10);
    for (int index = 0; index < 40; ++index) {
        const wxRect box = MeasureBox(index);
        // Four measures go on a page and pages count from 1, so measure 7 belongs to page 7 / 4 +
        // 1 = 2 and measure 39 to page 10.
        const ScorePage* page = document->GetPage(index / 4 + 1);
        ASSERT_NE(page, nullptr) << index;
        EXPECT_TRUE(page->GetPageRect().Contains(box.GetTopLeft())) << index;
    }
}

// An empty member means that file is not written at all. A case that wants a blank file present
// gives a single space instead.
struct BadInputCase {
    const char* name;
    std::string pageSetup;
    std::string layout;
};

class BadSettings : public ScoreDocumentDrawTest, public ::testing::WithParamInterface<BadInputCase> {};

// Damaged settings never stop the score from drawing, and repaints never
// raise message boxes.
TEST_P(BadSettings, ScoreStillDraws)
{
    if (!GetParam().pageSetup.empty())
        scratch.Write("PageSetup.xml", GetParam().pageSetup);
    if (!GetParam().layout.empty())
        scratch.Write("Layout.xml", GetParam().layout);
    // Silences the log messages that damaged XML causes; message boxes are still recorded.
    wxLogNull quiet;
    PageSetup::GetInstance()->Load();
    // Loading may show a box, for a wrong root for instance, so the count is taken after it. The
    // ten drawing passes that follow must not add to it.
    const size_t shownAtLoad = boxes.GetShown().size();
    for (int paint = 0; paint < 5; ++paint)
        DrawTwice();
    EXPECT_EQ(boxes.GetShown().size(), shownAtLoad);
    ScoreDocument* document = ScoreDocument::GetInstance();
    EXPECT_GE(document->GetPageCount(), 1);
    // 40 is one page for each measure, an upper bound that catches pages being added without end.
    EXPECT_LE(document->GetPageCount(), 40);
    for (int index = 0; index < 40; ++index) {
        // A box of four -1 values marks a measure that no pass has placed.
        EXPECT_NE(MeasureBox(index), wxRect(-1, -1, -1, -1)) << index; // laid out
        EXPECT_GT(MeasureBox(index).height, 0) << index;
    }
}

// Uses the same margin on all four sides. The numbers are passed as text and go into the file as
// given.
std::string Paper(const char* width, const char* height, const char* margin)
{
    return std::string("<page-settings><page-size><horizontal>") + width + "</horizontal><vertical>" + height +
           "</vertical></page-size><margin><upper>" + margin + "</upper><lower>" + margin + "</lower><right>" +
           margin + "</right><left>" + margin + "</left></margin></page-settings>";
}

const std::string kBinary("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\xff\xfe", 18);

// The cases damage either file or both. WrongRoots gives each file the other's root element, and
// MarginsWiderThanPaper asks for 400 mm on each side of a 210 mm sheet, which leaves no room for
// music.
INSTANTIATE_TEST_SUITE_P(
    Table, BadSettings,
    ::testing::Values(BadInputCase{"EmptyFiles", " ", " "}, BadInputCase{"BinaryFiles", kBinary, kBinary},
                      BadInputCase{"WrongRoots", "<layout/>", "<page-settings/>"},
                      BadInputCase{"ZeroPaper", Paper("0", "0", "10"), ""},
                      BadInputCase{"HugePaper", Paper("10000", "10000", "10"), ""},
                      BadInputCase{"NegativeMargins", Paper("210", "297", "-50"), ""},
                      BadInputCase{"MarginsWiderThanPaper", Paper("210", "297", "400"), ""},
                      BadInputCase{"AbsurdLayout", "",
                                   "<layout><line-space>-7</line-space><measures-line>x</measures-line></layout>"}),
    CaseName());

} // namespace
