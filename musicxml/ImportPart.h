// Reads a MusicXML file into the score root for the command-line tools:
// the whole score, or one part or one staff given by number (no chooser).
#pragma once

#include <wx/string.h>

// Imports staff `staff` of part `part` (both 1-based; part 0 is every part,
// staff 0 every staff of the part or parts, a staff alone is one of part 1's) of the file. On
// failure the score root is unchanged and `message` says, naming the file,
// why nothing was read (including a part or staff the file does not have).
// On success `leftOut` says what the import left out (empty when nothing)
// and `staffMillimetres`, when given, the staff size the file's scaling
// gives (MusicXMLImporter::GetStaffMillimetres).
bool ImportPartOf(const wxString& fileName, unsigned long part, unsigned long staff, wxString& message,
                  wxString& leftOut, wxString* staffMillimetres = nullptr);
