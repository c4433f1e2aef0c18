#include "render/ScorePainter.h"
#include "render/CueSize.h"

#include <algorithm>
#include <cstdlib>

#include <wx/brush.h>
#include <wx/dc.h>
#include <wx/graphics.h>
#include <wx/pen.h>

#include "render/GlyphCache.h"
#include "render/TextFont.h"

namespace {
// Ink may reach outside a character's text extent, and pens have width:
// bounds are widened by two staff spaces before they are tested.
const int kBoundsMargin = 50;
} // namespace

ScorePainter::ScorePainter()
{
    // Made here rather than taken from the toolkit's pen and brush lists,
    // which exist only once the GUI is up (a renderer may draw on an image
    // without it).
    for (Ink ink : {Ink::Black, Ink::Red, Ink::Warning}) {
        m_pens[static_cast<int>(ink)] = wxPen(ColourOf(ink), 1, wxPENSTYLE_SOLID);
        m_brushes[static_cast<int>(ink)] = wxBrush(ColourOf(ink), wxBRUSHSTYLE_SOLID);
    }
}

void ScorePainter::Begin(wxDC& dc, const GlyphCache& glyphs, bool drawEverything)
{
    m_dc = &dc;
    m_graphics = dc.GetGraphicsContext();
    m_glyphs = &glyphs;
    m_clip = wxRect();
    if (!drawEverything)
        dc.GetClippingBox(m_clip);
    // A context that cannot tell its area (some graphics contexts) gets
    // everything.
    m_cull = m_clip.width > 0 && m_clip.height > 0;
    if (!m_cull)
        m_clip = wxRect();

    m_fontApplied = false;
    m_textApplied = false;
    m_penApplied = false;
    m_brushApplied = false;
    m_textInk = Ink::Black;
    m_penInk = Ink::Black;
    m_brushInk = Ink::Black;
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
}

void ScorePainter::End()
{
    m_dc = nullptr;
    m_graphics = nullptr;
    m_glyphs = nullptr;
}

bool ScorePainter::Visible(const wxRect& bounds) const
{
    if (!m_cull)
        return true;
    // Inclusive edges widened by the margin, tested against the clip.
    return bounds.x - kBoundsMargin < m_clip.x + m_clip.width &&
           bounds.x + bounds.width + kBoundsMargin > m_clip.x &&
           bounds.y - kBoundsMargin < m_clip.y + m_clip.height &&
           bounds.y + bounds.height + kBoundsMargin > m_clip.y;
}

bool ScorePainter::Admit(const wxRect& bounds)
{
    const wxPoint low = bounds.GetTopLeft();
    const wxPoint high = bounds.GetBottomRight();
    if (!m_reached) {
        m_reachLow = low;
        m_reachHigh = high;
        m_reached = true;
    } else {
        m_reachLow = wxPoint(std::min(m_reachLow.x, low.x), std::min(m_reachLow.y, low.y));
        m_reachHigh = wxPoint(std::max(m_reachHigh.x, high.x), std::max(m_reachHigh.y, high.y));
    }
    return Visible(bounds);
}

bool ScorePainter::GetReach(wxRect& reach) const
{
    if (m_reached)
        reach = wxRect(m_reachLow, m_reachHigh);
    return m_reached;
}

void ScorePainter::ApplyText(bool cue)
{
    if (!m_fontApplied || m_cueApplied != cue) {
        m_dc->SetFont(cue ? m_glyphs->GetCueFont() : m_glyphs->GetFont());
        m_fontApplied = true;
        m_cueApplied = cue;
    }
    if (!m_textApplied || m_appliedText != m_textInk) {
        m_dc->SetTextForeground(ColourOf(m_textInk));
        m_appliedText = m_textInk;
        m_textApplied = true;
    }
}

void ScorePainter::ApplyPen()
{
    if (!m_penApplied || m_appliedPen != m_penInk) {
        m_dc->SetPen(m_pens[static_cast<int>(m_penInk)]);
        m_appliedPen = m_penInk;
        m_penApplied = true;
    }
}

void ScorePainter::ApplyBrush()
{
    if (!m_brushApplied || m_appliedBrush != m_brushInk) {
        m_dc->SetBrush(m_brushes[static_cast<int>(m_brushInk)]);
        m_appliedBrush = m_brushInk;
        m_brushApplied = true;
    }
}

void ScorePainter::Record(Stroke::Kind kind, int code, const wxPoint& from, const wxPoint& to,
                          Ink ink, const wxString& text, bool cue)
{
    if (m_strokes)
        m_strokes->push_back(Stroke{kind, code, from, to, ink, text, cue});
}

void ScorePainter::DrawGlyph(int code, int x, int y)
{
    DrawGlyphText(code, x, y, false);
}

void ScorePainter::DrawCueGlyph(int code, int x, int y)
{
    DrawGlyphText(code, x, y, true);
}

