/*
 * Wraps a cairo picture in a wx drawing context and reports where dark pixels lie, taking and
 * giving boxes in logical units. The constructor builds surface, cairo context and wx context on
 * top of each other, and both ink queries flush that stack before they read the raw pixels.
 */
#include "render/ImageDC.h"

#include <algorithm>
#include <climits>

#include <wx/graphics.h>

ImageDC::ImageDC(int width, int height, double zoom, const wxPoint& origin)
    : m_surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height)), m_cairo(cairo_create(m_surface))
{
    cairo_set_source_rgb(m_cairo, 1, 1, 1);
    cairo_paint(m_cairo);
    m_dc = std::make_unique<wxGCDC>(wxGraphicsRenderer::GetCairoRenderer()->CreateContextFromNativeContext(m_cairo));
    m_dc->SetMapMode(wxMM_LOMETRIC);
    m_dc->SetUserScale(zoom, zoom);
    // The relative conversions use the map mode and user scale, so both must be set before this
    // line.
    m_dc->SetDeviceOrigin(-m_dc->LogicalToDeviceXRel(origin.x), -m_dc->LogicalToDeviceYRel(origin.y));
}

ImageDC::~ImageDC()
{
    // Tear down in reverse order: the wx context draws through m_cairo, which draws on m_surface.
    m_dc.reset();
    cairo_destroy(m_cairo);
    cairo_surface_destroy(m_surface);
}

wxRect ImageDC::ToDevice(const wxRect& logical) const
{
    const int left = m_dc->LogicalToDeviceX(logical.x);
    const int top = m_dc->LogicalToDeviceY(logical.y);
    const int right = m_dc->LogicalToDeviceX(logical.x + logical.width);
    const int bottom = m_dc->LogicalToDeviceY(logical.y + logical.height);
    const wxRect picture(0, 0, cairo_image_surface_get_width(m_surface), cairo_image_surface_get_height(m_surface));
    // wxRect takes both corners as inside, hence the - 1: edges at 0 and 10 give pixels 0 to 9.
    // Clipping to the picture keeps IsDark within the pixel data.
    return wxRect(wxPoint(left, top), wxPoint(right - 1, bottom - 1)).Intersect(picture);
}

bool ImageDC::IsDark(int x, int y)
{
    const unsigned char* data = cairo_image_surface_get_data(m_surface);
    const int stride = cairo_image_surface_get_stride(m_surface);
    const auto pixel = *reinterpret_cast<const uint32_t*>(data + y * stride + x * 4);
    const int r = (pixel >> 16) & 0xff, g = (pixel >> 8) & 0xff, b = pixel & 0xff;
    // Dark means a channel average below 128, so pure red (sum 255) counts and mid-grey (sum 384)
    // does not.
    return r + g + b < 3 * 128;
}

int ImageDC::InkIn(const wxRect& logical)
{
    m_dc->GetGraphicsContext()->Flush();
    cairo_surface_flush(m_surface);
    const wxRect box = ToDevice(logical);
    int count = 0;
    for (int y = box.GetTop(); y <= box.GetBottom(); ++y)
        for (int x = box.GetLeft(); x <= box.GetRight(); ++x)
            count += IsDark(x, y) ? 1 : 0;
    return count;
}

wxRect ImageDC::InkBox(const wxRect& logical)
{
    m_dc->GetGraphicsContext()->Flush();
    cairo_surface_flush(m_surface);
    const wxRect box = ToDevice(logical);
    int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
    for (int y = box.GetTop(); y <= box.GetBottom(); ++y)
        for (int x = box.GetLeft(); x <= box.GetRight(); ++x)
            if (IsDark(x, y)) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    // The start values are still in place, so no dark pixel was found.
    if (left > right)
        return wxRect();
    return wxRect(wxPoint(m_dc->DeviceToLogicalX(left), m_dc->DeviceToLogicalY(top)),
                  wxPoint(m_dc->DeviceToLogicalX(right + 1), m_dc->DeviceToLogicalY(bottom + 1)));
}
