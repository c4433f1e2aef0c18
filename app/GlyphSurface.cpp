/*
 * Draws through wxWidgets into a cairo image in memory and copies the result out as a wxImage. The
 * device context draws through the cairo context, which draws on the surface, so they are built
 * from the surface up and taken down in reverse.
 */
#include "app/GlyphSurface.h"

#include <cstdint>
#include <cstring>

#include <cairo.h>
#include <wx/graphics.h>

GlyphSurface::GlyphSurface(int size)
    : m_size(size),
      m_surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, size, size)),
      m_cairo(cairo_create(m_surface))
{
    // A new surface starts as zero bytes, which is black in this format.
    cairo_set_source_rgb(m_cairo, 1, 1, 1);
    cairo_paint(m_cairo);
    m_dc = std::make_unique<wxGCDC>(wxGraphicsRenderer::GetCairoRenderer()->CreateContextFromNativeContext(m_cairo));
}

GlyphSurface::~GlyphSurface()
{
    m_dc.reset();
    cairo_destroy(m_cairo);
    cairo_surface_destroy(m_surface);
}

wxImage GlyphSurface::ToImage()
{
    // Pending drawing must reach the surface before its memory is read directly.
    m_dc->GetGraphicsContext()->Flush();
    cairo_surface_flush(m_surface);
    wxImage image(m_size, m_size, false);
    const unsigned char* data = cairo_image_surface_get_data(m_surface);
    const int stride = cairo_image_surface_get_stride(m_surface);
    unsigned char* out = image.GetData();
    for (int y = 0; y < m_size; ++y) {
        const unsigned char* row = data + static_cast<size_t>(y) * stride;
        for (int x = 0; x < m_size; ++x) {
            std::uint32_t pixel;
            // A pixel is a 32-bit value in native byte order with red in bits 16 to 23: 0x00FF8000
            // gives 255, 128, 0.
            std::memcpy(&pixel, row + x * 4, sizeof pixel);
            *out++ = static_cast<unsigned char>(pixel >> 16);
            *out++ = static_cast<unsigned char>(pixel >> 8);
            *out++ = static_cast<unsigned char>(pixel);
        }
    }
    return image;
}
