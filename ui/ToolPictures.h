#pragma once
#include <wx/bitmap.h>
enum class ToolPicture { New, Import, Export, Information, Print, Preview, PageSettings, Layout,
  Select, Write, Erase,
  NoteWhole, NoteHalf, NoteQuarter, NoteEighth, NoteSixteenth, NoteThirtySecond, NoteSixtyFourth,
  RestWhole, RestHalf, RestQuarter, RestEighth, RestSixteenth, RestThirtySecond, RestSixtyFourth,
  Dot, Flat, DoubleFlat, Natural, Sharp, DoubleSharp, Triplet, Tie, Clef, Meter, Key, Count };
wxBitmap GetToolBitmap(ToolPicture picture);   // 19 x 19
wxBitmap GetAboutBitmap();                      // 288 x 130, for the about dialog
