#include "musicxml/XmlOutText.h"

#include <charconv>

wxString NumberText(long long value)
{
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    return wxString::FromAscii(digits, end - digits);
}

// The text without the characters XML 1.0 cannot hold (control characters
// other than tab and line breaks, U+FFFE and U+FFFF): written as they are
// they would make a file no reader, this one included, can open.
wxString XmlText(const wxString& text)
{
    wxString kept;
    kept.reserve(text.length());
    for (wxUniChar c : text) {
        const wxUint32 code = c.GetValue();
        if ((code >= 0x20 && code != 0xFFFE && code != 0xFFFF) || code == '\t' || code == '\n' || code == '\r')
            kept += c;
    }
    return kept;
}
