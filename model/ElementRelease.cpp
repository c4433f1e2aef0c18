#include "model/ElementRelease.h"

#include "model/DocumentScoreElement.h"
#include "model/EditRecord.h"
#include "model/ScoreDeleter.h"
#include "model/TieScoreElement.h"

namespace {

// What destroying does to the rest of the score, done as recorded changes:
// tie ends below `element` let go of their partners.
void LetGo(ScoreElement* element)
{
    if (auto* tie = dynamic_cast<TieScoreElement*>(element))
        tie->SetPartner(nullptr);
    for (int i = 0; ScoreElement* child = element->GetChild(i); ++i)
        LetGo(child);
}

} // namespace

void DestroyDetached(ScoreElement* element)
{
    if (!element)
        return;
    EditRecord* record = EditRecord::Active();
    const bool root = dynamic_cast<DocumentScoreElement*>(element) != nullptr;
    if (ScoreElement* parent = element->GetParent())
        parent->Remove(element);
    if (record && !root) {
        // The step's history keeps the element, so that undo can put it back.
        LetGo(element);
        record->Discarded(element);
        return;
    }
    ScoreDeleter deleter;
    element->Accept(deleter);
    if (!root)
        delete element;
}
