/*
 * Implements a staff's visitor call and its renaming, which sets a changed copy of PartInfo to
 * keep the other fields.
 */
#include "model/StaffScoreElement.h"

#include "model/ScoreElementVisitor.h"

StaffScoreElement::StaffScoreElement() : m_divisions(24) {}

void StaffScoreElement::Accept(ScoreElementVisitor& visitor)
{
    visitor.VisitStaff(this);
}

void StaffScoreElement::SetPartName(const wxString& partName)
{
    PartInfo part = m_part;
    part.name = partName;
    m_part.Set(part, this);
}

