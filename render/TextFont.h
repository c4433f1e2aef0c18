// The face of the title block and the page footers: "Tahoma". Linux has no
// Tahoma of its own; Wine's metric-compatible one is loaded privately when
// it is installed, otherwise the desktop's sans face stands in.
#pragma once

#include <wx/font.h>
#include <wx/gdicmn.h>
#include <wx/string.h>

class wxDC;

class TextFont {
public:
    // Styles beside the plain face, combined as bits.
    enum Style { Plain = 0, Italic = 1, Bold = 2 };

    // Makes the private Tahoma known to the toolkit: first tahoma.ttf in the
    // working directory, then Wine's copy. Call it at start-up, before any
    // font is created; later calls do nothing. True when Tahoma is usable.
    static bool Register();

    // "Tahoma" when it is usable, else the desktop's sans face.
    static wxString GetFaceName();

    // The text font at a point size (family default, normal style and
    // weight), created once per size and kept for the life of the process.
    static const wxFont& Get(int pointSize, int style = Plain);

    // The extent of a text in a font of this face, measured once on the
    // given DC and kept afterwards (the DC's mapping scales fonts and text
    // alike, so the logical extent does not depend on the zoom).
    static wxSize GetTextExtent(wxDC& dc, int pointSize, const wxString& text, int style = Plain);

    // Draws a text in the font of that size inside a box, aligned as
    // wxDC::DrawLabel aligns it (each line of a multi-line text on its own),
    // with cached extents. Nothing is drawn when the box lies outside the
    // DC's clipping box.
    static void DrawLabel(wxDC& dc, int pointSize, const wxString& text, const wxRect& box, int alignment);
};
