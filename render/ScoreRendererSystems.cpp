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
#include "render/ScoreLayout.h"

namespace {

// Gaps between the staves of one part and between parts.
const int kPartStaffGap = 120;
const int kPartGap = 170;
// The brace stands this far left of the system, this wide.
const int kBraceOffset = 25;
const int kBraceWidth = 18;
// The measure number above the top staff.
const int kNumberRaise = 45;
// A number inside a system stands this far right of its barline.
const int kNumberIndent = 12;

} // namespace

void ScoreRenderer::LayoutSystems(const std::vector<StaffScoreElement*>& staves)
{
    m_pass.staves.assign(staves.size(), StaffState());
    int measures = 0;
    for (size_t s = 0; s < staves.size(); ++s) {
        m_pass.staves[s].measureCount = staves[s]->GetChildCount();
        measures = std::max(measures, staves[s]->GetChildCount());
    }
    m_pass.parts = m_partsOf(staves);
    m_pass.parts.resize(staves.size());
    PlanWords(staves);
    PlaceStaves(staves);
    const int height = m_pass.staffOffsets.empty()
                           ? 0
                           : m_pass.staffOffsets.back() + StaffGeometry::kHeight + LyricRoom(staves.size() - 1);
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
        const int count = std::max(1, PlanSystem(staves, first));
        DrawSystem(staves, first, count);
        first += count;
        // The next system goes below this one, or to the next page.
        m_pass.systemTop += height + LineSpace() * 10;
        ++m_pass.lineIndex;
        SystemFits(height);
        CloseLine(first);
    }
}

void ScoreRenderer::PlaceStaves(const std::vector<StaffScoreElement*>& staves)
{
    // Lyrics take rows below their staff, chord symbols room above it.
    m_pass.staffOffsets.assign(staves.size(), 0);
    if (!staves.empty())
        m_pass.staffOffsets[0] = SymbolRoom(0);
    for (size_t s = 1; s < staves.size(); ++s) {
        const bool samePart = m_pass.parts[s].part == m_pass.parts[s - 1].part;
        m_pass.staffOffsets[s] = m_pass.staffOffsets[s - 1] + StaffGeometry::kHeight +
                                 (samePart ? kPartStaffGap : kPartGap) + LyricRoom(s - 1) + SymbolRoom(s);
    }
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
    m_pass.pendingTies = state.pendingTies;
    m_pass.staffStart = state.staffStart;
    m_pass.measureIndex = state.measureIndex;
    m_pass.measureCount = state.measureCount;
    m_marks.SetEndingOpen(state.endingOpen);
    m_pass.columns.swap(m_pass.staffColumns[staff]);
    m_pass.nextColumn = 0;
}

void ScoreRenderer::SaveStaff(size_t staff)
{
    StaffState& state = m_pass.staves[staff];
    state.clefInForce = m_pass.clefInForce;
    state.keyInForce = m_pass.keyInForce;
    state.meterInForce = m_pass.meterInForce;
    state.pendingTies.swap(m_pass.pendingTies);
    m_pass.pendingTies.clear();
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
        if (part.brace) {
            // Two curves that meet at the ends and stand apart in the
            // middle, each bent towards the staves at its halves.
            const int x = left - kBraceOffset;
            const int middle = (partTop + partBottom) / 2;
            const int quarter = (partBottom - partTop) / 4;
            for (int thickness : {0, kBraceWidth / 3}) {
                const wxPoint points[] = {{x, partTop},
                                          {x - kBraceWidth / 2 + thickness, partTop + quarter / 2},
                                          {x - thickness / 2, middle - quarter},
                                          {x - kBraceWidth, middle},
                                          {x - thickness / 2, middle + quarter},
                                          {x - kBraceWidth / 2 + thickness, partBottom - quarter / 2},
                                          {x, partBottom}};
                m_painter.DrawSpline(7, points);
            }
        }
    }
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
