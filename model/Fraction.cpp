/*
 * Computes exact fractions by working in 128 bits and reducing back to 64. The arithmetic
 * operators form their cross products in the wide type and pass them to FromWide, where sign,
 * lowest terms and range are settled. A zero denominator marks an invalid value, which the
 * operators test for before they compute.
 */
#include "model/Fraction.h"

#include <limits>

namespace {

__extension__ typedef __int128 Wide;
__extension__ typedef unsigned __int128 UnsignedWide;

UnsignedWide Magnitude(Wide value)
{
    // Negating in the unsigned type is defined even for the lowest value, whose magnitude the
    // signed type cannot hold.
    return value < 0 ? UnsignedWide(0) - UnsignedWide(value) : UnsignedWide(value);
}

UnsignedWide GreatestCommonDivisor(UnsignedWide a, UnsignedWide b)
{
    while (b != 0) {
        const UnsignedWide r = a % b;
        a = b;
        b = r;
    }
    return a;
}

constexpr std::int64_t kLargest = std::numeric_limits<std::int64_t>::max();

} // namespace

Fraction Fraction::Invalid()
{
    Fraction invalid;
    invalid.m_denominator = 0;
    return invalid;
}

Fraction Fraction::Of(std::int64_t numerator, std::int64_t denominator)
{
    return FromWide(numerator, denominator);
}

Fraction Fraction::FromWide(Wide numerator, Wide denominator)
{
    if (denominator == 0)
        return Invalid();
    if (denominator < 0) {
        numerator = -numerator;
        denominator = -denominator;
    }
    // With 6 / -8 the signs have been moved by now, the divisor is 2 and the result is -3/4. A
    // zero numerator gives the denominator itself as divisor, so zero is stored as 0/1, which the
    // field-by-field equality relies on.
    const UnsignedWide common = GreatestCommonDivisor(Magnitude(numerator), Magnitude(denominator));
    if (common > 1) {
        numerator /= Wide(common);
        denominator /= Wide(common);
    }
    // The numerator stays clear of the lowest int64, so that negating it is
    // always defined.
    if (Magnitude(numerator) > UnsignedWide(kLargest) || denominator > Wide(kLargest))
        return Invalid();
    Fraction result;
    result.m_numerator = static_cast<std::int64_t>(numerator);
    result.m_denominator = static_cast<std::int64_t>(denominator);
    return result;
}

Fraction Fraction::operator+(const Fraction& other) const
{
    if (!IsValid() || !other.IsValid())
        return Invalid();
    // Each product stays below 2^126, so the sum fits the wide type. 1/6 + 1/4 gives 10/24,
    // reduced to 5/12.
    return FromWide(Wide(m_numerator) * other.m_denominator + Wide(other.m_numerator) * m_denominator,
                    Wide(m_denominator) * other.m_denominator);
}

Fraction Fraction::operator-(const Fraction& other) const
{
    if (!IsValid() || !other.IsValid())
        return Invalid();
    return FromWide(Wide(m_numerator) * other.m_denominator - Wide(other.m_numerator) * m_denominator,
                    Wide(m_denominator) * other.m_denominator);
}

Fraction Fraction::operator*(const Fraction& other) const
{
    if (!IsValid() || !other.IsValid())
        return Invalid();
    return FromWide(Wide(m_numerator) * other.m_numerator, Wide(m_denominator) * other.m_denominator);
}

Fraction Fraction::operator/(const Fraction& other) const
{
    if (!IsValid() || !other.IsValid() || other.m_numerator == 0)
        return Invalid();
    // A negative divisor makes the denominator negative here; FromWide moves the sign to the
    // numerator.
    return FromWide(Wide(m_numerator) * other.m_denominator, Wide(m_denominator) * other.m_numerator);
}

bool Fraction::operator<(const Fraction& other) const
{
    if (!IsValid() || !other.IsValid())
        return false;
    // Cross-multiplying keeps the order because valid denominators are positive.
    return Wide(m_numerator) * other.m_denominator < Wide(other.m_numerator) * m_denominator;
}

std::int64_t LeastCommonMultiple(std::int64_t a, std::int64_t b)
{
    if (a <= 0 || b <= 0)
        return 0;
    // Dividing before multiplying keeps the product small: for 4 and 6 it is 4 / 2 * 6 = 12.
    const Wide multiple = Wide(a / static_cast<std::int64_t>(GreatestCommonDivisor(a, b))) * b;
    return multiple > Wide(kLargest) ? 0 : static_cast<std::int64_t>(multiple);
}
