// Text directions on the staves: words in the text font (italic or bold as
// the file says, framed by their enclosure) above or below the staff as
// placed, starting at their note and moved by the file's offsets within
// bounds; tempo marks with their beat unit drawn with the music font's
// head, stem and flag ("♩ = 120", in parentheses when the file asks, or
// note by note, "♪ = ♩"); segno and coda drawn as shapes. Each stays clear
// of the staff, of the note and of the directions drawn before it on the
// line: a box that would meet one moves outward, row by row. Staves with
// directions stand apart by the rows they take (PlanDirections,
// ScoreRendererSystems.cpp). Rehearsal marks, boxed, stand on a row of
// their own above the system, over its top staff only, whichever staff
// carries them.
#include "render/ScoreRenderer.h"

#include <algorithm>
#include <cmath>

#include "app/MusicGlyphs.h"
#include "model/ElementKind.h"
#include "model/MeasureScoreElement.h"
#include "model/StaffGeometry.h"
#include "model/StaffScoreElement.h"
#include "model/TimeSpanningScoreElement.h"
#include "model/Traversal.h"
#include "render/SignShapes.h"
#include "render/TextEnclosure.h"
#include "render/TextFont.h"

namespace {

// Text sizes of words and of rehearsal marks, and one row of them.
constexpr int kWordsPoints = 34;
constexpr int kRehearsalPoints = 42;
constexpr int kRowHeight = 60;
// Room between a direction and the staff, the note or another direction;
// between the parts of one direction; an enclosure's margin.
constexpr int kClearance = 12;
constexpr int kPartGap = 14;
constexpr int kBoxMargin = 8;
// Rows a staff takes at most for its directions on one side.
constexpr int kMaxRows = 3;
// The band the dynamics take under the staff (ScoreRendererMarks.cpp).
constexpr int kDynamicBand = 90;
// A tempo mark's note: its head's width and stem's length; a dot's room.
constexpr int kTempoHead = 27;
constexpr int kTempoStem = 100;
constexpr int kTempoDot = 10;
// The file's offsets are in tenths of a staff space; they move a
// direction at most this far sideways, and outward at most one row.
constexpr double kUnitsPerTenth = StaffGeometry::kHeight / 40.0;
constexpr int kMostShift = 200;
// The system's first bar number stands this high above the top staff
// (ScoreRendererSystems.cpp): the rehearsal row stays above it.
constexpr int kNumberReach = 65;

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

// An offset attribute in score units (0 for none), within ±kMostShift.
int UnitsOf(const std::string& tenths)
{
    if (tenths.empty())
        return 0;
    const double value = std::strtod(tenths.c_str(), nullptr);
    if (!std::isfinite(value))
        return 0;
    return static_cast<int>(std::lround(std::clamp(value * kUnitsPerTenth, -1.0 * kMostShift, 1.0 * kMostShift)));
}

bool IsRehearsal(const DirectionPart& part) { return part.kind == DirectionPartKind::Rehearsal; }

// What stands on the staff's rows: anything but the rehearsal marks.
bool HasStaffParts(const NoteDirection& direction)
{
    return !std::all_of(direction.parts.begin(), direction.parts.end(), IsRehearsal);
}

bool WantsOutward(const NoteDirection& direction)
{
    return !direction.parts.empty() &&
           (!direction.parts.front().defaultY.empty() || !direction.parts.front().relativeY.empty());
}

// The enclosure a part is framed by: a rehearsal mark's box unless the
// file names another ("square" boxes as engravers draw it).
std::string EnclosureOfPart(const DirectionPart& part)
{
    if (part.enclosure.empty())
        return IsRehearsal(part) ? "rectangle" : std::string();
    return part.enclosure == "square" ? "rectangle" : part.enclosure;
}

// The rows a measure's text directions take above and below the staff
// (the most of one element), whether one holds a rehearsal mark and
// whether one is offset outward.
ScoreRenderer::MeasureDirections DirectionsOf(const MeasureScoreElement* measure)
{
    ScoreRenderer::MeasureDirections read;
    for (int i = 0; i < measure->GetChildCount(); ++i) {
        const auto* timed = dynamic_cast<const TimeSpanningScoreElement*>(measure->GetChild(i));
        if (!timed || timed->GetMarks().Texts().empty())
            continue;
        int above = 0;
        int below = 0;
        for (const NoteDirection& direction : timed->GetMarks().Texts()) {
            if (std::any_of(direction.parts.begin(), direction.parts.end(), IsRehearsal))
                read.rehearsal = true;
            if (!HasStaffParts(direction))
                continue;
            // A tempo mark's note stands taller than a row.
            const bool tall = std::any_of(direction.parts.begin(), direction.parts.end(),
                                          [](const DirectionPart& p) { return p.kind == DirectionPartKind::Metronome; });
            (direction.StandsAbove() ? above : below) += tall ? 2 : 1;
            read.outward |= WantsOutward(direction);
        }
        read.above = std::max(read.above, above);
        read.below = std::max(read.below, below);
    }
    return read;
}

} // namespace

