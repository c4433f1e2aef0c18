// Text directions on the staves: words in the text font (italic or bold as
// the file says) above or below the staff as placed, starting at their
// note; tempo marks above, their beat unit drawn with the music font's
// head, stem and flag ("♩ = 120"); rehearsal marks boxed (or circled)
// above; segno and coda above. Each stays clear of the staff, of the note
// and of the directions drawn before it on the line: a box that would meet
// one moves outward, row by row. Staves with directions stand apart by the
// rows they take (PlanDirections, ScoreRendererSystems.cpp).
#include "render/ScoreRenderer.h"

#include <algorithm>

#include "app/MusicGlyphs.h"
#include "model/ElementKind.h"
#include "model/MeasureScoreElement.h"
#include "model/StaffGeometry.h"
#include "model/StaffScoreElement.h"
#include "model/TimeSpanningScoreElement.h"
#include "model/Traversal.h"
#include "render/TextFont.h"

namespace {

// Text sizes of words and of rehearsal marks, and one row of them.
constexpr int kWordsPoints = 34;
constexpr int kRehearsalPoints = 42;
constexpr int kRowHeight = 60;
// Room between a direction and the staff, the note or another direction;
// between the parts of one direction; a rehearsal box's margin.
constexpr int kClearance = 12;
constexpr int kPartGap = 14;
constexpr int kBoxMargin = 8;
// Rows a staff takes at most for its directions on one side.
constexpr int kMaxRows = 3;
// The band the dynamics take under the staff (ScoreRendererMarks.cpp).
constexpr int kDynamicBand = 90;
// Segno and coda: the size of their letters, the room they take.
constexpr int kSignPoints = 60;
constexpr int kSignWidth = 56;
constexpr int kSignHeight = 64;
// A tempo mark's note: its head's width and stem's length.
constexpr int kTempoHead = 27;
constexpr int kTempoStem = 100;

int TextStyleOf(const DirectionPart& part)
{
    return (part.IsItalic() ? TextFont::Italic : TextFont::Plain) | (part.IsBold() ? TextFont::Bold : 0);
}

wxString TextOf(const std::string& text) { return wxString::FromUTF8(text); }

// The number of flags of a beat unit (0 for a quarter), -1 for a whole
// note (no stem), -2 for a half note, -3 for what has no glyph.
int FlagsOf(const std::string& unit)
{
    static const char* const units[] = {"whole", "half", "quarter", "eighth", "16th", "32nd", "64th"};
    for (int i = 0; i < 7; ++i)
        if (unit == units[i])
            return i < 2 ? -1 - i : i - 2;
    return -3;
}

bool Overlaps(const wxRect& box, const std::vector<wxRect>& boxes)
{
    return std::any_of(boxes.begin(), boxes.end(), [&](const wxRect& other) { return other.Intersects(box); });
}

} // namespace

void ScoreRenderer::PlanDirections(const std::vector<StaffScoreElement*>& staves)
{
    m_pass.directionRows.assign(staves.size(), std::make_pair(0, 0));
    for (size_t s = 0; s < staves.size(); ++s) {
        std::pair<int, int>& rows = m_pass.directionRows[s];
        for (int i = 0; i < staves[s]->GetChildCount(); ++i) {
            const ScoreElement* child = staves[s]->GetChild(i);
            if (KindOf(child) != ElementKind::Measure)
                continue;
            const MeasureRows& measure = m_rowPlans.Of(s, i, static_cast<const MeasureScoreElement*>(child));
            rows.first = std::min(kMaxRows, std::max(rows.first, measure.above));
            rows.second = std::min(kMaxRows, std::max(rows.second, measure.below));
        }
    }
}

int ScoreRenderer::DirectionRoom(size_t staff, bool above) const
{
    if (staff >= m_pass.directionRows.size())
        return 0;
    const int rows = above ? m_pass.directionRows[staff].first : m_pass.directionRows[staff].second;
    return rows * kRowHeight;
}

wxSize ScoreRenderer::DirectionExtent(const NoteDirection& direction) const
{
    int width = 0;
    int height = 0;
    for (const DirectionPart& part : direction.parts) {
        wxSize size;
        switch (part.kind) {
        case DirectionPartKind::Words: size = m_painter.GetTextExtent(TextOf(part.text), kWordsPoints, TextStyleOf(part)); break;
        case DirectionPartKind::Rehearsal:
            size = m_painter.GetTextExtent(TextOf(part.text), kRehearsalPoints, TextFont::Bold);
            size.IncBy(2 * kBoxMargin);
            break;
        case DirectionPartKind::Metronome: {
            const wxSize rest = m_painter.GetTextExtent(L" = " + TextOf(part.perMinute), kWordsPoints);
            size = wxSize(kTempoHead * (part.secondUnit.empty() ? 1 : 2) + 10 * (part.beatUnitDots + part.secondUnitDots) +
                              rest.GetWidth(),
                          std::max(rest.GetHeight(), kTempoStem + 10));
            break;
        }
        case DirectionPartKind::Segno:
        case DirectionPartKind::Coda: size = wxSize(kSignWidth, kSignHeight); break;
        }
        if (size.GetWidth() == 0)
            continue;
        width += (width ? kPartGap : 0) + size.GetWidth();
        height = std::max(height, size.GetHeight());
    }
    return wxSize(width, height);
}

