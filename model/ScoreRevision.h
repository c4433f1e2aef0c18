// Revisions of the score's content, for whatever keeps results computed
// from it (the layout's lines, the rows of words, the automatic beams).
//
// Every change to the tree reports here: a composite that gains or loses a
// child, a Recorded<T> field that takes a new value (or gets its old one
// back by undo or redo). A change inside a measure gives that measure a new
// revision number; a change outside every measure (a staff's part, a
// measure added to a staff, the score's information) or one whose element
// is not known moves the structure revision, which tells every cache to
// start again. A change to an element out of the tree counts for nothing:
// putting it in is a change of its new parent.
//
// Numbers are never given twice in a run, so a measure made anew at the
// address of a destroyed one never carries the revision of the old one.
#pragma once

#include <cstdint>
#include <vector>

class MeasureScoreElement;
class ScoreElement;

namespace ScoreRevision {

// A number never given before.
std::uint64_t Next();
// Moves whenever a change was not confined to measures.
std::uint64_t Structure();

// `element` (or, with `child`, a child it gained or lost) changed; a null
// element stands for a change whose place is not known.
void Touched(const ScoreElement* element, const ScoreElement* child = nullptr);

// The changes made while it lives: the measures they touched and whether
// any reached beyond measures or changed a clef or time signature (which
// rule the measures after it). Collections nest; each sees every change.
class Collection {
public:
    Collection();
    ~Collection();
    Collection(const Collection&) = delete;
    Collection& operator=(const Collection&) = delete;

    // The measures touched, each once, in the order first touched.
    const std::vector<MeasureScoreElement*>& Measures() const { return m_measures; }
    // Whether a change reached beyond the measures listed.
    bool Wide() const { return m_wide; }

    // The collection changes report to: the innermost one living.
    static Collection* Active();
    // Notes a measure touched, or a change beyond measures, here and in
    // every collection around this one.
    void AddMeasure(MeasureScoreElement* measure);
    void MarkWide();

private:
    Collection* m_outer;
    std::vector<MeasureScoreElement*> m_measures;
    bool m_wide = false;
};

} // namespace ScoreRevision
