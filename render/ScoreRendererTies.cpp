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
#include "render/ArcCurve.h"
#include "render/DotPlacement.h"

namespace {

// A tie's ends stand this far beside the heads (or the system's ends) and
// this far from the heads' centres towards the side it curves to.
const int kTieGap = 4;
const int kTieLift = 8;
const int kTieMinHeight = 8;
const int kTieMaxHeight = 22;
// Never shorter than this, however close its notes: a short tie would be
// a caret an accent could be mistaken for. Its ends then move in over the
// heads (at most across them), clear above or below them.
const int kTieMinLength = 45;
const int kTieStrokes = 4;
// The second half of a broken tie starts this far after the new line's
// clef, key and time (whose last sign's ink reaches past where the music
// starts).
const int kTieAfterHeader = 20;

// Lengthens the tie from p to q by moving the ends that stand beside a
// head (`fromHead`, `toHead`; an empty box for an end that has none) in
// over it, until it is kTieMinLength long; an end that moves goes clear of
// its head on the tie's side.
void KeepTieLength(wxPoint& p, wxPoint& q, const wxRect& fromHead, const wxRect& toHead, bool up)
{
    const int missing = kTieMinLength - (q.x - p.x);
    if (missing <= 0)
        return;
    const bool movesP = !fromHead.IsEmpty();
    const bool movesQ = !toHead.IsEmpty();
    if (!movesP && !movesQ)
        return;
    auto clear = [&](wxPoint& end, const wxRect& head) {
        end.y = up ? std::min(end.y, head.y - kTieGap) : std::max(end.y, head.y + head.height + kTieGap);
    };
    const int share = movesP && movesQ ? (missing + 1) / 2 : missing;
    if (movesP) {
        p.x = std::max(p.x - share, fromHead.x);
        clear(p, fromHead);
    }
    if (movesQ) {
        q.x = std::min(q.x + share, toHead.x + toHead.width);
        clear(q, toHead);
    }
}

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
            const int lineEnd = m_pass.lineX.empty() ? m_pass.lineLeft + m_systemWidth
                                                     : m_pass.lineX.back() + m_pass.lineWidths.back();
            m_waiting.Add(m_pass.staffIndex, {tie, note, m_pass.lineSerial, TieCurvesUp(note), after, lineEnd});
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
            wxPoint p(std::max(fromBox.x + fromBox.width, after) + kTieGap, fromBox.y + fromBox.height / 2 + lift);
            wxPoint q(toBox.x - kTieGap, toBox.y + toBox.height / 2 + lift);
            // A dotted note's end cannot move back over its dot.
            const wxRect fromHead = after ? wxRect() : fromBox;
            const bool selected = tie->GetAppearance()->IsSelected() || start->GetAppearance()->IsSelected();
            const ScorePainter::Ink ink = m_pass.screen && selected ? ScorePainter::Ink::Red : ScorePainter::Ink::Black;
            m_painter.SetPenInk(ink);
            m_painter.SetBrushInk(ink);
            // A tie whose ends stand on different lines is drawn in two
            // halves: one from its start to the end of that line, one from
            // the new line's music (after its clef, key and time) to its
            // stop.
            wxRect startBox;
            wxRect stopBox;
            if (sameLine) {
                if (q.x < p.x)
                    q.x = p.x;
                KeepTieLength(p, q, fromHead, toBox, up);
                startBox = stopBox = DrawTieArc(p, q, up);
            } else {
                wxPoint lineEnd(std::max(p.x, match.lineEnd - kTieGap), p.y);
                KeepTieLength(p, lineEnd, fromHead, wxRect(), up);
                startBox = DrawTieArc(p, lineEnd, up);
                const int musicStart = m_pass.systemColumn == 0 ? m_pass.measureMusicLeft : m_pass.lineMusicStart;
                wxPoint lineStart(std::min(q.x, musicStart + kTieAfterHeader), q.y);
                KeepTieLength(lineStart, q, wxRect(), toBox, up);
                stopBox = DrawTieArc(lineStart, q, up);
            }
            start->GetAppearance()->SetRect(startBox);
            tie->GetAppearance()->SetRect(stopBox);
        }
    }
    VisitChildren(tie);
}

wxRect ScoreRenderer::DrawTieArc(const wxPoint& p, const wxPoint& q, bool up)
{
    // Its height grows gently with its length and stays low when long.
    const int length = std::max(1, q.x - p.x);
    const int height = std::clamp(kTieMinHeight + length / 12, kTieMinHeight, kTieMaxHeight);
    return ArcCurve::Draw(m_painter, p, q, up, height, kTieStrokes);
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
