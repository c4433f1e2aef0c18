// Articulations, fermatas, dynamics, hairpins and slurs of notes, chords and
// rests. Each articulation or fermata goes on
// its side of the note (the head's side, or where the file places it; the
// marcato and the fermata above unless placed below) and the marks of one
// side stack outwards in the engraver's order: staccato-like marks next to
// the head, in a staff space when they fall inside the staff, then accents
// and marcatos, which stay clear of the staff lines, then the fermata.
#include <algorithm>
#include <vector>

#include "app/MusicGlyphs.h"
#include "model/ChordScoreElement.h"
#include "model/NoteMarks.h"
#include "model/NoteScoreElement.h"
#include "model/RestScoreElement.h"
#include "model/ScoreCodes.h"
#include "render/ScoreRenderer.h"

namespace {

// Room between a mark's ink and what it stands beside.
constexpr int kMarkGap = 6;
// Room between the staff's outer line and a mark kept outside it.
constexpr int kStaffGap = 10;
// A mark at most this high fits in a staff space.
constexpr int kSpaceMark = 16;
// Reach of a stem beyond its head's centre.
constexpr int kStemReach = 100;
// Half the height of a notehead.
constexpr int kHeadHalf = 12;
// Where a breath mark or caesura stands after its note's centre.
constexpr int kFollowingMarkOffset = 40;

int MarkGlyph(const NoteMark& mark, bool above)
{
    switch (mark.kind) {
    case MarkKind::Staccato: return MusicGlyphs::Staccato;
    case MarkKind::Staccatissimo:
    case MarkKind::Spiccato: return above ? MusicGlyphs::StaccatissimoAbove : MusicGlyphs::StaccatissimoBelow;
    case MarkKind::Tenuto: return MusicGlyphs::Tenuto;
    case MarkKind::DetachedLegato: return above ? MusicGlyphs::PortatoAbove : MusicGlyphs::PortatoBelow;
    case MarkKind::Accent: return MusicGlyphs::Accent;
    case MarkKind::StrongAccent: return above ? MusicGlyphs::MarcatoAbove : MusicGlyphs::MarcatoBelow;
    case MarkKind::Stress: return MusicGlyphs::Stress;
    case MarkKind::Unstress: return above ? MusicGlyphs::UnstressAbove : MusicGlyphs::UnstressBelow;
    case MarkKind::BreathMark: return MusicGlyphs::BreathMark;
    case MarkKind::Caesura: return MusicGlyphs::Caesura;
    case MarkKind::Fermata:
        switch (mark.shape) {
        case FermataShape::Angled: return above ? MusicGlyphs::AngledFermataAbove : MusicGlyphs::AngledFermataBelow;
        case FermataShape::Square: return above ? MusicGlyphs::SquareFermataAbove : MusicGlyphs::SquareFermataBelow;
        default: return above ? MusicGlyphs::FermataAbove : MusicGlyphs::FermataBelow;
        }
    }
    return MusicGlyphs::Staccato;
}

// Order outwards from the note.
int StackRank(const NoteMark& mark)
{
    if (mark.kind == MarkKind::Fermata)
        return 2;
    return mark.StaysOutsideStaff() ? 1 : 0;
}

struct PlacedMark {
    const TimeSpanningScoreElement* owner;
    NoteMark mark;
};

} // namespace

void ScoreRenderer::DrawNoteMarks(NoteScoreElement* note, int x, int y)
{
    const int stem = note->GetStem();
    const bool headSideAbove = stem == STEM_UP ? false : stem == STEM_DOWN ? true : y <= StaffY(4);
    const MarkColumn column{x, y, y, stem, headSideAbove};
    if (!m_pass.openSlurs.empty())
        TrackSlurs(column);
    if (note->GetMarks().IsEmpty())
        return;
    const TimeSpanningScoreElement* owners[] = {note};
    DrawMarks(owners, 1, column);
    DrawDirections(note, column);
    DrawSlurs(note, column);
}

void ScoreRenderer::DrawRestMarks(RestScoreElement* rest, const wxRect& box)
{
    if (rest->GetMarks().IsEmpty())
        return;
    const TimeSpanningScoreElement* owners[] = {rest};
    const MarkColumn column{box.x + box.width / 2, box.y + kHeadHalf, box.y + box.height - kHeadHalf, STEM_NONE, true};
    DrawMarks(owners, 1, column);
    DrawDirections(rest, column);
    DrawSlurs(rest, column);
}

