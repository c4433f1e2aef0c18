// Beamed groups: one stem direction for the group, a beam line following
// the first and last notes with a limited slope, stems that meet it, and a
// beam per level with hooks for partial beams.
#include "render/ScoreRenderer.h"

#include <algorithm>
#include <cstdlib>

#include "app/MusicGlyphs.h"
#include "model/AutoBeam.h"
#include "model/ScoreCodes.h"
#include "model/StaffGeometry.h"
#include "model/TimeSpanningScoreElement.h"

namespace {

// About half a staff space thick, a quarter space apart.
const int kBeamThickness = 12;
const int kBeamGap = 7;
const int kLevelStep = kBeamThickness + kBeamGap;
// From the outermost head to the beam's outer edge; the shortest stem to
// it (two and a half spaces), and the least room between a head and the
// innermost beam.
const int kIdealStem = 88;
const int kShortestStem = 62;
const int kLeastInnerRoom = 38;
// The beam rises or falls by no more than about a space over its group,
// and no more than a quarter of its length.
const int kMostSlope = StaffGeometry::kLineGap;
const int kSlopeDivisor = 4;
const int kHookLength = 30;
const int kSingleStem = 100;

} // namespace

bool ScoreRenderer::TakeIntoBeam(const TimeSpanningScoreElement* holder, int anchorX, int top, int bottom, int stem)
{
    const BeamMarks& marks = holder->GetBeams();
    const int levels = BeamLevelsOf(holder->GetWrittenType());
    std::vector<PassState::BeamedEvent>& group = m_pass.beamGroup;
    const bool beamable = levels > 0 && stem != STEM_NONE;
    const bool joinsPrevious = beamable && marks.JoinsPrevious() && !group.empty();
    const bool joinsNext = beamable && marks.JoinsNext();
    if (!joinsPrevious)
        FinishBeamGroup();
    if (!joinsPrevious && !joinsNext)
        return false;
    group.push_back({anchorX, top, bottom, stem, holder->GetType(), levels, marks});
    if (!joinsNext)
        FinishBeamGroup();
    return true;
}

