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
    void SetMeasureRest(bool measureRest) { m_measureRest.Set(measureRest, this); }

    // A spacer: time a voice leaves empty (MusicXML's `forward`), which
    // takes its time in its voice but is no rest the music shows: it is not
    // drawn, and the export writes it back as a `forward`.
    bool IsSpacer() const { return m_spacer; }
    void SetSpacer(bool spacer) { m_spacer.Set(spacer, this); }

private:
    Recorded<bool> m_measureRest = false;
    Recorded<bool> m_spacer = false;
};
