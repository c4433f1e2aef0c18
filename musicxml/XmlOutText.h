// Texts the export writes: numbers, and texts made safe for XML.
#pragma once

#include <wx/string.h>

// The number in decimal digits.
wxString NumberText(long long value);
// The text without the characters XML 1.0 cannot hold (control characters
// other than tab and line breaks, U+FFFE and U+FFFF): written as they are
// they would make a file no reader, this one included, can open.
wxString XmlText(const wxString& text);
