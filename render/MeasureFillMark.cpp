#include "render/MeasureFillMark.h"

#include "model/MeasureFullness.h"
#include "render/ScorePainter.h"

namespace {

const int kArm = 15;    // half the mark's width: 1.5 mm
const int kStroke = 5;  // its strokes' thickness
const int kInset = 25;  // from the measure's right edge
const int kRaise = 35;  // the mark's middle above the top line

} // namespace

void DrawMeasureFillMark(ScorePainter& painter, const MeasureScoreElement* measure, int right, int staffTop)
{
    const Fullness fullness = FillOf(measure).fullness;
    if (fullness != Fullness::Over && fullness != Fullness::Short)
        return;
    const int x = right - kInset;
    const int y = staffTop - kRaise;
    const ScorePainter::Ink pen = painter.GetPenInk();
    const ScorePainter::Ink brush = painter.GetBrushInk();
    painter.SetPenInk(ScorePainter::Ink::Warning);
    painter.SetBrushInk(ScorePainter::Ink::Warning);
    painter.DrawRectangle(wxRect(x - kArm, y - kStroke / 2, 2 * kArm + 1, kStroke));
    if (fullness == Fullness::Over)
        painter.DrawRectangle(wxRect(x - kStroke / 2, y - kArm, kStroke, 2 * kArm + 1));
    painter.SetPenInk(pen);
    painter.SetBrushInk(brush);
}
