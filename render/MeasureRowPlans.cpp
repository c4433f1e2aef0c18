/*
 * Collects what the text rows need from a measure and keeps it by staff and measure index. Of
 * grows the table to reach the slot asked for and calls Read only when the slot's measure or
 * revision differs. Read descends into chords and tuplets for verse keys, but looks for directions
 * on the measure's direct children.
 */
#include "render/MeasureRowPlans.h"

#include <algorithm>

#include "model/ElementKind.h"
#include "model/MeasureScoreElement.h"
#include "model/NoteLyrics.h"
#include "model/NoteScoreElement.h"
#include "model/TimeSpanningScoreElement.h"
#include "model/Traversal.h"

namespace {

// Calls `visit` for every note of the element, into chords and tuplets.
template <class Visit>
void ForEachNoteIn(const ScoreElement* element, Visit&& visit)
{
    const ElementKind kind = KindOf(element);
    if (kind == ElementKind::Note) {
        visit(static_cast<const NoteScoreElement*>(element));
        return;
    }
    if (kind == ElementKind::Chord || kind == ElementKind::Tuplet || kind == ElementKind::Measure)
        for (int i = 0; i < element->GetChildCount(); ++i)
            ForEachNoteIn(element->GetChild(i), visit);
}

} // namespace

MeasureRows MeasureRowPlans::Read(const MeasureScoreElement* measure)
{
    MeasureRows rows;
    rows.symbols = !measure->GetChordSymbols().empty();
    ForEachNoteIn(measure, [&rows](const NoteScoreElement* note) {
        if (note->GetLyrics().empty())
            return;
        // The linear search skips keys already found and keeps them in the order first met.
        for (const wxString& key : VerseRowKeys(note->GetLyrics()))
            if (std::find(rows.verseKeys.begin(), rows.verseKeys.end(), key) == rows.verseKeys.end())
                rows.verseKeys.push_back(key);
    });
    for (int i = 0; i < measure->GetChildCount(); ++i) {
        const auto* timed = dynamic_cast<const TimeSpanningScoreElement*>(measure->GetChild(i));
        if (!timed || timed->GetMarks().Texts().empty())
            continue;
        // Counted afresh for each element, as the tallest stack matters, not the sum: elements
        // with 2 and 1 texts above give 2.
        int above = 0;
        int below = 0;
        for (const NoteDirection& direction : timed->GetMarks().Texts())
            ++(direction.StandsAbove() ? above : below);
        rows.above = std::max(rows.above, above);
        rows.below = std::max(rows.below, below);
    }
    return rows;
}

const MeasureRows& MeasureRowPlans::Of(size_t staff, int index, const MeasureScoreElement* measure)
{
    if (m_entries.size() <= staff)
        m_entries.resize(staff + 1);
    std::vector<Entry>& entries = m_entries[staff];
    // Growing this list may move its entries, which ends references returned earlier for this
    // staff.
    if (entries.size() <= static_cast<size_t>(index))
        entries.resize(static_cast<size_t>(index) + 1);
    Entry& entry = entries[static_cast<size_t>(index)];
    // Another measure can come to stand at this index, so the pointer is compared too; a new
    // entry's nullptr forces the first read.
    if (entry.measure != measure || entry.revision != measure->GetRevision()) {
        entry.measure = measure;
        entry.revision = measure->GetRevision();
        entry.rows = Read(measure);
    }
    return entry.rows;
}
