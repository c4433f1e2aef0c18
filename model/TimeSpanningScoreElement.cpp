/*
 * Keeps the duration code, the written type and the file's length in step when a type is set.
 */
#include "model/TimeSpanningScoreElement.h"

#include <algorithm>

#include "model/ScoreCodes.h"

TimeSpanningScoreElement::TimeSpanningScoreElement() : m_type(DURATION_QUARTER), m_writtenType(DURATION_QUARTER) {}

void TimeSpanningScoreElement::SetType(int type)
{
    m_type.Set(type, this);
    m_writtenType.Set(type, this);
    SetFileLength(Fraction());
}

void TimeSpanningScoreElement::SetWrittenType(int writtenType)
{
    m_writtenType.Set(std::clamp(writtenType, WRITTEN_TYPE_1024TH, WRITTEN_TYPE_MAXIMA), this);
    // Derived from the clamped written type: a code above 6 becomes 6 (whole), one below 0 becomes
    // 0 (64th).
    m_type.Set(std::clamp(m_writtenType.Get(), static_cast<int>(DURATION_64TH), static_cast<int>(DURATION_WHOLE)), this);
    SetFileLength(Fraction());
}
