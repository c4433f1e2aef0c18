#include "model/TimeSpanningScoreElement.h"

#include "model/ScoreCodes.h"

TimeSpanningScoreElement::TimeSpanningScoreElement()
    : m_duration(DURATION_DIVISIONS[DURATION_QUARTER]), m_type(DURATION_QUARTER)
{
}
