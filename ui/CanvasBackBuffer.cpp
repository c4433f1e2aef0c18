#include "ui/CanvasBackBuffer.h"

#include <algorithm>
#include <utility>

#include <cairo.h>

#include <wx/dcmemory.h>
#include <wx/graphics.h>

#include "render/ScreenPaint.h"

namespace {

// A bitmap of `size`, reused when it already has that size.
void Fit(wxBitmap& bitmap, const wxSize& size)
{
    if (!bitmap.IsOk() || bitmap.GetSize() != size)
        bitmap.Create(size);
}

// The cairo context under a toolkit context (none where the toolkit does
// not draw with cairo).
cairo_t* CairoOf(const wxDC& dc)
{
    wxGraphicsContext* context = dc.GetGraphicsContext();
    return context ? static_cast<cairo_t*>(context->GetNativeContext()) : nullptr;
}

// Text drawn on `dc` gets the hinting and antialiasing of the window's
// surface, which an off-screen bitmap does not have by itself: the copied
// picture then matches one painted on the window pixel for pixel.
void TakeFontOptions(wxDC& dc, const wxDC& window)
{
    cairo_t* to = CairoOf(dc);
    cairo_t* from = CairoOf(window);
    if (!to || !from)
        return;
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_surface_get_font_options(cairo_get_target(from), options);
    cairo_set_font_options(to, options);
    cairo_font_options_destroy(options);
}

// What the bitmap should cover after a scroll from `kept` to `view`: on
// each side where the view went past what was kept, the margin beyond it;
// on the other sides no more than was kept, so that only the strip ahead of
// the scroll is drawn.
wxRect Reach(const wxRect& view, const wxRect& kept, const wxSize& margin)
{
    const auto span = [](int viewLow, int viewHigh, int keptLow, int keptHigh, int reach) {
        const int low = viewLow < keptLow ? viewLow - reach : std::max(viewLow - reach, keptLow);
        const int high = viewHigh > keptHigh ? viewHigh + reach : std::min(viewHigh + reach, keptHigh);
        return std::make_pair(low, high);
    };
    const auto [left, right] = span(view.GetLeft(), view.GetRight(), kept.GetLeft(), kept.GetRight(), margin.x);
    const auto [top, bottom] = span(view.GetTop(), view.GetBottom(), kept.GetTop(), kept.GetBottom(), margin.y);
    return wxRect(wxPoint(left, top), wxPoint(right, bottom));
}

// The parts of `whole` outside `kept` (which lies inside it): whole rows
// above and below, then the columns beside.
std::vector<wxRect> Around(const wxRect& whole, const wxRect& kept)
{
    std::vector<wxRect> parts;
    if (kept.GetTop() > whole.GetTop())
        parts.emplace_back(whole.x, whole.y, whole.width, kept.GetTop() - whole.GetTop());
    if (kept.GetBottom() < whole.GetBottom())
        parts.emplace_back(whole.x, kept.GetBottom() + 1, whole.width, whole.GetBottom() - kept.GetBottom());
    if (kept.GetLeft() > whole.GetLeft())
        parts.emplace_back(whole.x, kept.y, kept.GetLeft() - whole.GetLeft(), kept.height);
    if (kept.GetRight() < whole.GetRight())
        parts.emplace_back(kept.GetRight() + 1, kept.y, whole.GetRight() - kept.GetRight(), kept.height);
    return parts;
}

} // namespace

void CanvasBackBuffer::Draw(const wxRect& area, const wxDC& window, const Renderer& render)
{
    m_lastDrawn.push_back(area);
    // The renderer's culling asks the context for its clipping box after it
    // has set its own units and zoom; a bitmap of exactly `area` keeps that
    // box right, where a clipping region set here in pixels would not.
    if (area == m_area) {
        ScreenBufferDC dc(m_bitmap);
        TakeFontOptions(dc, window);
        dc.SetDeviceOrigin(-area.x, -area.y);
        render(dc, area);
        return;
    }
    wxBitmap part(area.GetSize());
    {
        ScreenBufferDC dc(part);
        TakeFontOptions(dc, window);
        dc.SetDeviceOrigin(-area.x, -area.y);
        render(dc, area);
    }
    wxMemoryDC from(part);
    wxMemoryDC to(m_bitmap);
    to.Blit(area.GetPosition() - m_area.GetPosition(), area.GetSize(), &from, wxPoint(0, 0));
}

void CanvasBackBuffer::Paint(wxDC& target, const wxRect& view, int zoom, const Renderer& render)
{
    m_lastDrawn.clear();
    if (view.IsEmpty())
        return;
    const bool reusable = m_valid && m_zoom == zoom && m_bitmap.IsOk();
    // Valid from here on: an invalidation while the renderer runs (it may
    // resize the scroll area) stands for the next paint.
    m_zoom = zoom;
    m_valid = true;
    if (reusable && m_area.Contains(view)) {
        // Only copies.
    } else {
        const wxRect area = reusable ? Reach(view, m_area, m_margin) : view;
        const wxRect kept = reusable ? area.Intersect(m_area) : wxRect();
        if (kept.IsEmpty()) {
            // A new picture: the visible area alone, so that an edit costs
            // no more than a paint of the window; the margins come with the
            // first scroll.
            Fit(m_bitmap, view.GetSize());
            m_area = view;
            Draw(view, target, render);
        } else {
            Fit(m_spare, area.GetSize());
            {
                wxMemoryDC from(m_bitmap);
                wxMemoryDC to(m_spare);
                to.Blit(kept.GetPosition() - area.GetPosition(), kept.GetSize(), &from,
                        kept.GetPosition() - m_area.GetPosition());
            }
            std::swap(m_bitmap, m_spare);
            m_area = area;
            for (const wxRect& part : Around(area, kept))
                Draw(part, target, render);
        }
    }
    wxMemoryDC source(m_bitmap);
    target.Blit(wxPoint(0, 0), view.GetSize(), &source, view.GetPosition() - m_area.GetPosition());
}
