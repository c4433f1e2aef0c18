// Where a line's stop takes effect.
#pragma once

#include <vector>

#include "model/SpanLines.h"

// A stop standing before the element that a start at the same element
// opened: the line covers that one element (some writers put both before
// it), so the stop acts after it.
bool StopsOnItsStart(const NoteSpanLine& stop, const std::vector<NoteSpanLine>& atElement);
