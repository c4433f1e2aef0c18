// Where the marks of a note or rest were last drawn, and which of them are
// selected. Marks are values of their element (NoteMarks), not elements of
// their own: a mark is named by its group and its index in that group. The
// layout pass writes the boxes; selection, erasing and the drawing read
// them. A selected mark also keeps the word of the marks it was chosen
// among (NoteMarks::Hash), so that once the marks change (an edit, an undo)
// it no longer names anything.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include <wx/gdicmn.h>

class NoteMarks;

// The lists of NoteMarks a mark may come from.
enum class MarkGroup : std::uint8_t { Mark, Dynamic, Wedge, Slur, Text };

struct MarkRef {
    MarkGroup group = MarkGroup::Mark;
    std::uint16_t index = 0;

    bool operator==(const MarkRef& o) const { return group == o.group && index == o.index; }
    bool operator!=(const MarkRef& o) const { return !(*this == o); }
};

// A box a mark was drawn in; a line (slur, hairpin) leaves several small
// ones along its course, so that the notes it passes over stay clickable.
struct MarkBox {
    MarkRef ref;
    wxRect box;
};

class MarkAppearance {
public:
    const std::vector<MarkBox>& Boxes() const { return m_boxes; }
    void ClearBoxes() { m_boxes.clear(); }
    void AddBox(const MarkRef& ref, const wxRect& box);

    // The selected marks that still name a mark of `marks`.
    std::vector<MarkRef> SelectedOf(const NoteMarks& marks) const;
    bool IsSelected(const NoteMarks& marks, const MarkRef& ref) const;
    bool HasSelection() const { return !m_selected.empty(); }
    // Selects `ref` among `marks` (once).
    void Select(const NoteMarks& marks, const MarkRef& ref);
    void ClearSelection() { m_selected.clear(); }

private:
    struct Selected {
        MarkRef ref;
        std::uint64_t marksWord;
    };
    std::vector<MarkBox> m_boxes;
    std::vector<Selected> m_selected;
};

// The number of marks of that group.
std::size_t MarkGroupSize(const NoteMarks& marks, MarkGroup group);
