// Articulations, fermatas, ornaments, dynamics, hairpins and slurs of
// notes, chords and rests. Each articulation or fermata goes on
// its side of the note (the head's side, or where the file places it; the
// marcato and the fermata above unless placed below) and the marks of one
// side stack outwards in the engraver's order: staccato-like marks next to
// the head, in a staff space when they fall inside the staff, then accents
// and marcatos, which stay clear of the staff lines, then ornaments (with
// their accidentals on either side), then the fermata. A trill's wavy line
// runs from its start to its stop; tremolo strokes cross the stem.
#include <algorithm>
#include <vector>

#include "app/MusicGlyphs.h"
#include "model/ChordScoreElement.h"
#include "model/NoteMarks.h"
#include "model/NoteScoreElement.h"
#include "model/RestScoreElement.h"
#include "model/ScoreCodes.h"
#include "render/ArcCurve.h"
#include "render/MarkGlyphCodes.h"
#include "render/MarkMetrics.h"
#include "render/MarkReach.h"
#include "render/ScoreRenderer.h"

using namespace MarkMetrics;

namespace {

// Where a breath mark or caesura stands after its note's centre.
constexpr int kFollowingMarkOffset = 40;


// Tremolo strokes: their width, thickness, rise and distance apart, and
// how far a two-note tremolo's strokes reach towards the second note.
constexpr int kStrokeWidth = 26;
constexpr int kStrokeThickness = 8;
constexpr int kStrokeRise = 8;
constexpr int kStrokeStep = 14;
constexpr int kTwoNoteReach = 60;
// How far an arpeggio reaches past the outer heads' centres.
constexpr int kArpeggioReach = 14;
// The arrowhead of a roll that goes up or down: its length along the line
// and its half width.
constexpr int kArpeggioArrowLength = 16;
constexpr int kArpeggioArrowHalf = 7;
// A wavy line's gap after its start note, and its halves across lines.
constexpr int kWavyGap = 25;
constexpr int kWavyHalf = 200;

struct PlacedMark {
    const TimeSpanningScoreElement* owner;
    NoteMark mark;
    std::size_t index;
};

// Puts the painter's inks back as they were when the marks of a note, rest
// or chord began (a selected mark leaves them red).
class InksKept {
public:
    explicit InksKept(ScorePainter& painter)
        : m_painter(painter), m_text(painter.GetTextInk()), m_pen(painter.GetPenInk()), m_brush(painter.GetBrushInk())
    {
    }
    ~InksKept()
    {
        m_painter.SetTextInk(m_text);
        m_painter.SetPenInk(m_pen);
        m_painter.SetBrushInk(m_brush);
    }
    InksKept(const InksKept&) = delete;
    InksKept& operator=(const InksKept&) = delete;

private:
    ScorePainter& m_painter;
    ScorePainter::Ink m_text;
    ScorePainter::Ink m_pen;
    ScorePainter::Ink m_brush;
};

} // namespace

void ScoreRenderer::DrawNoteMarks(NoteScoreElement* note, int x, int y)
{
    const int stem = note->GetStem();
    const bool headSideAbove = stem == STEM_UP ? false : stem == STEM_DOWN ? true : y <= StaffY(4);
    MarkColumn column{x, y, y, stem, headSideAbove};
    const TimeSpanningScoreElement* owners[] = {note};
    BeginMarkBoxes(note);
    const InksKept inks(m_painter);
    if (!note->GetMarks().IsEmpty()) {
        DrawMarks(owners, 1, column);
        DrawFingerings(owners, 1, column);
    }
    // Slurs pass outside the marks stacked on their side.
    if (!m_pass.openSlurs.empty())
        TrackSlurs(column);
    if (!m_pass.openSpanLines.empty())
        TrackSpanLines(column);
    if (note->GetMarks().IsEmpty())
        return;
    DrawOrnamentLines(note, column);
    DrawDirections(note, column);
    DrawSlurs(note, column);
}

void ScoreRenderer::DrawRestMarks(RestScoreElement* rest, const wxRect& box)
{
    BeginMarkBoxes(rest);
    if (rest->GetMarks().IsEmpty())
        return;
    const InksKept inks(m_painter);
    const TimeSpanningScoreElement* owners[] = {rest};
    MarkColumn column{box.x + box.width / 2, box.y + kHeadHalf, box.y + box.height - kHeadHalf, STEM_NONE, true};
    DrawMarks(owners, 1, column);
    DrawFingerings(owners, 1, column);
    DrawOrnamentLines(rest, column);
    DrawDirections(rest, column);
    DrawSlurs(rest, column);
}

