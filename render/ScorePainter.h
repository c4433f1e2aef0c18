// The renderer's drawing calls on one device context. Everything the score
// renderer draws goes through here, so that what lies outside the visible
// area costs nothing: a call first checks its bounds against the clipping
// box taken at the start of the pass and returns when they miss it, and the
// font, text colour, pen and brush a call wants are given to the device
// context only when a call really draws and they differ from what it holds.
#pragma once

#include <vector>

#include <wx/colour.h>
#include <wx/gdicmn.h>

class GlyphCache;
class wxDC;

class ScorePainter {
public:
    // One call that drew, as a recorder sees it: a glyph's code and text
    // origin (`from`) in the text colour; a line's ends, a rectangle's
    // corners or a spline's first and last points in the pen colour.
    struct Stroke {
        enum Kind { Glyph, Line, Rectangle, Spline };
        Kind kind;
        int code;
        wxPoint from;
        wxPoint to;
        wxColour colour;
    };

    // Starts drawing on `dc` with the glyphs' font. With `drawEverything`
    // nothing is left out, whatever the clipping box. Sets a transparent
    // text background.
    void Begin(wxDC& dc, const GlyphCache& glyphs, bool drawEverything);
    // Stops drawing; the device context is no longer used.
    void End();

    // The state the next drawing calls want (given to the context lazily).
    // Pens are solid and 1 unit wide; brushes are solid.
    void SetTextColour(const wxColour& colour) { m_textColour = colour; }
    void SetPenColour(const wxColour& colour) { m_penColour = colour; }
    void SetBrushColour(const wxColour& colour) { m_brushColour = colour; }
    const wxColour& GetTextColour() const { return m_textColour; }

    // A music character with its text origin at (x, y), in the text colour.
    void DrawGlyph(int code, int x, int y);
    void DrawLine(int x1, int y1, int x2, int y2);
    // Filled with the brush, outlined with the pen.
    void DrawRectangle(const wxRect& rect);
    void DrawSpline(int count, const wxPoint* points);

    // The logical area drawn into; empty when everything is drawn.
    const wxRect& GetClip() const { return m_clip; }
    // Calls that drew since Begin (tests compare it with and without
    // clipping).
    int GetDrawnCount() const { return m_drawn; }
    // Appends every call that draws to `strokes` (none: stop recording).
    void SetRecorder(std::vector<Stroke>* strokes) { m_strokes = strokes; }

private:
    bool Visible(const wxRect& bounds) const;
    void ApplyText();
    void ApplyPen();
    void ApplyBrush();
    void Record(Stroke::Kind kind, int code, const wxPoint& from, const wxPoint& to, const wxColour& colour);

    wxDC* m_dc = nullptr;
    const GlyphCache* m_glyphs = nullptr;
    bool m_cull = false;
    wxRect m_clip;
    int m_drawn = 0;
    std::vector<Stroke>* m_strokes = nullptr;

    wxColour m_textColour;
    wxColour m_penColour;
    wxColour m_brushColour;
    // What the device context holds; invalid colours mean "unknown".
    bool m_fontApplied = false;
    wxColour m_appliedText;
    wxColour m_appliedPen;
    wxColour m_appliedBrush;
};
