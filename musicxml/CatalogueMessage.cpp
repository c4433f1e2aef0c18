/*
 * Looks up a pattern and copies it character by character, putting values in its numbered places.
 */
#include "musicxml/CatalogueMessage.h"

#include <vector>

#include "app/LanguageManager.h"

wxString CatalogueMessage(const wxString& group, const wxString& key, std::initializer_list<wxString> values)
{
    const std::vector<wxString> args(values);
    wxString pattern = CatalogueText(group, key);
    if (pattern.empty()) {
        // For two values this builds the key, a colon, then %1 %2, filled below like a catalogue
        // text.
        pattern = key + ":";
        for (std::size_t i = 1; i <= args.size(); ++i)
            pattern += wxString::Format(" %%%zu", i);
    }
    wxString out;
    out.reserve(pattern.length() + 64);
    for (wxString::const_iterator it = pattern.begin(); it != pattern.end(); ++it) {
        const wxString::const_iterator next = it + 1;
        // One digit is read: %12 is the first value followed by a 2.
        if (*it == '%' && next != pattern.end() && *next >= '1' && *next <= '9') {
            const std::size_t index = static_cast<std::size_t>(*next - '1');
            // A place beyond the given values is dropped from the output.
            if (index < args.size())
                out += args[index];
            it = next;
        } else {
            out += *it;
        }
    }
    return out;
}
