// Which glyph of the music font draws a mark or a dynamic's letter.
#pragma once

#include <vector>

#include "model/NoteMarks.h"

// The glyph of a stacked or following mark, on the side given (0 for
// marks drawn as lines or strokes).
int MarkGlyph(const NoteMark& mark, bool above);
// The glyph of a dynamic's letter (p, m, f, s, z, r, n), 0 for another.
int LetterGlyph(char letter);
// The glyphs of a dynamic's marks, letter by letter.
std::vector<int> DynamicGlyphs(const NoteDynamic& dynamic);
