// The renderer's drawing calls on one device context. Everything the score
// renderer draws goes through here, so that what lies outside the visible
// area costs nothing: a call first checks its bounds against the clipping
// box taken at the start of the pass and returns when they miss it, and the
// font, text colour, pen and brush a call wants are given to the device
// context only when a call really draws and they differ from what it holds.
#pragma once

#include <vector>

#include <wx/brush.h>
#include <wx/colour.h>
#include <wx/pen.h>
#include <wx/gdicmn.h>
#include <wx/string.h>

class GlyphCache;
class wxDC;
class wxGraphicsContext;

class ScorePainter {
public:
    // The colours of the score: black, red for the selection on the screen
    // (the toolkit's stock colours), and orange for the editor's warnings
    // over the music (on the screen only, never a part of the score).
    enum class Ink { Black, Red, Warning };
    static constexpr int kInkCount = 3;
    static const wxColour& ColourOf(Ink ink)
    {
        static const wxColour warning(230, 110, 0);
        return ink == Ink::Red ? *wxRED : ink == Ink::Warning ? warning : *wxBLACK;
    }

    ScorePainter();

    // One call that drew, as a recorder sees it: a glyph's code and text
    // origin (`from`) in the text ink; a line's ends, a rectangle's
    // corners, a spline's or a polygon's first and last points in the pen
    // ink; a text's box corners, its point size as the code and its text.
    struct Stroke {
        enum Kind { Glyph, Line, Rectangle, Spline, Polygon, Text };
        Kind kind;
        int code;
        wxPoint from;
        wxPoint to;
        Ink ink;
        // A text's characters (its point size in `code`, its box from
        // `from` to `to`).
        wxString text;
        // A glyph drawn at cue size (DrawCueGlyph).
        bool cue = false;
    };

    // Starts drawing on `dc` with the glyphs' font. With `drawEverything`
    // nothing is left out, whatever the clipping box. Sets a transparent
    // text background.
    void Begin(wxDC& dc, const GlyphCache& glyphs, bool drawEverything);
    // Stops drawing; the device context is no longer used.
    void End();

    // The state the next drawing calls want (given to the context lazily).
    // Pens are solid and 1 unit wide; brushes are solid.
    void SetTextInk(Ink ink) { m_textInk = ink; }
    void SetPenInk(Ink ink) { m_penInk = ink; }
    void SetBrushInk(Ink ink) { m_brushInk = ink; }
    Ink GetTextInk() const { return m_textInk; }
    Ink GetPenInk() const { return m_penInk; }
    Ink GetBrushInk() const { return m_brushInk; }

    // A music character with its text origin at (x, y), in the text ink.
    void DrawGlyph(int code, int x, int y);
    // The same character in the cue-size font (render/CueSize.h): grace
    // notes, an ornament's accidentals.
    void DrawCueGlyph(int code, int x, int y);
    // The box of a code's ink drawn at cue size with its text origin at
    // `origin`: the full-size box (at a zero origin) shrunk towards it.
    static wxRect SmallBox(const wxRect& fullBoxAtZero, const wxPoint& origin);
    void DrawLine(int x1, int y1, int x2, int y2);
    // A text in the text face (render/TextFont.h) at a point size, its top
    // left at (x, y), in the text ink.
    // `style` is a TextFont::Style.
    void DrawText(const wxString& text, int pointSize, int x, int y, int style = 0);
    // Filled with the brush, outlined with the pen.
    void DrawRectangle(const wxRect& rect);
    void DrawSpline(int count, const wxPoint* points);
    // Filled with the brush, outlined with the pen.
    void DrawPolygon(int count, const wxPoint* points);
    // A text in the text font (render/TextFont.h) of that size inside a
    // box, aligned as wxDC::DrawLabel aligns it, in black.
    void DrawLabel(const wxString& text, int pointSize, const wxRect& box, int alignment);
    // The text's extent in that font (0 before Begin).
    wxSize GetTextExtent(const wxString& text, int pointSize, int style = 0) const;
    // The width of one device pixel in drawing units, rounded up (1 before
    // Begin): the least width a bar needs to leave ink at every scale.
    int GetPixelWidth() const;

    // Appends every call that draws to `strokes` (none: stop recording).
    void SetRecorder(std::vector<Stroke>* strokes) { m_strokes = strokes; }

    // Whether a call whose ink stays within `bounds` would draw.
    bool Visible(const wxRect& bounds) const;
    // The bounds of every drawing call since the last ResetReach, whether
    // it drew or not: false when there was none.
    bool GetReach(wxRect& reach) const;
    void ResetReach() { m_reached = false; }

private:
    // Widens the reach by `bounds` and answers Visible(bounds).
    bool Admit(const wxRect& bounds);
    void ApplyText(bool cue = false);
    void DrawGlyphText(int code, int x, int y, bool cue);
    void ApplyPen();
    void ApplyBrush();
    void Record(Stroke::Kind kind, int code, const wxPoint& from, const wxPoint& to, Ink ink,
                const wxString& text = wxString(), bool cue = false);

    wxDC* m_dc = nullptr;
    wxGraphicsContext* m_graphics = nullptr;
    const GlyphCache* m_glyphs = nullptr;
    bool m_cull = false;
    wxRect m_clip;
    bool m_reached = false;
    // Corners of the reach, inclusive.
    wxPoint m_reachLow;
    wxPoint m_reachHigh;
    std::vector<Stroke>* m_strokes = nullptr;

    // Solid, 1 unit wide; indexed by ink.
    wxPen m_pens[kInkCount];
    wxBrush m_brushes[kInkCount];
    Ink m_textInk = Ink::Black;
    Ink m_penInk = Ink::Black;
    Ink m_brushInk = Ink::Black;
    // What the device context holds; false until given in this pass.
    bool m_fontApplied = false;
    // The font applied is the cue-size one.
    bool m_cueApplied = false;
    bool m_textApplied = false;
    bool m_penApplied = false;
    bool m_brushApplied = false;
    Ink m_appliedText = Ink::Black;
    Ink m_appliedPen = Ink::Black;
    Ink m_appliedBrush = Ink::Black;
};
