// An augmentation dot of a note or rest. Dots never change a duration.
#pragma once

#include "model/SingleScoreElement.h"

class DotScoreElement : public SingleScoreElement {
public:
    void Accept(ScoreElementVisitor& visitor) override;
};