void ScoreRenderer::DrawTempoNote(const std::string& unit, int dots, int x, int baseline)
{
    const int flags = FlagsOf(unit);
    if (flags == -3) {
        m_painter.DrawText(TextOf(unit), kWordsPoints, x, baseline - kWordsPoints);
        return;
    }
    const int head = flags == -1 ? MusicGlyphs::WholeNotehead : flags == -2 ? MusicGlyphs::HalfNotehead
                                                                            : MusicGlyphs::BlackNotehead;
    // As a note's: the head centred on its anchor, the stem and flags from
    // its right edge.
    const int centre = baseline - 12;
    const wxPoint anchor(x, centre - 140);
    m_painter.DrawGlyph(head, anchor.x, anchor.y);
    if (flags != -1) {
        m_painter.DrawGlyph(MusicGlyphs::Stem, anchor.x + 25, anchor.y);
        if (flags > 0)
            m_painter.DrawGlyph(MusicGlyphs::FlagsUp[static_cast<size_t>(4 - std::min(flags, 4))], anchor.x + 25,
                                anchor.y - 100);
    }
    for (int d = 0; d < dots; ++d)
        m_painter.DrawGlyph(MusicGlyphs::AugmentationDot, x + kTempoHead + 8 + 10 * d - 13, anchor.y);
}

void ScoreRenderer::DrawDirectionAt(const NoteDirection& direction, const wxRect& box)
{
    int x = box.GetLeft();
    const int baseline = box.GetBottom();
    for (const DirectionPart& part : direction.parts) {
        switch (part.kind) {
        case DirectionPartKind::Words: {
            const wxString text = TextOf(part.text);
            const wxSize size = m_painter.GetTextExtent(text, kWordsPoints, TextStyleOf(part));
            m_painter.DrawText(text, kWordsPoints, x, baseline - size.GetHeight(), TextStyleOf(part));
            x += size.GetWidth() + kPartGap;
            break;
        }
        case DirectionPartKind::Rehearsal: {
            const wxString text = TextOf(part.text);
            const wxSize size = m_painter.GetTextExtent(text, kRehearsalPoints, TextFont::Bold);
            const wxRect frame(x, baseline - size.GetHeight() - 2 * kBoxMargin, size.GetWidth() + 2 * kBoxMargin,
                               size.GetHeight() + 2 * kBoxMargin);
            if (part.enclosure != "none") {
                const wxPoint c(frame.x + frame.width / 2, frame.y + frame.height / 2);
                if (part.enclosure == "circle") {
                    // An octagon stands in for the circle.
                    const int r = std::max(frame.width, frame.height) / 2;
                    const int s = r * 41 / 100;
                    const wxPoint points[] = {{c.x - s, c.y - r}, {c.x + s, c.y - r}, {c.x + r, c.y - s},
                                              {c.x + r, c.y + s}, {c.x + s, c.y + r}, {c.x - s, c.y + r},
                                              {c.x - r, c.y + s}, {c.x - r, c.y - s}, {c.x - s, c.y - r}};
                    for (int i = 0; i < 8; ++i)
                        m_painter.DrawLine(points[i].x, points[i].y, points[i + 1].x, points[i + 1].y);
                } else {
                    m_painter.DrawLine(frame.GetLeft(), frame.GetTop(), frame.GetRight(), frame.GetTop());
                    m_painter.DrawLine(frame.GetRight(), frame.GetTop(), frame.GetRight(), frame.GetBottom());
                    m_painter.DrawLine(frame.GetRight(), frame.GetBottom(), frame.GetLeft(), frame.GetBottom());
                    m_painter.DrawLine(frame.GetLeft(), frame.GetBottom(), frame.GetLeft(), frame.GetTop());
                }
            }
            m_painter.DrawText(text, kRehearsalPoints, x + kBoxMargin, frame.y + kBoxMargin, TextFont::Bold);
            x += frame.width + kPartGap;
            break;
        }
        case DirectionPartKind::Metronome: {
            DrawTempoNote(part.beatUnit, part.beatUnitDots, x, baseline);
            x += kTempoHead + 10 * part.beatUnitDots;
            const wxString equals = part.secondUnit.empty() ? L" = " + TextOf(part.perMinute) : wxString(L" = ");
            const wxSize size = m_painter.GetTextExtent(equals, kWordsPoints);
            m_painter.DrawText(equals, kWordsPoints, x, baseline - size.GetHeight());
            x += size.GetWidth();
            if (!part.secondUnit.empty()) {
                DrawTempoNote(part.secondUnit, part.secondUnitDots, x, baseline);
                x += kTempoHead + 10 * part.secondUnitDots;
            }
            x += kPartGap;
            break;
        }
        case DirectionPartKind::Segno: {
            // A slanted S crossed by a stroke, a dot each side.
            const wxString letter = L"S";
            const int style = TextFont::Italic | TextFont::Bold;
            const wxSize size = m_painter.GetTextExtent(letter, kSignPoints, style);
            const int top = baseline - size.GetHeight();
            m_painter.DrawText(letter, kSignPoints, x + 10, top, style);
            m_painter.DrawLine(x + 8, baseline - 6, x + 10 + size.GetWidth(), top + 6);
            m_painter.DrawGlyph(MusicGlyphs::AugmentationDot, x + 6 - 13, top + size.GetHeight() / 2 - 140);
            m_painter.DrawGlyph(MusicGlyphs::AugmentationDot, x + 16 + size.GetWidth() - 13,
                                top + size.GetHeight() / 2 - 140);
            x += kSignWidth + kPartGap;
            break;
        }
        case DirectionPartKind::Coda: {
            // An oval crossed by a vertical and a horizontal stroke.
            const wxPoint c(x + kSignWidth / 2, baseline - kSignHeight / 2);
            const wxPoint points[] = {{c.x - 9, c.y - 22}, {c.x + 9, c.y - 22}, {c.x + 18, c.y - 10},
                                      {c.x + 18, c.y + 10}, {c.x + 9, c.y + 22}, {c.x - 9, c.y + 22},
                                      {c.x - 18, c.y + 10}, {c.x - 18, c.y - 10}, {c.x - 9, c.y - 22}};
            for (int i = 0; i < 8; ++i) {
                m_painter.DrawLine(points[i].x, points[i].y, points[i + 1].x, points[i + 1].y);
                m_painter.DrawLine(points[i].x + 1, points[i].y, points[i + 1].x + 1, points[i + 1].y);
            }
            m_painter.DrawLine(c.x, c.y - kSignHeight / 2, c.x, c.y + kSignHeight / 2);
            m_painter.DrawLine(c.x - kSignWidth / 2, c.y, c.x + kSignWidth / 2, c.y);
            x += kSignWidth + kPartGap;
            break;
        }
        }
    }
}

