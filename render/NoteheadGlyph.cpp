/*
 * Picks a table row for the shape and a column for the look of the head, then reads the glyph
 * there; a row of -1 stands for a normal head.
 */
#include "render/NoteheadGlyph.h"

#include "app/MusicGlyphs.h"
#include "model/NoteHeads.h"

int NoteheadGlyph(int writtenType, int shape, int fill)
{
    int row = -1;
    switch (shape) {
    case NOTEHEAD_NONE: return 0;
    case NOTEHEAD_SLASH: row = 0; break;
    case NOTEHEAD_TRIANGLE: row = 1; break;
    case NOTEHEAD_DIAMOND: row = 2; break;
    case NOTEHEAD_SQUARE:
    case NOTEHEAD_RECTANGLE: row = 3; break;
    case NOTEHEAD_X:
    case NOTEHEAD_CROSS: row = 4; break;
    case NOTEHEAD_CIRCLE_X: return MusicGlyphs::CircleXNotehead;
    default: break;
    }
    // Longer types than the whole keep their own heads, whatever the shape.
    if (writtenType > 6 || (row < 0 && fill == NOTEHEAD_FILL_BY_TYPE))
        return MusicGlyphs::Notehead(writtenType);
    // A filled whole goes from column 2 to 0, a hollow type below 5 from 0 to 1, and a hollow
    // whole stays at 2.
    int column = writtenType == 6 ? 2 : writtenType == 5 ? 1 : 0;
    if (fill == NOTEHEAD_FILLED)
        column = 0;
    else if (fill == NOTEHEAD_HOLLOW && column == 0)
        column = 1;
    if (row < 0)
        return column == 0 ? MusicGlyphs::BlackNotehead : column == 1 ? MusicGlyphs::HalfNotehead : MusicGlyphs::WholeNotehead;
    return MusicGlyphs::ShapedHeads[row][column];
}
