/*
 * Collects the durations of an imported file as exact fractions and finds one number of divisions
 * per quarter that suits them all. Divisions are set before the durations counted in them, since
 * Store reads each duration by the latest value. Finish comes last, when types, dots and tuplets
 * are settled, and marks the elements whose written length differs from the file's.
 */
#include "musicxml/ImportDurations.h"

#include "model/MusicalTime.h"
#include "model/PitchRules.h"
#include "model/ScoreCodes.h"
#include "model/TimeSpanningScoreElement.h"
#include "model/TupletScoreElement.h"

namespace {

// A length in quarter notes.
Fraction InQuarters(const Fraction& length)
{
    return length * Fraction::Whole(4);
}

Fraction WrittenLengthIn(const TimeSpanningScoreElement* element, int type, const TupletScoreElement* tuplet)
{
    const Fraction written = WrittenLength(type, CountDots(element));
    return tuplet ? written * Fraction::Of(tuplet->GetNormal(), tuplet->GetActual()) : written;
}

} // namespace

bool ImportDurations::SetFileDivisions(long long divisions)
{
    // The unit only grows: divisions of 4 and later 6 give 12. A refused value leaves both members
    // unchanged.
    const long long unit = m_unit ? LeastCommonMultiple(m_unit, divisions) : divisions;
    if (unit <= 0 || unit > MAX_IMPORT_DIVISIONS)
        return false;
    m_unit = unit;
    m_fileDivisions = divisions;
    return true;
}

bool ImportDurations::Store(TimeSpanningScoreElement* element, long long fileDuration)
{
    if (m_fileDivisions == 0 && !SetFileDivisions(1)) // a file without divisions counts one per quarter
        return false;
    if (fileDuration > MAX_IMPORT_QUARTERS * m_fileDivisions)
        return false;
    // Lengths are kept as fractions of a whole note, hence the 4. With 2 divisions, a duration of
    // 3 is stored as 3/8.
    m_stored.push_back({element, Fraction::Of(fileDuration, 4 * m_fileDivisions)});
    return true;
}

bool ImportDurations::StoreWrittenLength(TimeSpanningScoreElement* element, const TupletScoreElement* tuplet)
{
    if (m_fileDivisions == 0 && !SetFileDivisions(1))
        return false;
    const Fraction length = InQuarters(WrittenLengthIn(element, element->GetWrittenType(), tuplet));
    // The unit must also hold the written length in whole divisions. A triplet eighth is 1/12 of a
    // whole note or 1/3 of a quarter, so a unit of 4 becomes 12.
    const long long unit = LeastCommonMultiple(m_unit, length.GetDenominator());
    if (unit <= 0 || unit > MAX_IMPORT_DIVISIONS)
        return false;
    m_unit = unit;
    return true;
}

Fraction ImportDurations::FileLengthOf(const TimeSpanningScoreElement* element) const
{
    // Asked about the element stored last, or nearly.
    for (auto it = m_stored.rbegin(); it != m_stored.rend(); ++it)
        if (it->element == element)
            return it->length;
    return Fraction::Invalid();
}

// Picks the longest type whose written length, with the element's dots and tuplet, still fits in
// the file's length. Without dots, 3/8 passes over whole and half and gives a quarter. If nothing
// longer fits, the 64th is taken.
void ImportDurations::InferType(TimeSpanningScoreElement* element, const TupletScoreElement* tuplet) const
{
    const Fraction length = FileLengthOf(element);
    int code = DURATION_WHOLE;
    for (; code > DURATION_64TH; --code)
        if (WrittenLengthIn(element, code, tuplet) <= length)
            break;
    element->SetType(code);
}

// The tuplet is left out here on purpose of comparison: a triplet eighth of 1/12 does not equal
// the plain 1/8.
bool ImportDurations::IsPlainLength(const TimeSpanningScoreElement* element) const
{
    return FileLengthOf(element) == WrittenLength(element->GetWrittenType(), CountDots(element));
}

long long ImportDurations::Finish()
{
    // Only elements whose own length disagrees get the file's length set on them; the others go on
    // deriving it from their notation.
    for (const Stored& stored : m_stored)
        if (LengthOf(stored.element) != stored.length)
            stored.element->SetFileLength(stored.length);
    return m_unit ? m_unit : m_fileDivisions;
}
