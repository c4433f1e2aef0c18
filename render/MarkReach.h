// Where the marks of a note, chord or rest reach beyond their staff, so
// that the layout leaves them room: the marks of each side stack outwards
// from the head (or the stem's tip), dynamics and hairpins stand beyond
// the staff and beyond those marks, and slurs arch over the heads they
// pass. The drawing pass places dynamics by the same rule.
#pragma once

#include <array>
#include <vector>

#include "model/NoteMarks.h"

// The height of each mark's ink, of an ornament's accidental and of the
// dynamics' letters over and under their baseline, in score units.
struct MarkSizes {
    std::array<int, MARK_KIND_COUNT> height{};
    int sign = 0;
    int dynamicAscent = 0;
    int dynamicDescent = 0;
};
// Sizes near the music font's, for a layout made without it.
MarkSizes EstimatedMarkSizes();

// A column of heads: the y of the highest and lowest head's centre (y
// grows downwards), the stem's direction and the side of the heads away
// from the stem.
struct MarkSpan {
    int headTop;
    int headBottom;
    int stem;
    bool headSideAbove;
};

// Where a mark stacks outwards from the note: staccato-like marks first,
// then accents and marcatos, ornaments, and the fermata last.
int MarkStackRank(const NoteMark& mark);

// The staff's lines, as y.
struct StaffLines {
    int top;
    int bottom;
};

// Where the marks stacked on each side of the column end: the outermost y
// of their ink (the head's or stem's end when there are none).
struct MarkStackEnds {
    int above;
    int below;
};
MarkStackEnds StackEnds(const std::vector<NoteMark>& marks, const MarkSpan& span, const StaffLines& staff,
                        const MarkSizes& sizes);

// The baseline of a dynamic at the column, above or below the staff,
// beyond the marks stacked on that side (ending at `stacked`).
int DynamicBaseline(bool above, const MarkSpan& span, const StaffLines& staff, int stacked, const MarkSizes& sizes);

// The outermost y (above, below) that the marks, dynamics and hairpins of
// the column reach; slurs are followed by SlurReach.
MarkStackEnds MarksExtent(const std::vector<const NoteMarks*>& owners, const MarkSpan& span, const StaffLines& staff,
                          const MarkSizes& sizes);

// Where a slur's end stands at a column, on its side: beside the head, or
// beyond the stem's tip on the stem's side, and outside the marks stacked
// there (ending at `stacked`).
int SlurEndY(const MarkSpan& span, const MarkStackEnds& stacked, bool above);
// How far out a slur passing over the column must stay, above and below.
MarkStackEnds SlurClearance(const MarkSpan& span, const MarkStackEnds& stacked);

// The slurs of one staff as its elements are read in order: each column
// passed widens the open slurs, and a stop gives the slur's outermost y.
class SlurReach {
public:
    // The column's slurs start, stop or are passed over; answers the
    // outermost y above and below that the slurs stopping here reach.
    MarkStackEnds Pass(const NoteMarks* marks, const MarkSpan& span, const MarkStackEnds& stacked);
    // What the slurs still open reach (they go on in the next system).
    MarkStackEnds Open() const;

private:
    struct Slur {
        int number;
        bool above;
        bool sideOpen;
        int startStem;
        int startEnd;
        int extremeAbove;
        int extremeBelow;
    };
    std::vector<Slur> m_open;
};
