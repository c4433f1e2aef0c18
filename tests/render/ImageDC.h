#pragma once
#include <memory>

#include <cairo.h>
#include <wx/dc.h>
#include <wx/dcgraph.h>

// A device context on an in-memory picture (cairo, no display needed) set
// up like the canvas: 0.1 mm logical units at the given zoom, with the
// drawing plane's point `origin` at the picture's top-left corner.
class ImageDC
{
public:
    ImageDC(int width, int height, double zoom = 1.0, const wxPoint& origin = wxPoint(0, 0));
    ~ImageDC();
    ImageDC(const ImageDC&) = delete;
    ImageDC& operator=(const ImageDC&) = delete;

    wxDC& DC() { return *m_dc; }
    // Number of dark pixels inside a box given in logical units.
    int InkIn(const wxRect& logical);
    // The smallest logical box holding every dark pixel inside the given
    // logical box (empty when there is none).
    wxRect InkBox(const wxRect& logical);

private:
    wxRect ToDevice(const wxRect& logical) const;
    bool IsDark(int x, int y);

    cairo_surface_t* m_surface;
    cairo_t* m_cairo;
    std::unique_ptr<wxGCDC> m_dc;
};
