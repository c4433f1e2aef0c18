// A key signature (a container with no children in practice).
#pragma once

#include "model/CompositeScoreElement.h"
#include "model/InForceLinks.h"

class KeyScoreElement : public CompositeScoreElement {
public:
    KeyScoreElement();

    void Accept(ScoreElementVisitor& visitor) override;

    // -7..+7: number of sharps when positive, of flats when negative.
    int GetFifths() const { return m_fifths; }
    void SetFifths(int fifths) { m_fifths = fifths; }

private:
    friend class MeasureScoreElement;
    InForceLinks& GetInForceLinks() { return m_inForceLinks; }

    int m_fifths;
    InForceLinks m_inForceLinks;
};
