// The pictures of the editing toolbar's Voice 1 to 4: the voice's number,
// drawn when the toolbar is built.
#pragma once

#include <wx/bitmap.h>

// A new 19 x 19 bitmap showing `voice` (1 to 4) with a transparent
// background; an invalid bitmap for any other number.
wxBitmap GetVoiceBitmap(int voice);
