// What the layout reads of each measure of each staff at every pass (the
// verses its notes sing, the rows its directions take), kept per measure
// while the measure's revision stands (model/ScoreRevision.h): a pass over
// a long score reads again only the measures that changed.
#pragma once

#include <cstdint>
#include <vector>

#include "model/MeasureScoreElement.h"

template <class Summary>
class MeasureCache {
public:
    // The summary of `measure`, the `index`-th child of staff `staff`:
    // kept, or made by `read(measure)` when the measure changed.
    template <class Read>
    const Summary& Of(size_t staff, int index, const MeasureScoreElement* measure, Read&& read)
    {
        if (m_entries.size() <= staff)
            m_entries.resize(staff + 1);
        std::vector<Entry>& entries = m_entries[staff];
        if (entries.size() <= static_cast<size_t>(index))
            entries.resize(static_cast<size_t>(index) + 1);
        Entry& entry = entries[static_cast<size_t>(index)];
        if (entry.measure != measure || entry.revision != measure->GetRevision()) {
            entry.measure = measure;
            entry.revision = measure->GetRevision();
            entry.summary = read(measure);
        }
        return entry.summary;
    }

private:
    struct Entry {
        const MeasureScoreElement* measure = nullptr;
        std::uint64_t revision = 0;
        Summary summary;
    };
    std::vector<std::vector<Entry>> m_entries;
};
