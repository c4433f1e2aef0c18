// The boxes the marks of a note or rest are drawn in, recorded on their
// owner for selection and erasing (model/MarkAppearance.h), and the ink a
// selected mark is drawn in. A glyph leaves its ink box; a slur or hairpin
// leaves a chain of thin boxes along its course, so that a click on a note
// under a slur still finds the note.
#include <algorithm>
#include <cstdlib>

#include "model/Appearance.h"
#include "model/TimeSpanningScoreElement.h"
#include "render/ScoreRenderer.h"

namespace {

// How far round a line's course a click still hits it.
constexpr int kLineMargin = 6;
// The pieces a curve is cut into, and the longest piece of a straight line.
constexpr int kCurvePieces = 8;
constexpr int kLinePiece = 40;

wxRect PieceBox(const wxPoint& a, const wxPoint& b)
{
    const int left = std::min(a.x, b.x);
    const int top = std::min(a.y, b.y);
    return wxRect(left - kLineMargin, top - kLineMargin, std::abs(b.x - a.x) + 2 * kLineMargin,
                  std::abs(b.y - a.y) + 2 * kLineMargin);
}

} // namespace

void ScoreRenderer::BeginMarkBoxes(const TimeSpanningScoreElement* owner)
{
    Appearance* appearance = owner->GetAppearance();
    if (owner->GetMarks().IsEmpty()) {
        if (appearance->GetMarks())
            appearance->DropMarks();
        return;
    }
    appearance->MarksToWrite().ClearBoxes();
}

void ScoreRenderer::AddMarkBox(const TimeSpanningScoreElement* owner, MarkGroup group, std::size_t index,
                               const wxRect& box)
{
    owner->GetAppearance()->MarksToWrite().AddBox(MarkRef{group, static_cast<std::uint16_t>(index)}, box);
}

void ScoreRenderer::AddCurveBoxes(const TimeSpanningScoreElement* owner, MarkGroup group, std::size_t index,
                                  const wxPoint* points)
{
    // The cubic through its four control points.
    auto at = [points](double t) {
        const double u = 1 - t;
        const double a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t, d = t * t * t;
        return wxPoint(static_cast<int>(a * points[0].x + b * points[1].x + c * points[2].x + d * points[3].x),
                       static_cast<int>(a * points[0].y + b * points[1].y + c * points[2].y + d * points[3].y));
    };
    wxPoint last = points[0];
    for (int i = 1; i <= kCurvePieces; ++i) {
        const wxPoint next = at(static_cast<double>(i) / kCurvePieces);
        AddMarkBox(owner, group, index, PieceBox(last, next));
        last = next;
    }
}

void ScoreRenderer::AddLineBoxes(const TimeSpanningScoreElement* owner, MarkGroup group, std::size_t index,
                                 wxPoint from, wxPoint to)
{
    const int pieces = std::max(1, std::abs(to.x - from.x) / kLinePiece);
    wxPoint last = from;
    for (int i = 1; i <= pieces; ++i) {
        const wxPoint next(from.x + (to.x - from.x) * i / pieces, from.y + (to.y - from.y) * i / pieces);
        AddMarkBox(owner, group, index, PieceBox(last, next));
        last = next;
    }
}

ScorePainter::Ink ScoreRenderer::MarkInk(const TimeSpanningScoreElement* owner, MarkGroup group,
                                         std::size_t index) const
{
    if (!m_pass.screen)
        return ScorePainter::Ink::Black;
    const Appearance* appearance = owner->GetAppearance();
    if (appearance->IsSelected())
        return ScorePainter::Ink::Red;
    const MarkAppearance* marks = appearance->GetMarks();
    const bool selected = marks && marks->HasSelection() &&
                          marks->IsSelected(owner->GetMarks(), MarkRef{group, static_cast<std::uint16_t>(index)});
    return selected ? ScorePainter::Ink::Red : ScorePainter::Ink::Black;
}

void ScoreRenderer::SelectMarkInk(const TimeSpanningScoreElement* owner, MarkGroup group, std::size_t index)
{
    const ScorePainter::Ink ink = MarkInk(owner, group, index);
    m_painter.SetTextInk(ink);
    m_painter.SetPenInk(ink);
    m_painter.SetBrushInk(ink);
}
