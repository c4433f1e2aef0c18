// The music font's glyph for a notehead of a written type (model/ScoreCodes.h)
// in a shape and fill (model/NoteHeads.h); 0 for a head drawn as nothing.
// Shapes the font lacks are drawn as normal heads of the fill asked for.
#pragma once

int NoteheadGlyph(int writtenType, int shape, int fill);
