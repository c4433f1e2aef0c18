// A clef.
#pragma once

#include "model/Recorded.h"
#include "model/SingleScoreElement.h"

class ClefScoreElement : public SingleScoreElement {
public:
    // A G clef with no line of its own.
    ClefScoreElement();

    void Accept(ScoreElementVisitor& visitor) override;

    // Clef sign code (model/ScoreCodes.h).
    int GetSign() const { return m_sign; }
    void SetSign(int sign) { m_sign.Set(sign, this); }
    // The staff line the clef sits on, counted from the bottom as in
    // MusicXML. A clef created without a line (the clef tool, the default
    // clef of the layout) answers the usual line of its sign
    // (StandardClefLine): G 2, F 4, C 3.
    int GetLine() const;
    void SetLine(int line) { m_line.Set(line, this); }
    // Whether a line was given with SetLine (a positive one).
    bool HasLine() const { return m_line > 0; }
    // Octaves between the written and the sounding pitch (MusicXML's
    // clef-octave-change): -1 for the tenor's treble clef with an 8 below,
    // whose notes sound an octave lower than written; 0 for plain clefs.
    int GetOctaveChange() const { return m_octaveChange; }
    void SetOctaveChange(int octaveChange) { m_octaveChange.Set(octaveChange, this); }
    // Same sign, line and octave change: the two clefs read notes alike.
    bool ReadsLike(const ClefScoreElement& other) const;

private:
    Recorded<int> m_sign;
    Recorded<int> m_line;
    Recorded<int> m_octaveChange = 0;
};
