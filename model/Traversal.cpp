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
    while (ScoreElement* child = parent->GetChild(0)) {
        child->Accept(visitor);
        parent->Remove(child);
        delete child;
    }
}