void ScoreRenderer::FinishBeamGroup()
{
    std::vector<PassState::BeamedEvent> group;
    group.swap(m_pass.beamGroup);
    if (group.empty())
        return;
    const int stemWidth = StemWeight();
    m_painter.SetPenInk(ScorePainter::Ink::Black);
    m_painter.SetBrushInk(ScorePainter::Ink::Black);

    // One direction for the group: the one its notes agree on, else the
    // one the head farthest from the middle line asks for.
    const int middle = StaffY(4);
    bool agree = true;
    int farthest = 0;
    int direction = STEM_DOWN;
    for (const auto& event : group) {
        agree = agree && event.stem == group.front().stem;
        if (middle - event.top > farthest) {
            farthest = middle - event.top;
            direction = STEM_DOWN;
        }
        if (event.bottom - middle > farthest) {
            farthest = event.bottom - middle;
            direction = STEM_UP;
        }
    }
    if (agree)
        direction = group.front().stem;
    const bool up = direction == STEM_UP;
    const int sign = up ? -1 : 1; // from the heads toward the beam

    // A group the pass could not close (its end lies in another measure)
    // of one event: its own stem and flag.
    if (group.size() == 1) {
        const auto& event = group.front();
        const int x = up ? event.anchorX + 25 : event.anchorX;
        const int from = up ? event.bottom : event.top;
        const int to = (up ? event.top : event.bottom) + sign * kSingleStem;
        m_painter.DrawRectangle(wxRect(x, std::min(from, to), stemWidth, std::abs(to - from)));
        // The flag stands where an unbeamed note's would: from the stem
        // point of the head's glyph origin.
        const int origin = GlyphAnchor(0, up ? event.top : event.bottom).y;
        DrawFlag(event.type, direction, wxPoint(x, up ? origin : origin + kSingleStem));
        return;
    }

    int depth = 1;
    for (const auto& event : group)
        depth = std::max(depth, std::min(event.levels, event.marks.Depth()));
    auto stemX = [&](const PassState::BeamedEvent& event) { return up ? event.anchorX + 25 : event.anchorX; };
    auto tip = [&](const PassState::BeamedEvent& event) { return up ? event.top : event.bottom; };
    const auto& first = group.front();
    const auto& last = group.back();
    const int x0 = stemX(first);
    const int x1 = stemX(last);
    const int span = std::max(1, x1 - x0);
    // Two beams fit in a stem of the usual length; more lengthen it.
    const int ideal = kIdealStem + kLevelStep * std::max(0, depth - 2);
    int y0 = tip(first) + sign * ideal;
    int rise = tip(last) - tip(first);
    // Horizontal when a note between the ends reaches farther toward the
    // beam than both ends (a concave group); repeated notes give no rise.
    for (size_t i = 1; i + 1 < group.size(); ++i) {
        const int t = tip(group[i]);
        if ((up && t < std::min(tip(first), tip(last))) || (!up && t > std::max(tip(first), tip(last))))
            rise = 0;
    }
    const int most = std::min(kMostSlope, span / kSlopeDivisor);
    rise = std::clamp(rise, -most, most);
    auto lineAt = [&](int x, int start) { return start + rise * (x - x0) / span; };
    // Every stem at least the shortest length, and room between its head
    // and its innermost beam.
    int shift = 0;
    for (const auto& event : group) {
        const int levels = std::max(1, std::min(event.levels, depth));
        const int needed = std::max(kShortestStem, kLeastInnerRoom + kBeamThickness + kLevelStep * (levels - 1));
        const int length = (lineAt(stemX(event), y0) - tip(event)) * sign;
        shift = std::max(shift, needed - length);
    }
    y0 += sign * shift;
    // Notes far outside the staff: the beam reaches the middle line.
    bool allBeyond = true;
    for (const auto& event : group)
        allBeyond = allBeyond && (up ? lineAt(stemX(event), y0) > middle : lineAt(stemX(event), y0) < middle);
    if (allBeyond) {
        const int outer = up ? std::min(lineAt(x0, y0), lineAt(x1, y0)) : std::max(lineAt(x0, y0), lineAt(x1, y0));
        y0 += middle - outer;
    }

    // Stems from the farthest head to the beam line.
    for (const auto& event : group) {
        const int x = stemX(event);
        const int from = up ? event.bottom : event.top;
        const int to = lineAt(x, y0);
        m_painter.DrawRectangle(wxRect(x, std::min(from, to), stemWidth, std::abs(to - from)));
    }

    // The beams, level by level: the outer one on the line, the others
    // toward the heads.
    auto drawBeam = [&](int xa, int xb, int level) {
        const int offset = -sign * kLevelStep * (level - 1);
        const int ya = lineAt(xa, y0) + offset;
        const int yb = lineAt(xb, y0) + offset;
        const int thick = -sign * kBeamThickness;
        const wxPoint corners[4] = {{xa, ya}, {xb, yb}, {xb, yb + thick}, {xa, ya + thick}};
        m_painter.DrawPolygon(4, corners);
    };
    for (int level = 1; level <= depth; ++level) {
        int open = -1;
        for (size_t i = 0; i < group.size(); ++i) {
            const auto& event = group[i];
            const BeamValue value = level <= event.levels ? event.marks.At(level) : BEAM_NONE;
            const int x = stemX(event) + (i + 1 == group.size() ? stemWidth : 0);
            const bool continues = value == BEAM_CONTINUE || value == BEAM_END;
            if (open >= 0 && !continues) {
                // A beam left open closes at the last event it reached.
                drawBeam(stemX(group[open]), stemX(group[i - 1]), level);
                open = -1;
            }
            if (value == BEAM_BEGIN || (level == 1 && i == 0 && open < 0)) {
                open = static_cast<int>(i);
            } else if (value == BEAM_END && open >= 0) {
                drawBeam(stemX(group[open]), x, level);
                open = -1;
            } else if (value == BEAM_CONTINUE && open < 0) {
                open = static_cast<int>(i);
            } else if (value == BEAM_FORWARD_HOOK || value == BEAM_BACKWARD_HOOK) {
                const bool forward = value == BEAM_FORWARD_HOOK ? i + 1 < group.size() : i == 0;
                const int neighbour = forward ? stemX(group[i + 1]) : stemX(group[i - 1]);
                const int length = std::min(kHookLength, std::abs(neighbour - stemX(event)) / 2);
                if (forward)
                    drawBeam(stemX(event), stemX(event) + length, level);
                else
                    drawBeam(stemX(event) - length + stemWidth, stemX(event) + stemWidth, level);
            }
        }
        if (open >= 0 && open + 1 < static_cast<int>(group.size()))
            drawBeam(stemX(group[open]), stemX(group.back()) + stemWidth, level);
    }
}
