/*
 * Takes the decimals off by hand and leaves only whole digits to be converted, so no value passes
 * through floating point and large numbers stay exact.
 */
#include "musicxml/DurationText.h"

#include <climits>

#include "app/XmlText.h"

DurationReading ReadDurationText(const wxString& text, long long low, long long high, long long& value)
{
    wxString number = text;
    number.Trim(true).Trim(false);
    const size_t point = number.find('.');
    if (point != wxString::npos) {
        const wxString fraction = number.substr(point + 1);
        bool digits = true;
        bool zero = true;
        for (const wxUniChar c : fraction) {
            digits = digits && c >= '0' && c <= '9';
            zero = zero && c == '0';
        }
        if (!digits)
            return DurationReading::Impossible;
        // Drops the point and what follows, so "4.00" goes on as "4".
        number.Truncate(point);
        // ".5", "1.5": a fraction of a division; "2.", "2.00": whole.
        if (!zero)
            return DurationReading::Fractional;
        // ".0" is zero; "." alone no number.
        if (!fraction.empty() && (number.empty() || number == "+" || number == "-"))
            number += "0";
    }
    long long read = 0;
    // Asks for the full range rather than [low, high], so that a number outside the limits is
    // still read and can be told as too large or too low below.
    if (!ReadWholeNumber(number, LLONG_MIN, LLONG_MAX, read)) {
        // Digits beyond any number: too large unless negative.
        const size_t first = number.StartsWith("+") ? 1 : 0;
        // Empty text and a lone "+" have no digits and so are impossible; a "-" fails the digit
        // test.
        bool digits = number.length() > first;
        for (size_t i = first; digits && i < number.length(); ++i)
            digits = number[i] >= '0' && number[i] <= '9';
        return digits ? DurationReading::TooLarge : DurationReading::Impossible;
    }
    if (read > high)
        return DurationReading::TooLarge;
    if (read < low)
        return DurationReading::Impossible;
    // Reached only for a whole number in range; every other result leaves the caller's value
    // untouched.
    value = read;
    return DurationReading::Whole;
}
