#include "model/ElementRelease.h"

#include "model/DocumentScoreElement.h"
#include "model/ScoreDeleter.h"

void DestroyDetached(ScoreElement* element)
{
    if (!element)
        return;
    if (ScoreElement* parent = element->GetParent())
        parent->Remove(element);
    ScoreDeleter deleter;
    element->Accept(deleter);
    if (!dynamic_cast<DocumentScoreElement*>(element))
        delete element;
}