void ScoreRenderer::PlanDirections(const std::vector<StaffScoreElement*>& staves)
{
    m_pass.directionRows.assign(staves.size(), std::make_pair(0, 0));
    m_pass.rehearsalMeasures.clear();
    for (size_t s = 0; s < staves.size(); ++s) {
        std::pair<int, int>& rows = m_pass.directionRows[s];
        // Offsets outward may take one more row.
        bool outward = false;
        int index = 0;
        for (int i = 0; i < staves[s]->GetChildCount(); ++i) {
            const ScoreElement* child = staves[s]->GetChild(i);
            if (KindOf(child) != ElementKind::Measure)
                continue;
            const size_t measure = static_cast<size_t>(index++);
            const MeasureDirections& read =
                m_measureDirections.Of(s, i, static_cast<const MeasureScoreElement*>(child), DirectionsOf);
            if (read.rehearsal) {
                if (m_pass.rehearsalMeasures.size() <= measure)
                    m_pass.rehearsalMeasures.resize(measure + 1, false);
                m_pass.rehearsalMeasures[measure] = true;
            }
            outward |= read.outward;
            rows.first = std::min(kMaxRows, std::max(rows.first, read.above));
            rows.second = std::min(kMaxRows, std::max(rows.second, read.below));
        }
        if (outward) {
            rows.first += rows.first > 0;
            rows.second += rows.second > 0;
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

int ScoreRenderer::RehearsalRoom(int first, int count, int topReach)
{
    const std::vector<bool>& marked = m_pass.rehearsalMeasures;
    bool any = false;
    for (int k = std::max(0, first); k < first + count && static_cast<size_t>(k) < marked.size(); ++k)
        any |= marked[static_cast<size_t>(k)];
    m_pass.rehearsalReach = 0;
    if (!any)
        return 0;
    // Above everything the top staff's music and directions reach, and
    // above its bar number.
    // Directions stepping outward may pass their rows by half a row.
    const int slack = DirectionRoom(0, true) > 0 ? kRowHeight / 2 : 0;
    m_pass.rehearsalReach = std::max(topReach + slack, kNumberReach) + kClearance;
    DirectionPart mark;
    mark.kind = DirectionPartKind::Rehearsal;
    mark.text = "A";
    return m_pass.rehearsalReach + PartExtent(mark).GetHeight();
}

int ScoreRenderer::SignHeight() const
{
    DirectionPart mark;
    mark.kind = DirectionPartKind::Rehearsal;
    mark.text = "A";
    return PartExtent(mark).GetHeight();
}

int ScoreRenderer::MetronomeWidth(const DirectionPart& part) const
{
    const auto notesWidth = [](const std::vector<MetronomeNote>& notes) {
        int width = 0;
        for (const MetronomeNote& note : notes)
            width += kTempoHead + kTempoDot * note.dots + kPartGap / 2;
        return width;
    };
    int width = 0;
    if (part.parentheses)
        width += m_painter.GetTextExtent(L"(", kWordsPoints).GetWidth() +
                 m_painter.GetTextExtent(L")", kWordsPoints).GetWidth() + kPartGap / 2;
    if (!part.leftNotes.empty()) {
        width += notesWidth(part.leftNotes);
        if (!part.rightNotes.empty())
            width += m_painter.GetTextExtent(L" = ", kWordsPoints).GetWidth() + notesWidth(part.rightNotes);
        return width;
    }
    const wxString rest = part.secondUnit.empty() ? L" = " + TextOf(part.perMinute) : wxString(L" = ");
    return width + kTempoHead * (part.secondUnit.empty() ? 1 : 2) +
           kTempoDot * (part.beatUnitDots + part.secondUnitDots) + m_painter.GetTextExtent(rest, kWordsPoints).GetWidth();
}

wxSize ScoreRenderer::PartExtent(const DirectionPart& part) const
{
    switch (part.kind) {
    case DirectionPartKind::Words:
    case DirectionPartKind::Rehearsal: {
        const bool rehearsal = IsRehearsal(part);
        const wxSize text = m_painter.GetTextExtent(TextOf(part.text), rehearsal ? kRehearsalPoints : kWordsPoints,
                                                    rehearsal ? TextFont::Bold : TextStyleOf(part));
        if (text.GetWidth() == 0)
            return wxSize();
        return EnclosedBox(EnclosureOfPart(part), wxRect(wxPoint(0, 0), text), kBoxMargin).GetSize();
    }
    case DirectionPartKind::Metronome:
        return wxSize(MetronomeWidth(part),
                      std::max(m_painter.GetTextExtent(L"=", kWordsPoints).GetHeight(), kTempoStem + 10));
    case DirectionPartKind::Segno: {
        const int height = SignHeight();
        return wxSize(SegnoWidth(height), height);
    }
    case DirectionPartKind::Coda: {
        const int height = SignHeight();
        return wxSize(CodaWidth(height), height);
    }
    }
    return wxSize();
}

wxSize ScoreRenderer::DirectionExtent(const NoteDirection& direction) const
{
    int width = 0;
    int height = 0;
    for (const DirectionPart& part : direction.parts) {
        if (IsRehearsal(part))
            continue;
        const wxSize size = PartExtent(part);
        if (size.GetWidth() == 0)
            continue;
        width += (width ? kPartGap : 0) + size.GetWidth();
        height = std::max(height, size.GetHeight());
    }
    return wxSize(width, height);
}

void ScoreRenderer::WidenForDirections(Need& need, const ScoreElement* e) const
{
    const auto* timed = dynamic_cast<const TimeSpanningScoreElement*>(e);
    if (!timed || timed->GetMarks().Texts().empty())
        return;
    for (const NoteDirection& direction : timed->GetMarks().Texts()) {
        // What stands after the event goes at the measure's end.
        if (direction.afterElement || !HasStaffParts(direction))
            continue;
        const DirectionPart& first = direction.parts.front();
        const int width = DirectionExtent(direction).GetWidth() + UnitsOf(first.defaultX) + UnitsOf(first.relativeX);
        int& side = direction.StandsAbove() ? need.textAbove : need.textBelow;
        side = std::max(side, width);
    }
}

void ScoreRenderer::SpaceDirections(std::vector<Need>& needs)
{
    // The events in time order; each one's text reaches to the next
    // event with a text on its side, which is moved right of it. A text
    // wider than kMostTextRoom keeps to its own room and goes to another
    // row if it must.
    constexpr int kMostTextRoom = 600;
    std::vector<size_t> order;
    for (size_t i = 0; i < needs.size(); ++i)
        if (needs[i].kind == 1 && (needs[i].textAbove > 0 || needs[i].textBelow > 0))
            order.push_back(i);
    if (order.size() < 2)
        return;
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return needs[a].onset < needs[b].onset; });
    for (const bool above : {true, false}) {
        const auto text = [above](const Need& need) { return above ? need.textAbove : need.textBelow; };
        for (size_t i = 0; i < order.size(); ++i) {
            Need& need = needs[order[i]];
            if (text(need) == 0)
                continue;
            for (size_t j = i + 1; j < order.size(); ++j) {
                const Need& next = needs[order[j]];
                if (next.onset == need.onset || text(next) == 0)
                    continue;
                // The text starts half a head left of its event.
                const int width = text(need) - kTempoHead / 2 + kClearance;
                if (width <= kMostTextRoom)
                    need.right = std::max(need.right, width - next.left);
                break;
            }
        }
    }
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
        m_painter.DrawGlyph(MusicGlyphs::AugmentationDot, x + kTempoHead + 8 + kTempoDot * d - 13, anchor.y);
}

int ScoreRenderer::DrawMetronome(const DirectionPart& part, int x, int baseline)
{
    const auto text = [&](const wxString& shown) {
        const wxSize size = m_painter.GetTextExtent(shown, kWordsPoints);
        m_painter.DrawText(shown, kWordsPoints, x, baseline - size.GetHeight());
        x += size.GetWidth();
    };
    const auto notes = [&](const std::vector<MetronomeNote>& shown) {
        for (const MetronomeNote& note : shown) {
            DrawTempoNote(note.type, note.dots, x, baseline);
            x += kTempoHead + kTempoDot * note.dots + kPartGap / 2;
        }
    };
    if (part.parentheses) {
        text(L"(");
        x += kPartGap / 4;
    }
    if (!part.leftNotes.empty()) {
        notes(part.leftNotes);
        if (!part.rightNotes.empty()) {
            text(L" = ");
            notes(part.rightNotes);
        }
    } else {
        DrawTempoNote(part.beatUnit, part.beatUnitDots, x, baseline);
        x += kTempoHead + kTempoDot * part.beatUnitDots;
        text(part.secondUnit.empty() ? L" = " + TextOf(part.perMinute) : wxString(L" = "));
        if (!part.secondUnit.empty()) {
            DrawTempoNote(part.secondUnit, part.secondUnitDots, x, baseline);
            x += kTempoHead + kTempoDot * part.secondUnitDots;
        }
    }
    if (part.parentheses) {
        x += kPartGap / 4;
        text(L")");
    }
    return x;
}

void ScoreRenderer::DrawFramedText(const DirectionPart& part, const wxRect& box)
{
    const bool rehearsal = IsRehearsal(part);
    const int points = rehearsal ? kRehearsalPoints : kWordsPoints;
    const int style = rehearsal ? TextFont::Bold : TextStyleOf(part);
    const wxString text = TextOf(part.text);
    const wxRect local(wxPoint(0, 0), m_painter.GetTextExtent(text, points, style));
    const std::string shape = EnclosureOfPart(part);
    // The text and its frame fill the box.
    const wxRect taken = EnclosedBox(shape, local, kBoxMargin);
    const wxPoint shift(box.x - taken.x, box.GetBottom() - taken.GetBottom());
    for (const EnclosureLine& line : EnclosureOf(shape, local, kBoxMargin))
        for (size_t i = 1; i < line.size(); ++i)
            m_painter.DrawLine(line[i - 1].x + shift.x, line[i - 1].y + shift.y, line[i].x + shift.x,
                               line[i].y + shift.y);
    m_painter.DrawText(text, points, shift.x, shift.y, style);
}

void ScoreRenderer::DrawSign(bool segno, const wxRect& box)
{
    for (const SignOutline& outline : segno ? SegnoShapes(box) : CodaShapes(box))
        m_painter.DrawPolygon(static_cast<int>(outline.size()), outline.data());
}

void ScoreRenderer::DrawDirectionAt(const NoteDirection& direction, const wxRect& box)
{
    int x = box.GetLeft();
    const int baseline = box.GetBottom();
    for (const DirectionPart& part : direction.parts) {
        if (IsRehearsal(part))
            continue;
        const wxSize size = PartExtent(part);
        if (size.GetWidth() == 0)
            continue;
        const wxRect partBox(x, baseline + 1 - size.GetHeight(), size.GetWidth(), size.GetHeight());
        switch (part.kind) {
        case DirectionPartKind::Words:
        case DirectionPartKind::Rehearsal: DrawFramedText(part, partBox); break;
        case DirectionPartKind::Metronome: DrawMetronome(part, x, baseline); break;
        case DirectionPartKind::Segno:
        case DirectionPartKind::Coda: DrawSign(part.kind == DirectionPartKind::Segno, partBox); break;
        }
        x += size.GetWidth() + kPartGap;
    }
}

void ScoreRenderer::DrawRehearsalMark(const DirectionPart& part, int left)
{
    if (m_pass.staffOffsets.empty() || m_pass.rehearsalReach == 0)
        return;
    PassState::RehearsalBoxes& drawn = m_pass.rehearsalBoxes;
    if (drawn.line != m_pass.lineSerial) {
        drawn.line = m_pass.lineSerial;
        drawn.marks.clear();
    }
    const wxString text = TextOf(part.text);
    const wxSize size = PartExtent(part);
    if (size.GetWidth() == 0)
        return;
    // The same mark of another staff at the same place is drawn once.
    for (const auto& [shown, box] : drawn.marks)
        if (shown == text && std::abs(box.x - left) < 2 * kRowHeight)
            return;
    const int topStaff = m_pass.systemTop + m_pass.staffOffsets.front();
    wxRect box(left + UnitsOf(part.defaultX) + UnitsOf(part.relativeX), topStaff - m_pass.rehearsalReach - size.GetHeight(),
               size.GetWidth(), size.GetHeight());
    // Another mark close before it: this one follows it on the row.
    for (const auto& [shown, other] : drawn.marks)
        if (other.Intersects(box))
            box.x = other.GetRight() + kClearance;
    drawn.marks.emplace_back(text, box);
    DrawFramedText(part, box);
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
    m_painter.SetBrushInk(InkOf(owner));
    const int staffTop = StaffY(8);
    const int staffBottom = StaffY(0);
    // The note's dynamics below (drawn after) keep their band under the
    // staff: words below go under them.
    if (std::any_of(marks.Dynamics().begin(), marks.Dynamics().end(),
                    [](const NoteDynamic& d) { return d.placement != MarkPlacement::PlacedAbove; }))
        drawn.boxes.push_back(wxRect(column.x - kRowHeight, staffBottom, 2 * kRowHeight, kDynamicBand));
    // Words start at their note's head; what stood after the note
    // follows it.
    for (std::size_t index = 0; index < marks.Texts().size(); ++index) {
        const NoteDirection& direction = marks.Texts()[index];
        const int left = column.x - kTempoHead / 2 + (direction.afterElement ? kTempoHead * 2 : 0);
        for (const DirectionPart& part : direction.parts)
            if (IsRehearsal(part))
                DrawRehearsalMark(part, left);
        const wxSize extent = DirectionExtent(direction);
        if (extent.GetWidth() == 0)
            continue;
        const bool above = direction.StandsAbove();
        const DirectionPart& first = direction.parts.front();
        wxRect box(left + UnitsOf(first.defaultX) + UnitsOf(first.relativeX), 0, extent.GetWidth(),
                   extent.GetHeight());
        if (above)
            box.y = std::min(staffTop - LyricRoomAbove(m_pass.staffIndex), column.headTop) - kClearance - extent.GetHeight();
        else
            box.y = std::max(staffBottom, column.headBottom) + kClearance;
        // The file's height (its baseline above the top line, in tenths)
        // moves it outward, never into the music, and one row at most.
        if (WantsOutward(direction)) {
            const int wished = staffTop - UnitsOf(first.defaultY) - UnitsOf(first.relativeY) - extent.GetHeight();
            box.y = above ? std::max(box.y - kRowHeight, std::min(box.y, wished))
                          : std::min(box.y + kRowHeight, std::max(box.y, wished));
        }
        // Outward, clear of the stem, the marks and the directions before.
        for (int guard = 0; guard < 64 && Overlaps(box, drawn.boxes); ++guard)
            box.y += above ? -kRowHeight / 2 : kRowHeight / 2;
        drawn.boxes.push_back(wxRect(box).Inflate(kClearance / 2, kClearance / 2));
        SelectMarkInk(owner, MarkGroup::Text, index);
        DrawDirectionAt(direction, box);
        AddMarkBox(owner, MarkGroup::Text, index, box);
    }
}
