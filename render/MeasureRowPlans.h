// What the rows of words and directions of a staff read of each measure:
// the verses its notes sing, whether it has chord symbols, and how many
// text directions one of its elements stacks above and below the staff.
// The layout plans every staff's rows from all of its measures at every
// pass; each measure is read again only when its revision moved
// (model/ScoreRevision.h), so a pass over a long score reads only what
// changed.
#pragma once

#include <cstdint>
#include <vector>

#include <wx/string.h>

class MeasureScoreElement;

struct MeasureRows {
    // Verse row keys (VerseRowKeys), each once, in the order first sung.
    std::vector<wxString> verseKeys;
    bool symbols = false;
    // The most text directions of one element above and below the staff.
    int above = 0;
    int below = 0;
};

class MeasureRowPlans {
public:
    // The rows of `measure`, the `index`-th child of staff `staff`.
    const MeasureRows& Of(size_t staff, int index, const MeasureScoreElement* measure);
    // Forgets every measure (a new score).
    void Clear() { m_entries.clear(); }

    // What a measure's content gives, read from the tree.
    static MeasureRows Read(const MeasureScoreElement* measure);

private:
    struct Entry {
        const MeasureScoreElement* measure = nullptr;
        std::uint64_t revision = 0;
        MeasureRows rows;
    };
    std::vector<std::vector<Entry>> m_entries;
};
