#include "model/TimeSpanningScoreElement.h"

#include <algorithm>

#include "model/ScoreCodes.h"

TimeSpanningScoreElement::TimeSpanningScoreElement()
    : m_duration(DURATION_DIVISIONS[DURATION_QUARTER]), m_type(DURATION_QUARTER), m_writtenType(DURATION_QUARTER)
{
}

void TimeSpanningScoreElement::SetWrittenType(int writtenType)
{
    m_writtenType.Set(std::clamp(writtenType, WRITTEN_TYPE_1024TH, WRITTEN_TYPE_MAXIMA));
    m_type.Set(std::clamp(m_writtenType.Get(), static_cast<int>(DURATION_64TH), static_cast<int>(DURATION_WHOLE)));
}