void ScoreRenderer::DrawChordMarks(ChordScoreElement* chord, int x, int stem)
{
    std::vector<const TimeSpanningScoreElement*> owners;
    for (int i = 0; ScoreElement* child = chord->GetChild(i); ++i)
        if (auto* note = dynamic_cast<NoteScoreElement*>(child); note && !note->GetMarks().IsEmpty())
            owners.push_back(note);
    if (m_pass.minY > m_pass.maxY)
        return;
    const bool headSideAbove = stem != STEM_UP;
    const MarkColumn column{x, m_pass.minY, m_pass.maxY, stem, headSideAbove};
    if (!m_pass.openSlurs.empty())
        TrackSlurs(column);
    if (owners.empty())
        return;
    DrawMarks(owners.data(), owners.size(), column);
    for (const TimeSpanningScoreElement* owner : owners) {
        DrawDirections(owner, column);
        DrawSlurs(owner, column);
    }
}

void ScoreRenderer::DrawFollowingMark(const TimeSpanningScoreElement* owner, const NoteMark& mark,
                                      const MarkColumn& column)
{
    // After the head, halfway to where the next note usually stands; the
    // comma over the top line, the caesura through it.
    const int code = MarkGlyph(mark, true);
    const wxRect ink = GlyphBox(code, GlyphAnchor(0, 0));
    const int x = column.x + kFollowingMarkOffset;
    const int y = mark.kind == MarkKind::Caesura ? StaffY(8) : StaffY(8) - kStaffGap - (ink.y + ink.height);
    SelectColourFor(owner);
    const wxPoint anchor = GlyphAnchor(x, y);
    m_painter.DrawGlyph(code, anchor.x, anchor.y);
}

void ScoreRenderer::DrawMarks(const TimeSpanningScoreElement* const* owners, std::size_t count, const MarkColumn& column)
{
    // The marks of each side, closest first.
    std::vector<PlacedMark> sides[2];
    for (std::size_t i = 0; i < count; ++i)
        for (const NoteMark& mark : owners[i]->GetMarks().All())
            if (mark.FollowsTheNote())
                DrawFollowingMark(owners[i], mark, column);
            else
                sides[mark.StandsAbove(column.headSideAbove) ? 0 : 1].push_back({owners[i], mark});
    const int topLine = StaffY(8);
    const int bottomLine = StaffY(0);
    for (int side = 0; side < 2; ++side) {
        const bool above = side == 0;
        std::stable_sort(sides[side].begin(), sides[side].end(),
                         [](const PlacedMark& a, const PlacedMark& b) { return StackRank(a.mark) < StackRank(b.mark); });
        // `edge`: how far out the next mark must stay (a y; above, smaller is
        // further out).
        int edge;
        if (above)
            edge = (column.stem == STEM_UP ? column.headTop - kStemReach : column.headTop - kHeadHalf) - kMarkGap;
        else
            edge = (column.stem == STEM_DOWN ? column.headBottom + kStemReach : column.headBottom + kHeadHalf) + kMarkGap;
        for (const PlacedMark& placed : sides[side]) {
            const int code = MarkGlyph(placed.mark, above);
            // The ink's extent around the point the glyph is centred on.
            const wxRect ink = GlyphBox(code, GlyphAnchor(0, 0));
            const int inkTop = ink.y;
            const int inkBottom = ink.y + ink.height;
            int centre = above ? edge - inkBottom : edge - inkTop;
            if (placed.mark.StaysOutsideStaff()) {
                if (above)
                    centre = std::min(centre, topLine - kStaffGap - inkBottom);
                else
                    centre = std::max(centre, bottomLine + kStaffGap - inkTop);
            } else if (centre + inkBottom > topLine && centre + inkTop < bottomLine) {
                // Inside the staff a small mark sits in the middle of the next
                // space outwards, clear of the lines; a larger one, or one
                // past the last space, leaves the staff.
                int space = 0;
                if (ink.height <= kSpaceMark)
                    for (int i = 0; i < 4 && !space; ++i) {
                        const int y = StaffY(above ? 1 + 2 * i : 7 - 2 * i);
                        if (above ? y <= centre : y >= centre)
                            space = y;
                    }
                if (space)
                    centre = space;
                else if (above)
                    centre = topLine - kStaffGap - inkBottom;
                else
                    centre = bottomLine + kStaffGap - inkTop;
            }
            SelectColourFor(placed.owner);
            const wxPoint anchor = GlyphAnchor(column.x, centre);
            m_painter.DrawGlyph(code, anchor.x, anchor.y);
            edge = above ? centre + inkTop - kMarkGap : centre + inkBottom + kMarkGap;
        }
    }
}

