#include "model/TieScoreElement.h"

#include "model/ScoreElementVisitor.h"

TieScoreElement::TieScoreElement() : m_over(true), m_start(true), m_partner(nullptr) {}

TieScoreElement::~TieScoreElement()
{
    Unlink();
}

void TieScoreElement::Accept(ScoreElementVisitor& visitor)
{
    visitor.VisitTie(this);
}

void TieScoreElement::Unlink()
{
    TieScoreElement* partner = m_partner;
    if (partner && partner->m_partner == this)
        partner->m_partner.Set(nullptr);
    m_partner.Set(nullptr);
}

void TieScoreElement::SetPartner(TieScoreElement* partner)
{
    if (partner == m_partner)
        return;
    Unlink();
    if (!partner)
        return;
    partner->Unlink();
    m_partner.Set(partner);
    partner->m_partner.Set(this);
}
