#include "render/BeamReach.h"

#include <algorithm>

#include "model/AutoBeam.h"
#include "model/BeamStems.h"
#include "model/ScoreCodes.h"

void BeamReach::Event(int voice, int top, int bottom, int stem, int type, const BeamMarks& marks)
{
    size_t index = 0;
    while (index < m_open.size() && m_open[index].voice != voice)
        ++index;
    const int levels = BeamLevelsOf(type);
    const bool beamable = levels > 0 && (stem == STEM_UP || stem == STEM_DOWN);
    const bool open = index < m_open.size();
    const bool joinsPrevious = beamable && open && marks.JoinsPrevious();
    if (open && !joinsPrevious)
        Finish(index);
    if (!beamable || (!joinsPrevious && !marks.JoinsNext() && !marks.JoinsPrevious()))
        return;
    if (!joinsPrevious) {
        // A group coming from the system before keeps its beam here even
        // with one event.
        m_open.push_back(Group{voice, marks.JoinsPrevious(), {}});
        index = m_open.size() - 1;
    }
    m_open[index].members.push_back(Member{top, bottom, stem, levels, std::min(levels, marks.Depth())});
    if (!marks.JoinsNext())
        Finish(index);
}

void BeamReach::Close()
{
    // Groups going on in the next system keep their beams here.
    for (Group& group : m_open)
        group.broken = true;
    while (!m_open.empty())
        Finish(0);
}

void BeamReach::Finish(size_t index)
{
    const Group group = std::move(m_open[index]);
    m_open.erase(m_open.begin() + static_cast<std::ptrdiff_t>(index));
    // A one-event group within the system draws its own stem and flag.
    if (group.members.size() < 2 && !group.broken)
        return;
    // The direction the drawing takes: the one the notes agree on, else
    // the one the head farthest from the middle line asks for.
    const int middle = StaffGeometry::PositionY(0, StaffGeometry::kTopLinePosition / 2);
    bool agree = true;
    int depth = 1;
    std::vector<HeadReach> reaches;
    for (const Member& member : group.members) {
        agree = agree && member.stem == group.members.front().stem;
        depth = std::max(depth, member.depth);
        reaches.push_back({middle - member.top, member.bottom - middle});
    }
    const bool up = (agree ? group.members.front().stem : StemForBeamGroup(reaches)) == STEM_UP;
    std::vector<BeamGeometry::TipHead> tips;
    for (const Member& member : group.members)
        tips.push_back({up ? member.top : member.bottom, member.levels});
    // The stems of a second voice are shorter, never longer: the usual
    // length bounds both.
    const int edge = BeamGeometry::OuterEdgeBound(tips, depth, up, false);
    if (up)
        m_top = std::min(m_top, edge);
    else
        m_bottom = std::max(m_bottom, edge);
}
