// Notes sounding together; its children are notes.
#pragma once

#include "model/CompositeScoreElement.h"

class ChordScoreElement : public CompositeScoreElement {
public:
    void Accept(ScoreElementVisitor& visitor) override;
};
