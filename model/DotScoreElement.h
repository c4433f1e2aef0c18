// An augmentation dot of a note or rest: the first adds half of the note's
// value, each further one half of what the one before it adds
// (model/MusicalTime.h).
#pragma once

#include "model/SingleScoreElement.h"

class DotScoreElement : public SingleScoreElement {
public:
    void Accept(ScoreElementVisitor& visitor) override;
};
