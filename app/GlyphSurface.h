#pragma once
#include <memory>

#include <wx/dc.h>
#include <wx/dcgraph.h>
#include <wx/image.h>

typedef struct _cairo_surface cairo_surface_t;
typedef struct _cairo cairo_t;

// A white square of pixels in memory (a cairo image surface) with a device
// context drawing on it. It needs no display, so the music font's glyphs
// are measured on it where no screen bitmap can be made.
class GlyphSurface
{
public:
    explicit GlyphSurface(int size);
    ~GlyphSurface();
    GlyphSurface(const GlyphSurface&) = delete;
    GlyphSurface& operator=(const GlyphSurface&) = delete;

    wxDC& GetDC() { return *m_dc; }
    // The pixels drawn so far.
    wxImage ToImage();

private:
    int m_size;
    cairo_surface_t* m_surface;
    cairo_t* m_cairo;
    std::unique_ptr<wxGCDC> m_dc;
};
