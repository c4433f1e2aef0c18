// Systems: every staff of the score stands in every system, one below the
// other, their measures aligned. A system is planned (ScoreRendererSpacing.cpp),
// then each staff draws its measures of it, carrying its own clef, key,
// time signature and waiting ties from system to system; last come the
// marks that join the staves (the system's barline, braces, barlines
// through a part) and the number of the system's first measure.
#include "render/ScoreRenderer.h"

#include <algorithm>
#include <climits>

#include "model/MeasureScoreElement.h"
#include "model/StaffGeometry.h"
#include "model/StaffScoreElement.h"
#include "render/StaffDistances.h"
#include "render/SystemHeaderNames.h"
#include "render/ScoreLayout.h"

namespace {

// Gaps between the staves of one part and between parts.
const int kPartStaffGap = 120;
const int kPartGap = 170;
// Room kept between the music of neighbouring staves.
const int kStaffClearance = 30;
// A part's brace stands this far left of the system.
const int kBraceOffset = 25;
// The measure number above the top staff.
const int kNumberRaise = 45;
// A number inside a system stands this far right of its barline.
const int kNumberIndent = 12;

} // namespace

void ScoreRenderer::LayoutSystems(const std::vector<StaffScoreElement*>& staves)
{
    m_pass.staves.assign(staves.size(), StaffState());
    m_waiting.Reset(staves.size());
    int measures = 0;
    for (size_t s = 0; s < staves.size(); ++s) {
        m_pass.staves[s].measureCount = staves[s]->GetChildCount();
        measures = std::max(measures, staves[s]->GetChildCount());
    }
    m_pass.parts = m_partsOf(staves);
    m_pass.parts.resize(staves.size());
    m_pass.groups = GroupSpansOf(staves);
    PlanWords(staves);
    PlanDirections(staves);
    m_octaveShifts.Build(staves, [this](size_t s, int i, const MeasureScoreElement* measure) {
        return m_measureOctaves.Of(s, i, measure, HasOctaveLines);
    });
    SetShownOctaveShifts(&m_octaveShifts);
    for (int first = 0; first < measures;) {
        // The first system of a page after the first.
        if (m_pass.page > 1 && m_pass.lineIndex == 0)
            StartLine(m_pass.page);
        if (const int taken = TakeLine(staves, first)) {
            first += taken;
            continue;
        }
        OpenLine(staves, first);
        ++m_pass.lineSerial;
        m_pass.systemIndent = SystemIndent(staves, first == 0);
        const int count = std::max(1, PlanSystem(staves, first));
        const int below = PlaceStaves(staves, first, count);
        const int height = m_pass.staffOffsets.empty() ? 0 : m_pass.staffOffsets.back() + StaffGeometry::kHeight;
        DrawSystem(staves, first, count);
        first += count;
        // The next system goes below this one, clear of what hangs below
        // its last staff, or to the next page.
        m_pass.systemTop += height + std::max(LineSpace() * 10, below + kStaffClearance + StaffGeometry::kHeight);
        ++m_pass.lineIndex;
        SystemFits(height);
        CloseLine(first);
    }
}

int ScoreRenderer::PlaceStaves(const std::vector<StaffScoreElement*>& staves, int first, int count)
{
    // Chord symbols take room above their staff and lyrics rows below it,
    // besides what the notes and their marks reach.
    std::vector<StaffReach> reach(staves.size());
    m_pass.markSizes = MeasuredMarkSizes();
    for (size_t s = 0; s < staves.size(); ++s) {
        reach[s] = ContentReach(staves[s], first, count, m_pass.staves[s].clefInForce, m_pass.markSizes,
                                MeasuredFlagOverhangs());
        reach[s].above += SymbolRoom(s) + DirectionRoom(s, true) + LyricRoomAbove(s);
        reach[s].below += LyricRoom(s) + DirectionRoom(s, false);
    }
    m_pass.staffOffsets = StaffOffsetsFor(reach, m_pass.parts, StaffGaps{kPartStaffGap, kPartGap, kStaffClearance});
    if (!staves.empty()) {
        const int room = std::max(SymbolRoom(0) + DirectionRoom(0, true) + LyricRoomAbove(0),
                                  RehearsalRoom(first, count, reach[0].above));
        for (int& offset : m_pass.staffOffsets)
            offset += room;
    }
    return reach.empty() ? 0 : reach.back().below;
}

