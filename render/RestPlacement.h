// Where a rest stands in its measure. A measure rest, and a whole rest that
// is the only music of its measure, hang in the middle of the measure's
// music (from the fourth line, as the whole rest glyph is built); every
// other rest takes its column.
#pragma once

class RestScoreElement;

// Whether the rest is drawn in the middle of its measure instead of at its
// column.
bool RestCentredInMeasure(const RestScoreElement* rest);
