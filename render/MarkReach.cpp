/*
 * Works out how far the marks, dynamics, hairpins and slurs at a note or chord reach above and
 * below it, in score units with y growing downwards. StackEnds piles the marks outwards on each
 * side; MarksExtent widens that result by the marks outside the stack and by the dynamics, whose
 * height comes from DynamicBaseline. SlurReach keeps the open slurs between calls, so Pass must be
 * called in musical order, with the stack ends of the same note; Open then gives the room for
 * slurs that have not stopped yet.
 */
#include "render/MarkReach.h"

#include <algorithm>

#include "model/ScoreCodes.h"
#include "model/StaffGeometry.h"
#include "render/MarkMetrics.h"

using namespace MarkMetrics;

namespace {


// One side's stack: `out` is -1 above (y shrinks outwards), 1 below.
int SideEnd(std::vector<NoteMark> marks, int out, const MarkSpan& span, const StaffLines& staff,
            const MarkSizes& sizes)
{
    const bool above = out < 0;
    const int head = above ? span.headTop : span.headBottom;
    const bool stemHere = above ? span.stem == STEM_UP : span.stem == STEM_DOWN;
    // A stem on this side pushes the start of the stack out. With headTop at 200, the upper side
    // starts at 188 without a stem and at 100 with one.
    int outer = head + out * (stemHere ? kStemReach : kHeadHalf);
    // From here on `edge` is where the next mark may begin, and `outer` is the furthest ink so
    // far. The gap belongs to `edge` alone, so the result has no empty room at its end.
    int edge = outer + out * kMarkGap;
    const int line = above ? staff.top : staff.bottom;
    const int inner = above ? staff.bottom : staff.top;
    // Further out along the side: smaller y above, larger below.
    auto further = [out](int a, int b) { return out < 0 ? std::min(a, b) : std::max(a, b); };
    // With edge at 182, a mark 10 high placed above ends at 172, and the next may begin at 166.
    auto place = [&](int height) {
        const int end = edge + out * height;
        outer = further(outer, end);
        edge = end + out * kMarkGap;
    };
    // Accidental-like signs of an ornament are kept outside the staff, even where the mark itself
    // would fit in it.
    auto placeSign = [&]() {
        edge = further(edge, line + out * kStaffGap);
        place(sizes.sign);
    };
    // The lowest rank ends up nearest the head. The sort is stable, so marks of equal rank keep
    // the order they were given in, and it works on a copy, so the caller's list is unchanged.
    std::stable_sort(marks.begin(), marks.end(),
                     [](const NoteMark& a, const NoteMark& b) { return MarkStackRank(a) < MarkStackRank(b); });
    for (const NoteMark& mark : marks) {
        // Signs on the side facing the head go in before the mark, and those on the far side after
        // it. A negative code takes no room.
        for (const OrnamentSign& sign : mark.signs)
            if (sign.code >= 0 && sign.IsBelow() == above)
                placeSign();
        const int height = sizes.height[static_cast<int>(mark.kind)];
        // Within the staff a small mark takes a space (up to half a space
        // further out than its own height); else it leaves the staff.
        const int inSpace = edge + out * (height + StaffGeometry::kLineGap / 2);
        // Ending exactly on this side's outer line still counts as inside; reaching the opposite
        // outer line does not.
        const bool withinStaff = above ? inSpace >= line && inSpace < inner : inSpace <= line && inSpace > inner;
        if (!mark.StaysOutsideStaff() && height <= kSpaceMark && withinStaff) {
            outer = further(outer, inSpace);
            edge = inSpace + out * kMarkGap;
        } else {
            // A mark that is free to stand in the staff but does not fit is moved out only while
            // the edge is still inside. Once the edge is on the line or past it, stacking goes on
            // from there without the extra staff gap.
            if (mark.StaysOutsideStaff() || (above ? edge > line : edge < line))
                edge = further(edge, line + out * kStaffGap);
            place(height);
        }
        for (const OrnamentSign& sign : mark.signs)
            if (sign.code >= 0 && sign.IsBelow() != above)
                placeSign();
    }
    return outer;
}

} // namespace

int MarkStackRank(const NoteMark& mark)
{
    // Tested first, so that a fermata stands outermost whatever the other tests would say of it.
    if (mark.kind == MarkKind::Fermata)
        return 3;
    if (mark.IsOrnament())
        return 2;
    return mark.StaysOutsideStaff() ? 1 : 0;
}

