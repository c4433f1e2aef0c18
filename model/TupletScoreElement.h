// A tuplet: `actual` notes in the time of `normal` (3:2 for the editor's
// triplet, 5:4, 7:3... read from files). Its children are notes, rests and
// chords.
#pragma once

#include "model/CompositeScoreElement.h"
#include "model/Recorded.h"
#include "model/VoiceMember.h"

class TupletScoreElement : public CompositeScoreElement, public VoiceMember {
public:
    void Accept(ScoreElementVisitor& visitor) override;

    int GetActual() const { return m_actual; }
    int GetNormal() const { return m_normal; }
    // Both positive; the caller checks them.
    void SetRatio(int actual, int normal)
    {
        m_actual.Set(actual);
        m_normal.Set(normal);
    }

private:
    Recorded<int> m_actual = 3;
    Recorded<int> m_normal = 2;
};
