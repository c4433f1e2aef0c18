// Lets GoogleTest print fractions ("3/8", "invalid") in failure messages.
#pragma once

#include <ostream>

#include "model/Fraction.h"

inline void PrintTo(const Fraction& fraction, std::ostream* out)
{
    if (!fraction.IsValid())
        *out << "invalid";
    else
        *out << fraction.GetNumerator() << "/" << fraction.GetDenominator();
}
