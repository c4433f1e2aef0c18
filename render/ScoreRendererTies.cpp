// Ties (whole, or in two halves when broken across lines) and triplet
// brackets.
#include "render/ScoreRenderer.h"

#include <algorithm>

#include "app/MusicGlyphs.h"
#include "model/ChordScoreElement.h"
#include "model/NoteScoreElement.h"
#include "model/ScoreCodes.h"
#include "model/TieScoreElement.h"
#include "model/Traversal.h"
#include "model/TupletScoreElement.h"

namespace {

const int kTieLift = 20;
const int kTieHeight = 25;
const int kHalfTieStep = 30;
const int kHalfTieWidth = 60;
// The curve is drawn again this many times, one unit lower each time, to
// give it body.
const int kTieStrokes = 5;

const int kBracketOverhang = 17;
const int kBracketLiftStemUp = 160;
const int kBracketLiftStemDown = 80;
const int kBracketClearance = 80;
const int kBracketHook = 40;

TieScoreElement* FirstTieStart(const NoteScoreElement* note)
{
    for (int i = 0; ScoreElement* child = note->GetChild(i); ++i)
        if (auto* tie = dynamic_cast<TieScoreElement*>(child))
            if (tie->IsStart())
                return tie;
    return nullptr;
}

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

void ScoreRenderer::VisitTie(TieScoreElement* tie)
{
    auto* note = dynamic_cast<NoteScoreElement*>(tie->GetParent());
    if (note && tie->IsStart()) {
        m_pass.pendingTies.push_back(PendingTie{note, m_pass.lineSerial});
    } else if (note) {
        // The stop meets the first waiting start on the same pitch.
        auto match = std::find_if(m_pass.pendingTies.begin(), m_pass.pendingTies.end(), [note](const PendingTie& pending) {
            return pending.note != note && pending.note->GetStep() == note->GetStep() &&
                   pending.note->GetOctave() == note->GetOctave();
        });
        if (match != m_pass.pendingTies.end()) {
            NoteScoreElement* from = match->note;
            const bool sameLine = match->line == m_pass.lineSerial;
            m_pass.pendingTies.erase(match);
            const wxRect fromBox = from->GetAppearance()->GetRect();
            const wxRect toBox = note->GetAppearance()->GetRect();
            const wxPoint p(fromBox.x + fromBox.width - 1, fromBox.y);
            const wxPoint q(toBox.x, toBox.y);
            TieScoreElement* start = FirstTieStart(from);
            if (start)
                start->SetPartner(tie);
            const bool selected = tie->GetAppearance()->IsSelected() ||
                                  (start && start->GetAppearance()->IsSelected());
            const ScorePainter::Ink ink = m_pass.screen && selected ? ScorePainter::Ink::Red : ScorePainter::Ink::Black;
            m_painter.SetPenInk(ink);
            m_painter.SetBrushInk(ink);
            // A tie whose ends stand on different lines is drawn in two
            // halves, one after its start and one before its stop.
            wxRect startBox;
            wxRect stopBox;
            DrawTieCurve(p, q, !sameLine || p.x >= q.x, startBox, stopBox);
            if (start)
                start->GetAppearance()->SetRect(startBox);
            tie->GetAppearance()->SetRect(stopBox);
        }
    }
    VisitChildren(tie);
}

void ScoreRenderer::DrawTieCurve(const wxPoint& p, const wxPoint& q, bool broken, wxRect& startBox, wxRect& stopBox)
{
    const int a = p.y - kTieLift;
    const int b = q.y - kTieLift;
    if (!broken) {
        const int e = (q.x - p.x) / 3;
        wxPoint points[4] = {{p.x, a}, {p.x + e, a - kTieHeight}, {q.x - e, b - kTieHeight}, {q.x, b}};
        m_painter.DrawSpline(4, points);
        for (int i = 0; i < kTieStrokes; ++i) {
            points[1].y = points[2].y = a - kTieHeight + i;
            m_painter.DrawSpline(4, points);
        }
        startBox = stopBox = wxRect(p.x, a - kTieHeight, q.x - p.x, kTieHeight);
        return;
    }
    wxPoint first[3] = {{p.x, a}, {p.x + kHalfTieStep, a - kTieHeight}, {p.x + kHalfTieWidth, a - kTieHeight}};
    m_painter.DrawSpline(3, first);
    for (int i = 0; i < kTieStrokes; ++i) {
        first[1].y = first[2].y = a - kTieHeight + i;
        m_painter.DrawSpline(3, first);
    }
    startBox = wxRect(p.x, a - kTieHeight, kHalfTieWidth, kTieHeight);
    wxPoint second[3] = {{q.x, b}, {q.x - kHalfTieStep, b - kTieHeight}, {q.x - kHalfTieWidth, b - kTieHeight}};
    m_painter.DrawSpline(3, second);
    for (int i = 0; i < kTieStrokes; ++i) {
        second[1].y = second[2].y = b - kTieHeight + i;
        m_painter.DrawSpline(3, second);
    }
    stopBox = wxRect(q.x - kHalfTieWidth, b - kTieHeight, kHalfTieWidth, kTieHeight);
}

void ScoreRenderer::VisitTuplet(TupletScoreElement* tuplet)
{
    m_pass.inTuplet = true;
    m_pass.tupletPointCount = 0;
    VisitChildren(tuplet);
    const ScorePainter::Ink ink = InkOf(tuplet);
    SetMusicFont(ink);
    m_painter.SetPenInk(ink);
    tuplet->GetAppearance()->SetRect(DrawTupletBracket(FirstNoteStemsUp(tuplet)));
    for (wxPoint& point : m_pass.tupletPoints)
        point = wxPoint(-1, -1);
    m_pass.inTuplet = false;
    SetMusicFont(ScorePainter::Ink::Black);
    m_painter.SetPenInk(ScorePainter::Ink::Black);
}

wxRect ScoreRenderer::DrawTupletBracket(bool up)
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
    const int code = MusicGlyphs::TupletThree;
    const wxPoint anchor = GlyphAnchor(m.x, m.y);
    m_painter.DrawGlyph(code, anchor.x, anchor.y);
    const wxSize extent = m_glyphs.GetExtent(code);
    const BoundingBoxDifference& d = m_glyphs.GetDifference(code);
    return wxRect(s.x, anchor.y + d.up, e.x - s.x, extent.y - d.up - d.bottom);
}
