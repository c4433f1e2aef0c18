// The texts of `beam` elements and the beam values they stand for, read and
// written from this one table.
#pragma once

#include <wx/string.h>

#include "model/Beams.h"

// The value of a `beam` text ("begin", "continue", "end", "forward hook",
// "backward hook", blanks around it allowed); -1 for any other text.
int BeamValueFromText(const wxString& text);
// The text of a value other than BEAM_NONE; nullptr for none.
const wxString* BeamValueText(int value);
