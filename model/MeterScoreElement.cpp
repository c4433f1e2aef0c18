/*
 * Starts a time signature as 4/4 and sends visitors to VisitMeter.
 */
#include "model/MeterScoreElement.h"

#include "model/ScoreElementVisitor.h"

MeterScoreElement::MeterScoreElement() : m_beats(4), m_beatType(4) {}

void MeterScoreElement::Accept(ScoreElementVisitor& visitor)
{
    visitor.VisitMeter(this);
}
