// Reads one part of a MusicXML file into the score root, for the
// command-line tools: no part chooser, the part is given by number.
#pragma once

#include <wx/string.h>

// Imports part `part` (1-based) of the file. On failure the score root is
// unchanged and `message` says, naming the file, why nothing was read
// (including a part number beyond the file's parts).
bool ImportPartOf(const wxString& fileName, unsigned long part, wxString& message);
