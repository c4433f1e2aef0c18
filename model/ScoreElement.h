// Base of every element of the score tree (a composite: leaves and
// containers share this interface; a leaf answers the container operations
// with nothing).
//
// Ownership: an element in the tree belongs to the tree and is destroyed by
// the deleter's walk (ScoreDeleter). The composite operations (Remove,
// Replace, ReplaceWithList) only detach; whoever detaches an element owns it
// and releases it with DestroyDetached (model/ElementRelease.h), unless it
// puts it back into a tree.
//
// Every operation that puts an element into a list first takes it out of the
// list it was in, so an element is never the child of two composites. An
// insertion that would make an element its own ancestor is ignored.
#pragma once

#include <memory>
#include <vector>

class Appearance;
class ScoreElementVisitor;

class ScoreElement {
public:
    ScoreElement();
    // Takes the element out of its parent's list, if it still has one; never
    // destroys children.
    virtual ~ScoreElement();
    ScoreElement(const ScoreElement&) = delete;
    ScoreElement& operator=(const ScoreElement&) = delete;

    // Appends `child` (ignored for leaves).
    virtual void Add(ScoreElement* child) = 0;
    // Takes `child` out of the list and clears its parent; a pointer that is
    // not a child changes nothing. Nothing is destroyed.
    virtual void Remove(ScoreElement* child) = 0;
    // Removes `old` and inserts every element of `list` at old's index, in
    // list order, so the last element of the list ends up first. Nothing
    // happens when `old` is not a child. Null entries are skipped.
    virtual void ReplaceWithList(ScoreElement* old, const std::vector<ScoreElement*>& list) = 0;
    // Puts `nw` at the index of `old` and removes `old`.
    virtual void Replace(ScoreElement* old, ScoreElement* nw) = 0;
    // Inserts `child` at `index` (clamped to 0 .. the number of children).
    virtual void Insert(int index, ScoreElement* child) = 0;
    // The child at `index`, or nullptr when out of range.
    virtual ScoreElement* GetChild(int index) const = 0;
    virtual int GetChildCount() const = 0;
    // Index of `child`, or -1.
    virtual int IndexOf(const ScoreElement* child) const = 0;
    // Calls the visitor's operation for this element's class with this
    // element; never walks the children.
    virtual void Accept(ScoreElementVisitor& visitor) = 0;

    ScoreElement* GetParent() const { return m_parent; }
    // Plain set, used by the composite operations.
    void SetParent(ScoreElement* parent) { m_parent = parent; }
    Appearance* GetAppearance() const { return m_appearance.get(); }
    // The child of the same parent at the next index, or nullptr.
    ScoreElement* GetNextSibling() const;

private:
    ScoreElement* m_parent;
    std::unique_ptr<Appearance> m_appearance;
};