void ScoreRenderer::DrawChordMarks(ChordScoreElement* chord, int x, int stem)
{
    std::vector<const TimeSpanningScoreElement*> owners;
    for (int i = 0; ScoreElement* child = chord->GetChild(i); ++i)
        if (auto* note = dynamic_cast<NoteScoreElement*>(child)) {
            BeginMarkBoxes(note);
            if (!note->GetMarks().IsEmpty())
                owners.push_back(note);
        }
    const InksKept inks(m_painter);
    if (m_pass.minY > m_pass.maxY)
        return;
    const bool headSideAbove = stem != STEM_UP;
    MarkColumn column{x, m_pass.minY, m_pass.maxY, stem, headSideAbove};
    if (!owners.empty()) {
        DrawMarks(owners.data(), owners.size(), column);
        DrawFingerings(owners.data(), owners.size(), column);
    }
    if (!m_pass.openSlurs.empty())
        TrackSlurs(column);
    if (!m_pass.openSpanLines.empty())
        TrackSpanLines(column);
    if (owners.empty())
        return;
    for (const TimeSpanningScoreElement* owner : owners) {
        DrawOrnamentLines(owner, column);
        DrawDirections(owner, column);
        DrawSlurs(owner, column);
    }
}

void ScoreRenderer::DrawFollowingMark(const TimeSpanningScoreElement* owner, std::size_t index,
                                      const MarkColumn& column)
{
    const NoteMark& mark = owner->GetMarks().All()[index];
    // After the head, halfway to where the next note usually stands; the
    // comma over the top line, the caesura through it.
    const int code = MarkGlyph(mark, true);
    const wxRect ink = GlyphBox(code, GlyphAnchor(0, 0));
    const int x = column.x + kFollowingMarkOffset;
    const int y = mark.kind == MarkKind::Caesura ? StaffY(8) : StaffY(8) - kStaffGap - (ink.y + ink.height);
    SelectMarkInk(owner, MarkGroup::Mark, index);
    const wxPoint anchor = GlyphAnchor(x, y);
    m_painter.DrawGlyph(code, anchor.x, anchor.y);
    AddMarkBox(owner, MarkGroup::Mark, index, GlyphBox(code, anchor));
}