void ScoreRenderer::DrawTextDirections(const TimeSpanningScoreElement* owner, const MarkColumn& column)
{
    const NoteMarks& marks = owner->GetMarks();
    // A new line or staff starts with no directions drawn.
    PassState::DirectionBoxes& drawn = m_pass.directionBoxes;
    if (drawn.line != m_pass.lineSerial || drawn.staff != m_pass.staffIndex) {
        drawn.line = m_pass.lineSerial;
        drawn.staff = m_pass.staffIndex;
        drawn.boxes.clear();
    }
    if (marks.Texts().empty())
        return;
    SelectColourFor(owner);
    m_painter.SetPenInk(InkOf(owner));
    const int staffTop = StaffY(8);
    const int staffBottom = StaffY(0);
    // The note's dynamics below (drawn after) keep their band under the
    // staff: words below go under them.
    if (std::any_of(marks.Dynamics().begin(), marks.Dynamics().end(),
                    [](const NoteDynamic& d) { return d.placement != MarkPlacement::PlacedAbove; }))
        drawn.boxes.push_back(wxRect(column.x - kRowHeight, staffBottom, 2 * kRowHeight, kDynamicBand));
    for (std::size_t index = 0; index < marks.Texts().size(); ++index) {
        const NoteDirection& direction = marks.Texts()[index];
        const wxSize extent = DirectionExtent(direction);
        if (extent.GetWidth() == 0)
            continue;
        const bool above = direction.StandsAbove();
        // Words start at their note's head; what stood after the note
        // follows it.
        const int left = column.x - kTempoHead / 2 + (direction.afterElement ? kTempoHead * 2 : 0);
        wxRect box(left, 0, extent.GetWidth(), extent.GetHeight());
        if (above)
            box.y = std::min(staffTop, column.headTop) - kClearance - extent.GetHeight();
        else
            box.y = std::max(staffBottom, column.headBottom) + kClearance;
        // Outward, clear of the stem, the marks and the directions before.
        for (int guard = 0; guard < 64 && Overlaps(box, drawn.boxes); ++guard)
            box.y += above ? -kRowHeight / 2 : kRowHeight / 2;
        drawn.boxes.push_back(wxRect(box).Inflate(kClearance / 2, kClearance / 2));
        SelectMarkInk(owner, MarkGroup::Text, index);
        DrawDirectionAt(direction, box);
        AddMarkBox(owner, MarkGroup::Text, index, box);
    }
}
