// What the renderer draws at a measure's sides besides the staff lines:
// barlines in their styles, repeat signs and the brackets of endings; and
// the marks that go with clefs and time signatures (the 8 of an octave
// clef, common and cut time, the key signature's places under any clef).
//
// Units are those of the renderer (0.1 mm); a staff is 100 high, its
// lines 25 apart.
#pragma once

#include <wx/string.h>

class ClefScoreElement;
class GlyphCache;
class MeasureScoreElement;
class ScorePainter;
struct MeasureSide;

// The glyph and the staff position a clef is centred on: a G, F or C clef
// on line L stands on position 2 * (L - 1); code 0 for signs without a
// glyph.
struct ClefPlacement {
    int code;
    int position;
};
ClefPlacement PlaceClef(const ClefScoreElement& clef);
// The glyph of a clef sign; 0 for signs without one.
int ClefGlyphCode(int sign);

// Staff positions of the key signature's signs under the clef (nullptr:
// the G clef), in the order they are written: the G clef's places moved
// with the clef's reading, kept within the staff as engravers do (the
// tenor clef writes its first sharp on the second line).
void KeySignaturePositions(const ClefScoreElement* clef, bool sharps, int positions[7]);

constexpr int kSmallDigitAdvance = 18;
constexpr int kSmallDigitHeight = 27;

class MeasureMarks {
public:
    MeasureMarks(ScorePainter& painter, const GlyphCache& glyphs) : m_painter(painter), m_glyphs(glyphs) {}

    // Forgets an ending left open by the previous pass.
    void Reset() { m_endingOpen = false; }
    // An ending's bracket runs on into the next measure.
    bool IsEndingOpen() const { return m_endingOpen; }
    void SetEndingOpen(bool open) { m_endingOpen = open; }

    // The barline at a measure's right edge `x`: its own style, else the
    // final bar for the staff's last measure and a thin line otherwise,
    // with the dots of a backward repeat before it.
    void DrawRightBarline(const MeasureSide& side, bool lastMeasure, int x, int staffTop);
    // How far DrawRightBarline's ink reaches left of `x`, the dots of a
    // backward repeat included.
    static int RightBarlineWidth(const MeasureSide& side, bool lastMeasure);
    // Whether the side draws anything at the start of its measure.
    static bool HasLeftBarline(const MeasureSide& side);
    // The width DrawLeftBarline draws (0 when it draws nothing).
    static int LeftBarlineWidth(const MeasureSide& side);
    // The barline at a measure's left side, from `x` rightwards, with the
    // dots of a forward repeat after it. Answers its width.
    int DrawLeftBarline(const MeasureSide& side, int x, int staffTop);

    // The bracket of an ending over the measure spanning left..right: it
    // opens where an ending starts (a hook and its number), runs over every
    // measure until the ending stops (a hook) or is discontinued (none),
    // and continues across line breaks.
    void DrawEnding(const MeasureScoreElement& measure, int left, int right, int staffTop);
    // At a system start an ending's `left` is this far after the cursor
    // past the clef, key and time.
    static constexpr int kEndingAfterHeader = 20;

    // The 8 (or 15) of an octave clef whose glyph box is `clefBox`: below
    // the clef for notes sounding lower, above it for higher.
    void DrawClefOctave(int octaveChange, int centreX, int clefTop, int clefBottom);

    // A number in the small digits (kSmallDigitAdvance apart, kSmallDigitHeight
    // high), its first digit centred on `left`, all centred on `centreY`;
    // a period sits on their baseline.
    void DrawSmallNumber(const wxString& text, int left, int centreY);

private:
    // Draws the style's lines with their outer edge at `x` (to the left of
    // it when `rightAligned`), and answers their width.
    int DrawStyle(int style, int x, bool rightAligned, int staffTop);
    static int LeftStyle(const MeasureSide& side);
    static int StyleWidth(int style);
    void DrawRepeatDots(int x, int staffTop);

    ScorePainter& m_painter;
    const GlyphCache& m_glyphs;
    bool m_endingOpen = false;
};
