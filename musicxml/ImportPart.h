// Reads one staff of one part of a MusicXML file into the score root, for
// the command-line tools: no part chooser, part and staff are given by
// number.
#pragma once

#include <wx/string.h>

// Imports staff `staff` of part `part` (both 1-based) of the file. On
// failure the score root is unchanged and `message` says, naming the file,
// why nothing was read (including a part or staff the file does not have).
// On success `leftOut` says what the import left out (empty when nothing).
bool ImportPartOf(const wxString& fileName, unsigned long part, unsigned long staff, wxString& message,
                  wxString& leftOut);
