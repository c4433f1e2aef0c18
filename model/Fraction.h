// An exact rational number with 64-bit numerator and denominator, always in
// lowest terms with a positive denominator. Arithmetic is exact; a result
// that does not fit (or a division by zero) is an invalid fraction, which
// every later operation passes on, so an overflow is never undefined
// behaviour and never a wrong value: callers check IsValid where the
// answer matters.
#pragma once

#include <cstdint>

class Fraction {
public:
    // Zero.
    constexpr Fraction() = default;
    // A whole number.
    static Fraction Whole(std::int64_t value) { return Of(value, 1); }
    // numerator / denominator in lowest terms; invalid when the denominator
    // is 0.
    static Fraction Of(std::int64_t numerator, std::int64_t denominator);
    static Fraction Invalid();

    bool IsValid() const { return m_denominator > 0; }
    bool IsZero() const { return IsValid() && m_numerator == 0; }
    bool IsPositive() const { return IsValid() && m_numerator > 0; }
    std::int64_t GetNumerator() const { return m_numerator; }
    std::int64_t GetDenominator() const { return m_denominator; }

    Fraction operator+(const Fraction& other) const;
    Fraction operator-(const Fraction& other) const;
    Fraction operator*(const Fraction& other) const;
    Fraction operator/(const Fraction& other) const;
    Fraction& operator+=(const Fraction& other) { return *this = *this + other; }

    // Equal fractions have equal fields; two invalid fractions are equal.
    bool operator==(const Fraction& other) const
    {
        return m_numerator == other.m_numerator && m_denominator == other.m_denominator;
    }
    bool operator!=(const Fraction& other) const { return !(*this == other); }
    // Orders valid fractions; false whenever one of them is invalid.
    bool operator<(const Fraction& other) const;
    bool operator>(const Fraction& other) const { return other < *this; }
    bool operator<=(const Fraction& other) const { return *this < other || (IsValid() && *this == other); }
    bool operator>=(const Fraction& other) const { return other <= *this; }

private:
    __extension__ typedef __int128 Wide;
    static Fraction FromWide(Wide numerator, Wide denominator);

    std::int64_t m_numerator = 0;
    std::int64_t m_denominator = 1; // 0: invalid
};

// Least common multiple of two positive numbers; 0 when either is not
// positive or the result does not fit.
std::int64_t LeastCommonMultiple(std::int64_t a, std::int64_t b);
