// The marks a note or rest carries with it: articulations and fermatas, in
// the order the file or the editor gave them. A value type held by
// TimeSpanningScoreElement as one recorded field, so writing or erasing a
// mark is undone like any other change of the element.
#pragma once

#include <cstddef>
#include <vector>

// What a mark is. Articulations first, then the fermata.
enum class MarkKind {
    Staccato,
    Staccatissimo,
    Spiccato,
    Tenuto,
    DetachedLegato,
    Accent,
    StrongAccent,
    Stress,
    Unstress,
    Fermata,
};
constexpr int MARK_KIND_COUNT = static_cast<int>(MarkKind::Fermata) + 1;

// Which side of the staff the file asked for; Unset leaves it to the rules
// of engraving (the head's side for most marks, above for marcato and
// fermata).
enum class MarkPlacement { Unset, Above, Below };

// The `type` attribute of a fermata (upright, inverted) or of a strong
// accent (up, down), as the file wrote it.
enum class MarkDirection { Unset, Upright, Inverted, Up, Down };

// The shape of a fermata: the element's text.
enum class FermataShape { Unset, Normal, Angled, Square };

struct NoteMark {
    MarkKind kind = MarkKind::Staccato;
    MarkPlacement placement = MarkPlacement::Unset;
    MarkDirection direction = MarkDirection::Unset;
    FermataShape shape = FermataShape::Unset;

    bool operator==(const NoteMark& other) const
    {
        return kind == other.kind && placement == other.placement && direction == other.direction &&
               shape == other.shape;
    }
    bool operator!=(const NoteMark& other) const { return !(*this == other); }

    bool IsArticulation() const { return kind != MarkKind::Fermata; }
    // Drawn beyond the staff lines rather than in the space next to the head.
    bool StaysOutsideStaff() const;
    // Drawn above whatever the stem, unless the file places it below.
    bool Above(bool headSideAbove) const;
};

class NoteMarks {
public:
    // More marks than this on one element are passed over: a file with a
    // thousand staccatos on one note keeps the first ones.
    static constexpr std::size_t MAX_MARKS = 16;

    bool IsEmpty() const { return m_marks.empty(); }
    std::size_t Count() const { return m_marks.size(); }
    const std::vector<NoteMark>& All() const { return m_marks; }
    bool Has(MarkKind kind) const;

    // Appends a mark; false (nothing changes) when MAX_MARKS are held.
    bool Add(const NoteMark& mark);
    // Removes every mark of this kind; false when there was none.
    bool Remove(MarkKind kind);

    bool operator==(const NoteMarks& other) const { return m_marks == other.m_marks; }
    bool operator!=(const NoteMarks& other) const { return !(*this == other); }

private:
    std::vector<NoteMark> m_marks;
};
