// The numerator of a time signature as files write it: a number, or the
// parts of an additive one ("3+2", "5+3+1").
#pragma once

#include <string>

#include <wx/string.h>

// Reads `text` as a numerator: its sum in `beats` and, for an additive one,
// its parts in `parts` (digits and "+" only, empty for a plain number).
// False for a text that is neither, or whose sum or a part lies outside
// 1..maxBeats.
bool ReadNumerator(const wxString& text, long long maxBeats, long long& beats, std::string& parts);
