// A rest; its children are dots.
#pragma once

#include "model/Recorded.h"
#include "model/TimeSpanningScoreElement.h"

class RestScoreElement : public TimeSpanningScoreElement {
public:
    void Accept(ScoreElementVisitor& visitor) override;

    // A measure rest fills its whole measure, whatever the time signature:
    // drawn as a whole rest in the middle of the measure, its duration is
    // the measure's.
    bool IsMeasureRest() const { return m_measureRest; }
    void SetMeasureRest(bool measureRest) { m_measureRest.Set(measureRest); }

private:
    Recorded<bool> m_measureRest = false;
};
