// A rest; its children are dots.
#pragma once

#include "model/TimeSpanningScoreElement.h"

class RestScoreElement : public TimeSpanningScoreElement {
public:
    void Accept(ScoreElementVisitor& visitor) override;
};