MarkSizes EstimatedMarkSizes()
{
    // In quarters of a staff space, as the usual music fonts draw them.
    static const int quarters[MARK_KIND_COUNT] = {
        2, 3, 3, 1, 4, 3, 4, 2, 2, 4, 8, // articulations
        5,                               // fermata
        5, 3, 4, 3, 3, 3, 3, 2, 0, 5,    // ornaments, lines and strokes
    };
    MarkSizes sizes;
    // The table is indexed by the value of MarkKind, so a new kind needs its entry at the same
    // position. The division is in whole units and rounds down before it is multiplied.
    const int quarter = StaffGeometry::kLineGap / 4;
    for (int k = 0; k < MARK_KIND_COUNT; ++k)
        sizes.height[k] = quarters[k] * quarter;
    sizes.sign = 3 * StaffGeometry::kLineGap;
    sizes.dynamicAscent = 5 * quarter;
    sizes.dynamicDescent = 2 * quarter;
    return sizes;
}

MarkStackEnds StackEnds(const std::vector<NoteMark>& marks, const MarkSpan& span, const StaffLines& staff,
                        const MarkSizes& sizes)
{
    std::vector<NoteMark> sides[2];
    for (const NoteMark& mark : marks)
        if (mark.IsStacked() && !mark.FollowsTheNote())
            sides[mark.StandsAbove(span.headSideAbove) ? 0 : 1].push_back(mark);
    // A side without marks still returns the end of its head or stem, so the caller gets usable
    // limits even for an empty list.
    return {SideEnd(sides[0], -1, span, staff, sizes), SideEnd(sides[1], 1, span, staff, sizes)};
}

int DynamicBaseline(bool above, const MarkSpan& span, const StaffLines& staff, int stacked, const MarkSizes& sizes)
{
    // The limit furthest out wins. With staff.top at 0, headTop at -20, no stem up and a stack
    // ending at -32, the first two limits are -35 and -75, and the third is -38 less the descent.
    // The descent counts here because it points at the stack; below the staff it is the ascent.
    if (above)
        return std::min({staff.top - kDynamicAbove,
                         span.headTop - kDynamicClear - (span.stem == STEM_UP ? kStemReach : 0),
                         stacked - kMarkGap - sizes.dynamicDescent});
    return std::max({staff.bottom + kDynamicBelow,
                     span.headBottom + kDynamicClear + (span.stem == STEM_DOWN ? kStemReach : 0),
                     stacked + kMarkGap + sizes.dynamicAscent});
}

MarkStackEnds MarksExtent(const std::vector<const NoteMarks*>& owners, const MarkSpan& span, const StaffLines& staff,
                          const MarkSizes& sizes)
{
    // The marks of all owners are pooled, so the notes of a chord share one stack instead of
    // overlapping. The pointers must not be null.
    std::vector<NoteMark> all;
    for (const NoteMarks* marks : owners)
        all.insert(all.end(), marks->All().begin(), marks->All().end());
    // Kept apart from `reach`: dynamics have to clear the stack, and must not be pushed out by a
    // hairpin or another dynamic already counted.
    const MarkStackEnds stacked = StackEnds(all, span, staff, sizes);
    MarkStackEnds reach = stacked;
    for (const NoteMark& mark : all) {
        const int height = sizes.height[static_cast<int>(mark.kind)];
        if (mark.FollowsTheNote())
            reach.above = std::min(reach.above, staff.top - kStaffGap - height);
        else if (mark.kind == MarkKind::WavyLine) {
            // Level with the trill mark, beyond the staff.
            if (mark.placement == MarkPlacement::PlacedBelow)
                reach.below = std::max(reach.below, std::max(staff.bottom, span.headBottom + kStemReach) +
                                                        2 * kStaffGap + height);
            else
                reach.above = std::min(reach.above, std::min(staff.top, span.headTop - kStemReach) -
                                                        2 * kStaffGap - height);
        }
    }
    for (const NoteMarks* marks : owners) {
        auto direction = [&](MarkPlacement placement, int over, int under) {
            // Anything not expressly placed above goes below, an unset placement included.
            const bool above = placement == MarkPlacement::PlacedAbove;
            const int baseline = DynamicBaseline(above, span, staff, above ? stacked.above : stacked.below, sizes);
            if (above)
                reach.above = std::min(reach.above, baseline - over);
            else
                reach.below = std::max(reach.below, baseline + under);
        };
        for (const NoteDynamic& dynamic : marks->Dynamics())
            direction(dynamic.placement, sizes.dynamicAscent, sizes.dynamicDescent);
        const int half = kHairpinOpening / 2;
        for (const NoteWedge& wedge : marks->Wedges())
            direction(wedge.placement, kHairpinAboveBaseline + half, half - kHairpinAboveBaseline);
    }
    return reach;
}

namespace {

// How far the middle of a slur stands from the line between its ends
// (three quarters of its curve's height), clearing `clear` there.
int SlurRise(int clear)
{
    // The factor 4/3 undoes the 3/4 taken below, since the middle of the curve reaches only that
    // part of its height. A clear of 0 gives 60 and a rise of 49; a clear of 90 gives 124 and a
    // rise of 97. From the upper bound on, the rise stays at 116.
    const int height = std::min(kSlurMaxReach, std::max(kSlurMaxHeight, clear * 4 / 3 + kSlurThickness));
    return height * 3 / 4 + kSlurThickness;
}

} // namespace

