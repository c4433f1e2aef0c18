// The canvas's kept picture: after any sequence of scrolls, zooms, resizes
// and invalidations, what it puts on the window equals a fresh drawing of the
// visible area, and it draws only what it did not have.
#include <gtest/gtest.h>

#include <cstring>

#include <wx/dcmemory.h>
#include <wx/image.h>

#include "ui/CanvasBackBuffer.h"

namespace {

const int kSquare = 16;

// A picture that differs everywhere: 16-pixel squares coloured by their
// place in the scrolled area and by the zoom. Draws the squares `area`
// touches, whole; the clip keeps them inside `area`.
CanvasBackBuffer::Renderer Squares(int zoom, long& pixelsDrawn)
{
    return [zoom, &pixelsDrawn](wxDC& dc, const wxRect& area) {
        pixelsDrawn += static_cast<long>(area.width) * area.height;
        dc.SetPen(*wxTRANSPARENT_PEN);
        const auto first = [](int v) { return (v >= 0 ? v : v - kSquare + 1) / kSquare; };
        for (int row = first(area.GetTop()); row <= first(area.GetBottom()); ++row)
            for (int column = first(area.GetLeft()); column <= first(area.GetRight()); ++column) {
                dc.SetBrush(wxBrush(wxColour((row * 37 + zoom) & 0xff, (column * 59) & 0xff, (row ^ column) & 0xff)));
                dc.DrawRectangle(column * kSquare, row * kSquare, kSquare, kSquare);
            }
    };
}

// What `buffer` puts on a window showing `view`.
wxImage Shown(CanvasBackBuffer& buffer, const wxRect& view, int zoom, long& pixelsDrawn)
{
    wxBitmap window(view.GetSize());
    {
        wxMemoryDC dc(window);
        buffer.Paint(dc, view, zoom, Squares(zoom, pixelsDrawn));
    }
    return window.ConvertToImage();
}

bool SamePixels(const wxImage& a, const wxImage& b)
{
    return a.GetSize() == b.GetSize() &&
           std::memcmp(a.GetData(), b.GetData(), static_cast<size_t>(a.GetWidth()) * a.GetHeight() * 3) == 0;
}

TEST(CanvasBackBuffer, ShowsWhatAFreshDrawingShowsAndDrawsOnlyWhatIsNew)
{
    const wxSize margin(0, 40);
    const wxSize client(96, 64);
    const long visible = static_cast<long>(client.x) * client.y;
    struct Step {
        const char* what;
        wxPoint origin;
        int zoom;
        bool invalidate;
        wxSize size;
        long drawn; // pixels the buffer draws for this step
    } steps[] = {
        {"first paint: the visible area alone", {0, 0}, 100, false, client, visible},
        {"the same again", {0, 0}, 100, false, client, 0},
        {"first scroll: the rows that came into view and the margin ahead", {0, 30}, 100, false, client, 70L * 96},
        {"down within the margin", {0, 70}, 100, false, client, 0},
        {"down past the margin: one strip", {0, 100}, 100, false, client, 70L * 96},
        {"up past the margin", {0, 40}, 100, false, client, 60L * 96},
        {"sideways: one column", {24, 40}, 100, false, client, 24L * 144},
        {"both ways", {8, 120}, 100, false, client, 80L * 96 + 16L * 64},
        {"far away", {0, 2000}, 100, false, client, visible},
        {"an edit", {0, 2000}, 100, true, client, visible},
        {"another zoom", {0, 2000}, 150, false, client, visible},
        {"a larger window", {0, 2000}, 150, false, {120, 80}, 56L * 120 + 24L * 64},
        {"above the top", {0, -30}, 150, false, {120, 80}, 120L * 80},
    };
    CanvasBackBuffer buffer(margin);
    for (const Step& step : steps) {
        if (step.invalidate)
            buffer.Invalidate();
        const wxRect view(step.origin, step.size);
        long drawn = 0;
        const wxImage shown = Shown(buffer, view, step.zoom, drawn);
        EXPECT_EQ(drawn, step.drawn) << step.what;
        CanvasBackBuffer fresh;
        long freshDrawn = 0;
        EXPECT_TRUE(SamePixels(shown, Shown(fresh, view, step.zoom, freshDrawn))) << step.what;
        EXPECT_TRUE(buffer.GetArea().Contains(view)) << step.what;
        for (const wxRect& part : buffer.GetLastDrawn())
            EXPECT_TRUE(buffer.GetArea().Contains(part)) << step.what;
    }
}

TEST(CanvasBackBuffer, AnInvalidationWhileDrawingStandsForTheNextPaint)
{
    CanvasBackBuffer buffer;
    const wxRect view(0, 0, 32, 32);
    wxBitmap window(view.GetSize());
    wxMemoryDC dc(window);
    buffer.Paint(dc, view, 100, [&buffer](wxDC&, const wxRect&) { buffer.Invalidate(); });
    EXPECT_FALSE(buffer.IsValid());
    int renders = 0;
    buffer.Paint(dc, view, 100, [&renders](wxDC&, const wxRect&) { ++renders; });
    EXPECT_EQ(renders, 1);
    EXPECT_TRUE(buffer.IsValid());
}

} // namespace
