// What the drawing benchmarks share: the font, the catalogue and a working
// directory made ready once, and a window-sized memory device context set
// up as the canvas's paint at 100 % is.
#pragma once

#include <wx/bitmap.h>
#include <wx/dcmemory.h>

namespace BenchScore {

// Loads the catalogue, registers and measures the music font, and moves
// into a fresh working directory for the settings files (once per run).
void PrepareOnce();

// A 1600 x 1000 pixel window's drawing surface in 0.1 mm units at 100 %.
class Window {
public:
    Window();
    wxDC& GetDC() { return m_dc; }
    // Scrolls so that the logical point shows 100 pixels from the window's
    // top left corner.
    void ScrollTo(const wxPoint& logical);

private:
    wxBitmap m_bitmap;
    wxMemoryDC m_dc;
};

} // namespace BenchScore
