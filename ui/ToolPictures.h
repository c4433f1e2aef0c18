#pragma once
#include <wx/bitmap.h>

// The pictures compiled into the program: one 19 x 19 picture per toolbar
// tool and the picture of the about dialog.
enum class ToolPicture { New, Import, Export, Information, Print, Preview, PageSettings, Layout,
  Select, Write, Erase,
  NoteWhole, NoteHalf, NoteQuarter, NoteEighth, NoteSixteenth, NoteThirtySecond, NoteSixtyFourth,
  RestWhole, RestHalf, RestQuarter, RestEighth, RestSixteenth, RestThirtySecond, RestSixtyFourth,
  Dot, Flat, DoubleFlat, Natural, Sharp, DoubleSharp, Triplet, Tie, Clef, Meter, Key, Beam, Lines, Count };

// A new 19 x 19 bitmap of the picture (transparent background); an invalid
// bitmap for Count or any value outside the list.
wxBitmap GetToolBitmap(ToolPicture picture);

// A new 288 x 130 bitmap for the about dialog.
wxBitmap GetAboutBitmap();
