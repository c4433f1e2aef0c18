#include <gtest/gtest.h>

#include <wx/image.h>

#include <cstddef>
#include <string>
#include <vector>

#include "ui/ToolPictures.h"

namespace {

constexpr int kPictureCount = static_cast<int>(ToolPicture::Count);

// What a picture shows, reduced to what the checks need.
struct PixelCounts {
    int transparent = 0;
    int ink = 0;      // opaque and dark enough to read on a light toolbar
};

PixelCounts CountPixels(const wxImage& image)
{
    PixelCounts counts;
    for (int y = 0; y < image.GetHeight(); ++y) {
        for (int x = 0; x < image.GetWidth(); ++x) {
            if (image.IsTransparent(x, y)) {
                ++counts.transparent;
                continue;
            }
            const int luminance = (299 * image.GetRed(x, y) + 587 * image.GetGreen(x, y)
                                   + 114 * image.GetBlue(x, y)) / 1000;
            if (luminance < 128)
                ++counts.ink;
        }
    }
    return counts;
}

// Colours with transparent pixels folded into one marker value, so that two
// pictures compare equal only when they would look the same.
std::vector<int> Fingerprint(const wxImage& image)
{
    std::vector<int> pixels;
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x)
            pixels.push_back(image.IsTransparent(x, y)
                                 ? -1
                                 : (image.GetRed(x, y) << 16) | (image.GetGreen(x, y) << 8)
                                       | image.GetBlue(x, y));
    return pixels;
}

class ToolPictureTest : public ::testing::TestWithParam<int> {};

TEST_P(ToolPictureTest, IsA19By19SymbolOnATransparentBackground)
{
    const wxBitmap bitmap = GetToolBitmap(static_cast<ToolPicture>(GetParam()));
    ASSERT_TRUE(bitmap.IsOk());
    EXPECT_EQ(19, bitmap.GetWidth());
    EXPECT_EQ(19, bitmap.GetHeight());

    const wxImage image = bitmap.ConvertToImage();
    const PixelCounts counts = CountPixels(image);
    // Enough ink to show a symbol, and a background the toolbar shows through.
    EXPECT_GE(counts.ink, 8);
    EXPECT_GE(counts.transparent, 19 * 19 / 5);
    EXPECT_TRUE(image.IsTransparent(0, 0));
}

INSTANTIATE_TEST_SUITE_P(AllTools, ToolPictureTest, ::testing::Range(0, kPictureCount));

TEST(ToolPicturesTest, AllPicturesDiffer)
{
    std::vector<std::vector<int>> prints;
    for (int i = 0; i < kPictureCount; ++i)
        prints.push_back(Fingerprint(GetToolBitmap(static_cast<ToolPicture>(i)).ConvertToImage()));
    for (int i = 0; i < kPictureCount; ++i)
        for (int j = i + 1; j < kPictureCount; ++j)
            EXPECT_NE(prints[i], prints[j]) << "pictures " << i << " and " << j << " are the same";
}

TEST(ToolPicturesTest, ValuesOutsideTheListGiveNoBitmap)
{
    EXPECT_FALSE(GetToolBitmap(ToolPicture::Count).IsOk());
    EXPECT_FALSE(GetToolBitmap(static_cast<ToolPicture>(-1)).IsOk());
    EXPECT_FALSE(GetToolBitmap(static_cast<ToolPicture>(1000)).IsOk());
}

TEST(ToolPicturesTest, AboutPictureFillsTheDialogOpaquely)
{
    const wxBitmap bitmap = GetAboutBitmap();
    ASSERT_TRUE(bitmap.IsOk());
    EXPECT_EQ(288, bitmap.GetWidth());
    EXPECT_EQ(130, bitmap.GetHeight());

    const wxImage image = bitmap.ConvertToImage();
    const PixelCounts counts = CountPixels(image);
    EXPECT_EQ(0, counts.transparent);
    // Lettering and notes in dark ink on a light ground.
    EXPECT_GT(counts.ink, 288 * 130 / 50);
    EXPECT_LT(counts.ink, 288 * 130 / 2);
}

} // namespace
