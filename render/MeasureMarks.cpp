#include "render/MeasureMarks.h"

#include <algorithm>

#include "app/MusicGlyphs.h"
#include "model/ClefScoreElement.h"
#include "model/MeasureScoreElement.h"
#include "model/MeasureSide.h"
#include "model/PitchRules.h"
#include "model/ScoreCodes.h"
#include "model/StaffGeometry.h"
#include "render/GlyphCache.h"
#include "render/ScorePainter.h"

namespace {

const int kThickWidth = 10;
// Between the lines of a double or final barline.
const int kLightLightGap = 8;
const int kLightHeavyGap = 10;
// From a repeat's thin line to the centre of its dots.
const int kRepeatDotOffset = 12;
// Half a repeat dot's ink.
const int kRepeatDotHalf = 6;
// The ending's bracket: its line above the staff top, its hooks' length,
// how far in from the barlines it starts and stops.
const int kEndingHeight = 60;
const int kEndingHook = 35;
const int kEndingInset = 4;
// From the bracket's start to the first digit's centre, and between the
// centres of the digits.
const int kEndingNumberIndent = 18;
// From a clef's ink to the centre of its octave digits.
const int kClefOctaveGap = 12;

const int kSharpPositions[7] = {8, 5, 9, 6, 3, 7, 4};
const int kFlatPositions[7] = {4, 7, 3, 6, 2, 5, 1};
// The G clef's middle C position: key signature places are given for it.
const int kTrebleMiddleC = -2;

enum Stroke { Thin, Thick };

// The strokes of a style, left to right (at most two).
int StrokesOf(int style, Stroke strokes[2])
{
    switch (style) {
    case BAR_NONE: return 0;
    case BAR_HEAVY: strokes[0] = Thick; return 1;
    case BAR_LIGHT_LIGHT: strokes[0] = strokes[1] = Thin; return 2;
    case BAR_LIGHT_HEAVY: strokes[0] = Thin; strokes[1] = Thick; return 2;
    case BAR_HEAVY_LIGHT: strokes[0] = Thick; strokes[1] = Thin; return 2;
    case BAR_HEAVY_HEAVY: strokes[0] = strokes[1] = Thick; return 2;
    default: strokes[0] = Thin; return 1;
    }
}

} // namespace

int ClefGlyphCode(int sign)
{
    switch (sign) {
    case CLEF_G: return MusicGlyphs::GClef;
    case CLEF_F: return MusicGlyphs::FClef;
    case CLEF_C: return MusicGlyphs::CClef;
    case CLEF_TAB: return MusicGlyphs::TabClef;
    case CLEF_PERCUSSION: return MusicGlyphs::PercussionClef;
    default: return 0;
    }
}

ClefPlacement PlaceClef(const ClefScoreElement& clef)
{
    const int line = clef.GetLine();
    const bool onLine = line >= 1 && line <= 5;
    const int code = ClefGlyphCode(clef.GetSign());
    switch (clef.GetSign()) {
    case CLEF_G: return {code, onLine ? 2 * (line - 1) : 2};
    case CLEF_F: return {code, onLine ? 2 * (line - 1) : 6};
    case CLEF_C: return {code, onLine ? 2 * (line - 1) : 4};
    case CLEF_TAB:
    case CLEF_PERCUSSION: return {code, 4};
    default: return {0, 0};
    }
}

void KeySignaturePositions(const ClefScoreElement* clef, bool sharps, int positions[7])
{
    // The signs keep their notes: the G clef's places move with the clef's
    // middle C, by less than an octave either way.
    int shift = ((MiddleCPositionOf(clef, false) - kTrebleMiddleC) % 7 + 7) % 7;
    if (shift > 3)
        shift -= 7;
    // Signs that would stand above the staff's top space go an octave
    // down; the tenor clef writes its sharps from the second line.
    const int highest = sharps && shift == 1 ? 8 : 9;
    for (int i = 0; i < 7; ++i) {
        int position = (sharps ? kSharpPositions[i] : kFlatPositions[i]) + shift;
        if (position > highest)
            position -= 7;
        else if (position < -1)
            position += 7;
        positions[i] = position;
    }
}

