/*
 * Ties an element's lifetime to its parent's list and to the edit records, and finds siblings
 * through the parent.
 */
#include "model/ScoreElement.h"

#include "model/Appearance.h"
#include "model/EditRecord.h"

ScoreElement::ScoreElement() : m_parent(nullptr), m_appearance(std::make_unique<Appearance>()) {}

ScoreElement::~ScoreElement()
{
    EditRecord::Forget(this);
    if (m_parent)
        m_parent->Remove(this);
}

ScoreElement* ScoreElement::GetNextSibling() const
{
    if (!m_parent)
        return nullptr;
    const int index = m_parent->IndexOf(this);
    // Without the test, -1 would yield the first child.
    return index < 0 ? nullptr : m_parent->GetChild(index + 1);
}
