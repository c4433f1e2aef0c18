// Whole pages of engraved music: a score holding every element kind drawn
// at 100 % and 200 %. Set ORVANE_PICTURE_DIR to keep the images.
#include <gtest/gtest.h>

#include <wx/image.h>
#include <wx/utils.h>

#include "model/MeasureScoreElement.h"
#include "render/ScoreDocument.h"
#include "support/RenderFixture.h"
#include "support/ScoreBuilder.h"

namespace {

using namespace ScoreBuilder;

class ScoreRendererPictureTest : public RenderFixture {
protected:
    // Draws the whole score document on the first page at the zoom and
    // returns the image; keeps it when ORVANE_PICTURE_DIR is set.
    wxImage DrawPage(int zoom, const wxString& name)
    {
        const wxSize size(2200 * 96 / 254 * zoom / 100, 3100 * 96 / 254 * zoom / 100);
        Canvas canvas(size, zoom);
        ScoreDocument::GetInstance()->Draw(canvas.dc);
        canvas.dc.SelectObject(wxNullBitmap);
        wxImage image = canvas.bitmap.ConvertToImage();
        wxString dir;
        if (wxGetEnv("ORVANE_PICTURE_DIR", &dir))
            image.SaveFile(dir + "/" + name + ".png", wxBITMAP_TYPE_PNG);
        return image;
    }
};

struct Ink {
    long dark = 0;
    long red = 0;
};

Ink CountInk(const wxImage& image)
{
    Ink ink;
    const unsigned char* data = image.GetData();
    for (long i = 0; i < static_cast<long>(image.GetWidth()) * image.GetHeight(); ++i) {
        const unsigned char r = data[3 * i], g = data[3 * i + 1], b = data[3 * i + 2];
        if (r < 100 && g < 100 && b < 100)
            ++ink.dark;
        if (r > 200 && g < 80 && b < 80)
            ++ink.red;
    }
    return ink;
}

TEST_F(ScoreRendererPictureTest, ShowcaseHasInkAndNoRedOffScreen)
{
    BuildShowcase();
    for (int zoom : {100, 200}) {
        const Ink ink = CountInk(DrawPage(zoom, wxString::Format("showcase-%d", zoom)));
        EXPECT_GT(ink.dark, 1000) << zoom;
        EXPECT_EQ(ink.red, 0) << zoom;
    }
}

// The generated score of the draw-pass benchmark: inked, every measure
// laid out, four to a line, lines going down the page.
TEST_F(ScoreRendererPictureTest, SampleScoreFillsThreeLinesOfFourMeasures)
{
    BuildSampleScore(12);
    const Ink ink = CountInk(DrawPage(100, "sample-100"));
    EXPECT_GT(ink.dark, 1000);
    EXPECT_EQ(ink.red, 0);
    for (int i = 0; i < 12; ++i) {
        SCOPED_TRACE(testing::Message() << "measure " << i);
        const wxRect box = BoxOf(MeasureAt(i));
        ASSERT_GT(box.width, 0);
        if (i % 4 != 0) {
            EXPECT_EQ(box.y, BoxOf(MeasureAt(i - 1)).y);
            EXPECT_GT(box.x, BoxOf(MeasureAt(i - 1)).x);
        }
        if (i >= 4) {
            EXPECT_GT(box.y, BoxOf(MeasureAt(i - 4)).y);
        }
    }
}

} // namespace
