/*
 * Checks how ScoreDocument numbers, arranges and resets its pages, in tenths of a millimetre on A4
 * paper. The sizes come from the shared PageSetup, which the fixture sets to its defaults before
 * each test. A new document starts with one page; AddPage, SetPagesAcross and ResetPages then move
 * or replace pages, and their rectangles and the virtual size are compared with fixed numbers.
 * Page numbers start at 1, and a number outside the range gives null.
 */
#include <gtest/gtest.h>

#include "render/PageSetup.h"
#include "render/ScoreDocument.h"
#include "render/ScorePage.h"
#include "support/ScratchDirectory.h"

namespace {

class ScoreDocumentTest : public ::testing::Test
{
protected:
    void SetUp() override { PageSetup::GetInstance()->SetDefaults(); }
    ScratchDirectory scratch;
};

TEST_F(ScoreDocumentTest, FreshDocumentHoldsOnePageAndReportsNoChange)
{
    ScoreDocument document;
    ASSERT_EQ(document.GetPageCount(), 1);
    EXPECT_FALSE(document.GetPagesChanged());
    EXPECT_EQ(document.GetPage(1)->GetPageRect(), wxRect(50, 50, 2100, 2970));
    EXPECT_EQ(document.GetPage(1)->GetContentRect(), wxRect(150, 150, 1900, 2770));
    EXPECT_EQ(document.GetPage(0), nullptr);
    EXPECT_EQ(document.GetPage(2), nullptr);
    EXPECT_EQ(document.GetPage(-1), nullptr);
}

TEST_F(ScoreDocumentTest, PagesStandInOneColumnNinetyNineUnitsApart)
{
    ScoreDocument document;
    document.AddPage();
    document.AddPage();
    EXPECT_TRUE(document.GetPagesChanged());
    ASSERT_EQ(document.GetPageCount(), 3);
    // wxRect counts its bottom edge as inside: 50 + 2970 - 1 = 3019. The next page starts 100
    // further on, at 3119, so pages follow in steps of 3069, while the virtual size counts 3070
    // for each.
    EXPECT_EQ(document.GetPage(1)->GetBottomLeft(), wxPoint(50, 3019));
    EXPECT_EQ(document.GetPage(2)->GetPageRect().GetTopLeft(), wxPoint(50, 3119));
    EXPECT_EQ(document.GetPage(3)->GetPageRect().GetTopLeft(), wxPoint(50, 6188));
    EXPECT_EQ(document.GetPage(4), nullptr);
    EXPECT_EQ(document.GetVirtualSize(), wxSize(2200, 3 * (2970 + 100)));
}

// Two to a row: pages go left to right, then to the next row; the surface
// is as wide as the widest row. A point keeps its place on its page when
// the arrangement changes.
TEST_F(ScoreDocumentTest, PagesStandSideBySideRowByRow)
{
    ScoreDocument document;
    document.SetPagesAcross(2);
    document.AddPage();
    document.AddPage();
    EXPECT_EQ(document.GetPage(2)->GetPageRect().GetTopLeft(), wxPoint(2250, 50));
    EXPECT_EQ(document.GetPage(3)->GetPageRect().GetTopLeft(), wxPoint(50, 3119));
    EXPECT_EQ(document.GetVirtualSize(), wxSize(2 * 2200, 2 * (2970 + 100)));
    // A point on page 2, side by side, lies below page 1 in one column.
    EXPECT_EQ(document.FollowPage(wxRealPoint(2300, 100), 1), wxRealPoint(100, 3169));
    EXPECT_EQ(document.FollowPage(wxRealPoint(100, 3169), 2), wxRealPoint(100, 3169)); // as it is now
    // Page 3 starts at (50, 3119) now, so the point lies 50 right and 50 down on it. Three across,
    // that page would start at (4450, 50), which gives (4500, 100).
    EXPECT_EQ(document.FollowPage(wxRealPoint(100, 3169), 3), wxRealPoint(100 + 2 * 2200, 100));
    document.SetPagesAcross(0);
    EXPECT_EQ(document.GetPagesAcross(), 1);
}

TEST_F(ScoreDocumentTest, TwoA4PagesGiveTheVirtualSize)
{
    ScoreDocument document;
    document.AddPage();
    EXPECT_EQ(document.GetVirtualSize(), wxSize(2200, 6140));
}

TEST_F(ScoreDocumentTest, ResetLeavesOneFreshPageAndSetsTheFlag)
{
    ScoreDocument document;
    document.AddPage();
    document.GetPage(1)->SetContentRect(wxRect(1, 2, 3, 4));
    // Cleared so that the flag seen after the reset can only come from ResetPages, not from
    // AddPage above.
    document.SetPagesChanged(false);
    document.ResetPages();
    ASSERT_EQ(document.GetPageCount(), 1);
    EXPECT_TRUE(document.GetPagesChanged());
    EXPECT_EQ(document.GetPage(1)->GetContentRect(), wxRect(150, 150, 1900, 2770));
}

TEST_F(ScoreDocumentTest, InstanceIsShared)
{
    EXPECT_EQ(ScoreDocument::GetInstance(), ScoreDocument::GetInstance());
    EXPECT_GE(ScoreDocument::GetInstance()->GetPageCount(), 1);
}

} // namespace
