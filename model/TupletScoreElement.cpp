/*
 * Double dispatch: the visitor receives the tuplet as its concrete type.
 */
#include "model/TupletScoreElement.h"

#include "model/ScoreElementVisitor.h"

void TupletScoreElement::Accept(ScoreElementVisitor& visitor)
{
    visitor.VisitTuplet(this);
}
