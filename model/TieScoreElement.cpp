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
    if (m_partner && m_partner->m_partner == this)
        m_partner->m_partner = nullptr;
    m_partner = nullptr;
}

void TieScoreElement::SetPartner(TieScoreElement* partner)
{
    if (partner == m_partner)
        return;
    Unlink();
    if (!partner)
        return;
    partner->Unlink();
    m_partner = partner;
    partner->m_partner = this;
}
