// Ties (whole, or in two halves when broken across lines) and triplet
// brackets.
#include "render/ScoreRenderer.h"

#include <algorithm>

#include "app/MusicGlyphs.h"
#include "model/ConcertPitch.h"
#include "model/ChordScoreElement.h"
#include "model/NoteScoreElement.h"
#include "model/PitchRules.h"
#include "model/ScoreCodes.h"
#include "model/TieScoreElement.h"
#include "model/Traversal.h"
#include "model/TupletScoreElement.h"
#include "render/DotPlacement.h"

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

// Whether a tuplet's bracket stands above its members: unless the first
// note's stem goes down (the first note of a chord member counts; rests
// are passed over); above without a note.
bool BracketAbove(const TupletScoreElement* tuplet)
{
    for (int i = 0; ScoreElement* member = tuplet->GetChild(i); ++i) {
        if (dynamic_cast<ChordScoreElement*>(member))
            member = member->GetChild(0);
        if (auto* note = dynamic_cast<NoteScoreElement*>(member))
            return note->GetStem() != STEM_DOWN;
    }
    return true;
}

} // namespace

bool ScoreRenderer::TieCurvesUp(const NoteScoreElement* note) const
{
    // In a chord the upper notes' ties curve up and the lower ones' down
    // (the middle note of an odd chord away from the stem); a single note's
    // tie curves away from its stem, a stemless note's by its place.
    const int position = ShownStaffPosition(note, m_pass.clefInForce);
    const int stem = note->GetStem();
    const bool awayFromStem = stem == STEM_DOWN || (stem != STEM_UP && position >= 4);
    auto* chord = dynamic_cast<const ChordScoreElement*>(note->GetParent());
    if (!chord)
        return awayFromStem;
    int above = 0;
    int below = 0;
    for (int i = 0; const ScoreElement* child = chord->GetChild(i); ++i) {
        if (auto* other = dynamic_cast<const NoteScoreElement*>(child)) {
            const int p = ShownStaffPosition(other, m_pass.clefInForce);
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
        if (tie->GetPartner()) {
            // A dotted note's tie starts after its dots, never over them.
            const int dots = CountDots(note);
            const int after = dots > 0 ? m_pass.dotX + DotPlacement::kStep * (dots - 1) + DotPlacement::kHalf : 0;
            m_waiting.Add(m_pass.staffIndex, {tie, note, m_pass.lineSerial, TieCurvesUp(note), after});
        }
    } else if (note && tie->GetPartner()) {
        // The stop is drawn from its partner, once that was drawn.
        WaitingTies::Tie match;
        if (m_waiting.Take(m_pass.staffIndex, tie->GetPartner(), match)) {
            NoteScoreElement* from = match.note;
            TieScoreElement* start = match.tie;
            const bool sameLine = match.line == m_pass.lineSerial;
            const bool up = match.up;
            const int after = match.after;
            // The ends stand beside the heads, a little towards the side
            // the tie curves to.
            const wxRect fromBox = from->GetAppearance()->GetRect();
            const wxRect toBox = note->GetAppearance()->GetRect();
            const int lift = up ? -kTieLift : kTieLift;
            const wxPoint p(std::max(fromBox.x + fromBox.width, after) + kTieGap, fromBox.y + fromBox.height / 2 + lift);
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
    m_pass.tupletMembers.clear();
    VisitChildren(tuplet);
    m_pass.inTuplet = false;
    const ScorePainter::Ink ink = InkOf(tuplet);
    SetMusicFont(ink);
    m_painter.SetPenInk(ink);
    tuplet->GetAppearance()->SetRect(DrawTupletBracket(tuplet));
    m_pass.tupletMembers.clear();
    SetMusicFont(ScorePainter::Ink::Black);
    m_painter.SetPenInk(ScorePainter::Ink::Black);
}

wxRect ScoreRenderer::DrawTupletBracket(const TupletScoreElement* tuplet)
{
    using namespace TupletBrackets;
    const wxRect none(-1, -1, -1, -1);
    const bool bracket = ShowsBracket(tuplet);
    const bool number = ShowsNumber(tuplet);
    // A tuplet of one member has nothing to bracket.
    if (m_pass.tupletMembers.size() < 2 || (!bracket && !number))
        return none;
    const bool above = BracketAbove(tuplet);
    wxPoint from;
    wxPoint to;
    PlaceLine(m_pass.tupletMembers, above, from, to);
    const wxPoint middle((from.x + to.x) / 2, (from.y + to.y) / 2);
    wxRect box;
    int gapLeft = middle.x;
    int gapRight = middle.x;
    if (number) {
        box = DrawTupletNumber(NumberText(tuplet), middle.x, middle.y);
        gapLeft = box.x - kNumberMargin;
        gapRight = box.x + box.width + kNumberMargin;
    }
    if (bracket) {
        // The line breaks round the number; the hooks point at the notes.
        const int hook = above ? kHook : -kHook;
        auto yAt = [&](int x) { return from.y + (to.y - from.y) * (x - from.x) / std::max(1, to.x - from.x); };
        m_painter.DrawLine(from.x, from.y + hook, from.x, from.y);
        m_painter.DrawLine(to.x, to.y + hook, to.x, to.y);
        if (!number) {
            m_painter.DrawLine(from.x, from.y, to.x, to.y);
        } else {
            if (gapLeft > from.x)
                m_painter.DrawLine(from.x, from.y, gapLeft, yAt(gapLeft));
            if (gapRight < to.x)
                m_painter.DrawLine(gapRight, yAt(gapRight), to.x, to.y);
        }
        const wxRect line(wxPoint(from.x, std::min({from.y, to.y, from.y + hook, to.y + hook})),
                          wxPoint(to.x, std::max({from.y, to.y, from.y + hook, to.y + hook})));
        box = number ? box.Union(line) : line;
    }
    return box;
}

wxRect ScoreRenderer::DrawTupletNumber(const wxString& text, int x, int y)
{
    // The digits' advances side by side, their baseline (and centre) on y;
    // a colon of two small dots between numbers.
    const int colon = 10;
    int width = 0;
    for (wxUniChar c : text)
        width += c == ':' ? colon : m_glyphs.GetExtent(MusicGlyphs::TupletDigitZero + (c - '0')).x;
    int left = x - width / 2;
    const int top = y - m_glyphs.GetExtent(MusicGlyphs::TupletDigitZero).y / 2;
    wxRect box;
    for (wxUniChar c : text) {
        if (c == ':') {
            const wxPoint upper = GlyphAnchor(left + colon / 2, y - 6);
            const wxPoint lower = GlyphAnchor(left + colon / 2, y + 6);
            m_painter.DrawGlyph(MusicGlyphs::AugmentationDot, upper.x, upper.y);
            m_painter.DrawGlyph(MusicGlyphs::AugmentationDot, lower.x, lower.y);
            left += colon;
            continue;
        }
        const int code = MusicGlyphs::TupletDigitZero + (c - '0');
        m_painter.DrawGlyph(code, left, top);
        const wxRect ink = GlyphBox(code, wxPoint(left, top));
        box = box.IsEmpty() ? ink : box.Union(ink);
        left += m_glyphs.GetExtent(code).x;
    }
    return box;
}
