#include "musicxml/ImportDurations.h"

#include "model/PitchRules.h"
#include "model/ScoreCodes.h"
#include "model/TimeSpanningScoreElement.h"
#include "musicxml/WrittenDurations.h"

bool ImportDurations::SetFileDivisions(long long divisions)
{
    const long long unit = m_unit ? LeastCommonMultiple(m_unit, divisions) : divisions;
    if (unit > MAX_IMPORT_DIVISIONS)
        return false;
    Rescale(unit);
    m_fileDivisions = divisions;
    return true;
}

void ImportDurations::Rescale(long long unit)
{
    if (m_unit != 0 && unit != m_unit) {
        const long long factor = unit / m_unit;
        for (TimeSpanningScoreElement* element : m_elements)
            element->SetDuration(static_cast<int>(element->GetDuration() * factor));
    }
    m_unit = unit;
}

bool ImportDurations::Store(TimeSpanningScoreElement* element, long long fileDuration)
{
    if (m_fileDivisions == 0 && !SetFileDivisions(1)) // a file without divisions counts one per quarter
        return false;
    if (fileDuration > MAX_IMPORT_QUARTERS * m_fileDivisions)
        return false;
    element->SetDuration(static_cast<int>(fileDuration * ScaleOfFile()));
    m_elements.push_back(element);
    return true;
}

bool ImportDurations::StoreWrittenLength(TimeSpanningScoreElement* element, const TupletScoreElement* tuplet)
{
    if (m_fileDivisions == 0 && !SetFileDivisions(1))
        return false;
    const QuarterFraction length = WrittenLength(element->GetWrittenType(), CountDots(element), tuplet);
    const long long unit = LeastCommonMultiple(m_unit, length.denominator);
    if (unit > MAX_IMPORT_DIVISIONS)
        return false;
    Rescale(unit);
    element->SetDuration(static_cast<int>(InDivisions(length, m_unit)));
    m_elements.push_back(element);
    return true;
}

void ImportDurations::InferType(TimeSpanningScoreElement* element, const TupletScoreElement* tuplet) const
{
    const int dots = CountDots(element);
    int code = DURATION_WHOLE;
    for (; code > DURATION_64TH; --code) {
        const QuarterFraction length = WrittenLength(code, dots, tuplet);
        if (length.numerator * m_unit <= element->GetDuration() * length.denominator)
            break;
    }
    element->SetType(code);
}

bool ImportDurations::IsPlainLength(const TimeSpanningScoreElement* element) const
{
    return m_unit > 0
        && InDivisions(WrittenLength(element->GetWrittenType(), CountDots(element), nullptr), m_unit)
        == element->GetDuration();
}

long long ImportDurations::Finish()
{
    if (m_unit == 0)
        return m_fileDivisions;
    std::vector<TimeSpanningScoreElement*> disagreeing;
    bool lookAlike = false;
    for (TimeSpanningScoreElement* element : m_elements)
        if (!HasWrittenDuration(element, m_unit)) {
            disagreeing.push_back(element);
            lookAlike = lookAlike || HasEditorDuration(element, m_unit);
        }
    if (!lookAlike)
        return m_unit;
    // No editor duration (DurationOf: 1, 2, 4, 5, 8, 10, 16, 21, 32, 42, 64)
    // is a multiple of 11, so the last factor always works.
    for (const long long factor : {2LL, 3LL, 5LL, 7LL, 11LL}) {
        bool clear = true;
        for (const TimeSpanningScoreElement* element : disagreeing)
            if (element->GetDuration() * factor == DurationOf(element->GetType(), IsInTuplet(element))) {
                clear = false;
                break;
            }
        if (clear) {
            Rescale(m_unit * factor);
            break;
        }
    }
    return m_unit;
}
