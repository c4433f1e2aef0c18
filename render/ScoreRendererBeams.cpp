// Beamed groups: one stem direction for the group, a beam line following
// the first and last notes with a limited slope, stems that meet it, and a
// beam per level with hooks for partial beams. A group runs across
// barlines; broken by a system's end, each half is drawn on its own line
// with its own slope, its beams running out to the system's end and in
// from the next system's start.
#include "render/ScoreRenderer.h"

#include <algorithm>
#include <cstdlib>

#include "app/MusicGlyphs.h"
#include "model/AutoBeam.h"
#include "model/BeamStems.h"
#include "model/ChordScoreElement.h"
#include "model/GraceNotes.h"
#include "model/ScoreCodes.h"
#include "model/StaffGeometry.h"
#include "model/TimeSpanningScoreElement.h"
#include "model/VoiceMember.h"
#include "render/BeamGeometry.h"
#include "render/CueSize.h"

namespace {

using BeamGeometry::kLevelStep;
using BeamGeometry::kThickness;
// The slope is no more than a quarter of the group's length either.
const int kSlopeDivisor = 4;
const int kHookLength = 30;
const int kSingleStem = 100;
// A beam broken by the system's end stops this short of it, and comes in
// at least this far before its first stem on the next system.
const int kBreakGap = 12;
const int kLeastStub = 40;

// The lengths of a group's drawing: a normal one's, or a grace notes'
// at cue size.
struct BeamSizes {
    int thickness;
    int levelStep;
    int idealStem;
    int shortestStem;
    int leastInnerRoom;
    int hookLength;
    int singleStem;
    // From a head's glyph origin to an up stem.
    int stemOffset;
};

BeamSizes SizesOf(bool cue)
{
    const BeamSizes normal{kThickness, kLevelStep, BeamGeometry::kIdealStem, BeamGeometry::kShortestStem,
                           BeamGeometry::kLeastInnerRoom, kHookLength, kSingleStem, 25};
    if (!cue)
        return normal;
    auto s = [](int length) { return CueSize::Scaled(length); };
    return BeamSizes{s(normal.thickness),    s(normal.levelStep),  s(normal.idealStem),  s(normal.shortestStem),
                     s(normal.leastInnerRoom), s(normal.hookLength), s(normal.singleStem), s(normal.stemOffset)};
}

bool GoesOnAt(const BeamMarks& marks, int level)
{
    return marks.At(level) == BEAM_BEGIN || marks.At(level) == BEAM_CONTINUE;
}

bool ComesFromAt(const BeamMarks& marks, int level)
{
    return marks.At(level) == BEAM_CONTINUE || marks.At(level) == BEAM_END;
}

} // namespace

bool ScoreRenderer::TakeIntoBeam(const TimeSpanningScoreElement* holder, int anchorX, int top, int bottom, int stem)
{
    const BeamMarks& marks = holder->GetBeams();
    const int levels = BeamLevelsOf(holder->GetWrittenType());
    // A chord's note stands in its chord's voice.
    const ScoreElement* parent = holder->GetParent();
    const int voice = dynamic_cast<const ChordScoreElement*>(parent) ? VoiceOf(parent) : VoiceOf(holder);
    const bool cue = holder->GetGrace().grace;
    std::vector<OpenBeamGroup>& groups = m_pass.beamGroups;
    size_t index = 0;
    while (index < groups.size() && (groups[index].voice != voice || groups[index].cue != cue))
        ++index;
    const bool beamable = levels > 0 && stem != STEM_NONE;
    const bool open = index < groups.size();
    const bool joinsPrevious = beamable && marks.JoinsPrevious() && open;
    const bool joinsNext = beamable && marks.JoinsNext();
    if (open && !joinsPrevious)
        FinishBeamGroup(index, false);
    // A beam that comes into the first measure of a system goes on from
    // the system before.
    const bool fromBefore =
        beamable && !joinsPrevious && marks.JoinsPrevious() && m_pass.systemColumn == 0 && !m_pass.staffStart;
    if (!joinsPrevious && !joinsNext && !fromBefore)
        return false;
    if (!joinsPrevious) {
        OpenBeamGroup group;
        group.voice = voice;
        group.cue = cue;
        group.fromBefore = fromBefore;
        group.fromX = m_pass.measureMusicLeft;
        groups.push_back(std::move(group));
        index = groups.size() - 1;
    }
    const ScoreElement* event = dynamic_cast<const ChordScoreElement*>(parent) ? parent : holder;
    groups[index].events.push_back({anchorX, top, bottom, stem, holder->GetType(), levels, marks, cue,
                                    cue && holder->GetGrace().slash, m_pass.voices.SharesTime(event)});
    if (!joinsNext)
        FinishBeamGroup(index, false);
    return true;
}

