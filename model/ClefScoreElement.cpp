#include "model/ClefScoreElement.h"

#include "model/ScoreCodes.h"
#include "model/ScoreElementVisitor.h"

ClefScoreElement::ClefScoreElement() : m_sign(CLEF_G), m_line(0), m_inForceLinks(this) {}

void ClefScoreElement::Accept(ScoreElementVisitor& visitor)
{
    visitor.VisitClef(this);
}

int ClefScoreElement::GetLine() const
{
    return HasLine() ? m_line : StandardClefLine(m_sign);
}