namespace {

// Dynamics: their baseline below the staff, and a hairpin's middle line.
constexpr int kDynamicBelow = 75;
constexpr int kDynamicAbove = 35;
constexpr int kDynamicClear = 55;
constexpr int kHairpinAboveBaseline = 8;
// A hairpin's opening, and the room it leaves before the next note or dynamic.
constexpr int kHairpinOpening = 30;
constexpr int kHairpinGap = 20;
// Length of each half of a hairpin broken across lines.
constexpr int kHairpinHalf = 200;
constexpr int kNienteRadius = 5;

int LetterGlyph(char letter)
{
    switch (letter) {
    case 'p': return MusicGlyphs::DynamicP;
    case 'm': return MusicGlyphs::DynamicM;
    case 'f': return MusicGlyphs::DynamicF;
    case 's': return MusicGlyphs::DynamicS;
    case 'z': return MusicGlyphs::DynamicZ;
    case 'r': return MusicGlyphs::DynamicR;
    case 'n': return MusicGlyphs::DynamicN;
    default: return 0;
    }
}

} // namespace

void ScoreRenderer::DrawDirections(const TimeSpanningScoreElement* owner, const MarkColumn& column)
{
    const NoteMarks& marks = owner->GetMarks();
    if (marks.Dynamics().empty() && marks.Wedges().empty())
        return;
    SelectColourFor(owner);
    const bool stemBelow = column.stem == STEM_DOWN;
    const bool stemAbove = column.stem == STEM_UP;
    auto baseline = [&](MarkPlacement placement) {
        if (placement == MarkPlacement::PlacedAbove)
            return std::min(StaffY(8) - kDynamicAbove, column.headTop - kDynamicClear - (stemAbove ? kStemReach : 0));
        return std::max(StaffY(0) + kDynamicBelow,
                        column.headBottom + kDynamicClear + (stemBelow ? kStemReach : 0));
    };
    // The dynamics, centred under the note; several stand side by side.
    int right = column.x;
    for (const NoteDynamic& dynamic : marks.Dynamics()) {
        std::vector<int> codes;
        for (const std::string& mark : dynamic.marks)
            for (char letter : mark)
                if (const int code = LetterGlyph(letter))
                    codes.push_back(code);
        int width = 0;
        for (int code : codes)
            width += m_glyphs.GetExtent(code).x;
        int x = right == column.x ? column.x - width / 2 : right + kHairpinGap;
        const int y = baseline(dynamic.placement);
        // GlyphAnchor puts a glyph's baseline on its y; the letters' left
        // ends are their origins.
        for (int code : codes) {
            m_painter.DrawGlyph(code, x, GlyphAnchor(0, y).y);
            x += m_glyphs.GetExtent(code).x;
        }
        right = x;
    }
    // Hairpins: a stop draws from its start, and a start waits for its stop.
    m_painter.SetPenInk(InkOf(owner));
    for (const NoteWedge& wedge : marks.Wedges()) {
        const int stopX = wedge.afterElement ? column.x + kHairpinHalf / 4 : column.x - kHairpinGap;
        const int y = baseline(wedge.placement) - kHairpinAboveBaseline;
        if (wedge.type == WedgeType::Continue)
            continue;
        auto open = std::find_if(m_pass.openWedges.begin(), m_pass.openWedges.end(),
                                 [&](const OpenWedge& w) { return w.number == wedge.number; });
        if (wedge.type == WedgeType::Stop) {
            if (open == m_pass.openWedges.end())
                continue;
            const OpenWedge started = *open;
            m_pass.openWedges.erase(open);
            auto draw = [&](int x0, int x1, int wy, int open0, int open1) {
                m_painter.DrawLine(x0, wy - open0, x1, wy - open1);
                m_painter.DrawLine(x0, wy + open0, x1, wy + open1);
            };
            const int half = kHairpinOpening / 2;
            const int from = started.crescendo ? 0 : half;
            const int to = started.crescendo ? half : 0;
            const bool oneLine = started.line == m_pass.lineSerial && started.start.x < stopX;
            if (oneLine) {
                // On one line a hairpin stays level, at the height it started.
                draw(started.start.x, stopX, started.start.y, from, to);
            } else {
                // Broken across lines: half open where each part ends.
                const int middle = half / 2;
                draw(started.start.x, started.start.x + kHairpinHalf, started.start.y, from, middle);
                draw(stopX - kHairpinHalf, stopX, y, middle, to);
            }
            if (started.niente) {
                const int cx = started.crescendo ? started.start.x - kNienteRadius : stopX + kNienteRadius;
                const int cy = oneLine || started.crescendo ? started.start.y : y;
                m_painter.DrawLine(cx - kNienteRadius, cy, cx, cy - kNienteRadius);
                m_painter.DrawLine(cx, cy - kNienteRadius, cx + kNienteRadius, cy);
                m_painter.DrawLine(cx + kNienteRadius, cy, cx, cy + kNienteRadius);
                m_painter.DrawLine(cx, cy + kNienteRadius, cx - kNienteRadius, cy);
            }
            continue;
        }
        if (open != m_pass.openWedges.end())
            m_pass.openWedges.erase(open); // a number reused while open starts again
        const int startX = right == column.x ? column.x : right + kHairpinGap;
        m_pass.openWedges.push_back(
            {wedge.number, wedge.type == WedgeType::Crescendo, wedge.niente, m_pass.lineSerial, wxPoint(startX, y)});
    }
}

