// How the command-line tools read their arguments, so that each refuses a
// bad one the same way: a count option (--part N, --staff N) must be a
// positive whole number, and a file name that is not valid UTF-8 is shown
// with its odd bytes escaped (\xFF) instead of vanishing from the message.
#pragma once

#include <cstdio>
#include <string>

#include <wx/string.h>

namespace tool_arguments {

// The length of the valid UTF-8 sequence at `text`, 0 when there is none.
inline std::size_t Utf8Length(const unsigned char* text)
{
    const unsigned char lead = text[0];
    const std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    for (std::size_t i = 1; i < length; ++i)
        if ((text[i] >> 6) != 0x2)
            return 0;
    return length;
}

} // namespace tool_arguments

// The bytes of an argument as the user reads them: valid UTF-8 as it is,
// every other byte as \xNN.
inline std::string ShownArgument(const char* text)
{
    std::string shown;
    const auto* bytes = reinterpret_cast<const unsigned char*>(text);
    while (*bytes) {
        const std::size_t length = tool_arguments::Utf8Length(bytes);
        if (length > 0) {
            shown.append(reinterpret_cast<const char*>(bytes), length);
            bytes += length;
        } else {
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", *bytes++);
            shown += escaped;
        }
    }
    return shown;
}

// Reads the value of a count option; prints "TOOL: OPTION needs a positive
// whole number, not 'TEXT'" and returns false when it is not one (a sign,
// zero, other characters, more than a million).
inline bool ReadCountOption(const char* tool, const char* option, const char* text, unsigned long& value)
{
    unsigned long result = 0;
    bool valid = text && *text;
    for (const char* c = text; valid && *c; ++c) {
        valid = *c >= '0' && *c <= '9';
        result = result * 10 + static_cast<unsigned long>(*c - '0');
        valid = valid && result <= 1000000;
    }
    if (!valid || result == 0) {
        std::fprintf(stderr, "%s: %s needs a positive whole number, not '%s'\n", tool, option,
                     text ? ShownArgument(text).c_str() : "");
        return false;
    }
    value = result;
    return true;
}

// Reads a file name argument; a name that is not valid UTF-8 is refused
// with "TOOL: the file name NAME is not valid UTF-8" (escaped), since the
// program handles names as text.
inline bool ReadFileArgument(const char* tool, const char* text, wxString& name)
{
    name = wxString::FromUTF8(text);
    if (name.empty() && *text) {
        std::fprintf(stderr, "%s: the file name %s is not valid UTF-8\n", tool, ShownArgument(text).c_str());
        return false;
    }
    return true;
}