void ScorePainter::DrawGlyphText(int code, int x, int y, bool cue)
{
    const wxString& text = m_glyphs->GetText(code);
    const wxSize extent = cue ? m_glyphs->GetCueExtent(code) : m_glyphs->GetExtent(code);
    if (text.empty() || !Admit(wxRect(wxPoint(x, y), extent)))
        return;
    ApplyText(cue);
    // The graphics context behind the device context (the screen's and the
    // memory contexts') draws the same text; the device context would also
    // measure it again to track its bounding box, which nothing here uses.
    if (m_graphics)
        m_graphics->DrawText(text, x, y);
    else
        m_dc->DrawText(text, x, y);
    Record(Stroke::Glyph, code, wxPoint(x, y), wxPoint(x, y), m_textInk, wxString(), cue);
}

wxRect ScorePainter::SmallBox(const wxRect& box, const wxPoint& origin)
{
    return wxRect(origin.x + CueSize::Scaled(box.x), origin.y + CueSize::Scaled(box.y), CueSize::Scaled(box.width),
                  CueSize::Scaled(box.height));
}

void ScorePainter::DrawLine(int x1, int y1, int x2, int y2)
{
    if (!Admit(wxRect(wxPoint(std::min(x1, x2), std::min(y1, y2)), wxPoint(std::max(x1, x2), std::max(y1, y2)))))
        return;
    ApplyPen();
    m_dc->DrawLine(x1, y1, x2, y2);
    Record(Stroke::Line, 0, wxPoint(x1, y1), wxPoint(x2, y2), m_penInk);
}

void ScorePainter::DrawRectangle(const wxRect& rect)
{
    if (!Admit(rect))
        return;
    ApplyPen();
    ApplyBrush();
    m_dc->DrawRectangle(rect);
    Record(Stroke::Rectangle, 0, rect.GetTopLeft(), rect.GetBottomRight(), m_penInk);
}

namespace {

// The smallest rectangle holding every point.
wxRect BoundsOf(int count, const wxPoint* points)
{
    wxPoint low = points[0];
    wxPoint high = points[0];
    for (int i = 1; i < count; ++i) {
        low.x = std::min(low.x, points[i].x);
        low.y = std::min(low.y, points[i].y);
        high.x = std::max(high.x, points[i].x);
        high.y = std::max(high.y, points[i].y);
    }
    return wxRect(low, high);
}

} // namespace

void ScorePainter::DrawSpline(int count, const wxPoint* points)
{
    if (count < 2)
        return;
    if (!Admit(BoundsOf(count, points)))
        return;
    ApplyPen();
    ApplyBrush();
    m_dc->DrawSpline(count, points);
    Record(Stroke::Spline, 0, points[0], points[count - 1], m_penInk);
}

void ScorePainter::DrawPolygon(int count, const wxPoint* points)
{
    if (count < 3)
        return;
    if (!Admit(BoundsOf(count, points)))
        return;
    ApplyPen();
    ApplyBrush();
    m_dc->DrawPolygon(count, points);
    Record(Stroke::Polygon, 0, points[0], points[1], m_penInk);
}

void ScorePainter::DrawLabel(const wxString& text, int pointSize, const wxRect& box, int alignment)
{
    if (text.empty() || !m_dc || !Admit(box))
        return;
    m_dc->SetTextForeground(ColourOf(Ink::Black));
    TextFont::DrawLabel(*m_dc, pointSize, text, box, alignment);
    // The context now holds the text font and black: the next glyph gives
    // it the music font and its ink again.
    m_fontApplied = false;
    m_textApplied = false;
    Record(Stroke::Text, pointSize, box.GetTopLeft(), box.GetBottomRight(), Ink::Black, text);
}

wxSize ScorePainter::GetTextExtent(const wxString& text, int pointSize, int style) const
{
    return m_dc && !text.empty() ? TextFont::GetTextExtent(*m_dc, pointSize, text, style) : wxSize(0, 0);
}

int ScorePainter::GetPixelWidth() const
{
    if (!m_dc)
        return 1;
    // Measured over many pixels, as the context converts lengths to whole
    // units and would round one pixel down.
    const int pixels = 64;
    const int units = std::abs(m_dc->DeviceToLogicalXRel(pixels));
    return std::max(1, (units + pixels - 1) / pixels);
}

void ScorePainter::DrawText(const wxString& text, int pointSize, int x, int y, int style)
{
    const wxSize extent = GetTextExtent(text, pointSize, style);
    if (text.empty() || !Admit(wxRect(wxPoint(x, y), extent)))
        return;
    ApplyText();
    m_dc->SetFont(TextFont::Get(pointSize, style));
    m_dc->DrawText(text, x, y);
    // The music font is given back at the next glyph.
    m_fontApplied = false;
    Record(Stroke::Text, pointSize, wxPoint(x, y), wxPoint(x + extent.GetWidth() - 1, y + extent.GetHeight() - 1),
           m_textInk, text);
}
