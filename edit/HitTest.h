// Hit tests on the boxes the layout pass records on every element
// (Appearance). A box that was never laid out (-1, -1, -1, -1), or one with
// no width or height, is never hit. Coordinates are score units.
#pragma once

#include <wx/gdicmn.h>

#include "model/MusicalTime.h"

class ScoreElement;

// The point lies in the box: left and top edges included, right and bottom
// edges excluded.
bool BoxContains(const wxRect& box, const wxPoint& point);

// The two boxes share an area of positive width and height.
bool BoxesOverlap(const wxRect& box, const wxRect& other);

// x lies in the box's column, both edges included (only x is looked at, so
// a chord's strip with no height is hit too).
bool ColumnContains(const wxRect& box, int x);

// Depth-first search below `container`: each child is tested, and a child
// that fails is searched inside before its next sibling; the first hit is
// returned, or nullptr.
ScoreElement* FindColumnHit(ScoreElement* container, int x);
ScoreElement* FindPointHit(ScoreElement* container, const wxPoint& point);

// The element's own box contains the point.
bool ElementContains(const ScoreElement* element, const wxPoint& point);

// Where the element's box starts: its own when it was laid out, else that
// of its first laid-out descendant; false when nothing of it was.
bool LeftOf(const ScoreElement* element, int& left);

// The time in the measure (or tuplet) that a click at `x` writes at: the
// onset of the first element whose laid-out box starts right of x (a
// chord's or tuplet's box, or its first laid-out member's), or the end of
// the music when there is none. Clefs, keys and time signatures at that
// onset whose boxes start at or left of x come before it, and all of those
// that open the measure (onset 0).
TimePoint TimeAtX(const ScoreElement* container, int x);
