// How far the beams of a staff's measures reach, before their notes have
// places: the events are grouped as the drawing groups them (each voice on
// its own, across barlines, a rest passed over) and each group's beam
// bounded as BeamGeometry bounds it. The staff distances keep that room,
// so that a high beamed group does not cross into the staff above.
#pragma once

#include <climits>
#include <vector>

#include "model/Beams.h"
#include "render/BeamGeometry.h"

class BeamReach {
public:
    // An event (a note, or a chord with the marks of its beamed note) of
    // `voice` whose heads' centres stand from `top` to `bottom` (y), with
    // its stem and written type.
    void Event(int voice, int top, int bottom, int stem, int type, const BeamMarks& marks);
    // Ends every open group: the system's measures end.
    void Close();
    // The least and the greatest y a beam's outer edge can take (INT_MAX
    // and INT_MIN when no group was beamed).
    int Top() const { return m_top; }
    int Bottom() const { return m_bottom; }

private:
    struct Member {
        int top;
        int bottom;
        int stem;
        int levels;
        int depth;
    };
    struct Group {
        int voice;
        // Broken by a system's start or end.
        bool broken;
        std::vector<Member> members;
    };
    void Finish(size_t index);

    std::vector<Group> m_open;
    int m_top = INT_MAX;
    int m_bottom = INT_MIN;
};
