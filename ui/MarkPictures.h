// Pictures of marks and dynamics drawn with the music font, for the
// toolbar's mark and dynamics palettes.
#pragma once

#include <string>

#include <wx/bitmap.h>

class wxMenuItem;

#include "model/NoteMarks.h"

// A new `size` x `size` bitmap of the mark as it stands above a note, its
// ink centred and shrunk to fit (transparent background).
wxBitmap GetMarkBitmap(MarkKind kind, int size);
// The same for a dynamic's letters ("mf", "sfz"); an invalid bitmap for
// a text without any.
wxBitmap GetDynamicBitmap(const std::string& letters, int size);

// GTK shows a menu item's picture only when the item asks for it always
// (the desktop setting for menu pictures is off and ignored since GTK
// 3.10). The function is looked up in the running process, as the
// toolbar's styling does; without it the item shows its words only.
void AlwaysShowPicture(wxMenuItem* item);
