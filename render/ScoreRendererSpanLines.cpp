// Pedal marks, octave lines and fingerings. A line's start waits in the
// pass until its stop; at the end of a system an open line is drawn to the
// system's end and goes on from the start of the staff's next system, so a
// line that never stops runs to the end of its staff.
#include <algorithm>

#include "model/ConcertPitch.h"
#include "model/NoteScoreElement.h"
#include "model/ScoreCodes.h"
#include "model/SpanLineEnds.h"
#include "model/StaffGeometry.h"
#include "model/TimeSpanningScoreElement.h"
#include "render/MarkMetrics.h"
#include "render/ScoreRenderer.h"
#include "render/TextFont.h"

using namespace MarkMetrics;

namespace {

// The text of an octave line and of its continuation, of pedal signs, and
// their size.
constexpr int kLinePoints = 30;
// An octave line's distance from the staff; its dashes and gaps; the hook
// at its end.
constexpr int kOctaveClear = 40;
constexpr int kDash = 18;
constexpr int kDashGap = 12;
constexpr int kHook = 30;
// A pedal bracket below the staff: its distance, its ticks, the notch of a
// change.
constexpr int kPedalClear = 70;
constexpr int kPedalTick = 25;
constexpr int kPedalNotch = 16;
// Fingering digits: their size and the room between them.
constexpr int kFingerPoints = 26;
constexpr int kFingerGap = 4;

wxString OctaveText(const NoteSpanLine& line)
{
    const int size = line.size > 0 ? line.size : 8;
    if (size == 8)
        return line.type == SpanLineType::Up ? L"8vb" : L"8va";
    return wxString::Format(line.type == SpanLineType::Up ? L"%dmb" : L"%dma", size);
}

} // namespace

int ScoreRenderer::SpanLineY(const OpenSpanLine& line) const
{
    return line.below ? StaffY(0) + line.clear : StaffY(8) - line.clear;
}

void ScoreRenderer::DrawDashes(int x0, int x1, int y)
{
    for (int x = x0; x < x1; x += kDash + kDashGap)
        m_painter.DrawLine(x, y, std::min(x + kDash, x1), y);
}

void ScoreRenderer::DrawSpanSegment(const OpenSpanLine& line, int endX, bool ends)
{
    const int y = SpanLineY(line);
    if (line.kind == SpanLineKind::OctaveShift) {
        const wxString text = line.continued ? L"(" + line.text + L")" : line.text;
        const wxSize size = m_painter.GetTextExtent(text, kLinePoints, TextFont::Italic);
        m_painter.DrawText(text, kLinePoints, line.startX, y - size.GetHeight() / 2, TextFont::Italic);
        const int from = line.startX + size.GetWidth() + kDashGap;
        if (from < endX)
            DrawDashes(from, endX, y);
        if (ends)
            m_painter.DrawLine(endX, y, endX, line.below ? y - kHook : y + kHook);
        return;
    }
    if (!line.bracket)
        return; // a pedal's signs stand at its ends
    if (!line.continued)
        m_painter.DrawLine(line.startX, y, line.startX, y - kPedalTick);
    m_painter.DrawLine(line.startX, y, endX, y);
    if (ends)
        m_painter.DrawLine(endX, y, endX, y - kPedalTick);
}

void ScoreRenderer::CarrySpanLines()
{
    // Lines carried over from the staff's previous system go on from the
    // start of its music on this one.
    for (OpenSpanLine& open : m_pass.openSpanLines)
        if (open.staff == m_pass.staffIndex && open.line != m_pass.lineSerial) {
            open.line = m_pass.lineSerial;
            open.startX = m_pass.lineMusicStart;
            open.continued = true;
            if (open.kind == SpanLineKind::OctaveShift)
                open.clear = kOctaveClear;
        }
}

void ScoreRenderer::TrackSpanLines(const MarkColumn& column)
{
    // An octave line stands clear of every note under it on its system.
    CarrySpanLines();
    for (OpenSpanLine& open : m_pass.openSpanLines)
        if (open.kind == SpanLineKind::OctaveShift && open.staff == m_pass.staffIndex)
            open.clear = std::max(open.clear, OctaveClear(open.below, column));
}

int ScoreRenderer::OctaveClear(bool below, const MarkColumn& column) const
{
    const int reach = below ? column.headBottom + (column.stem == STEM_DOWN ? kStemReach : kHeadHalf) - StaffY(0)
                            : StaffY(8) - column.headTop + (column.stem == STEM_UP ? kStemReach : kHeadHalf);
    return std::max(kOctaveClear, reach + kStaffGap + kLinePoints / 2);
}

