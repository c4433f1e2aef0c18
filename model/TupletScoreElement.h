// A triplet: three notes in the time of two. Its children are notes, rests and chords.
#pragma once

#include "model/CompositeScoreElement.h"

class TupletScoreElement : public CompositeScoreElement {
public:
    void Accept(ScoreElementVisitor& visitor) override;
};
