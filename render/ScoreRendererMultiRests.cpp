// Multi-measure rests (render/MultiMeasureRests.h): the bar with its end
// strokes across the middle of the measure's music, the count above the
// staff in time-signature digits.
#include "render/ScoreRenderer.h"

#include <algorithm>
#include <string>

#include "app/MusicGlyphs.h"
#include "model/MeasureScoreElement.h"
#include "model/RestScoreElement.h"
#include "model/StaffGeometry.h"
#include "model/Traversal.h"

namespace {

// The bar's least length, its thickness and its end strokes' (which reach
// a space above and below the middle line); the bar stands this far in
// from the music's start and the barline.
const int kBarRoom = 200;
const int kBarThickness = 18;
const int kStrokeWeight = 4;
const int kInset = 20;
// The count's digits stand half a space above the top line: their centre
// line is this staff position.
const int kCountPosition = 11;

void EmptyBoxes(ScoreElement* parent)
{
    ForEachChildForward(parent, [](ScoreElement* child) {
        const wxRect& box = child->GetAppearance()->GetRect();
        child->GetAppearance()->SetRect(wxRect(box.GetPosition(), wxSize(0, 0)));
        EmptyBoxes(child);
    });
}

} // namespace

int ScoreRenderer::MultiRestRoom()
{
    return kBarRoom + 2 * kInset;
}

void ScoreRenderer::DrawMultiRest(MeasureScoreElement* measure, int count)
{
    const int left = m_pass.measureMusicLeft + kInset;
    const int right = std::max(left + kStrokeWeight * 2, m_pass.measureX + m_pass.measureWidth - kInset);
    const int middle = StaffY(4);
    const wxRect bar(left, middle - kBarThickness / 2, right - left, kBarThickness);
    // Red when one of its rests is selected.
    ScorePainter::Ink ink = ScorePainter::Ink::Black;
    ForEachChildForward(measure, [&](ScoreElement* child) {
        auto* rest = dynamic_cast<RestScoreElement*>(child);
        const bool shown = rest && !rest->IsSpacer() && rest->IsPrinted();
        if (shown && InkOf(rest) == ScorePainter::Ink::Red)
            ink = ScorePainter::Ink::Red;
        child->GetAppearance()->SetRect(shown ? bar : wxRect(bar.GetPosition(), wxSize(0, 0)));
        EmptyBoxes(child);
    });
    m_painter.SetPenInk(ink);
    m_painter.SetBrushInk(ink);
    m_painter.DrawRectangle(bar);
    const int strokeTop = StaffY(6);
    const int strokeHeight = StaffY(2) - strokeTop;
    m_painter.DrawRectangle(wxRect(left, strokeTop, kStrokeWeight, strokeHeight));
    m_painter.DrawRectangle(wxRect(right - kStrokeWeight, strokeTop, kStrokeWeight, strokeHeight));

    // The count centred over the bar, each digit a digit's width apart as a
    // time signature's are.
    SetMusicFont(ink);
    const int zero = MusicGlyphs::DigitZero;
    const BoundingBoxDifference& d = m_glyphs.GetDifference(zero);
    const int w = m_glyphs.GetExtent(zero).x - d.left - d.right;
    const std::string digits = std::to_string(count);
    const int n = static_cast<int>(digits.size());
    const wxPoint anchor = GlyphAnchor((left + right) / 2, StaffY(kCountPosition));
    for (int i = 0; i < n; ++i)
        m_painter.DrawGlyph(MusicGlyphs::Digit(digits[i] - '0'), anchor.x + ((2 * i - (n - 1)) * w) / 2, anchor.y);
    m_painter.SetPenInk(ScorePainter::Ink::Black);
    m_painter.SetBrushInk(ScorePainter::Ink::Black);
}

void ScoreRenderer::HideMeasure(MeasureScoreElement* measure)
{
    // No box a click could find: the multi-measure rest's first measure
    // takes the clicks.
    measure->GetAppearance()->SetRect(wxRect(m_pass.measureX, m_pass.staffTop, 0, 0));
    EmptyBoxes(measure);
}
