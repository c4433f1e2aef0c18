// Whether a device context paints a window on the screen (a paint DC, a
// buffered one, or the bitmap a window keeps of what it shows): page sheets
// and the selection's red show only there, never in previews, on printers
// or in images.
#pragma once

#include <wx/dc.h>
#include <wx/dcbuffer.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>

// A context on an off-screen picture of what a window shows (the canvas
// keeps one to scroll by copying): it paints as the window would.
class ScreenBufferDC : public wxMemoryDC
{
public:
    explicit ScreenBufferDC(wxBitmap& bitmap) : wxMemoryDC(bitmap) {}

private:
    wxDECLARE_CLASS(ScreenBufferDC);
};

// Asked of the class information: a cast to test it would already assume
// the answer.
inline bool IsScreenPaint(const wxDC& dc)
{
    return dc.IsKindOf(wxCLASSINFO(wxPaintDC)) || dc.IsKindOf(wxCLASSINFO(wxBufferedPaintDC)) ||
           dc.IsKindOf(wxCLASSINFO(ScreenBufferDC));
}
