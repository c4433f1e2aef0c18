// Ties (whole, or in two halves when broken across lines) and triplet
// brackets.
#include "render/ScoreRenderer.h"

#include <algorithm>

#include "app/MusicGlyphs.h"
#include "model/ChordScoreElement.h"
#include "model/NoteScoreElement.h"
#include "model/PitchRules.h"
#include "model/ScoreCodes.h"
#include "model/TieScoreElement.h"
#include "model/Traversal.h"
#include "model/TupletScoreElement.h"

namespace {

// A tie's ends stand this far beside the heads and this far from their
// centres towards the side it curves to.
const int kTieGap = 4;
const int kTieLift = 8;
const int kTieMinHeight = 8;
const int kTieMaxHeight = 22;
const int kHalfTieWidth = 60;
// A second half never shorter than this, even right after the clef.
const int kHalfTieMinimum = 16;
const int kTieStrokes = 3;

const int kBracketOverhang = 17;
const int kBracketLiftStemUp = 160;
const int kBracketLiftStemDown = 80;
const int kBracketClearance = 80;
const int kBracketHook = 40;

// Whether the first note of a triplet has its stem up (the first note of a
// chord member counts; rests are passed over); false without a note.
bool FirstNoteStemsUp(const TupletScoreElement* tuplet)
{
    for (int i = 0; ScoreElement* member = tuplet->GetChild(i); ++i) {
        if (dynamic_cast<ChordScoreElement*>(member))
            member = member->GetChild(0);
        if (auto* note = dynamic_cast<NoteScoreElement*>(member))
            return note->GetStem() == STEM_UP;
    }
    return false;
}

} // namespace

bool ScoreRenderer::TieCurvesUp(const NoteScoreElement* note) const
{
    // In a chord the upper notes' ties curve up and the lower ones' down
    // (the middle note of an odd chord away from the stem); a single note's
    // tie curves away from its stem, a stemless note's by its place.
    const int position = StaffPositionOf(note, m_pass.clefInForce);
    const int stem = note->GetStem();
    const bool awayFromStem = stem == STEM_DOWN || (stem != STEM_UP && position >= 4);
    auto* chord = dynamic_cast<const ChordScoreElement*>(note->GetParent());
    if (!chord)
        return awayFromStem;
    int above = 0;
    int below = 0;
    for (int i = 0; const ScoreElement* child = chord->GetChild(i); ++i) {
        if (auto* other = dynamic_cast<const NoteScoreElement*>(child)) {
            const int p = StaffPositionOf(other, m_pass.clefInForce);
            above += p > position;
            below += p < position;
        }
    }
    if (above == below)
        return awayFromStem;
    return above < below;
}

void ScoreRenderer::VisitTie(TieScoreElement* tie)
{
    auto* note = dynamic_cast<NoteScoreElement*>(tie->GetParent());
    if (note && tie->IsStart()) {
        if (tie->GetPartner())
            m_waiting.Add(m_pass.staffIndex, {tie, note, m_pass.lineSerial, TieCurvesUp(note)});
    } else if (note && tie->GetPartner()) {
        // The stop is drawn from its partner, once that was drawn.
        WaitingTies::Tie match;
        if (m_waiting.Take(m_pass.staffIndex, tie->GetPartner(), match)) {
            NoteScoreElement* from = match.note;
            TieScoreElement* start = match.tie;
            const bool sameLine = match.line == m_pass.lineSerial;
            const bool up = match.up;
            // The ends stand beside the heads, a little towards the side
            // the tie curves to.
            const wxRect fromBox = from->GetAppearance()->GetRect();
            const wxRect toBox = note->GetAppearance()->GetRect();
            const int lift = up ? -kTieLift : kTieLift;
            const wxPoint p(fromBox.x + fromBox.width + kTieGap, fromBox.y + fromBox.height / 2 + lift);
            const wxPoint q(toBox.x - kTieGap, toBox.y + toBox.height / 2 + lift);
            const bool selected = tie->GetAppearance()->IsSelected() || start->GetAppearance()->IsSelected();
            const ScorePainter::Ink ink = m_pass.screen && selected ? ScorePainter::Ink::Red : ScorePainter::Ink::Black;
            m_painter.SetPenInk(ink);
            m_painter.SetBrushInk(ink);
            // A tie whose ends stand on different lines is drawn in two
            // halves: one after its start, one from the new line's music
            // (after its clef and key) to its stop.
            wxRect startBox;
            wxRect stopBox;
            if (sameLine && p.x < q.x) {
                startBox = stopBox = DrawTieArc(p, q, up);
            } else {
                startBox = DrawTieArc(p, wxPoint(p.x + kHalfTieWidth, p.y), up);
                const int stopFrom =
                    std::min(q.x - kHalfTieMinimum, std::max(q.x - kHalfTieWidth, m_pass.lineMusicStart + 1));
                stopBox = DrawTieArc(wxPoint(stopFrom, q.y), q, up);
            }
            start->GetAppearance()->SetRect(startBox);
            tie->GetAppearance()->SetRect(stopBox);
        }
    }
    VisitChildren(tie);
}