bool ScoreRenderer::AddBeamRoom(const TimeSpanningScoreElement* holder, int stem, Need& need) const
{
    const BeamMarks& marks = holder->GetBeams();
    if (!marks.JoinsNext() && !marks.JoinsPrevious())
        return false;
    // The stem stands at the head's right (up) or left (down) of the point
    // the head is centred on; a beamlet reaches its full length beside it.
    const int stemX = StemPoint(stem, GlyphAnchor(0, 0)).x;
    const int levels = BeamLevelsOf(holder->GetWrittenType());
    for (int level = 2; level <= levels; ++level) {
        if (marks.At(level) == BEAM_FORWARD_HOOK)
            need.right = std::max(need.right, stemX + kHookLength);
        else if (marks.At(level) == BEAM_BACKWARD_HOOK)
            need.left = std::max(need.left, kHookLength - stemX);
    }
    return true;
}

void ScoreRenderer::EndMeasureBeams()
{
    if (m_pass.measureIndex + 1 < m_pass.measureCount)
        return;
    while (!m_pass.beamGroups.empty())
        FinishBeamGroup(0, false);
}

void ScoreRenderer::EndSystemBeams()
{
    // The staff goes on in the next system when measures are left.
    const bool goesOn = m_pass.measureIndex < m_pass.measureCount;
    while (!m_pass.beamGroups.empty())
        FinishBeamGroup(0, goesOn);
}

void ScoreRenderer::FinishBeamGroup(size_t index, bool goesOn)
{
    std::vector<OpenBeamGroup>& groups = m_pass.beamGroups;
    if (index >= groups.size())
        return;
    const OpenBeamGroup group = std::move(groups[index]);
    groups.erase(groups.begin() + static_cast<std::ptrdiff_t>(index));
    DrawBeamGroup(group, goesOn && !group.events.empty() && group.events.back().marks.JoinsNext());
}