int MeasureMarks::StyleWidth(int style)
{
    Stroke strokes[2];
    const int count = StrokesOf(style, strokes);
    if (count == 0)
        return 0;
    if (count == 1)
        return strokes[0] == Thick ? kThickWidth : 1;
    const int gap = strokes[0] == Thin && strokes[1] == Thin ? kLightLightGap : kLightHeavyGap;
    return (strokes[0] == Thick ? kThickWidth : 0) + gap + (strokes[1] == Thick ? kThickWidth : 1);
}

int MeasureMarks::LeftStyle(const MeasureSide& side)
{
    return side.style == BAR_STYLE_UNSET || side.style == BAR_REGULAR ? BAR_HEAVY_LIGHT : side.style;
}

int MeasureMarks::LeftBarlineWidth(const MeasureSide& side)
{
    if (!HasLeftBarline(side))
        return 0;
    const int width = StyleWidth(LeftStyle(side));
    return side.repeat == REPEAT_FORWARD ? width + 2 * kRepeatDotOffset : width;
}

int MeasureMarks::DrawStyle(int style, int x, bool rightAligned, int staffTop)
{
    Stroke strokes[2];
    const int count = StrokesOf(style, strokes);
    if (count == 0)
        return 0;
    // Each stroke's left edge from the first one's.
    int offsets[2] = {0, 0};
    if (count == 2) {
        const int gap = strokes[0] == Thin && strokes[1] == Thin ? kLightLightGap : kLightHeavyGap;
        offsets[1] = (strokes[0] == Thick ? kThickWidth : 0) + gap;
    }
    const Stroke last = strokes[count - 1];
    // Right-aligned, a thin last stroke stands on `x` and a thick one ends
    // just before it.
    const int left = rightAligned ? x - offsets[count - 1] - (last == Thick ? kThickWidth : 0) : x;
    const int bottom = staffTop + StaffGeometry::kHeight;
    m_painter.SetPenInk(ScorePainter::Ink::Black);
    m_painter.SetBrushInk(ScorePainter::Ink::Black);
    for (int i = 0; i < count; ++i) {
        const int at = left + offsets[i];
        if (strokes[i] == Thick) {
            m_painter.DrawRectangle(wxRect(at, staffTop, kThickWidth, StaffGeometry::kHeight));
        } else if (style == BAR_DASHED || style == BAR_DOTTED) {
            const int dash = style == BAR_DASHED ? 10 : 3;
            const int period = style == BAR_DASHED ? 18 : 12;
            for (int y = staffTop; y < bottom; y += period)
                m_painter.DrawLine(at, y, at, std::min(bottom, y + dash));
        } else if (style == BAR_TICK) {
            m_painter.DrawLine(at, staffTop - 12, at, staffTop + 12);
        } else if (style == BAR_SHORT) {
            m_painter.DrawLine(at, staffTop + 25, at, bottom - 25);
        } else {
            m_painter.DrawLine(at, staffTop, at, bottom);
        }
    }
    return offsets[count - 1] + (last == Thick ? kThickWidth : 1);
}

void MeasureMarks::DrawRepeatDots(int x, int staffTop)
{
    for (int position : {3, 5}) {
        const wxPoint anchor = m_glyphs.GetAnchor(x, StaffGeometry::PositionY(staffTop, position));
        m_painter.DrawGlyph(MusicGlyphs::RepeatDot, anchor.x, anchor.y);
    }
}

namespace {

int RightStyle(const MeasureSide& side, bool lastMeasure)
{
    if (side.style != BAR_STYLE_UNSET)
        return side.style;
    return side.repeat == REPEAT_BACKWARD || lastMeasure ? BAR_LIGHT_HEAVY : BAR_REGULAR;
}

} // namespace

int MeasureMarks::RightBarlineWidth(const MeasureSide& side, bool lastMeasure)
{
    const int width = StyleWidth(RightStyle(side, lastMeasure));
    return side.repeat == REPEAT_BACKWARD ? width + kRepeatDotOffset + kRepeatDotHalf : width;
}

