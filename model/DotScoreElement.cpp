/*
 * Tells a visitor that the element is a dot.
 */
#include "model/DotScoreElement.h"

#include "model/ScoreElementVisitor.h"

void DotScoreElement::Accept(ScoreElementVisitor& visitor)
{
    visitor.VisitDot(this);
}
