#include "model/MeterScoreElement.h"

#include "model/ScoreElementVisitor.h"

MeterScoreElement::MeterScoreElement() : m_beats(4), m_beatType(4), m_inForceLinks(this) {}

void MeterScoreElement::Accept(ScoreElementVisitor& visitor)
{
    visitor.VisitMeter(this);
}
