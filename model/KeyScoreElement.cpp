/*
 * Starts a key at 0 fifths and sends visitors to VisitKey.
 */
#include "model/KeyScoreElement.h"

#include "model/ScoreElementVisitor.h"

KeyScoreElement::KeyScoreElement() : m_fifths(0) {}

void KeyScoreElement::Accept(ScoreElementVisitor& visitor)
{
    visitor.VisitKey(this);
}
