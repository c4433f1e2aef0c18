/*
 * Answers for a leaf as an empty container would, so that walks counting up to GetChildCount or
 * running until GetChild gives nullptr end at once.
 */
#include "model/SingleScoreElement.h"

void SingleScoreElement::Add(ScoreElement*) {}

void SingleScoreElement::Remove(ScoreElement*) {}

void SingleScoreElement::ReplaceWithList(ScoreElement*, const std::vector<ScoreElement*>&) {}

void SingleScoreElement::Replace(ScoreElement*, ScoreElement*) {}

void SingleScoreElement::Insert(int, ScoreElement*) {}

ScoreElement* SingleScoreElement::GetChild(int) const
{
    return nullptr;
}

int SingleScoreElement::GetChildCount() const
{
    return 0;
}

int SingleScoreElement::IndexOf(const ScoreElement*) const
{
    return -1;
}
