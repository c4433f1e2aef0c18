// Whole pages of engraved music: a score holding every element kind drawn
// at 100 % and 200 %. Set ORVANE_PICTURE_DIR to keep the images.
#include <gtest/gtest.h>

#include <wx/image.h>
#include <wx/utils.h>

#include "render/ScoreDocument.h"
#include "tests/support/RenderFixture.h"
#include "tests/support/ScoreBuilder.h"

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

TEST_F(ScoreRendererPictureTest, ShowcaseHasInkAndNoRedOffScreen)
{
    BuildShowcase();
    for (int zoom : {100, 200}) {
        const wxImage image = DrawPage(zoom, wxString::Format("showcase-%d", zoom));
        long dark = 0;
        long red = 0;
        const unsigned char* data = image.GetData();
        for (long i = 0; i < static_cast<long>(image.GetWidth()) * image.GetHeight(); ++i) {
            const unsigned char r = data[3 * i], g = data[3 * i + 1], b = data[3 * i + 2];
            if (r < 100 && g < 100 && b < 100)
                ++dark;
            if (r > 200 && g < 80 && b < 80)
                ++red;
        }
        EXPECT_GT(dark, 1000) << zoom;
        EXPECT_EQ(red, 0) << zoom;
    }
}

TEST_F(ScoreRendererPictureTest, SampleScore)
{
    BuildSampleScore(12);
    DrawPage(100, "sample-100");
}

} // namespace
