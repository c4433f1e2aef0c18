// The mark over a measure whose music is longer or shorter than its time
// signature gives: a small orange plus (too long) or minus (too short) above
// the staff at the measure's right end, on the screen only.
#pragma once

class MeasureScoreElement;
class ScorePainter;

// `right` is the measure's right edge and `staffTop` its top line, in
// logical units.
void DrawMeasureFillMark(ScorePainter& painter, const MeasureScoreElement* measure, int right, int staffTop);