void ScoreRenderer::DrawBeamGroup(const OpenBeamGroup& pending, bool goesOn)
{
    const std::vector<BeamedEvent>& group = pending.events;
    if (group.empty())
        return;
    const int stemWidth = StemWeight();
    m_painter.SetPenInk(ScorePainter::Ink::Black);
    m_painter.SetBrushInk(ScorePainter::Ink::Black);

    // One direction for the group: the one its notes agree on, else the
    // one the head farthest from the middle line asks for.
    const int middle = StaffY(4);
    bool agree = true;
    std::vector<HeadReach> reaches;
    for (const auto& event : group) {
        agree = agree && event.stem == group.front().stem;
        reaches.push_back({middle - event.top, event.bottom - middle});
    }
    const int direction = agree ? group.front().stem : StemForBeamGroup(reaches);
    const bool up = direction == STEM_UP;
    const int sign = up ? -1 : 1; // from the heads toward the beam
    const bool fromBefore = pending.fromBefore;
    const BeamSizes sizes = SizesOf(pending.cue);

    // A group the pass could not close (its end lies in another measure)
    // of one event: its own stem and flag.
    if (group.size() == 1 && !fromBefore && !goesOn) {
        const auto& event = group.front();
        const int x = up ? event.anchorX + sizes.stemOffset : event.anchorX;
        const int from = up ? event.bottom : event.top;
        const int to = (up ? event.top : event.bottom) + sign * sizes.singleStem;
        m_painter.DrawRectangle(wxRect(x, std::min(from, to), stemWidth, std::abs(to - from)));
        // The flag stands where an unbeamed note's would: from the stem
        // point of the head's glyph origin.
        const int origin = NoteAnchor(0, up ? event.top : event.bottom, event.cue).y;
        DrawFlagAtTip(event.type, up, wxPoint(x, up ? origin - sizes.singleStem : origin + sizes.singleStem),
                      event.cue);
        if (event.slash)
            DrawGraceSlash(x, to, up);
        return;
    }

    int depth = 1;
    for (const auto& event : group)
        depth = std::max(depth, std::min(event.levels, event.marks.Depth()));
    auto stemX = [&](const BeamedEvent& event) { return up ? event.anchorX + sizes.stemOffset : event.anchorX; };
    auto tip = [&](const BeamedEvent& event) { return up ? event.top : event.bottom; };
    const auto& first = group.front();
    const auto& last = group.back();
    const int x0 = stemX(first);
    const int x1 = stemX(last);
    const int span = std::max(1, x1 - x0);
    // Where the beams of a broken group run out to and come in from.
    const int rightEnd = std::max(x1 + stemWidth + kLeastStub, m_pass.measureX + m_pass.measureWidth - kBreakGap);
    const int leftEnd = std::min(x0 - kLeastStub, pending.fromX);
    // Two beams fit in a stem of the usual length; more lengthen it.
    // Shorter stems while another voice sounds, and no beam pulled to the
    // middle line into its way.
    bool twoVoices = false;
    for (const auto& event : group)
        twoVoices = twoVoices || event.twoVoices;
    const int ideal = pending.cue ? sizes.idealStem + sizes.levelStep * std::max(0, depth - 2)
                                  : BeamGeometry::IdealStem(depth, twoVoices);
    int y0 = tip(first) + sign * ideal;
    int rise = tip(last) - tip(first);
    // Horizontal when a note between the ends reaches farther toward the
    // beam than both ends (a concave group); repeated notes give no rise.
    for (size_t i = 1; i + 1 < group.size(); ++i) {
        const int t = tip(group[i]);
        if ((up && t < std::min(tip(first), tip(last))) || (!up && t > std::max(tip(first), tip(last))))
            rise = 0;
    }
    const int most = std::min(BeamGeometry::kMostSlope, span / kSlopeDivisor);
    rise = std::clamp(rise, -most, most);
    auto lineAt = [&](int x, int start) { return start + rise * (x - x0) / span; };
    // Every stem at least the shortest length, and room between its head
    // and its innermost beam.
    int shift = 0;
    for (const auto& event : group) {
        const int levels = std::max(1, std::min(event.levels, depth));
        const int needed =
            pending.cue ? std::max(sizes.shortestStem, sizes.leastInnerRoom + sizes.thickness + sizes.levelStep * (levels - 1))
                        : BeamGeometry::LeastStem(levels);
        const int length = (lineAt(stemX(event), y0) - tip(event)) * sign;
        shift = std::max(shift, needed - length);
    }
    y0 += sign * shift;
    // Notes far outside the staff: the beam reaches the middle line (grace
    // notes keep their short stems).
    bool allBeyond = !pending.cue && !twoVoices;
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
    // Beamed acciaccaturas: the slash crosses the first stem.
    if (first.slash)
        DrawGraceSlash(x0, lineAt(x0, y0), up);

    // The beams, level by level: the outer one on the line, the others
    // toward the heads.
    auto drawBeam = [&](int xa, int xb, int level) {
        const int offset = -sign * sizes.levelStep * (level - 1);
        const int ya = lineAt(xa, y0) + offset;
        const int yb = lineAt(xb, y0) + offset;
        const int thick = -sign * sizes.thickness;
        const wxPoint corners[4] = {{xa, ya}, {xb, yb}, {xb, yb + thick}, {xa, ya + thick}};
        m_painter.DrawPolygon(4, corners);
    };
    const int none = -1;
    const int incoming = -2;
    for (int level = 1; level <= depth; ++level) {
        // The event the open beam of the level starts at, or none, or
        // incoming from the previous system.
        int open = fromBefore && level <= first.levels && ComesFromAt(first.marks, level) ? incoming : none;
        auto startX = [&](int at) { return at == incoming ? leftEnd : stemX(group[static_cast<size_t>(at)]); };
        for (size_t i = 0; i < group.size(); ++i) {
            const auto& event = group[i];
            const BeamValue value = level <= event.levels ? event.marks.At(level) : BEAM_NONE;
            const int x = stemX(event) + (i + 1 == group.size() ? stemWidth : 0);
            const bool continues = value == BEAM_CONTINUE || value == BEAM_END;
            if (open != none && !continues) {
                // A beam left open closes at the last event it reached.
                if (i > 0)
                    drawBeam(startX(open), stemX(group[i - 1]) + (open == incoming ? stemWidth : 0), level);
                open = none;
            }
            if (value == BEAM_BEGIN || (level == 1 && i == 0 && open == none && !fromBefore)) {
                open = static_cast<int>(i);
            } else if (value == BEAM_END && open != none) {
                drawBeam(startX(open), x, level);
                open = none;
            } else if (value == BEAM_CONTINUE && open == none) {
                open = static_cast<int>(i);
            } else if (value == BEAM_FORWARD_HOOK || value == BEAM_BACKWARD_HOOK) {
                const bool forward = value == BEAM_FORWARD_HOOK ? i + 1 < group.size() : i == 0;
                const int neighbour = forward ? (i + 1 < group.size() ? stemX(group[i + 1]) : rightEnd)
                                              : (i > 0 ? stemX(group[i - 1]) : leftEnd);
                const int length = std::min(sizes.hookLength, std::abs(neighbour - stemX(event)) / 2);
                if (forward)
                    drawBeam(stemX(event), stemX(event) + length, level);
                else
                    drawBeam(stemX(event) - length + stemWidth, stemX(event) + stemWidth, level);
            }
        }
        if (open == none)
            continue;
        if (goesOn && level <= last.levels && GoesOnAt(last.marks, level))
            drawBeam(startX(open), rightEnd, level);
        else if (open == incoming || open + 1 < static_cast<int>(group.size()))
            drawBeam(startX(open), stemX(last) + stemWidth, level);
    }
}