int SlurEndY(const MarkSpan& span, const MarkStackEnds& stacked, bool above)
{
    // On the stem's side the slur starts past the stem's tip: with headTop at 0 and the stack
    // ending at -100, it starts at -106. Without the stem and with the stack ending at -12, it
    // starts at -22.
    if (above && span.stem == STEM_UP)
        return std::min(span.headTop - kStemReach, stacked.above) - kMarkGap;
    if (!above && span.stem == STEM_DOWN)
        return std::max(span.headBottom + kStemReach, stacked.below) + kMarkGap;
    return above ? std::min(span.headTop - kSlurEndOffset, stacked.above - kMarkGap)
                 : std::max(span.headBottom + kSlurEndOffset, stacked.below + kMarkGap);
}

MarkStackEnds SlurClearance(const MarkSpan& span, const MarkStackEnds& stacked)
{
    // What a slur passing over this note has to clear. A stem adds 88, its reach less the half
    // head, so a head at 0 with its stem up asks for -110.
    return {std::min(span.headTop - kSlurEndOffset - (span.stem == STEM_UP ? kStemReach - kHeadHalf : 0),
                     stacked.above - kMarkGap),
            std::max(span.headBottom + kSlurEndOffset + (span.stem == STEM_DOWN ? kStemReach - kHeadHalf : 0),
                     stacked.below + kMarkGap)};
}

MarkStackEnds SlurReach::Pass(const NoteMarks* marks, const MarkSpan& span, const MarkStackEnds& stacked)
{
    // Done before this note's own slurs are read, so a slur that stops here counts this note too.
    // It also happens when `marks` is null, so notes without marks must be passed as well.
    const MarkStackEnds clear = SlurClearance(span, stacked);
    for (Slur& slur : m_open) {
        slur.extremeAbove = std::min(slur.extremeAbove, clear.above);
        slur.extremeBelow = std::max(slur.extremeBelow, clear.below);
    }
    MarkStackEnds reach{span.headTop, span.headBottom};
    if (!marks)
        return reach;
    for (const NoteSlur& slur : marks->Slurs()) {
        auto open = std::find_if(m_open.begin(), m_open.end(), [&](const Slur& s) { return s.number == slur.number; });
        if (slur.type == SlurType::Start) {
            // A second start with the same number replaces the slur still open, which then adds
            // nothing to the reach.
            if (open != m_open.end())
                m_open.erase(open);
            // An explicit placement decides first, then the orientation, where 1 means above, and
            // last the side of the head.
            bool above = span.headSideAbove;
            if (slur.placement != MarkPlacement::Unset)
                above = slur.placement == MarkPlacement::PlacedAbove;
            else if (slur.orientation)
                above = slur.orientation == 1;
            const bool sideOpen = slur.placement == MarkPlacement::Unset && !slur.orientation;
            // Both extremes start at this note's own slur ends, because the loop above ran before
            // this slur existed.
            m_open.push_back({slur.number, above, sideOpen, span.stem, SlurEndY(span, stacked, above),
                              SlurEndY(span, stacked, true), SlurEndY(span, stacked, false)});
        } else if (slur.type == SlurType::Stop && open != m_open.end()) {
            // Copied before the erase, which makes the iterator invalid. A stop without an open
            // slur never gets here.
            Slur started = *open;
            m_open.erase(open);
            // When nothing fixed the side and the first and last stems point opposite ways, a slur
            // begun below moves above. Its stored start belonged to the lower side, so the highest
            // point met so far takes its place.
            if (started.sideOpen && !started.above && started.startStem != STEM_NONE && span.stem != STEM_NONE &&
                started.startStem != span.stem) {
                started.above = true;
                started.startEnd = started.extremeAbove;
            }
            // With ends at -106 and -22 the middle is -64. If the highest point passed is -110, 46
            // must be cleared, the rise is 52 and the slur reaches -116. The whole reach is
            // reported at the note where the slur stops.
            const int middle = (started.startEnd + SlurEndY(span, stacked, started.above)) / 2;
            if (started.above)
                reach.above = std::min(reach.above, middle - SlurRise(std::max(0, middle - started.extremeAbove)));
            else
                reach.below = std::max(reach.below, middle + SlurRise(std::max(0, started.extremeBelow - middle)));
        }
    }
    return reach;
}

MarkStackEnds SlurReach::Open() const
{
    // Without open slurs both ends stay 0. An open one gets the least rise from its start, so a
    // start at -106 gives -155; the notes passed since are not considered, and the slurs stay
    // open.
    MarkStackEnds reach{0, 0};
    for (const Slur& slur : m_open)
        if (slur.above)
            reach.above = std::min(reach.above, slur.startEnd - SlurRise(0));
        else
            reach.below = std::max(reach.below, slur.startEnd + SlurRise(0));
    return reach;
}
