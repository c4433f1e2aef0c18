/*
 * Works out which heads of a chord shift sideways and which column each accidental takes. Arrange
 * clears its results first, so one object can serve chord after chord. The pass for seconds and
 * the pass for accidentals both use m_order as scratch space, each refilling it.
 */
#include "render/ChordLayout.h"

#include <algorithm>
#include <cstdlib>

void ChordLayout::Arrange(const std::vector<int>& positions, const std::vector<bool>& accidentals, bool stemDown)
{
    const int count = static_cast<int>(positions.size());
    moved.assign(count, false);
    column.assign(count, -1);
    columns = 0;
    movedLeft = false;
    movedRight = false;

    // Seconds, walked from the end of the chord the stem starts from.
    m_order.clear();
    for (int i = 0; i < count; ++i)
        if (positions[i] != kNoPosition)
            m_order.push_back(i);
    std::stable_sort(m_order.begin(), m_order.end(), [&](int a, int b) {
        return stemDown ? positions[a] > positions[b] : positions[a] < positions[b];
    });
    for (size_t k = 1; k < m_order.size(); ++k) {
        const int note = m_order[k];
        const int previous = m_order[k - 1];
        // A head shifts only when its neighbour stayed: with the stem up, positions 0, 1, 2 move
        // just the 1. Equal positions move nothing.
        if (std::abs(positions[note] - positions[previous]) == 1 && !moved[previous]) {
            moved[note] = true;
            (stemDown ? movedLeft : movedRight) = true;
        }
    }

    // Accidentals: highest, lowest, next highest, next lowest, ...
    m_order.clear();
    for (int i = 0; i < count; ++i)
        if (positions[i] != kNoPosition && i < static_cast<int>(accidentals.size()) && accidentals[i])
            m_order.push_back(i);
    std::stable_sort(m_order.begin(), m_order.end(), [&](int a, int b) { return positions[a] > positions[b]; });
    size_t high = 0;
    size_t low = m_order.size();
    for (size_t k = 0; high < low; ++k) {
        const int note = k % 2 == 0 ? m_order[high++] : m_order[--low];
        int chosen = 0;
        for (;; ++chosen) {
            bool clear = true;
            // Notes not yet placed hold -1 and match no column, so kNoPosition is never
            // subtracted. Positions 7, 4, 0 get columns 0, 1, 0.
            for (int other = 0; other < count && clear; ++other)
                clear = column[other] != chosen || std::abs(positions[other] - positions[note]) >= kColumnClearance;
            if (clear)
                break;
        }
        column[note] = chosen;
        columns = std::max(columns, chosen + 1);
    }
}
