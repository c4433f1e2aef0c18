// The accidental sign of a note.
#pragma once

#include "model/Recorded.h"
#include "model/SingleScoreElement.h"

enum AccidentalMark : int {
    ACCIDENTAL_MARK_PARENTHESES = 1,
    ACCIDENTAL_MARK_BRACKET = 2,
    ACCIDENTAL_MARK_CAUTIONARY = 4,
    ACCIDENTAL_MARK_EDITORIAL = 8,
    // The file says parentheses="no": a cautionary sign without them.
    ACCIDENTAL_MARK_NO_PARENTHESES = 16,
    // The file wrote no sign, only an alteration a sign must show (a
    // quarter tone): shown, and left implied again on export.
    ACCIDENTAL_MARK_IMPLIED = 32
};

class NoteAccidentScoreElement : public SingleScoreElement {
public:
    NoteAccidentScoreElement();

    void Accept(ScoreElementVisitor& visitor) override;

    // Accidental code (model/ScoreCodes.h), natural at creation.
    int GetAccident() const { return m_accident; }
    void SetAccident(int accident) { m_accident.Set(accident, this); }

    // How the file marks the sign (AccidentalMark bits): in parentheses or
    // brackets, as a cautionary or an editorial sign. A marked sign is
    // drawn even where the key or an earlier sign already gives it.
    int GetMarks() const { return m_marks; }
    void SetMarks(int marks) { m_marks.Set(marks, this); }

private:
    Recorded<int> m_accident;
    Recorded<int> m_marks = 0;
};