wxRect ScoreRenderer::DrawTieArc(const wxPoint& p, const wxPoint& q, bool up)
{
    // Its height grows gently with its length and stays low when long: the
    // middle stays flat, never a caret.
    const int length = std::max(1, q.x - p.x);
    const int height = std::clamp(kTieMinHeight + length / 12, kTieMinHeight, kTieMaxHeight);
    const int direction = up ? -1 : 1;
    const int e = length / 4;
    wxPoint points[4] = {p, {p.x + e, p.y + direction * height}, {q.x - e, q.y + direction * height}, q};
    m_painter.DrawSpline(4, points);
    // Drawn again a unit further each time towards the middle, to give it
    // body where it is highest.
    for (int i = 1; i <= kTieStrokes; ++i) {
        points[1].y = points[2].y = p.y + direction * (height - i);
        m_painter.DrawSpline(4, points);
    }
    const int top = up ? std::min(p.y, q.y) - height : std::min(p.y, q.y);
    return wxRect(p.x, top, q.x - p.x, height + std::abs(q.y - p.y));
}

void ScoreRenderer::VisitTuplet(TupletScoreElement* tuplet)
{
    m_pass.inTuplet = true;
    m_pass.tupletPointCount = 0;
    VisitChildren(tuplet);
    const ScorePainter::Ink ink = InkOf(tuplet);
    SetMusicFont(ink);
    m_painter.SetPenInk(ink);
    tuplet->GetAppearance()->SetRect(DrawTupletBracket(FirstNoteStemsUp(tuplet), tuplet->GetActual()));
    for (wxPoint& point : m_pass.tupletPoints)
        point = wxPoint(-1, -1);
    m_pass.inTuplet = false;
    SetMusicFont(ScorePainter::Ink::Black);
    m_painter.SetPenInk(ScorePainter::Ink::Black);
}

wxRect ScoreRenderer::DrawTupletBracket(bool up, int number)
{
    const wxRect none(-1, -1, -1, -1);
    wxPoint end = m_pass.tupletPoints[2];
    if (end.x < 0 || end.y < 0) {
        // A triplet of two members reaches its second; of one, none.
        if (m_pass.tupletPoints[1].x <= 0 || m_pass.tupletPoints[1].y <= 0)
            return none;
        end = m_pass.tupletPoints[1];
    }
    const int lift = up ? kBracketLiftStemUp : kBracketLiftStemDown;
    wxPoint s(m_pass.tupletPoints[0].x - kBracketOverhang, m_pass.tupletPoints[0].y - lift);
    wxPoint e(end.x + kBracketOverhang, end.y - lift);
    wxPoint m(s.x + (e.x - s.x) / 2, s.y + (e.y - s.y) / 2);
    if (m_pass.tupletPoints[1].y < m.y) {
        // The middle member reaches above the bracket: lift it clear.
        const int shift = m_pass.tupletPoints[1].y - m.y - kBracketClearance;
        s.y += shift;
        e.y += shift;
        m = wxPoint(s.x + (e.x - s.x) / 2, s.y + (e.y - s.y) / 2);
    }
    m_painter.DrawLine(s.x, s.y + kBracketHook, s.x, s.y);
    m_painter.DrawLine(e.x, e.y + kBracketHook, e.x, e.y);
    m_painter.DrawLine(s.x, s.y, e.x, e.y);
    if (number != 3) {
        // Other numbers in the small digits, standing where the three
        // stands: their foot 3 units above the line.
        const wxString text = wxString::Format("%d", number);
        const int width = static_cast<int>(text.length()) * kSmallDigitAdvance;
        const int centreY = m.y - 3 - kSmallDigitHeight / 2;
        m_marks.DrawSmallNumber(text, m.x - (width - kSmallDigitAdvance) / 2, centreY);
        const int top = std::min(centreY - kSmallDigitHeight / 2, std::min(s.y, e.y));
        return wxRect(s.x, top, e.x - s.x, std::max(s.y, e.y) + kBracketHook - top);
    }
    const int code = MusicGlyphs::TupletThree;
    const wxPoint anchor = GlyphAnchor(m.x, m.y);
    m_painter.DrawGlyph(code, anchor.x, anchor.y);
    const wxSize extent = m_glyphs.GetExtent(code);
    const BoundingBoxDifference& d = m_glyphs.GetDifference(code);
    return wxRect(s.x, anchor.y + d.up, e.x - s.x, extent.y - d.up - d.bottom);
}
