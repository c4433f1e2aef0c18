// Base of the leaves of the score tree: the container operations do nothing.
#pragma once

#include "model/ScoreElement.h"

class SingleScoreElement : public ScoreElement {
public:
    void Add(ScoreElement* child) override;
    void Remove(ScoreElement* child) override;
    void ReplaceWithList(ScoreElement* old, const std::vector<ScoreElement*>& list) override;
    void Replace(ScoreElement* old, ScoreElement* nw) override;
    void Insert(int index, ScoreElement* child) override;
    ScoreElement* GetChild(int index) const override;
    int GetChildCount() const override;
    int IndexOf(const ScoreElement* child) const override;

protected:
    SingleScoreElement() = default;
};