void ScoreRenderer::DrawMarks(const TimeSpanningScoreElement* const* owners, std::size_t count, MarkColumn& column)
{
    // One arpeggio line before the heads, however many of them ask for it.
    for (std::size_t i = 0; i < count; ++i)
        if (owners[i]->GetMarks().Has(MarkKind::Arpeggiate)) {
            const std::vector<NoteMark>& all = owners[i]->GetMarks().All();
            const std::size_t index = static_cast<std::size_t>(
                std::find_if(all.begin(), all.end(), [](const NoteMark& m) { return m.kind == MarkKind::Arpeggiate; }) -
                all.begin());
            SelectMarkInk(owners[i], MarkGroup::Mark, index);
            const wxRect box = DrawArpeggio(column, owners[i]->GetMarks());
            AddMarkBox(owners[i], MarkGroup::Mark, index, box);
            break;
        }
    // The marks of each side, closest first.
    std::vector<PlacedMark> sides[2];
    for (std::size_t i = 0; i < count; ++i) {
        const std::vector<NoteMark>& all = owners[i]->GetMarks().All();
        for (std::size_t index = 0; index < all.size(); ++index) {
            const NoteMark& mark = all[index];
            if (mark.FollowsTheNote())
                DrawFollowingMark(owners[i], index, column);
            else if (mark.IsStacked())
                sides[mark.StandsAbove(column.headSideAbove) ? 0 : 1].push_back({owners[i], mark, index});
        }
    }
    const int topLine = StaffY(8);
    const int bottomLine = StaffY(0);
    for (int side = 0; side < 2; ++side) {
        const bool above = side == 0;
        std::stable_sort(sides[side].begin(), sides[side].end(),
                         [](const PlacedMark& a, const PlacedMark& b) { return MarkStackRank(a.mark) < MarkStackRank(b.mark); });
        // `edge`: how far out the next mark must stay (a y; above, smaller is
        // further out).
        int edge;
        if (above)
            edge = (column.stem == STEM_UP ? column.headTop - kStemReach : column.headTop - kHeadHalf) - kMarkGap;
        else
            edge = (column.stem == STEM_DOWN ? column.headBottom + kStemReach : column.headBottom + kHeadHalf) + kMarkGap;
        // An ornament's accidental, small and centred over (or under) it.
        auto placeSign = [&](const PlacedMark& placed, const OrnamentSign& sign, int x) {
            const int code = MusicGlyphs::Accidental(sign.code);
            if (!code)
                return;
            const wxRect ink = ScorePainter::SmallBox(GlyphBox(code, wxPoint(0, 0)), wxPoint(0, 0));
            // Ornaments stay outside the staff, and so do their signs.
            edge = above ? std::min(edge, topLine - kStaffGap) : std::max(edge, bottomLine + kStaffGap);
            const int left = x - (ink.x + ink.width / 2);
            const int top = above ? edge - (ink.y + ink.height) : edge - ink.y;
            m_painter.DrawCueGlyph(code, left, top);
            AddMarkBox(placed.owner, MarkGroup::Mark, placed.index, wxRect(ink.x + left, ink.y + top, ink.width, ink.height));
            edge = above ? top + ink.y - kMarkGap : top + ink.y + ink.height + kMarkGap;
        };
        for (const PlacedMark& placed : sides[side]) {
            const int code = MarkGlyph(placed.mark, above);
            const int x = column.x + (placed.mark.kind == MarkKind::DelayedTurn ? kDelayedTurnShift : 0);
            SelectMarkInk(placed.owner, MarkGroup::Mark, placed.index);
            // The sign on the note's side of the ornament comes first.
            for (const OrnamentSign& sign : placed.mark.signs)
                if (sign.code >= 0 && sign.IsBelow() == above)
                    placeSign(placed, sign, x);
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
            const wxPoint anchor = GlyphAnchor(x, centre);
            m_painter.DrawGlyph(code, anchor.x, anchor.y);
            AddMarkBox(placed.owner, MarkGroup::Mark, placed.index, GlyphBox(code, anchor));
            edge = above ? centre + inkTop - kMarkGap : centre + inkBottom + kMarkGap;
            for (const OrnamentSign& sign : placed.mark.signs)
                if (sign.code >= 0 && sign.IsBelow() != above)
                    placeSign(placed, sign, x);
        }
        // Dynamics stand beyond what was stacked here.
        (above ? column.stackAbove : column.stackBelow) = above ? edge + kMarkGap : edge - kMarkGap;
    }
}

namespace {

// Length of each half of a hairpin broken across lines.
constexpr int kHairpinHalf = 200;
constexpr int kNienteRadius = 5;

} // namespace

int ScoreRenderer::ColumnEndX(int x) const
{
    // The staff's next element, when it follows in this measure, stands
    // where this one's music ends (its head's left side); else the bar.
    const int measureEnd = m_pass.measureX + m_pass.measureWidth;
    if (m_pass.nextColumn < m_pass.columns.size()) {
        const int next = m_pass.columns[m_pass.nextColumn] - kHeadHalf;
        if (next > x && next < measureEnd)
            return next;
    }
    return measureEnd;
}

