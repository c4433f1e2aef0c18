#include "musicxml/WrittenDurations.h"

#include <cstdlib>

#include "model/ChordScoreElement.h"
#include "model/PitchRules.h"
#include "model/ScoreCodes.h"
#include "model/TimeSpanningScoreElement.h"
#include "model/TupletScoreElement.h"

long long GreatestCommonDivisor(long long a, long long b)
{
    a = std::llabs(a);
    b = std::llabs(b);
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
    return std::llabs(a / GreatestCommonDivisor(a, b) * b);
}

QuarterFraction WrittenLength(int code, int dots, bool inTuplet)
{
    if (code < 0 || code >= DURATION_CODE_COUNT)
        code = DURATION_QUARTER;
    if (dots < 0)
        dots = 0;
    if (dots > MAX_WRITTEN_DOTS)
        dots = MAX_WRITTEN_DOTS;
    // 2^code / 16 quarters, times (2^(dots+1) - 1) / 2^dots, times 2/3.
    long long numerator = (1LL << code) * ((1LL << (dots + 1)) - 1) * (inTuplet ? 2 : 1);
    long long denominator = 16LL * (1LL << dots) * (inTuplet ? 3 : 1);
    const long long common = GreatestCommonDivisor(numerator, denominator);
    return {numerator / common, denominator / common};
}

long long InDivisions(const QuarterFraction& length, long long divisions)
{
    const long long scaled = length.numerator * divisions;
    return scaled % length.denominator == 0 ? scaled / length.denominator : -1;
}

bool IsInTuplet(const ScoreElement* element)
{
    const ScoreElement* parent = element->GetParent();
    if (dynamic_cast<const ChordScoreElement*>(parent))
        parent = parent->GetParent();
    return dynamic_cast<const TupletScoreElement*>(parent) != nullptr;
}

QuarterFraction WrittenLengthOf(const TimeSpanningScoreElement* element)
{
    return WrittenLength(element->GetType(), CountDots(element), IsInTuplet(element));
}

bool HasWrittenDuration(const TimeSpanningScoreElement* element, long long divisions)
{
    return element->GetDuration() > 0 && InDivisions(WrittenLengthOf(element), divisions) == element->GetDuration();
}

bool HasEditorDuration(const TimeSpanningScoreElement* element, long long divisions)
{
    const int duration = element->GetDuration();
    if (duration <= 0)
        return true;
    return duration == DurationOf(element->GetType(), IsInTuplet(element)) && !HasWrittenDuration(element, divisions);
}

bool TakesWrittenDuration(const TimeSpanningScoreElement* element, long long divisions)
{
    return HasWrittenDuration(element, divisions) || HasEditorDuration(element, divisions);
}

bool ChordTakesWrittenDurations(const ChordScoreElement* chord, long long divisions)
{
    for (int i = 0; const ScoreElement* child = chord->GetChild(i); ++i)
        if (const auto* note = dynamic_cast<const TimeSpanningScoreElement*>(child))
            if (HasEditorDuration(note, divisions))
                return true;
    return false;
}
