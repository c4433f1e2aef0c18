// How the command-line tools read their arguments, so that each refuses a
// bad one the same way: a count option (--part N, --staff N) must be a
// positive whole number, and a file name is taken byte for byte, shown with
// the bytes that are not UTF-8 escaped (\xFF).
#pragma once

#include <cstdio>
#include <string>

#include <wx/string.h>

#include "app/FileNames.h"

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
                     text ? ShownBytes(text).c_str() : "");
        return false;
    }
    value = result;
    return true;
}
