/*
 * Answers which selected marks of a note or rest still hold. Select stores a mark together with
 * the hash of the marks it was picked from, SelectedOf compares that hash with the present one,
 * and IsSelected searches what SelectedOf returns.
 */
#include "model/MarkAppearance.h"

#include <algorithm>

#include "model/NoteMarks.h"

std::size_t MarkGroupSize(const NoteMarks& marks, MarkGroup group)
{
    switch (group) {
    case MarkGroup::Mark:
        return marks.All().size();
    case MarkGroup::Dynamic:
        return marks.Dynamics().size();
    case MarkGroup::Wedge:
        return marks.Wedges().size();
    case MarkGroup::Slur:
        return marks.Slurs().size();
    case MarkGroup::Text:
        return marks.Texts().size();
    }
    // Reached only by a value outside the enumeration; a size of 0 then rules out every index.
    return 0;
}

void MarkAppearance::AddBox(const MarkRef& ref, const wxRect& box)
{
    // A box without area covers no point, so it is dropped.
    if (box.width > 0 && box.height > 0)
        m_boxes.push_back({ref, box});
}

std::vector<MarkRef> MarkAppearance::SelectedOf(const NoteMarks& marks) const
{
    std::vector<MarkRef> refs;
    if (m_selected.empty())
        return refs;
    const std::uint64_t word = marks.Hash();
    // The index is checked besides the hash: index 2 in a group of 2 is left out.
    for (const Selected& selected : m_selected)
        if (selected.marksWord == word && selected.ref.index < MarkGroupSize(marks, selected.ref.group))
            refs.push_back(selected.ref);
    return refs;
}

bool MarkAppearance::IsSelected(const NoteMarks& marks, const MarkRef& ref) const
{
    if (m_selected.empty())
        return false;
    const std::vector<MarkRef> refs = SelectedOf(marks);
    return std::find(refs.begin(), refs.end(), ref) != refs.end();
}

void MarkAppearance::Select(const NoteMarks& marks, const MarkRef& ref)
{
    const std::uint64_t word = marks.Hash();
    // Selections made among other marks name nothing any more.
    m_selected.erase(std::remove_if(m_selected.begin(), m_selected.end(),
                                    [&](const Selected& s) { return s.marksWord != word || s.ref == ref; }),
                     m_selected.end());
    // Any equal reference was erased above, so a mark selected twice is listed once, now last.
    m_selected.push_back({ref, word});
}
