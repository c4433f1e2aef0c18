#include "app/ShownText.h"

namespace {

// The combining marks of the blocks made of them (diacritics for Latin,
// Greek and Cyrillic, extended and supplementary ones, those for symbols
// and half marks), the marks texts pile up.
bool IsCombiningMark(wxUniChar c)
{
    const wxUint32 code = c.GetValue();
    return (code >= 0x0300 && code <= 0x036F) || (code >= 0x0483 && code <= 0x0489) ||
           (code >= 0x1AB0 && code <= 0x1AFF) || (code >= 0x1DC0 && code <= 0x1DFF) ||
           (code >= 0x20D0 && code <= 0x20FF) || (code >= 0xFE20 && code <= 0xFE2F);
}

} // namespace

wxString BoundedText(const wxString& text, bool* cut)
{
    bool shortened = false;
    wxString bounded;
    int marks = 0;
    for (wxString::const_iterator it = text.begin(); it != text.end(); ++it) {
        const wxUniChar c = *it;
        if (IsCombiningMark(c)) {
            if (++marks > SHOWN_TEXT_MAX_MARKS) {
                shortened = true;
                continue;
            }
        } else {
            marks = 0;
        }
        if (bounded.length() >= SHOWN_TEXT_MAX_CHARACTERS) {
            shortened = true;
            bounded += wxUniChar(0x2026);
            break;
        }
        bounded += c;
    }
    if (cut)
        *cut = shortened;
    return shortened ? bounded : text;
}
