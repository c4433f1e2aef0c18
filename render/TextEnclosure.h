// The frame drawn around a text direction as the file names it (its
// `enclosure`): a rectangle or square, a bracket open at the bottom (or,
// inverted, at the top), an oval or circle, a triangle, a diamond or a
// regular polygon of five to ten sides, each around the text's box with a
// margin. "none", an empty name and a name outside these draw nothing.
#pragma once

#include <string>
#include <vector>

#include <wx/gdicmn.h>

// Lines joining their points in order; a closed frame ends where it
// starts.
using EnclosureLine = std::vector<wxPoint>;

std::vector<EnclosureLine> EnclosureOf(const std::string& shape, const wxRect& text, int margin);

// The box the text and its frame take together.
wxRect EnclosedBox(const std::string& shape, const wxRect& text, int margin);
