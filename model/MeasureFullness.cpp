/*
 * Compares the time a measure's longest voice fills with the length of its time signature and
 * returns the verdict with both lengths.
 */
#include "model/MeasureFullness.h"

#include "model/MeasureScoreElement.h"
#include "model/MeterScoreElement.h"
#include "model/MusicalTime.h"
#include "model/SignaturesInForce.h"

MeasureFill FillOf(const MeasureScoreElement* measure)
{
    const Fraction held = FilledLengthOf(measure);
    const Fraction expected = MeasureLengthOf(measure);
    const MeterScoreElement* meter = MeterInForce(measure);
    const int beatType = meter && meter->GetBeatType() > 0 ? meter->GetBeatType() : 4;
    MeasureFill fill{Fullness::Full, held, expected, beatType};
    // Lengths that are not valid fractions are not compared; the verdict stays Full.
    if (!held.IsValid() || !expected.IsValid())
        return fill;
    // In 4/4, a held length of 0 is Empty before it can count as Short, and 1/4 in an implicit
    // measure matches no branch and stays Full.
    if (held.IsZero())
        fill.fullness = Fullness::Empty;
    else if (held > expected)
        fill.fullness = Fullness::Over;
    else if (held < expected && !measure->IsImplicit())
        fill.fullness = Fullness::Short;
    return fill;
}
