#include "model/ClefScoreElement.h"

#include "model/ScoreCodes.h"
#include "model/ScoreElementVisitor.h"

ClefScoreElement::ClefScoreElement() : m_sign(CLEF_G), m_line(0) {}

void ClefScoreElement::Accept(ScoreElementVisitor& visitor)
{
    visitor.VisitClef(this);
}

bool ClefScoreElement::ReadsLike(const ClefScoreElement& other) const
{
    // Compares effective lines, so a G clef without a line matches one set to 2.
    return m_sign == other.m_sign && GetLine() == other.GetLine() && m_octaveChange == other.m_octaveChange;
}

int ClefScoreElement::GetLine() const
{
    return HasLine() ? m_line.Get() : StandardClefLine(m_sign);
}
