// One end of a tie, a child of the tied note. The two ends of a tie name
// each other as partners. The partner link is kept symmetric: SetPartner
// links both ends (and unlinks their former partners), and destroying an
// end clears its partner's link, so a partner pointer never names a
// destroyed tie. Ends read from a file have no partner until the first
// layout pass pairs them: every user of GetPartner must accept nullptr.
#pragma once

#include "model/Recorded.h"
#include "model/SingleScoreElement.h"

class TieScoreElement : public SingleScoreElement {
public:
    TieScoreElement();
    ~TieScoreElement() override;

    void Accept(ScoreElementVisitor& visitor) override;

    // The tie is drawn over the notes (true at creation).
    bool IsOver() const { return m_over; }
    void SetOver(bool over) { m_over.Set(over, this); }
    // True on the note where the tie starts, false where it ends (true at
    // creation).
    bool IsStart() const { return m_start; }
    void SetStart(bool start) { m_start.Set(start, this); }
    // The other end, or nullptr.
    TieScoreElement* GetPartner() const { return m_partner; }
    // Makes `partner` (may be nullptr) the other end of this tie, and this
    // tie the other end of `partner`.
    void SetPartner(TieScoreElement* partner);

private:
    // Clears this end's link and its partner's link back to it.
    void Unlink();

    Recorded<bool> m_over;
    Recorded<bool> m_start;
    Recorded<TieScoreElement*> m_partner;
};
