// A time signature (a container with no children in practice).
#pragma once

#include "model/CompositeScoreElement.h"
#include "model/InForceLinks.h"

class MeterScoreElement : public CompositeScoreElement {
public:
    MeterScoreElement();

    void Accept(ScoreElementVisitor& visitor) override;

    // Numerator (4 at creation).
    int GetBeats() const { return m_beats; }
    void SetBeats(int beats) { m_beats = beats; }
    // Denominator (4 at creation).
    int GetBeatType() const { return m_beatType; }
    void SetBeatType(int beatType) { m_beatType = beatType; }

private:
    friend class MeasureScoreElement;
    InForceLinks& GetInForceLinks() { return m_inForceLinks; }

    int m_beats;
    int m_beatType;
    InForceLinks m_inForceLinks;
};
