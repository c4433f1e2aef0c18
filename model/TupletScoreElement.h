// A tuplet: `actual` notes in the time of `normal` (3:2 for the editor's
// triplet, 5:4, 7:3... read from files). Its children are notes, rests and
// chords.
#pragma once

#include "model/CompositeScoreElement.h"
#include "model/Recorded.h"
#include "model/VoiceMember.h"

// What a tuplet shows, as its file asks: a bracket as engravers choose (none
// where one beam covers exactly its members), always or never; its number
// (actual notes), both numbers (actual:normal), or none.
enum TupletBracket { TUPLET_BRACKET_AUTO, TUPLET_BRACKET_YES, TUPLET_BRACKET_NO };
enum TupletNumber { TUPLET_NUMBER_ACTUAL, TUPLET_NUMBER_BOTH, TUPLET_NUMBER_NONE };

class TupletScoreElement : public CompositeScoreElement, public VoiceMember {
public:
    void SetVoice(int voice) { SetVoiceOf(voice, this); }
    void Accept(ScoreElementVisitor& visitor) override;

    int GetActual() const { return m_actual; }
    int GetNormal() const { return m_normal; }
    // Both positive; the caller checks them.
    void SetRatio(int actual, int normal)
    {
        m_actual.Set(actual, this);
        m_normal.Set(normal, this);
    }

    int GetBracket() const { return m_bracket; }
    int GetShowNumber() const { return m_showNumber; }
    // TupletBracket and TupletNumber codes; the caller checks them.
    void SetBracket(int bracket) { m_bracket.Set(bracket, this); }
    void SetShowNumber(int showNumber) { m_showNumber.Set(showNumber, this); }

private:
    Recorded<int> m_bracket = TUPLET_BRACKET_AUTO;
    Recorded<int> m_showNumber = TUPLET_NUMBER_ACTUAL;
    Recorded<int> m_actual = 3;
    Recorded<int> m_normal = 2;
};