namespace {

// A slur's ends stand this far beyond the head's centre; its height grows
// with its length between these bounds.
constexpr int kSlurEndOffset = 22;
constexpr int kSlurMinHeight = 15;
constexpr int kSlurMaxHeight = 60;
constexpr int kSlurHalf = 250;
constexpr int kSlurThickness = 4;
constexpr int kSlurMaxReach = 150;

} // namespace

void ScoreRenderer::TrackSlurs(const MarkColumn& column)
{
    for (OpenSlur& slur : m_pass.openSlurs) {
        if (slur.line != m_pass.lineSerial)
            continue;
        if (slur.above)
            slur.extreme = std::min(slur.extreme, column.headTop - kSlurEndOffset -
                                                      (column.stem == STEM_UP ? kStemReach - kHeadHalf : 0));
        else
            slur.extreme = std::max(slur.extreme, column.headBottom + kSlurEndOffset +
                                                      (column.stem == STEM_DOWN ? kStemReach - kHeadHalf : 0));
    }
}

void ScoreRenderer::DrawSlurs(const TimeSpanningScoreElement* owner, const MarkColumn& column)
{
    const std::vector<NoteSlur>& slurs = owner->GetMarks().Slurs();
    if (slurs.empty())
        return;
    m_painter.SetPenInk(InkOf(owner));
    // Beside the head, or beyond the stem's tip when the slur is on the
    // stem's side.
    auto end = [&](bool above) {
        if (above && column.stem == STEM_UP)
            return wxPoint(column.x + kHeadHalf, column.headTop - kStemReach - kMarkGap);
        if (!above && column.stem == STEM_DOWN)
            return wxPoint(column.x - kHeadHalf, column.headBottom + kStemReach + kMarkGap);
        return wxPoint(column.x, above ? column.headTop - kSlurEndOffset : column.headBottom + kSlurEndOffset);
    };
    // A curve from a to b bulging up (above) or down, at least as far as
    // `reach` from the line between its ends, drawn a few times for its
    // weight in the middle.
    auto curve = [&](wxPoint a, wxPoint b, bool above, int reach = 0) {
        const int length = std::abs(b.x - a.x);
        // The middle of the curve reaches three quarters of its control points.
        const int height = std::min(kSlurMaxReach, std::max(std::clamp(length / 8, kSlurMinHeight, kSlurMaxHeight),
                                                            reach * 4 / 3 + kSlurThickness));
        const int sign = above ? -1 : 1;
        for (int i = 0; i < kSlurThickness; ++i) {
            const int bulge = sign * (height - i);
            const wxPoint points[4] = {a, wxPoint(a.x + length / 4, a.y + bulge), wxPoint(b.x - length / 4, b.y + bulge), b};
            m_painter.DrawSpline(4, points);
        }
    };
    for (const NoteSlur& slur : slurs) {
        auto open = std::find_if(m_pass.openSlurs.begin(), m_pass.openSlurs.end(),
                                 [&](const OpenSlur& s) { return s.number == slur.number; });
        if (slur.type == SlurType::Start) {
            // A number reused while open starts afresh.
            if (open != m_pass.openSlurs.end())
                m_pass.openSlurs.erase(open);
            bool above = column.headSideAbove;
            if (slur.placement != MarkPlacement::Unset)
                above = slur.placement == MarkPlacement::PlacedAbove;
            else if (slur.orientation)
                above = slur.orientation == 1;
            const wxPoint start = end(above);
            m_pass.openSlurs.push_back({slur.number, above, m_pass.lineSerial, start, start.y});
        } else if (slur.type == SlurType::Stop && open != m_pass.openSlurs.end()) {
            const OpenSlur started = *open;
            m_pass.openSlurs.erase(open);
            const wxPoint stop = end(started.above);
            if (started.line == m_pass.lineSerial && started.start.x < stop.x) {
                // The ends at the same height beyond the higher (or lower) head.
                // It clears the heads and stems it passes over.
                const int middle = (started.start.y + stop.y) / 2;
                const int reach = started.above ? middle - started.extreme : started.extreme - middle;
                curve(started.start, stop, started.above, std::max(0, reach));
            } else {
                // Broken across lines: a half after the start, a half before the stop.
                curve(started.start, wxPoint(started.start.x + kSlurHalf, started.start.y), started.above);
                curve(wxPoint(stop.x - kSlurHalf, stop.y), stop, started.above);
            }
        }
    }
}
