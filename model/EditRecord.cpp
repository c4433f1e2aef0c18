/*
 * Collects the tree changes of one editing step and replays them for undo and redo. A Recording
 * scope puts a record in s_active; the tree's reports then append changes to it and enter the
 * elements in the process-wide Kept set. Replaying runs under Paused, and only while the record's
 * generation equals the current one. Emptying the score raises the generation and destroys the
 * kept elements that have no parent.
 */
#include "model/EditRecord.h"

#include <unordered_set>

#include "model/CompositeScoreElement.h"
#include "model/DocumentScoreElement.h"
#include "model/ElementRelease.h"

EditRecord* EditRecord::s_active = nullptr;

namespace {

// Elements the history keeps alive; the score's generation grows each time
// the score is emptied, which makes older records inert.
std::unordered_set<const ScoreElement*>& Kept()
{
    static std::unordered_set<const ScoreElement*> kept;
    return kept;
}
uint64_t s_generation = 1;

} // namespace

// An insertion or removal of one child at one index of one composite.
class ChildChange : public EditRecord::Change {
public:
    ChildChange(CompositeScoreElement* parent, int index, ScoreElement* child, bool inserted)
        : m_parent(parent), m_index(index), m_child(child), m_inserted(inserted)
    {
    }
    void Undo() override { Apply(!m_inserted); }
    void Redo() override { Apply(m_inserted); }

private:
    void Apply(bool insert)
    {
        if (insert)
            m_parent->ReplayInsert(m_index, m_child);
        else
            m_parent->ReplayRemove(m_index, m_child);
    }

    CompositeScoreElement* m_parent;
    int m_index;
    ScoreElement* m_child;
    bool m_inserted;
};

EditRecord::EditRecord() : m_generation(s_generation) {}

EditRecord::~EditRecord()
{
    // Leaves no dangling active pointer when a record dies while it is active; the Recording
    // destructor copes with the null.
    if (s_active == this)
        s_active = nullptr;
}

bool EditRecord::Undo()
{
    if (m_generation != s_generation)
        return false;
    Paused paused;
    // Backwards, because each index was taken with the earlier changes in place: after A and then
    // B went in at index 0, B has to leave before A.
    for (auto it = m_changes.rbegin(); it != m_changes.rend(); ++it)
        (*it)->Undo();
    return true;
}

bool EditRecord::Redo()
{
    if (m_generation != s_generation)
        return false;
    Paused paused;
    for (const auto& change : m_changes)
        change->Redo();
    return true;
}

EditRecord::Recording::Recording(EditRecord& record) : m_previous(s_active)
{
    s_active = &record;
}

EditRecord::Recording::~Recording()
{
    EditRecord* record = s_active;
    // Restored before anything is destroyed: in a nested scope DestroyDetached then hands the
    // elements to the outer record instead of destroying them.
    s_active = m_previous;
    if (!record)
        return;
    // Elements destroyed by a step that changed nothing were never in the
    // score (a refused tool element): nothing can bring them back.
    std::vector<ScoreElement*> discarded;
    discarded.swap(record->m_discarded);
    if (!record->IsEmpty())
        return;
    for (ScoreElement* element : discarded)
        if (!element->GetParent()) {
            Kept().erase(element);
            DestroyDetached(element);
        }
}

EditRecord::Paused::Paused() : m_previous(s_active)
{
    s_active = nullptr;
}

EditRecord::Paused::~Paused()
{
    s_active = m_previous;
}

void EditRecord::ChildInserted(CompositeScoreElement* parent, int index, ScoreElement* child)
{
    Kept().insert(child);
    Add(std::make_unique<ChildChange>(parent, index, child, true));
}

void EditRecord::ChildRemoved(CompositeScoreElement* parent, int index, ScoreElement* child)
{
    Kept().insert(child);
    Add(std::make_unique<ChildChange>(parent, index, child, false));
}

void EditRecord::Discarded(ScoreElement* element)
{
    Kept().insert(element);
    m_discarded.push_back(element);
}

void EditRecord::DestroyKept()
{
    // Raised first, since older records hold plain pointers to the elements destroyed below and
    // must refuse to replay.
    ++s_generation;
    // With a record active, DestroyDetached would keep the elements instead of destroying them.
    Paused paused;
    std::vector<const ScoreElement*> roots;
    // Only parentless elements are collected, as whatever lies below them is destroyed with them.
    // Collecting first also keeps this loop clear of Forget, which erases from the same set.
    for (const ScoreElement* element : Kept())
        if (!element->GetParent() && element != DocumentScoreElement::GetInstance())
            roots.push_back(element);
    Kept().clear();
    for (const ScoreElement* root : roots)
        DestroyDetached(const_cast<ScoreElement*>(root));
    Kept().clear();
}

void EditRecord::Forget(const ScoreElement* element)
{
    if (!Kept().empty())
        Kept().erase(element);
}

std::size_t EditRecord::KeptCount()
{
    return Kept().size();
}
