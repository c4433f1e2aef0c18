/*
 * Starts a measure at the next score revision and sends visitors to VisitMeasure.
 */
#include "model/MeasureScoreElement.h"

#include "model/ScoreElementVisitor.h"

MeasureScoreElement::MeasureScoreElement() : m_revision(ScoreRevision::Next()), m_barline(0) {}

void MeasureScoreElement::Accept(ScoreElementVisitor& visitor)
{
    visitor.VisitMeasure(this);
}
