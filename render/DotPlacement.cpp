#include "render/DotPlacement.h"

#include <algorithm>
#include <numeric>
#include <set>

namespace DotPlacement {

std::vector<int> ChordDotPositions(const std::vector<int>& positions)
{
    // From the top down, so that the upper note of a second keeps the
    // space between them and the lower one goes below.
    std::vector<size_t> order(positions.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return positions[a] > positions[b]; });
    std::vector<int> dots(positions.size(), kNone);
    std::set<int> taken;
    for (size_t i : order) {
        if (positions[i] == kNone)
            continue;
        int position = DotPosition(positions[i]);
        while (taken.count(position))
            position -= 2;
        taken.insert(position);
        dots[i] = position;
    }
    return dots;
}

} // namespace DotPlacement
