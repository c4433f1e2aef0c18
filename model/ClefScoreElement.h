// A clef.
#pragma once

#include "model/InForceLinks.h"
#include "model/SingleScoreElement.h"

class ClefScoreElement : public SingleScoreElement {
public:
    // A G clef with no line of its own.
    ClefScoreElement();

    void Accept(ScoreElementVisitor& visitor) override;

    // Clef sign code (model/ScoreCodes.h).
    int GetSign() const { return m_sign; }
    void SetSign(int sign) { m_sign = sign; }
    // The staff line the clef sits on, counted from the bottom as in
    // MusicXML. A clef created without a line (the clef tool, the default
    // clef of the layout) answers the usual line of its sign
    // (StandardClefLine): G 2, F 4, C 3.
    int GetLine() const;
    void SetLine(int line) { m_line = line; }
    // Whether a line was given with SetLine (a positive one).
    bool HasLine() const { return m_line > 0; }

private:
    friend class MeasureScoreElement;
    InForceLinks& GetInForceLinks() { return m_inForceLinks; }

    int m_sign;
    int m_line;
    InForceLinks m_inForceLinks;
};
