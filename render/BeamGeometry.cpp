#include "render/BeamGeometry.h"

#include <algorithm>
#include <cstdlib>

namespace BeamGeometry {

int OuterEdgeBound(const std::vector<TipHead>& events, int depth, bool up, bool twoVoices)
{
    // The drawn line is pushed out until the stem that needs it most has
    // its length (or the first has the ideal one); from that stem the line
    // slants no further than its rise.
    const int sign = up ? -1 : 1;
    int farthest = events.front().y + sign * IdealStem(depth, twoVoices);
    for (const TipHead& event : events) {
        const int y = event.y + sign * std::max(IdealStem(depth, twoVoices), LeastStem(std::min(event.levels, depth)));
        farthest = up ? std::min(farthest, y) : std::max(farthest, y);
    }
    const int rise = std::min(kMostSlope, std::abs(events.back().y - events.front().y));
    return farthest + sign * rise;
}

} // namespace BeamGeometry