void ScoreRenderer::DrawSpanLines(const TimeSpanningScoreElement* owner, const MarkColumn& column)
{
    const NoteMarks& marks = owner->GetMarks();
    const std::size_t staff = m_pass.staffIndex;
    if (marks.Lines().empty())
        return;
    CarrySpanLines();
    SelectColourFor(owner);
    m_painter.SetPenInk(InkOf(owner));
    for (const NoteSpanLine& line : marks.Lines()) {
        if (line.type == SpanLineType::Continue)
            continue;
        auto open = std::find_if(m_pass.openSpanLines.begin(), m_pass.openSpanLines.end(),
                                 [&](const OpenSpanLine& o) {
                                     return o.staff == staff && o.kind == line.kind && o.number == line.number;
                                 });
        // A stop before the element ends the line before it; one after it
        // (at its measure's end) past its head.
        const int stopX = line.afterElement || StopsOnItsStart(line, marks.Lines()) ? column.x + 2 * kHeadHalf
                                                                                    : column.x - kHairpinGap;
        const bool pedalSigns = line.kind == SpanLineKind::Pedal &&
                                (line.sign == YesNo::Yes || (line.sign == YesNo::Unset && !line.DrawnAsLine()));
        if (line.IsStop() || line.type == SpanLineType::Change) {
            const bool star = pedalSigns || (open != m_pass.openSpanLines.end() &&
                                             open->kind == SpanLineKind::Pedal && !open->bracket);
            if (open != m_pass.openSpanLines.end()) {
                const OpenSpanLine ended = *open;
                m_pass.openSpanLines.erase(open);
                const bool notch = line.type == SpanLineType::Change && ended.bracket;
                const int endX = notch ? column.x - kPedalNotch / 2 : stopX;
                if (ended.startX < endX || ended.kind == SpanLineKind::Pedal)
                    DrawSpanSegment(ended, std::max(endX, ended.startX), !notch);
                if (notch) {
                    const int y = SpanLineY(ended);
                    m_painter.DrawLine(endX, y, column.x, y - kPedalNotch);
                    m_painter.DrawLine(column.x, y - kPedalNotch, column.x + kPedalNotch / 2, y);
                }
            }
            if (star && line.kind == SpanLineKind::Pedal) {
                const int y = StaffY(0) + kPedalClear;
                const wxSize size = m_painter.GetTextExtent(L"*", kLinePoints);
                m_painter.DrawText(L"*", kLinePoints, stopX - size.GetWidth() / 2, y - size.GetHeight() / 2);
            }
            if (line.IsStop())
                continue;
        }
        OpenSpanLine started;
        started.kind = line.kind;
        started.number = line.number;
        started.staff = staff;
        started.line = m_pass.lineSerial;
        if (line.kind == SpanLineKind::OctaveShift) {
            started.below = line.type == SpanLineType::Up;
            started.text = OctaveText(line);
            started.startX = column.x - kHeadHalf;
            started.clear = OctaveClear(started.below, column);
        } else {
            started.below = true;
            started.bracket = line.DrawnAsLine();
            started.clear = kPedalClear;
            started.startX = line.type == SpanLineType::Change ? column.x + kPedalNotch / 2 : column.x - kHeadHalf;
            if (pedalSigns) {
                const int y = StaffY(0) + kPedalClear;
                const wxSize size = m_painter.GetTextExtent(L"Ped.", kLinePoints, TextFont::Italic | TextFont::Bold);
                const int x = column.x - size.GetWidth() / 2;
                m_painter.DrawText(L"Ped.", kLinePoints, x, y - size.GetHeight() / 2, TextFont::Italic | TextFont::Bold);
                if (started.bracket && line.type == SpanLineType::Start)
                    started.startX = x + size.GetWidth() + kDashGap;
            }
        }
        m_pass.openSpanLines.push_back(started);
    }
}

void ScoreRenderer::EndSpanLinesOfSystem(bool lastSystem)
{
    if (m_pass.openSpanLines.empty() || m_pass.lineX.empty())
        return;
    CarrySpanLines();
    const int endX = m_pass.lineX.back() + m_pass.lineWidths.back() - kHeadHalf;
    for (OpenSpanLine& open : m_pass.openSpanLines)
        if (open.staff == m_pass.staffIndex && open.line == m_pass.lineSerial)
            DrawSpanSegment(open, endX, lastSystem);
    // A line that never stopped ends with its staff.
    if (lastSystem)
        m_pass.openSpanLines.erase(std::remove_if(m_pass.openSpanLines.begin(), m_pass.openSpanLines.end(),
                                                  [&](const OpenSpanLine& o) { return o.staff == m_pass.staffIndex; }),
                                   m_pass.openSpanLines.end());
}

void ScoreRenderer::DrawFingerings(const TimeSpanningScoreElement* const* owners, std::size_t count,
                                   const MarkColumn& column)
{
    // Above the column unless the file puts them below; the highest note's
    // finger outermost above, the lowest note's outermost below.
    std::vector<std::pair<int, const NoteFingering*>> above;
    std::vector<std::pair<int, const NoteFingering*>> below;
    for (std::size_t i = 0; i < count; ++i) {
        const auto* note = dynamic_cast<const NoteScoreElement*>(owners[i]);
        const int position = note ? ShownStaffPosition(note, m_pass.clefInForce) : 0;
        for (const NoteFingering& fingering : owners[i]->GetMarks().Fingerings())
            (fingering.placement == MarkPlacement::PlacedBelow ? below : above).emplace_back(position, &fingering);
    }
    if (above.empty() && below.empty())
        return;
    std::stable_sort(above.begin(), above.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::stable_sort(below.begin(), below.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    SelectColourFor(owners[0]);
    const bool stemUp = column.stem == STEM_UP;
    const bool stemDown = column.stem == STEM_DOWN;
    int top = std::min(column.stackAbove, column.headTop - (stemUp ? kStemReach : kHeadHalf)) - kMarkGap;
    int bottom = std::max(column.stackBelow, column.headBottom + (stemDown ? kStemReach : kHeadHalf)) + kMarkGap;
    for (const auto& placed : above) {
        const wxString text = wxString::FromUTF8(placed.second->text);
        const wxSize size = m_painter.GetTextExtent(text, kFingerPoints);
        top -= size.GetHeight();
        m_painter.DrawText(text, kFingerPoints, column.x - size.GetWidth() / 2, top);
        top -= kFingerGap;
    }
    for (const auto& placed : below) {
        const wxString text = wxString::FromUTF8(placed.second->text);
        const wxSize size = m_painter.GetTextExtent(text, kFingerPoints);
        m_painter.DrawText(text, kFingerPoints, column.x - size.GetWidth() / 2, bottom);
        bottom += size.GetHeight() + kFingerGap;
    }
}
