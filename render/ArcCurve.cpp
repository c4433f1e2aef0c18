/*
 * Draws an arc as several four-point splines sharing their end points, then derives the covered
 * band from the same numbers.
 */
#include "render/ArcCurve.h"

#include <algorithm>
#include <cstdlib>

#include "render/ScorePainter.h"

namespace ArcCurve {

wxRect Draw(ScorePainter& painter, const wxPoint& a, const wxPoint& b, bool above, int height, int strokes)
{
    const int length = std::abs(b.x - a.x);
    const int sign = above ? -1 : 1;
    for (int i = 0; i < std::max(1, strokes); ++i) {
        // The y axis points down, so bulging up is negative: height 20 gives -20, -19, -18 over
        // three strokes.
        const int bulge = sign * (height - i);
        // The quarter-length insets point inwards only when a is left of b.
        const wxPoint points[4] = {a, wxPoint(a.x + length / 4, a.y + bulge), wxPoint(b.x - length / 4, b.y + bulge), b};
        painter.DrawSpline(4, points);
    }
    const int top = above ? std::min(a.y, b.y) - height : std::min(a.y, b.y);
    return wxRect(std::min(a.x, b.x), top, length, height + std::abs(b.y - a.y));
}

} // namespace ArcCurve
