/*
 * Parses a time signature's numerator in a single pass, checking each part and the running sum
 * against the limit.
 */
#include "musicxml/TimeSignatureText.h"

bool ReadNumerator(const wxString& text, long long maxBeats, long long& beats, std::string& parts)
{
    const std::string written = wxString(text).Trim(true).Trim(false).ToStdString();
    beats = 0;
    parts.clear();
    long long part = -1;
    int count = 0;
    // The added "+" closes the last part like the others. "3+2" runs as "3+2+", giving beats 5 and
    // count 2, so parts becomes "3+2". Empty text, "3++2" and "3+" reach a "+" with part still -1
    // and fail.
    for (const char c : written + "+") {
        if (c >= '0' && c <= '9') {
            part = (part < 0 ? 0 : part) * 10 + (c - '0');
            // Checking after every digit stops a long row of digits before it can overflow.
            if (part > maxBeats)
                return false;
            continue;
        }
        if (c != '+' || part < 1)
            return false;
        beats += part;
        if (beats > maxBeats)
            return false;
        part = -1;
        ++count;
    }
    if (count > 1)
        for (const char c : written)
            if (c != ' ')
                parts += c;
    return true;
}
