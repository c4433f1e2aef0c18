// Reading texts and numbers out of parsed XML elements.
#pragma once

#include <wx/string.h>

class wxXmlNode;

// The text of an element: the content of its first text or CDATA child whose
// content is not empty; an empty string when there is none.
const wxString& ElementText(const wxXmlNode* element);

// A decimal integer read from the start of `text` as the C library's
// strtoll reads it: leading blanks and a sign are accepted, reading stops at
// the first other character, a text without digits gives 0, and values
// beyond the range of long long saturate.
long long ReadNumber(const wxString& text);
