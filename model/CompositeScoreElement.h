// Base of the containers of the score tree: an ordered list of children.
#pragma once

#include "model/ScoreElement.h"

class CompositeScoreElement : public ScoreElement {
public:
    // Releases the list without destroying the children; children still in
    // it are left without a parent.
    ~CompositeScoreElement() override;

    void Add(ScoreElement* child) override;
    void Remove(ScoreElement* child) override;
    void ReplaceWithList(ScoreElement* old, const std::vector<ScoreElement*>& list) override;
    void Replace(ScoreElement* old, ScoreElement* nw) override;
    void Insert(int index, ScoreElement* child) override;
    ScoreElement* GetChild(int index) const override;
    int GetChildCount() const override;
    int IndexOf(const ScoreElement* child) const override;

    // Undo and redo of an edit record (model/EditRecord.h): put `child` at
    // `index`, or take it out, exactly as the step did, without reporting.
    void ReplayInsert(int index, ScoreElement* child);
    void ReplayRemove(int index, ScoreElement* child);

protected:
    CompositeScoreElement();

private:
    // Takes `child` out of its current parent and checks that it may become
    // a child of this element (not null, not this element or an ancestor).
    bool Adopt(ScoreElement* child);
    // Adopts `child` for an insertion at `index`; returns the index to
    // insert at (moved down when the child was an earlier sibling here), or
    // -1 when the child cannot be adopted.
    int AdoptBefore(int index, ScoreElement* child);
    void InsertAt(int index, ScoreElement* child);

    std::vector<ScoreElement*> m_children;
};
