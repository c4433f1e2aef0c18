// The segno and the coda as filled shapes, for a music font that has no
// glyphs for them: the segno a slanted S thick in its spine and thin at
// its ends, crossed by a stroke from the lower left to the upper right,
// a dot in each of its hollows; the coda an oval, thick at its sides,
// crossed by a vertical and a horizontal stroke reaching past it. Each
// shape is a closed outline filled by the even-odd rule (the coda's ring
// is one outline around its hole).
#pragma once

#include <vector>

#include <wx/gdicmn.h>

using SignOutline = std::vector<wxPoint>;

// The shapes of each sign, filling the box.
std::vector<SignOutline> SegnoShapes(const wxRect& box);
std::vector<SignOutline> CodaShapes(const wxRect& box);

// Width of each sign for its height.
int SegnoWidth(int height);
int CodaWidth(int height);
