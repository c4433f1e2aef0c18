// What the canvas last painted, kept in an off-screen bitmap of the visible
// area and, once scrolled, a margin ahead of the scroll. A paint whose
// visible area lies inside the bitmap copies from it; a scroll beyond it
// keeps what the new bitmap shares with the old one and draws only the strips
// that are new.
// Anything that changes the drawing (an edit, a selection, a new document,
// page settings) invalidates it, and the next paint draws the visible area
// again.
#pragma once

#include <functional>
#include <vector>

#include <wx/bitmap.h>
#include <wx/gdicmn.h>

class wxDC;

class CanvasBackBuffer {
public:
    // Draws the part of the picture inside `area` into `dc`. Both are in
    // pixels of the scrolled area (the device origin of `dc` places the
    // bitmap, whose bounds are those of `area`). The picture must depend
    // only on the position in the scrolled area, never on what else is drawn.
    using Renderer = std::function<void(wxDC& dc, const wxRect& area)>;

    // `margin`: how far beyond the visible area, on the side a scroll goes,
    // the bitmap reaches, so that the next short scrolls only copy.
    explicit CanvasBackBuffer(const wxSize& margin = wxSize(0, 0)) : m_margin(margin) {}

    // The buffer no longer shows the picture: the next paint draws it all.
    void Invalidate() { m_valid = false; }
    bool IsValid() const { return m_valid; }

    // Brings the buffer to the picture around the visible area `view` (in
    // pixels of the scrolled area) at `zoom`, drawing through `render` only
    // what it lacks, then copies the visible part onto `target` at (0, 0).
    void Paint(wxDC& target, const wxRect& view, int zoom, const Renderer& render);

    // The areas the last Paint drew (pixels of the scrolled area), and the
    // area the bitmap covers; for tests.
    const std::vector<wxRect>& GetLastDrawn() const { return m_lastDrawn; }
    const wxRect& GetArea() const { return m_area; }
    const wxBitmap& GetBitmap() const { return m_bitmap; }

private:
    // Draws `area` into the bitmap as it would be drawn on `window`.
    void Draw(const wxRect& area, const wxDC& window, const Renderer& render);

    wxSize m_margin;
    wxBitmap m_bitmap;
    wxBitmap m_spare; // the next picture while a scroll moves the old one
    wxRect m_area;    // what m_bitmap shows, in pixels of the scrolled area
    int m_zoom = 0;
    bool m_valid = false;
    std::vector<wxRect> m_lastDrawn;
};
