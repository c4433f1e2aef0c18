// The curve slurs and ties are drawn with: a spline from one end to the
// other bulging to one side, drawn a few times, each a unit less far out,
// so that it has body in the middle and thins to its ends.
#pragma once

#include <wx/gdicmn.h>

class ScorePainter;

namespace ArcCurve {

// Draws the curve from a to b bulging up (`above`) or down, its control
// points `height` out and a quarter of its length in from the ends (so
// its middle reaches three quarters of `height` beyond the line between
// the ends), in `strokes` strokes. Returns the band it covers: from a.x to
// b.x, over the ends and as far out as the control points.
wxRect Draw(ScorePainter& painter, const wxPoint& a, const wxPoint& b, bool above, int height, int strokes);

} // namespace ArcCurve
