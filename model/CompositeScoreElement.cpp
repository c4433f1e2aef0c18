/*
 * Keeps an ordered list of children in step with their parent pointers. An ordinary insertion
 * first detaches the child from its old parent (Adopt), then goes through InsertAt, which links
 * it, notifies ScoreRevision and reports to the active EditRecord. The Replay pair makes the same
 * kind of list change without reporting, so undo and redo do not record themselves. Indices have
 * to be worked out around the detaching, since taking out an earlier sibling moves the later ones
 * down.
 */
#include "model/CompositeScoreElement.h"

#include <algorithm>
#include <iterator>

#include "model/EditRecord.h"
#include "model/ScoreRevision.h"

CompositeScoreElement::CompositeScoreElement()
{
    m_children.reserve(20);
}

CompositeScoreElement::~CompositeScoreElement()
{
    for (ScoreElement* child : m_children)
        child->SetParent(nullptr);
}

bool CompositeScoreElement::Adopt(ScoreElement* child)
{
    if (!child)
        return false;
    // Starting at this element refuses both adding it to itself and adding one of its ancestors,
    // which would close a cycle in the tree.
    for (const ScoreElement* e = this; e; e = e->GetParent())
        if (e == child)
            return false;
    // Detaching comes after the checks, so a refused child stays where it was.
    if (ScoreElement* parent = child->GetParent())
        parent->Remove(child);
    return true;
}

void CompositeScoreElement::InsertAt(int index, ScoreElement* child)
{
    m_children.insert(m_children.begin() + index, child);
    child->SetParent(this);
    ScoreRevision::Touched(this, child);
    if (EditRecord* record = EditRecord::Active())
        record->ChildInserted(this, index, child);
}

void CompositeScoreElement::ReplayInsert(int index, ScoreElement* child)
{
    if (index < 0 || index > GetChildCount())
        index = GetChildCount();
    m_children.insert(m_children.begin() + index, child);
    child->SetParent(this);
    ScoreRevision::Touched(this, child);
}

void CompositeScoreElement::ReplayRemove(int index, ScoreElement* child)
{
    // The recorded index is tried first and confirmed by pointer; the search covers a child that
    // sits elsewhere in the list.
    auto it = index >= 0 && index < GetChildCount() && m_children[index] == child
        ? m_children.begin() + index
        : std::find(m_children.begin(), m_children.end(), child);
    if (it == m_children.end())
        return;
    m_children.erase(it);
    child->SetParent(nullptr);
    ScoreRevision::Touched(this, child);
}

void CompositeScoreElement::Add(ScoreElement* child)
{
    if (Adopt(child))
        InsertAt(GetChildCount(), child);
}

void CompositeScoreElement::Remove(ScoreElement* child)
{
    // Searched from the back: draining takes children off the end.
    const auto it = std::find(m_children.rbegin(), m_children.rend(), child);
    if (it == m_children.rend())
        return;
    // base() of a reverse iterator points one past its element, hence the extra step: for the last
    // of three children rbegin's base is 3, and the next one's is 2.
    const auto at = std::next(it).base();
    const int index = static_cast<int>(at - m_children.begin());
    m_children.erase(at);
    child->SetParent(nullptr);
    ScoreRevision::Touched(this, child);
    if (EditRecord* record = EditRecord::Active())
        record->ChildRemoved(this, index, child);
}

int CompositeScoreElement::AdoptBefore(int index, ScoreElement* child)
{
    // Read before Adopt, which may take the child out of this very list. Moving child 0 to index 3
    // gives 2, because its removal closes the gap.
    const int current = IndexOf(child);
    if (!Adopt(child))
        return -1;
    return current >= 0 && current < index ? index - 1 : index;
}

void CompositeScoreElement::ReplaceWithList(ScoreElement* old, const std::vector<ScoreElement*>& list)
{
    int index = IndexOf(old);
    if (index < 0)
        return;
    Remove(old);
    for (ScoreElement* element : list) {
        const int at = AdoptBefore(index, element);
        if (at < 0)
            continue;
        index = at;
        InsertAt(index, element);
    }
}

void CompositeScoreElement::Replace(ScoreElement* old, ScoreElement* nw)
{
    int index = IndexOf(old);
    if (index < 0 || old == nw)
        return;
    Remove(old);
    index = AdoptBefore(index, nw);
    if (index >= 0)
        InsertAt(index, nw);
}

void CompositeScoreElement::Insert(int index, ScoreElement* child)
{
    index = AdoptBefore(std::clamp(index, 0, GetChildCount()), child);
    if (index >= 0)
        InsertAt(index, child);
}

ScoreElement* CompositeScoreElement::GetChild(int index) const
{
    if (index < 0 || index >= GetChildCount())
        return nullptr;
    return m_children[index];
}

int CompositeScoreElement::GetChildCount() const
{
    return static_cast<int>(m_children.size());
}

int CompositeScoreElement::IndexOf(const ScoreElement* child) const
{
    const auto it = std::find(m_children.begin(), m_children.end(), child);
    return it == m_children.end() ? -1 : static_cast<int>(it - m_children.begin());
}
