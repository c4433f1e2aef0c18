// Grace notes drawn at cue size: their glyphs in the cue-size font, and the
// slash that crosses an acciaccatura's stem near its tip.
#include "render/ScoreRenderer.h"

#include <algorithm>
#include <cstdlib>

#include "model/ScoreCodes.h"
#include "render/CueSize.h"
#include "render/MarkMetrics.h"

namespace {

// The slash rises to the right across the stem, a third of the cue stem
// from its tip; its ends reach this far left and right of the stem, and
// its thickness is about a stem and a half.
constexpr int kSlashFromTip = 22;
constexpr int kSlashLeft = 12;
constexpr int kSlashRight = 16;
constexpr int kSlashRise = 24;
constexpr int kSlashThickness = 3;
// A grace note's slur: its ends this far beyond the heads' edges (a little
// inside the grace note's sideways), and its arc's height (of the control
// points) with the length.
constexpr int kGraceSlurGap = 5;
constexpr int kGraceSlurInset = 3;
constexpr int kGraceSlurLeast = 6;
constexpr int kGraceSlurMost = 12;

} // namespace

wxPoint ScoreRenderer::NoteAnchor(int x, int y, bool cue) const
{
    return cue ? m_glyphs.GetCueAnchor(x, y) : GlyphAnchor(x, y);
}

wxRect ScoreRenderer::NoteBox(int code, const wxPoint& origin, bool cue) const
{
    return cue ? m_glyphs.GetCueBox(code, origin) : GlyphBox(code, origin);
}

void ScoreRenderer::DrawNoteGlyph(int code, const wxPoint& origin, bool cue)
{
    if (cue)
        m_painter.DrawCueGlyph(code, origin.x, origin.y);
    else
        m_painter.DrawGlyph(code, origin.x, origin.y);
}

void ScoreRenderer::DrawGraceSlash(int stemX, int tipY, bool up)
{
    // Mirrored for a stem down: it then crosses above the tip.
    const int sign = up ? 1 : -1;
    const int middle = tipY + sign * kSlashFromTip;
    const wxPoint low(stemX - kSlashLeft, middle + sign * kSlashRise / 2);
    const wxPoint high(stemX + kSlashRight, middle - sign * kSlashRise / 2);
    const wxPoint corners[4] = {low, high, wxPoint(high.x, high.y + kSlashThickness),
                                wxPoint(low.x, low.y + kSlashThickness)};
    // In the note's ink, leaving the pen and brush as they were.
    const ScorePainter::Ink pen = m_painter.GetPenInk();
    const ScorePainter::Ink brush = m_painter.GetBrushInk();
    m_painter.SetPenInk(m_painter.GetTextInk());
    m_painter.SetBrushInk(m_painter.GetTextInk());
    m_painter.DrawPolygon(4, corners);
    m_painter.SetPenInk(pen);
    m_painter.SetBrushInk(brush);
}

void ScoreRenderer::DrawGraceSlur(const OpenSlur& started, const MarkColumn& stop, bool stopIsGrace)
{
    using MarkMetrics::kHeadHalf;
    using MarkMetrics::kSlurThickness;
    // On the side the file placed it; else on the head side of the grace
    // note, away from its stem.
    const MarkColumn& grace = started.fromGrace ? started.column : stop;
    const bool above = started.sideOpen ? grace.headSideAbove : started.above;
    // Under (or over) the grace note's head; beside the other note's head,
    // on the grace note's side of it.
    const int sign = above ? -1 : 1;
    auto graceEnd = [&](const MarkColumn& at, int side) {
        const int half = CueSize::Scaled(kHeadHalf);
        const int y = above ? at.headTop - half - kGraceSlurGap : at.headBottom + half + kGraceSlurGap;
        return wxPoint(at.x + side * (half - kGraceSlurInset), y);
    };
    auto noteEnd = [&](const MarkColumn& at, int side) {
        const int y = (above ? at.headTop : at.headBottom) + sign * kHeadHalf / 2;
        return wxPoint(at.x + side * (kHeadHalf + kGraceSlurGap), y);
    };
    const wxPoint a = started.fromGrace ? graceEnd(started.column, 1) : noteEnd(started.column, 1);
    const wxPoint b = stopIsGrace ? graceEnd(stop, -1) : noteEnd(stop, -1);
    const int length = std::abs(b.x - a.x);
    const int height = std::clamp(length / 6, kGraceSlurLeast, kGraceSlurMost);
    // The arc follows the line between its ends.
    for (int i = 0; i < kSlurThickness / 2; ++i) {
        const int bulge = sign * (height - i);
        const wxPoint points[4] = {a, wxPoint(a.x + length / 4, (3 * a.y + b.y) / 4 + bulge),
                                   wxPoint(b.x - length / 4, (a.y + 3 * b.y) / 4 + bulge), b};
        m_painter.DrawSpline(4, points);
    }
}