void ScoreRenderer::DrawDirections(const TimeSpanningScoreElement* owner, const MarkColumn& column)
{
    DrawTextDirections(owner, column);
    DrawSpanLines(owner, column);
    const NoteMarks& marks = owner->GetMarks();
    if (marks.Dynamics().empty() && marks.Wedges().empty())
        return;
    const MarkSpan span{column.headTop, column.headBottom, column.stem, column.headSideAbove};
    auto baseline = [&](MarkPlacement placement) {
        const bool above = placement == MarkPlacement::PlacedAbove;
        return DynamicBaseline(above, span, StaffLines{StaffY(8), StaffY(0)},
                               above ? column.stackAbove : column.stackBelow, m_pass.markSizes);
    };
    // The dynamics, centred under the note; several stand side by side.
    int right = column.x;
    for (std::size_t index = 0; index < marks.Dynamics().size(); ++index) {
        const NoteDynamic& dynamic = marks.Dynamics()[index];
        SelectMarkInk(owner, MarkGroup::Dynamic, index);
        const std::vector<int> codes = DynamicGlyphs(dynamic);
        int width = 0;
        for (int code : codes)
            width += m_glyphs.GetExtent(code).x;
        int x = right == column.x ? column.x - width / 2 : right + kHairpinGap;
        const int y = baseline(dynamic.placement);
        // GlyphAnchor puts a glyph's baseline on its y; the letters' left
        // ends are their origins.
        wxRect box;
        for (int code : codes) {
            const wxPoint origin(x, GlyphAnchor(0, y).y);
            m_painter.DrawGlyph(code, origin.x, origin.y);
            box = box.IsEmpty() ? GlyphBox(code, origin) : box.Union(GlyphBox(code, origin));
            x += m_glyphs.GetExtent(code).x;
        }
        AddMarkBox(owner, MarkGroup::Dynamic, index, box);
        right = x;
    }
    // Hairpins: a stop draws from its start, and a start waits for its stop.
    for (std::size_t index = 0; index < marks.Wedges().size(); ++index) {
        const NoteWedge& wedge = marks.Wedges()[index];
        // A stop after its element ends where that element's music does.
        const int stopX = (wedge.afterElement ? ColumnEndX(column.x) : column.x) - kHairpinGap;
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
            // A hairpin is the stop's: selecting or erasing it takes its
            // start too.
            SelectMarkInk(owner, MarkGroup::Wedge, index);
            auto draw = [&](int x0, int x1, int wy, int open0, int open1) {
                m_painter.DrawLine(x0, wy - open0, x1, wy - open1);
                m_painter.DrawLine(x0, wy + open0, x1, wy + open1);
                AddLineBoxes(owner, MarkGroup::Wedge, index, wxPoint(x0, wy - open0), wxPoint(x1, wy - open1));
                AddLineBoxes(owner, MarkGroup::Wedge, index, wxPoint(x0, wy + open0), wxPoint(x1, wy + open1));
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

constexpr int kSlurHalf = 250;

} // namespace

void ScoreRenderer::DrawOrnamentLines(const TimeSpanningScoreElement* owner, const MarkColumn& column)
{
    const bool stemUp = column.stem == STEM_UP;
    const bool stemDown = column.stem == STEM_DOWN;
    const std::vector<NoteMark>& all = owner->GetMarks().All();
    for (std::size_t index = 0; index < all.size(); ++index) {
        const NoteMark& mark = all[index];
        if (mark.kind == MarkKind::Tremolo && mark.direction != MarkDirection::Stop) {
            // Across the stem's middle, or over a stemless head.
            const int strokes = std::clamp(mark.value, 0, 8);
            const int x = stemUp ? column.x + kHeadHalf : stemDown ? column.x - kHeadHalf : column.x;
            const int middle = stemUp     ? column.headTop - kStemReach / 2 - kHeadHalf
                               : stemDown ? column.headBottom + kStemReach / 2 + kHeadHalf
                                          : column.headTop - 2 * kHeadHalf - kStrokeStep * strokes / 2;
            const bool twoNotes = mark.direction == MarkDirection::Start;
            const int left = x - kStrokeWidth / 2;
            const int right = twoNotes ? x + kTwoNoteReach : x + kStrokeWidth / 2;
            SelectMarkInk(owner, MarkGroup::Mark, index);
            for (int i = 0; i < strokes; ++i) {
                const int y = middle + (i * 2 - (strokes - 1)) * kStrokeStep / 2;
                const wxPoint points[4] = {wxPoint(left, y + kStrokeRise / 2), wxPoint(right, y - kStrokeRise / 2),
                                           wxPoint(right, y - kStrokeRise / 2 - kStrokeThickness),
                                           wxPoint(left, y + kStrokeRise / 2 - kStrokeThickness)};
                m_painter.DrawPolygon(4, points);
                // A two-note tremolo's strokes belong to both notes: they
                // are not taken one end at a time.
                if (!twoNotes)
                    AddMarkBox(owner, MarkGroup::Mark, index,
                               wxRect(left, y - kStrokeRise / 2 - kStrokeThickness, right - left,
                                      kStrokeRise + kStrokeThickness));
            }
        } else if (mark.kind == MarkKind::WavyLine) {
            // Level with a trill mark over the note (or under it, as the file
            // places it); it runs to its stop.
            const int y = mark.placement == MarkPlacement::PlacedBelow
                              ? std::max(StaffY(0), column.headBottom + (stemDown ? kStemReach : kHeadHalf)) +
                                    2 * kStaffGap
                              : std::min(StaffY(8), column.headTop - (stemUp ? kStemReach : kHeadHalf)) - 2 * kStaffGap;
            auto open = std::find_if(m_pass.openWavyLines.begin(), m_pass.openWavyLines.end(),
                                     [&](const OpenWavyLine& w) { return w.number == mark.value; });
            if (mark.direction == MarkDirection::Start) {
                if (open != m_pass.openWavyLines.end())
                    m_pass.openWavyLines.erase(open);
                m_pass.openWavyLines.push_back({mark.value, m_pass.lineSerial, wxPoint(column.x + kWavyGap, y)});
            } else if (mark.direction == MarkDirection::Stop && open != m_pass.openWavyLines.end()) {
                const OpenWavyLine started = *open;
                m_pass.openWavyLines.erase(open);
                SelectColourFor(owner);
                const int stopX = column.x + kHeadHalf;
                if (started.line == m_pass.lineSerial && started.start.x < stopX) {
                    DrawWavyLine(started.start.x, stopX, started.start.y);
                } else {
                    DrawWavyLine(started.start.x, started.start.x + kWavyHalf, started.start.y);
                    DrawWavyLine(stopX - kWavyHalf, stopX, y);
                }
            }
        }
    }
}

wxRect ScoreRenderer::DrawArpeggio(const MarkColumn& column, const NoteMarks& marks)
{
    const int code = MusicGlyphs::ArpeggioSegment;
    const wxRect ink = GlyphBox(code, wxPoint(0, 0));
    if (ink.height <= 1)
        return wxRect();
    wxRect box;
    const int step = ink.height - 1;
    const int centre = column.x - kHeadHalf - kArpeggioGap;
    const int x = centre - (ink.x + ink.width / 2);
    const int top = column.headTop - kArpeggioReach;
    const int bottom = column.headBottom + kArpeggioReach;
    int drawnTop = bottom;
    for (int end = bottom; end - step >= top - step / 2; end -= step) {
        const wxPoint origin(x, end - (ink.y + ink.height));
        m_painter.DrawGlyph(code, origin.x, origin.y);
        box = box.IsEmpty() ? GlyphBox(code, origin) : box.Union(GlyphBox(code, origin));
        drawnTop = end - step;
    }
    // A rolled chord played upwards or downwards: an arrowhead at the end
    // the roll goes to.
    MarkDirection direction = MarkDirection::Unset;
    for (const NoteMark& mark : marks.All())
        if (mark.kind == MarkKind::Arpeggiate)
            direction = mark.direction;
    if (direction != MarkDirection::Up && direction != MarkDirection::Down)
        return box;
    const bool up = direction == MarkDirection::Up;
    const int base = up ? drawnTop : bottom;
    const int tip = up ? base - kArpeggioArrowLength : base + kArpeggioArrowLength;
    const wxPoint arrow[3] = {wxPoint(centre - kArpeggioArrowHalf, base), wxPoint(centre, tip),
                              wxPoint(centre + kArpeggioArrowHalf, base)};
    m_painter.SetPenInk(m_painter.GetTextInk());
    m_painter.SetBrushInk(m_painter.GetTextInk());
    m_painter.DrawPolygon(3, arrow);
    return box.Union(wxRect(wxPoint(centre - kArpeggioArrowHalf, std::min(base, tip)),
                            wxPoint(centre + kArpeggioArrowHalf, std::max(base, tip))));
}

void ScoreRenderer::DrawWavyLine(int from, int to, int y)
{
    const int step = std::max(1, m_glyphs.GetExtent(MusicGlyphs::WavyLineSegment).x);
    for (int x = from; x + step <= to; x += step)
        m_painter.DrawGlyph(MusicGlyphs::WavyLineSegment, x, GlyphAnchor(0, y).y);
}

void ScoreRenderer::TrackSlurs(const MarkColumn& column)
{
    for (OpenSlur& slur : m_pass.openSlurs) {
        if (slur.line != m_pass.lineSerial)
            continue;
        const MarkSpan span{column.headTop, column.headBottom, column.stem, column.headSideAbove};
        const MarkStackEnds extreme = SlurClearance(span, MarkStackEnds{column.stackAbove, column.stackBelow});
        ++slur.columnsPassed;
        slur.extremeAbove = std::min(slur.extremeAbove, extreme.above);
        slur.extremeBelow = std::max(slur.extremeBelow, extreme.below);
    }
}

void ScoreRenderer::DrawSlurs(const TimeSpanningScoreElement* owner, const MarkColumn& column)
{
    const std::vector<NoteSlur>& slurs = owner->GetMarks().Slurs();
    if (slurs.empty())
        return;
    // Beside the head, or beyond the stem's tip when the slur is on the
    // stem's side.
    auto endAt = [&](const MarkColumn& at, bool above) {
        const MarkSpan span{at.headTop, at.headBottom, at.stem, at.headSideAbove};
        const int y = SlurEndY(span, MarkStackEnds{at.stackAbove, at.stackBelow}, above);
        if (above && at.stem == STEM_UP)
            return wxPoint(at.x + kHeadHalf, y);
        if (!above && at.stem == STEM_DOWN)
            return wxPoint(at.x - kHeadHalf, y);
        return wxPoint(at.x, y);
    };
    auto end = [&](bool above) { return endAt(column, above); };
    // A curve from a to b bulging up (above) or down, at least as far as
    // `reach` from the line between its ends.
    std::size_t index = 0;
    auto curve = [&](wxPoint a, wxPoint b, bool above, int reach = 0) {
        const int length = std::abs(b.x - a.x);
        // The middle of the curve reaches three quarters of its control points.
        const int height = std::min(kSlurMaxReach, std::max(std::clamp(length / 8, kSlurMinHeight, kSlurMaxHeight),
                                                            reach * 4 / 3 + kSlurThickness));
        ArcCurve::Draw(m_painter, a, b, above, height, kSlurThickness);
        const int bulge = above ? -height : height;
        const wxPoint points[4] = {a, wxPoint(a.x + length / 4, a.y + bulge), wxPoint(b.x - length / 4, b.y + bulge), b};
        AddCurveBoxes(owner, MarkGroup::Slur, index, points);
    };
    for (; index < slurs.size(); ++index) {
        const NoteSlur& slur = slurs[index];
        auto open = std::find_if(m_pass.openSlurs.begin(), m_pass.openSlurs.end(),
                                 [&](const OpenSlur& s) { return s.number == slur.number; });
        if (slur.type == SlurType::Start) {
            // A number reused while open starts afresh.
            if (open != m_pass.openSlurs.end())
                m_pass.openSlurs.erase(open);
            bool above = column.headSideAbove;
            const bool sideOpen = slur.placement == MarkPlacement::Unset && !slur.orientation;
            if (slur.placement != MarkPlacement::Unset)
                above = slur.placement == MarkPlacement::PlacedAbove;
            else if (slur.orientation)
                above = slur.orientation == 1;
            const wxPoint start = end(above);
            m_pass.openSlurs.push_back({slur.number, above, m_pass.lineSerial, start, end(true).y, end(false).y,
                                        column, sideOpen, owner->GetGrace().grace, 0});
        } else if (slur.type == SlurType::Stop && open != m_pass.openSlurs.end()) {
            OpenSlur started = *open;
            m_pass.openSlurs.erase(open);
            // A slur is its stop's, as a hairpin is.
            SelectMarkInk(owner, MarkGroup::Slur, index);
            const bool stopIsGrace = owner->GetGrace().grace;
            if ((started.fromGrace || stopIsGrace) && started.line == m_pass.lineSerial &&
                started.columnsPassed == 1 && started.column.x < column.x) {
                DrawGraceSlur(started, column, stopIsGrace);
                continue;
            }
            // Over stems of both directions a slur goes above.
            if (started.sideOpen && !started.above && started.column.stem != STEM_NONE && column.stem != STEM_NONE &&
                started.column.stem != column.stem) {
                started.above = true;
                started.start = endAt(started.column, true);
            }
            const wxPoint stop = end(started.above);
            if (started.line == m_pass.lineSerial && started.start.x < stop.x) {
                // The ends at the same height beyond the higher (or lower) head.
                // It clears the heads and stems it passes over.
                const int middle = (started.start.y + stop.y) / 2;
                const int reach = started.above ? middle - started.extremeAbove : started.extremeBelow - middle;
                curve(started.start, stop, started.above, std::max(0, reach));
            } else {
                // Broken across lines: a half after the start, a half before the stop.
                curve(started.start, wxPoint(started.start.x + kSlurHalf, started.start.y), started.above);
                curve(wxPoint(stop.x - kSlurHalf, stop.y), stop, started.above);
            }
        }
    }
}
