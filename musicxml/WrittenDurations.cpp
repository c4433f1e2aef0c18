/*
 * Works out note lengths as exact fractions of a quarter note and compares them with the whole
 * numbers stored on notes and rests. WrittenLength turns type, dots and tuplet into a fraction,
 * InDivisions scales it to the staff's divisions, and the predicates built on these two decide
 * which number counts. All arithmetic is on integers, so a triplet length never suffers rounding.
 */
#include "musicxml/WrittenDurations.h"

#include <algorithm>
#include <cstdlib>

#include "model/ChordScoreElement.h"
#include "model/PitchRules.h"
#include "model/RestScoreElement.h"
#include "model/ScoreCodes.h"
#include "model/TimeSpanningScoreElement.h"
#include "model/TupletScoreElement.h"

long long GreatestCommonDivisor(long long a, long long b)
{
    a = std::llabs(a);
    b = std::llabs(b);
    // Euclid's algorithm; when one argument is 0 the result is the other's absolute value, and two
    // zeros give 0, which callers must not divide by.
    while (b != 0) {
        const long long r = a % b;
        a = b;
        b = r;
    }
    return a;
}

long long LeastCommonMultiple(long long a, long long b)
{
    if (a == 0 || b == 0)
        return 0;
    // Dividing before multiplying keeps the intermediate value small: 4 and 6 give 4 / 2 * 6 = 12.
    return std::llabs(a / GreatestCommonDivisor(a, b) * b);
}

QuarterFraction AddFractions(const QuarterFraction& a, const QuarterFraction& b)
{
    const long long numerator = a.numerator * b.denominator + b.numerator * a.denominator;
    const long long denominator = a.denominator * b.denominator;
    const long long common = GreatestCommonDivisor(numerator, denominator);
    // The divisor is 0 only when numerator and denominator are both 0; the sum then becomes a
    // plain zero length.
    return common ? QuarterFraction{numerator / common, denominator / common} : QuarterFraction{0, 1};
}

QuarterFraction WrittenLength(int writtenType, int dots, const TupletScoreElement* tuplet)
{
    if (writtenType < WRITTEN_TYPE_1024TH || writtenType > WRITTEN_TYPE_MAXIMA)
        writtenType = DURATION_QUARTER;
    if (dots < 0)
        dots = 0;
    if (dots > MAX_WRITTEN_DOTS)
        dots = MAX_WRITTEN_DOTS;
    // 2^type / 16 quarters, times (2^(dots+1) - 1) / 2^dots, times
    // normal / actual.
    const long long actual = tuplet ? tuplet->GetActual() : 1;
    const long long normal = tuplet ? tuplet->GetNormal() : 1;
    // A negative type moves its shift to the denominator, since shifting by a negative count is
    // undefined. A dotted eighth (type 3, one dot) gives 8 * 3 / (16 * 2) = 24/32, reduced to 3/4;
    // three in the time of two makes it 48/96, or 1/2.
    const long long numerator = (1LL << std::max(writtenType, 0)) * ((1LL << (dots + 1)) - 1) * normal;
    const long long denominator = (16LL << std::max(-writtenType, 0)) * (1LL << dots) * actual;
    const long long common = GreatestCommonDivisor(numerator, denominator);
    return {numerator / common, denominator / common};
}

long long InDivisions(const QuarterFraction& length, long long divisions)
{
    const long long scaled = length.numerator * divisions;
    // A third of a quarter at 16 divisions leaves a remainder of 1, so the result is -1 rather
    // than a rounded 5.
    return scaled % length.denominator == 0 ? scaled / length.denominator : -1;
}

const TupletScoreElement* TupletOf(const ScoreElement* element)
{
    const ScoreElement* parent = element->GetParent();
    // A note in a chord has the chord as its parent, so the tuplet is one level further up.
    if (dynamic_cast<const ChordScoreElement*>(parent))
        parent = parent->GetParent();
    return dynamic_cast<const TupletScoreElement*>(parent);
}

bool IsInTuplet(const ScoreElement* element)
{
    return TupletOf(element) != nullptr;
}

QuarterFraction WrittenLengthOf(const TimeSpanningScoreElement* element)
{
    return WrittenLength(element->GetWrittenType(), CountDots(element), TupletOf(element));
}

bool HasWrittenDuration(const TimeSpanningScoreElement* element, long long divisions)
{
    // The test for a positive number comes first because a stored -1 would otherwise match the -1
    // InDivisions returns for a length that does not fit.
    return element->GetDuration() > 0 && InDivisions(WrittenLengthOf(element), divisions) == element->GetDuration();
}

bool HasEditorDuration(const TimeSpanningScoreElement* element, long long divisions)
{
    const int duration = element->GetDuration();
    if (duration <= 0)
        return true;
    // At 16 divisions a plain quarter stored as 16 agrees with its written length, so it does not
    // count as the editor's; at 24 divisions the same 16 does.
    return duration == DurationOf(element->GetType(), IsInTuplet(element)) && !HasWrittenDuration(element, divisions);
}

bool TakesWrittenDuration(const TimeSpanningScoreElement* element, long long divisions)
{
    // A measure rest lasts its measure, whatever its type says.
    if (const auto* rest = dynamic_cast<const RestScoreElement*>(element))
        if (rest->IsMeasureRest() && rest->GetDuration() > 0)
            return false;
    return HasWrittenDuration(element, divisions) || HasEditorDuration(element, divisions);
}

bool ChordTakesWrittenDurations(const ChordScoreElement* chord, long long divisions)
{
    // The loop ends at the first null child, and one matching note settles the answer for the
    // whole chord.
    for (int i = 0; const ScoreElement* child = chord->GetChild(i); ++i)
        if (const auto* note = dynamic_cast<const TimeSpanningScoreElement*>(child))
            if (HasEditorDuration(note, divisions))
                return true;
    return false;
}