void MeasureMarks::DrawRightBarline(const MeasureSide& side, bool lastMeasure, int x, int staffTop)
{
    const int style = RightStyle(side, lastMeasure);
    const int width = DrawStyle(style, x, true, staffTop);
    if (side.repeat == REPEAT_BACKWARD)
        DrawRepeatDots(x - width - kRepeatDotOffset, staffTop);
}

bool MeasureMarks::HasLeftBarline(const MeasureSide& side)
{
    return side.repeat == REPEAT_FORWARD || (side.style != BAR_STYLE_UNSET && side.style != BAR_REGULAR);
}

int MeasureMarks::DrawLeftBarline(const MeasureSide& side, int x, int staffTop)
{
    if (!HasLeftBarline(side))
        return 0;
    int width = DrawStyle(LeftStyle(side), x, false, staffTop);
    if (side.repeat == REPEAT_FORWARD) {
        // As far from the thin line as a backward repeat's dots.
        DrawRepeatDots(x + width - 1 + kRepeatDotOffset, staffTop);
        width += 2 * kRepeatDotOffset;
    }
    return width;
}

void MeasureMarks::DrawSmallNumber(const wxString& text, int left, int centreY)
{
    int x = left;
    for (wxUniChar c : text) {
        int code = 0;
        if (c >= '0' && c <= '9')
            code = MusicGlyphs::SmallDigit(static_cast<int>(c.GetValue() - '0'));
        else if (c == '.')
            code = MusicGlyphs::AugmentationDot;
        if (code) {
            // A period sits on the digits' baseline.
            const int y = code == MusicGlyphs::AugmentationDot ? centreY + 11 : centreY;
            const wxPoint anchor = m_glyphs.GetAnchor(code == MusicGlyphs::AugmentationDot ? x - 6 : x, y);
            m_painter.DrawGlyph(code, anchor.x, anchor.y);
        }
        x += code == MusicGlyphs::AugmentationDot ? kSmallDigitAdvance / 2 : kSmallDigitAdvance;
    }
}

void MeasureMarks::DrawEnding(const MeasureScoreElement& measure, int left, int right, int staffTop)
{
    const MeasureSide& start = measure.GetLeft();
    const MeasureSide& stop = measure.GetRight();
    const int y = staffTop - kEndingHeight;
    int from = left;
    m_painter.SetPenInk(ScorePainter::Ink::Black);
    m_painter.SetTextInk(ScorePainter::Ink::Black);
    if (start.ending == ENDING_START || stop.ending == ENDING_START) {
        m_endingOpen = true;
        from = left + kEndingInset;
        m_painter.DrawLine(from, y, from, y + kEndingHook);
        // "1." or "1. 2.", under the bracket's line.
        const wxString& number = start.ending == ENDING_START ? start.endingNumber : stop.endingNumber;
        wxString label;
        wxString rest = number;
        while (!rest.empty()) {
            const wxString pass = rest.BeforeFirst(',').Strip(wxString::both);
            rest = rest.AfterFirst(',');
            if (!pass.empty())
                label += (label.empty() ? "" : " ") + pass + ".";
        }
        DrawSmallNumber(label, from + kEndingNumberIndent, y + kEndingHook / 2);
    }
    if (!m_endingOpen)
        return;
    int to = right;
    if (stop.ending == ENDING_STOP || stop.ending == ENDING_DISCONTINUE)
        to = right - kEndingInset;
    m_painter.DrawLine(from, y, to, y);
    if (stop.ending == ENDING_STOP)
        m_painter.DrawLine(to, y, to, y + kEndingHook);
    if (stop.ending == ENDING_STOP || stop.ending == ENDING_DISCONTINUE)
        m_endingOpen = false;
}

void MeasureMarks::DrawClefOctave(int octaveChange, int centreX, int clefTop, int clefBottom)
{
    if (octaveChange == 0)
        return;
    const wxString text = octaveChange == 1 || octaveChange == -1 ? "8" : octaveChange == 2 || octaveChange == -2 ? "15" : "22";
    const int centreY = octaveChange < 0 ? clefBottom + kClefOctaveGap : clefTop - kClefOctaveGap;
    DrawSmallNumber(text, centreX - (static_cast<int>(text.length()) - 1) * kSmallDigitAdvance / 2, centreY);
}
