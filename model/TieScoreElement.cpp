/*
 * Keeps the links of two tie ends symmetric: both SetPartner and the destructor go through Unlink.
 */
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
        partner->m_partner.Set(nullptr, partner);
    m_partner.Set(nullptr, this);
}

void TieScoreElement::SetPartner(TieScoreElement* partner)
{
    if (partner == m_partner)
        return;
    Unlink();
    if (!partner)
        return;
    // The new partner may still be tied to a third end, which would otherwise go on pointing at
    // it.
    partner->Unlink();
    m_partner.Set(partner, this);
    partner->m_partner.Set(this, partner);
}
