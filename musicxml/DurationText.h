// Durations and divisions as a file writes them: decimals (the format
// allows "2", "2.0", " 2 " and "1.5"), read here as whole numbers of
// divisions, the only ones the score keeps. A fraction of a division and a
// number too large are told apart from one that is simply impossible, so
// that the message can say which.
#pragma once

#include <wx/string.h>

enum class DurationReading {
    Whole,      // a whole number within the range asked for
    Fractional, // a decimal with a fraction ("1.5")
    TooLarge,   // a whole number above the range (however many digits)
    Impossible, // below the range, or no number at all
};

// Reads `text` (blanks around it aside) into `value` when it is a whole
// number of [low, high], trailing zero decimals allowed ("4.00").
DurationReading ReadDurationText(const wxString& text, long long low, long long high, long long& value);
