// The three ways of walking an element's children. Every walk fetches the
// children by index each time (GetChild), so it copes with a list that
// changes while it runs.
#pragma once

#include "model/ScoreElement.h"

class ScoreElementVisitor;

// Forward walk: calls fn(child) for index 0 upward until GetChild answers
// nullptr. A child added after the current index is reached too.
template <class Fn>
void ForEachChildForward(ScoreElement* parent, Fn&& fn)
{
    for (int i = 0; ScoreElement* child = parent->GetChild(i); ++i)
        fn(child);
}

// Reverse walk: calls fn(child) from the last index down to 0. fn may take
// its child out of the list (or replace it) without disturbing the children
// not yet visited; indices that fell off the end are passed over.
template <class Fn>
void ForEachChildReverse(ScoreElement* parent, Fn&& fn)
{
    for (int i = parent->GetChildCount() - 1; i >= 0; --i)
        if (ScoreElement* child = parent->GetChild(i))
            fn(child);
}

// The first child of `parent` that is a T, or nullptr.
template <class T>
T* FirstChildOfType(ScoreElement* parent)
{
    for (int i = 0; ScoreElement* child = parent->GetChild(i); ++i)
        if (auto* found = dynamic_cast<T*>(child))
            return found;
    return nullptr;
}

// Sends the visitor to every child, forward.
void VisitChildrenForward(ScoreElement* parent, ScoreElementVisitor& visitor);

// Sends the visitor to every child, from the last to the first; the visitor
// may remove the child it visits.
void VisitChildrenReverse(ScoreElement* parent, ScoreElementVisitor& visitor);

// Draining walk: until no child remains, sends the visitor to the last
// child, then removes it and destroys it. The visitor must leave that child
// alive (it typically empties it the same way first, as the deleter does).
void DrainChildren(ScoreElement* parent, ScoreElementVisitor& visitor);