int ScoreRenderer::BoxReach(size_t staff) const
{
    // Alone, a staff's box reaches half the line space above and below it;
    // beside other staves, half the gap to the nearer one, so that the
    // boxes of staves the same distance apart meet halfway between them.
    const std::vector<int>& offsets = m_pass.staffOffsets;
    if (offsets.size() < 2)
        return std::max(0, LineSpace() * 5 - StaffGeometry::kHeight);
    int reach = INT_MAX;
    if (staff > 0 && staff < offsets.size())
        reach = std::min(reach, (offsets[staff] - offsets[staff - 1] - StaffGeometry::kHeight) / 2);
    if (staff + 1 < offsets.size())
        reach = std::min(reach, (offsets[staff + 1] - offsets[staff] - StaffGeometry::kHeight) / 2);
    return std::max(0, reach);
}

void ScoreRenderer::LoadStaff(size_t staff)
{
    const StaffState& state = m_pass.staves[staff];
    m_pass.staffIndex = staff;
    m_pass.clefInForce = state.clefInForce;
    m_pass.keyInForce = state.keyInForce;
    m_pass.meterInForce = state.meterInForce;
    m_pass.staffStart = state.staffStart;
    m_pass.measureIndex = state.measureIndex;
    m_pass.measureCount = state.measureCount;
    m_marks.SetEndingOpen(state.endingOpen);
    m_pass.columns.swap(m_pass.staffColumns[staff]);
    m_pass.nextColumn = 0;
}

void ScoreRenderer::SaveStaff(size_t staff)
{
    EndSystemBeams();
    StaffState& state = m_pass.staves[staff];
    state.clefInForce = m_pass.clefInForce;
    state.keyInForce = m_pass.keyInForce;
    state.meterInForce = m_pass.meterInForce;
    state.staffStart = m_pass.staffStart;
    state.measureIndex = m_pass.measureIndex;
    state.endingOpen = m_marks.IsEndingOpen();
    m_pass.columns.swap(m_pass.staffColumns[staff]);
    m_pass.columns.clear();
    m_pass.nextColumn = 0;
}

void ScoreRenderer::DrawSystem(const std::vector<StaffScoreElement*>& staves, int first, int count)
{
    for (size_t s = 0; s < staves.size(); ++s) {
        LoadStaff(s);
        for (int k = 0; k < count; ++k) {
            ScoreElement* child = staves[s]->GetChild(first + k);
            if (!child)
                break;
            m_pass.systemColumn = k;
            SelectColourFor(child);
            child->Accept(*this);
        }
        FinishLyricLines();
        EndSpanLinesOfSystem(first + count >= staves[s]->GetChildCount());
        SaveStaff(s);
    }
    m_pass.systemColumn = 0;
    DrawSystemMarks(staves, first, count);
}

