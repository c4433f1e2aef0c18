// One staff (one part); its children are measures.
#pragma once

#include "model/CompositeScoreElement.h"

class StaffScoreElement : public CompositeScoreElement {
public:
    StaffScoreElement();

    void Accept(ScoreElementVisitor& visitor) override;

    // MusicXML divisions per quarter, as imported and exported (24 for a
    // new score); the editing rules count a quarter as 16 regardless.
    int GetDivisions() const { return m_divisions; }
    void SetDivisions(int divisions) { m_divisions = divisions; }

private:
    int m_divisions;
};
