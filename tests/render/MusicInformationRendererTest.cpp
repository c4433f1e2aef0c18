/*
 * Checks how much room the title, composer and poet take at the top of the first page and where
 * their ink lands. The tests write the texts into the shared document's music information, build a
 * ScoreDocument with a MusicInformationRenderer over it, and draw onto an ImageDC. The page's
 * content rectangle and the ink on the image are then compared with fixed page coordinates.
 * Information and page setup are singletons, so the setup goes back to its defaults before the
 * drawing and the texts are reset after it.
 */
#include <gtest/gtest.h>

#include "support/CaseName.h"

#include "model/DocumentScoreElement.h"
#include "model/MusicInformation.h"
#include "render/ImageDC.h"
#include "render/MusicInformationRenderer.h"
#include "render/PageSetup.h"
#include "render/ScoreDocument.h"
#include "render/ScoreLayout.h"
#include "render/ScorePage.h"
#include "support/ScratchDirectory.h"

namespace {

struct TitleBlockCase {
    const char* name;
    const char* title;
    const char* composer;
    const char* poet;
    // Top edge of the page's content once the block has taken its room; 150 when all three texts
    // are empty.
    int contentTop;
    int firstStaffTop; // with the default line space of 30
};

class TitleBlock : public ::testing::TestWithParam<TitleBlockCase>
{
protected:
    void SetUp() override { PageSetup::GetInstance()->SetDefaults(); }
    void TearDown() override { DocumentScoreElement::GetInstance()->ResetMusicInformation(); }
    ScratchDirectory scratch;
};

TEST_P(TitleBlock, MovesTheMusicDown)
{
    MusicInformation* information = DocumentScoreElement::GetInstance()->GetMusicInformation();
    information->SetTitle(GetParam().title);
    information->SetComposer(GetParam().composer);
    information->SetPoet(GetParam().poet);
    ScoreDocument document;
    MusicInformationRenderer renderer(document);
    ImageDC image(700, 950);
    document.GetPage(1)->Draw(image.DC());
    renderer.Draw(image.DC());

    const wxRect content = document.GetPage(1)->GetContentRect();
    // Only the top edge may move, and the height shrinks by the same amount. With all three texts
    // the top is 530 and the height 2770 - 380 = 2390, so the bottom stays at 2920.
    EXPECT_EQ(content, wxRect(150, GetParam().contentTop, 1900, 2770 - (GetParam().contentTop - 150)));
    EXPECT_EQ(content.y + ScoreLayout().GetLineSpace() * 5, GetParam().firstStaffTop);
    // Everything drawn lies in the room the block took.
    EXPECT_EQ(image.InkIn(wxRect(0, content.y, 2300, 3000)), 0);
}

// A title takes 200 and the row under it 180, whether composer, poet or both fill it: 150 + 200 +
// 180 = 530.
INSTANTIATE_TEST_SUITE_P(Table, TitleBlock,
                         ::testing::Values(TitleBlockCase{"Nothing", "", "", "", 150, 300},
                                           TitleBlockCase{"Title", "Sonata", "", "", 350, 500},
                                           TitleBlockCase{"Composer", "", "J. Haydn", "", 330, 480},
                                           TitleBlockCase{"Poet", "", "", "F. Schiller", 330, 480},
                                           TitleBlockCase{"TitleAndComposer", "Sonata", "J. Haydn", "", 530, 680},
                                           TitleBlockCase{"All", "Sonata", "J. Haydn", "F. Schiller", 530, 680}),
                         CaseName());

TEST(TitleBlockPlacement, TitleCentredComposerLeftPoetRight)
{
    ScratchDirectory scratch;
    PageSetup::GetInstance()->SetDefaults();
    MusicInformation* information = DocumentScoreElement::GetInstance()->GetMusicInformation();
    information->SetTitle("Sonata & Fugue");
    information->SetComposer("J. Haydn");
    information->SetPoet("F. Schiller");
    ScoreDocument document;
    MusicInformationRenderer renderer(document);
    ImageDC image(700, 950);
    renderer.Draw(image.DC());
    // Reset before the checks, because a failed ASSERT leaves the function at once and would carry
    // the texts into later tests.
    DocumentScoreElement::GetInstance()->ResetMusicInformation();

    // The title's row runs from 150 to 350. The row under it, 350 to 530, is split at the
    // content's middle, x = 1100, into a composer half and a poet half.
    const wxRect title = image.InkBox(wxRect(150, 150, 1900, 200));
    const wxRect composer = image.InkBox(wxRect(150, 350, 950, 180));
    const wxRect poet = image.InkBox(wxRect(1100, 350, 950, 180));
    ASSERT_FALSE(title.IsEmpty());
    ASSERT_FALSE(composer.IsEmpty());
    ASSERT_FALSE(poet.IsEmpty());
    EXPECT_NEAR(title.x + title.width / 2, 1100, 20);
    EXPECT_LT(title.y, 150 + 40);
    EXPECT_NEAR(composer.x, 150, 15);
    EXPECT_NEAR(poet.GetRight(), 2050, 15);
    EXPECT_LT(composer.y, 350 + 30);
    EXPECT_LT(poet.y, 350 + 30);
    EXPECT_GT(title.height, composer.height); // 75 points against 40
}

TEST(TitleBlockPlacement, LongTextsShrinkToTheContentWidthAndMoveNothingElse)
{
    ScratchDirectory scratch;
    PageSetup::GetInstance()->SetDefaults();
    MusicInformation* information = DocumentScoreElement::GetInstance()->GetMusicInformation();
    wxString title;
    for (int i = 0; i < 20; ++i)
        title += "Variations ";
    title = title.Left(200);
    information->SetTitle(title);
    information->SetComposer(wxString('C', 60) + " composer");
    information->SetPoet(wxString('P', 60) + " poet");
    ScoreDocument document;
    MusicInformationRenderer renderer(document);
    ImageDC image(700, 950);
    renderer.Draw(image.DC());
    DocumentScoreElement::GetInstance()->ResetMusicInformation();

    // Nothing reaches into the side margins, and the block keeps its room.
    EXPECT_GT(image.InkIn(wxRect(150, 150, 1900, 380)), 0);
    EXPECT_EQ(image.InkIn(wxRect(0, 0, 149, 600)), 0);
    EXPECT_EQ(image.InkIn(wxRect(2051, 0, 2100 - 2051, 600)), 0);
    // The texts are already reset here, so the page has to keep the room it gave them: 150 + 200 +
    // 180.
    EXPECT_EQ(document.GetPage(1)->GetContentRect().y, 530);
    // Composer and poet share their line without meeting.
    const wxRect composer = image.InkBox(wxRect(150, 350, 950, 180));
    const wxRect poet = image.InkBox(wxRect(1100, 350, 950, 180));
    EXPECT_FALSE(composer.IsEmpty());
    EXPECT_FALSE(poet.IsEmpty());
}

} // namespace
