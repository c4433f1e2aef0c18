// The accidental sign of a note.
#pragma once

#include "model/Recorded.h"
#include "model/SingleScoreElement.h"

class NoteAccidentScoreElement : public SingleScoreElement {
public:
    NoteAccidentScoreElement();

    void Accept(ScoreElementVisitor& visitor) override;

    // Accidental code (model/ScoreCodes.h), natural at creation.
    int GetAccident() const { return m_accident; }
    void SetAccident(int accident) { m_accident.Set(accident); }

private:
    Recorded<int> m_accident;
};
