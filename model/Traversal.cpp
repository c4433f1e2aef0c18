#include "model/Traversal.h"

#include "model/ScoreElementVisitor.h"

void VisitChildrenForward(ScoreElement* parent, ScoreElementVisitor& visitor)
{
    ForEachChildForward(parent, [&visitor](ScoreElement* child) { child->Accept(visitor); });
}

void VisitChildrenReverse(ScoreElement* parent, ScoreElementVisitor& visitor)
{
    ForEachChildReverse(parent, [&visitor](ScoreElement* child) { child->Accept(visitor); });
}

void DrainChildren(ScoreElement* parent, ScoreElementVisitor& visitor)
{
    // From the back: taking the last child out of the list moves nothing, so
    // draining a long list costs no more than its length.
    while (ScoreElement* child = parent->GetChild(parent->GetChildCount() - 1)) {
        child->Accept(visitor);
        parent->Remove(child);
        delete child;
    }
}
