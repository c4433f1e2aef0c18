/*
 * Routes a visitor to its chord handler through double dispatch.
 */
#include "model/ChordScoreElement.h"

#include "model/ScoreElementVisitor.h"

void ChordScoreElement::Accept(ScoreElementVisitor& visitor)
{
    visitor.VisitChord(this);
}