void ScoreRenderer::DrawSystemMarks(const std::vector<StaffScoreElement*>& staves, int first, int count)
{
    if (staves.empty() || m_pass.lineX.empty())
        return;
    m_painter.SetPenInk(ScorePainter::Ink::Black);
    m_painter.SetBrushInk(ScorePainter::Ink::Black);
    const int left = m_pass.lineX.front();
    const int top = m_pass.systemTop;
    const int bottom = top + m_pass.staffOffsets.back() + StaffGeometry::kHeight;
    if (staves.size() > 1)
        m_painter.DrawLine(left, top, left, bottom);
    for (size_t s = 0; s + 1 < staves.size(); ++s) {
        const StaffPart& part = m_pass.parts[s];
        if (part.staffInPart != 0 || part.stavesInPart < 2)
            continue;
        const size_t last = std::min(staves.size() - 1, s + static_cast<size_t>(part.stavesInPart) - 1);
        const int partTop = top + m_pass.staffOffsets[s];
        const int partBottom = top + m_pass.staffOffsets[last] + StaffGeometry::kHeight;
        // Barlines run through the part's staves at every measure's end.
        for (size_t k = 0; k < m_pass.lineX.size(); ++k) {
            const int x = m_pass.lineX[k] + m_pass.lineWidths[k] - 1;
            for (size_t t = s; t < last; ++t)
                m_painter.DrawLine(x, top + m_pass.staffOffsets[t] + StaffGeometry::kHeight, x,
                                   top + m_pass.staffOffsets[t + 1]);
        }
        if (part.brace)
            DrawBrace(m_painter, left - kBraceOffset, partTop, partBottom);
    }
    DrawGroups(staves);
    const bool firstSystem = first == 0;
    const std::vector<PartLabel> labels = SystemHeaderNames::LabelsOf(staves, m_pass.parts, firstSystem);
    const std::vector<PartLabel> groupLabels = SystemHeaderNames::GroupLabelsOf(staves, m_pass.groups, firstSystem);
    const int namesRight = left - SymbolsReach() - SystemHeaderNames::kGap;
    SystemHeaderNames::Draw(m_painter, labels, namesRight, top, m_pass.staffOffsets, StaffGeometry::kHeight);
    SystemHeaderNames::DrawGroups(m_painter, labels, groupLabels, namesRight, top, m_pass.staffOffsets,
                                  StaffGeometry::kHeight);
    // The number of the system's first measure, from the second system on,
    // and, when the layout asks, of every measure whose number is a
    // multiple of its interval.
    if (first > 0 && count > 0) {
        auto* measure = dynamic_cast<MeasureScoreElement*>(staves.front()->GetChild(first));
        if (measure && !measure->GetNumber().empty())
            m_marks.DrawSmallNumber(measure->GetNumber(), left, top - kNumberRaise);
    }
    const int interval = ScoreLayout::GetInstance()->GetBarNumberInterval();
    for (int k = 1; interval > 0 && k < count && static_cast<size_t>(k) < m_pass.lineX.size(); ++k) {
        auto* measure = dynamic_cast<MeasureScoreElement*>(staves.front()->GetChild(first + k));
        long number = 0;
        if (measure && !measure->IsImplicit() && measure->GetNumber().ToLong(&number) && number > 0 &&
            number % interval == 0)
            m_marks.DrawSmallNumber(measure->GetNumber(), m_pass.lineX[k] + kNumberIndent, top - kNumberRaise);
    }
}

bool ScoreRenderer::HasPartBraces() const
{
    for (const StaffPart& part : m_pass.parts)
        if (part.brace)
            return true;
    return false;
}

int ScoreRenderer::SymbolsReach() const
{
    return GroupSymbolsReach(m_pass.groups, HasPartBraces());
}

int ScoreRenderer::SystemIndent(const std::vector<StaffScoreElement*>& staves, bool firstSystem) const
{
    // The names stand in the page's content, left of the marks that join
    // the staves; without names those marks stand in the margin.
    const int names =
        SystemHeaderNames::Width(m_painter, SystemHeaderNames::LabelsOf(staves, m_pass.parts, firstSystem),
                                 SystemHeaderNames::GroupLabelsOf(staves, m_pass.groups, firstSystem));
    const int indent = names > 0 ? names + SystemHeaderNames::kGap + SymbolsReach() : 0;
    // Never more than half the width: the music keeps its room.
    return std::min(indent, std::max(0, m_systemWidth / 2));
}

void ScoreRenderer::DrawGroups(const std::vector<StaffScoreElement*>& staves)
{
    const int left = m_pass.lineX.front();
    const int top = m_pass.systemTop;
    const bool braces = HasPartBraces();
    const std::vector<int>& offsets = m_pass.staffOffsets;
    for (const GroupSpan& span : m_pass.groups) {
        if (span.last >= staves.size() || span.last >= offsets.size())
            continue;
        const int spanTop = top + offsets[span.first];
        const int spanBottom = top + offsets[span.last] + StaffGeometry::kHeight;
        DrawGroupSymbol(m_painter, span.symbol, GroupSymbolX(span, m_pass.groups, braces, left), spanTop, spanBottom);
        if (span.barline == GroupBarline::No)
            continue;
        // Barlines through the gaps between the group's parts (a part's own
        // gaps have theirs already).
        m_painter.SetPenInk(ScorePainter::Ink::Black);
        for (size_t t = span.first; t < span.last; ++t) {
            if (m_pass.parts[t].part == m_pass.parts[t + 1].part)
                continue;
            for (size_t k = 0; k < m_pass.lineX.size(); ++k) {
                const int x = m_pass.lineX[k] + m_pass.lineWidths[k] - 1;
                m_painter.DrawLine(x, top + offsets[t] + StaffGeometry::kHeight, x, top + offsets[t + 1]);
            }
        }
    }
}
