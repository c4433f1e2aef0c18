/*
 * Keeps one list entry per link and, on destruction, tells each listed measure to forget the
 * owner.
 */
#include "model/InForceLinks.h"

#include <algorithm>

#include "model/MeasureScoreElement.h"

InForceLinks::InForceLinks(const ScoreElement* owner) : m_owner(owner) {}

InForceLinks::~InForceLinks()
{
    for (MeasureScoreElement* measure : m_measures)
        measure->ForgetInForce(m_owner);
}

void InForceLinks::Link(MeasureScoreElement* measure)
{
    m_measures.push_back(measure);
}

void InForceLinks::Unlink(MeasureScoreElement* measure)
{
    // Takes out one entry only: a measure linked twice stays listed until a second Unlink.
    const auto it = std::find(m_measures.begin(), m_measures.end(), measure);
    if (it != m_measures.end())
        m_measures.erase(it);
}
