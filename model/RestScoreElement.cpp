/*
 * Lets a visitor handle a rest through VisitRest, without casts.
 */
#include "model/RestScoreElement.h"

#include "model/ScoreElementVisitor.h"

void RestScoreElement::Accept(ScoreElementVisitor& visitor)
{
    visitor.VisitRest(this);
}
