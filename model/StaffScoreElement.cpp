#include "model/StaffScoreElement.h"

#include "model/ScoreElementVisitor.h"

StaffScoreElement::StaffScoreElement() : m_divisions(24) {}

void StaffScoreElement::Accept(ScoreElementVisitor& visitor)
{
    visitor.VisitStaff(this);
}
