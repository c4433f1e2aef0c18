// Whether a device context paints a window on the screen (a paint DC, or a
// buffered one): page sheets and the selection's red show only there, never
// in previews, on printers or in images.
#pragma once

#include <wx/dc.h>
#include <wx/dcbuffer.h>
#include <wx/dcclient.h>

// Asked of the class information: a cast to test it would already assume
// the answer.
inline bool IsScreenPaint(const wxDC& dc)
{
    return dc.IsKindOf(wxCLASSINFO(wxPaintDC)) || dc.IsKindOf(wxCLASSINFO(wxBufferedPaintDC));
}
