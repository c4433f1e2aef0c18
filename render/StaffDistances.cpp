/*
 * Measures how far the music of a staff reaches past its outer lines, then stacks the staves of a
 * system from those reaches. ContentReach sends a ReachWalk through the measures in order; the
 * walk gathers heads and stems as staff positions, and marks, flags, slurs and beams as y values
 * counted downwards from the top line. Slurs and beams run across notes, so their trackers live as
 * long as the walk and are read out only after the last measure. StaffOffsetsFor then needs
 * nothing but the finished reaches, the parts and the gaps.
 */
#include "render/StaffDistances.h"

#include <algorithm>
#include <climits>

#include "model/ConcertPitch.h"
#include "model/ChordScoreElement.h"
#include "model/ClefScoreElement.h"
#include "model/NoteScoreElement.h"
#include "model/PitchRules.h"
#include "model/RestScoreElement.h"
#include "model/ScoreCodes.h"
#include "model/StaffGeometry.h"
#include "model/StaffScoreElement.h"
#include "model/TimeSpanningScoreElement.h"
#include "model/Traversal.h"
#include "model/VoiceMember.h"
#include "render/BeamReach.h"
#include "render/StemLength.h"
#include "render/MarkReach.h"

namespace {

// A stem reaches 3.5 spaces from its head; a head half a space.
const int kStemSteps = 7;
const int kStemLength = StemLength::kNormal;
const int kHeadReach = StaffGeometry::kLineGap / 2;

// Starts inside out, so that the first head sets both ends; a high still at INT_MIN afterwards
// means that no head was met.
struct Extremes {
    int high = INT_MIN;
    int low = INT_MAX;
};

// A walk over one staff's measures: the extremes of its heads and stems in
// staff positions, and of its marks as y from the top line.
struct ReachWalk {
    // The clef in force: Walk replaces it at a clef change, so the measures must be walked in
    // score order.
    const ClefScoreElement* clef;
    const MarkSizes& sizes;
    const FlagOverhangs& flags;
    Extremes e;
    // These start at the staff's own edges and only move outwards, so marks inside the staff add
    // no reach.
    int marksAbove = 0;
    int marksBelow = StaffGeometry::kHeight;
    SlurReach slurs;
    BeamReach beams;

    // Position 0 is the bottom line and every step up is half a space, so position 4 is the middle
    // line and a higher position gives a smaller y.
    static int YOf(int position) { return StaffGeometry::kHeight - position * StaffGeometry::kLineGap / 2; }

    // Counts the stem at its normal length. Its lengthening to the middle line can be left out,
    // since a stem that ends there does not leave the staff.
    void AddNote(const NoteScoreElement* note)
    {
        const int position = ShownStaffPosition(note, clef);
        const int stem = note->GetWrittenType() < DURATION_WHOLE ? note->GetStem() : STEM_NONE;
        e.high = std::max(e.high, position + (stem == STEM_UP ? kStemSteps : 0));
        e.low = std::min(e.low, position - (stem == STEM_DOWN ? kStemSteps : 0));
    }
    // The marks of a column of heads, as the drawing places them.
    void AddMarks(const std::vector<const NoteMarks*>& owners, const MarkSpan& span)
    {
        const StaffLines lines{0, StaffGeometry::kHeight};
        std::vector<NoteMark> all;
        for (const NoteMarks* marks : owners)
            all.insert(all.end(), marks->All().begin(), marks->All().end());
        // The marks of the whole column are stacked together before the slurs are passed, because
        // both kinds of pass below take the ends of that one stack.
        const MarkStackEnds stacked = StackEnds(all, span, lines, sizes);
        // Every column widens the slurs open over it.
        Widen(slurs.Pass(nullptr, span, stacked));
        for (const NoteMarks* marks : owners)
            Widen(slurs.Pass(marks, span, stacked));
        if (!owners.empty())
            Widen(MarksExtent(owners, span, lines, sizes));
    }
    void Widen(const MarkStackEnds& ends)
    {
        marksAbove = std::min(marksAbove, ends.above);
        marksBelow = std::max(marksBelow, ends.below);
    }
    void Note(const NoteScoreElement* note)
    {
        AddNote(note);
        const int y = YOf(ShownStaffPosition(note, clef));
        const int stem = note->GetStem();
        // The head side is the one away from the stem; without a stem it is above for a head on or
        // over the middle line, below for a lower one.
        const bool headSideAbove = stem == STEM_UP ? false : stem == STEM_DOWN ? true : y <= YOf(4);
        std::vector<const NoteMarks*> owners;
        if (!note->GetMarks().IsEmpty())
            owners.push_back(&note->GetMarks());
        AddMarks(owners, MarkSpan{y, y, stem, headSideAbove});
        const int type = note->GetWrittenType();
        // Whole notes and longer have no stem, so neither beams nor flags follow for them.
        if (type >= DURATION_WHOLE)
            return;
        beams.Event(VoiceOf(note), y, y, stem, type, note->GetBeams());
        // A flag's piece of stem past the tip.
        const BeamMarks& marks = note->GetBeams();
        if (!marks.JoinsNext() && !marks.JoinsPrevious() && (stem == STEM_UP || stem == STEM_DOWN))
            Widen(FlagEnds(y, stem == STEM_UP, type));
    }
    MarkStackEnds FlagEnds(int y, bool up, int type) const
    {
        // The same tip as a single voice gets in StemLength::TipY. For a head at position -4 with
        // its stem up, three and a half spaces end one and a half above the bottom line, so the
        // middle line, two above it, is taken instead.
        const int tip = up ? std::min(y - kStemLength, YOf(4)) : std::max(y + kStemLength, YOf(4));
        const int overhang = flags.Of(type, up);
        // The side without the flag gets the staff's own edge, which leaves that side unchanged in
        // Widen.
        return up ? MarkStackEnds{std::min(0, tip - overhang), StaffGeometry::kHeight}
                  : MarkStackEnds{0, std::max(StaffGeometry::kHeight, tip + overhang)};
    }
    void Chord(ScoreElement* chord)
    {
        int top = INT_MAX;
        int bottom = INT_MIN;
        const NoteScoreElement* first = nullptr;
        const NoteScoreElement* holder = nullptr;
        std::vector<const NoteMarks*> owners;
        ForEachChildForward(chord, [&](ScoreElement* child) {
            if (auto* note = dynamic_cast<NoteScoreElement*>(child)) {
                AddNote(note);
                const int y = YOf(ShownStaffPosition(note, clef));
                top = std::min(top, y);
                bottom = std::max(bottom, y);
                first = first ? first : note;
                if (!holder && note->GetBeams().Any())
                    holder = note;
                if (!note->GetMarks().IsEmpty())
                    owners.push_back(&note->GetMarks());
            }
        });
        // Without a note, top and bottom still hold their starting limits and must not reach the
        // marks or beams.
        if (!first)
            return;
        // A chord without a stem direction is measured as stem up; a whole-note chord has no stem,
        // and its head side is then above.
        int stem = first->GetStem() == STEM_NONE ? STEM_UP : first->GetStem();
        if (first->GetType() == DURATION_WHOLE)
            stem = STEM_NONE;
        AddMarks(owners, MarkSpan{top, bottom, stem, stem != STEM_UP});
        // The chord's beams are those of its first beamed note.
        holder = holder ? holder : first;
        if (first->GetWrittenType() >= DURATION_WHOLE)
            return;
        beams.Event(VoiceOf(chord), top, bottom, stem, holder->GetWrittenType(), holder->GetBeams());
        // A chord joined to no neighbour carries a flag, measured from the head nearest the stem's
        // tip: the highest for a stem up, the lowest for one down.
        if (!holder->GetBeams().JoinsNext() && !holder->GetBeams().JoinsPrevious())
            Widen(FlagEnds(stem == STEM_UP ? top : bottom, stem == STEM_UP, first->GetWrittenType()));
    }
    void Rest(const TimeSpanningScoreElement* rest)
    {
        // A rest without marks adds nothing, and no rest is passed to the slurs or beams.
        if (rest->GetMarks().IsEmpty())
            return;
        // A rest stands about the staff's middle space.
        const std::vector<const NoteMarks*> owners{&rest->GetMarks()};
        const MarkSpan span{YOf(6), YOf(2), STEM_NONE, true};
        Widen(MarksExtent(owners, span, StaffLines{0, StaffGeometry::kHeight}, sizes));
    }
    // Goes down through containers such as voices, but not into chords, which Chord reads as one
    // column. The rest test must stand before the last one, since a rest is a time-spanning
    // element too and would be skipped there.
    void Walk(ScoreElement* parent)
    {
        ForEachChildForward(parent, [&](ScoreElement* child) {
            if (auto* changed = dynamic_cast<ClefScoreElement*>(child))
                clef = changed;
            else if (auto* note = dynamic_cast<NoteScoreElement*>(child))
                Note(note);
            else if (dynamic_cast<ChordScoreElement*>(child))
                Chord(child);
            else if (auto* rest = dynamic_cast<RestScoreElement*>(child))
                Rest(rest);
            else if (!dynamic_cast<TimeSpanningScoreElement*>(child))
                Walk(child);
        });
    }
};

} // namespace

StaffReach ContentReach(StaffScoreElement* staff, int first, int count, const ClefScoreElement* clef,
                        const MarkSizes& sizes, const FlagOverhangs& flags)
{
    // The braces fill the fields in their declared order, so a field added to or moved in
    // ReachWalk needs the same change here.
    ReachWalk walk{clef, sizes, flags, Extremes(), 0, StaffGeometry::kHeight, SlurReach(), BeamReach()};
    for (int k = 0; k < count; ++k)
        if (ScoreElement* measure = staff->GetChild(first + k))
            walk.Walk(measure);
    // Slurs that do not end within these measures still count, with what they have gathered so
    // far.
    walk.Widen(walk.slurs.Open());
    // Beams stand beyond their stems' usual ends where the slope or their
    // levels ask for it.
    walk.beams.Close();
    walk.Widen(MarkStackEnds{std::min(walk.beams.Top(), 0), std::max(walk.beams.Bottom(), StaffGeometry::kHeight)});
    const Extremes& e = walk.e;
    StaffReach reach;
    // No heads: both reaches stay 0, and INT_MIN does not enter the subtraction below, where it
    // would overflow.
    if (e.high == INT_MIN)
        return reach;
    const int steps = StaffGeometry::kLineGap / 2;
    // Heads stay within the staff up to its top line (8) and bottom line
    // (0); marks may stand further out.
    const long above = std::max(static_cast<long>(e.high - 8) * steps + kHeadReach, -static_cast<long>(walk.marksAbove));
    const long below = std::max(static_cast<long>(0 - e.low) * steps + kHeadReach,
                                static_cast<long>(walk.marksBelow) - StaffGeometry::kHeight);
    // A note beyond the ledger limit is not drawn; no reach is wider than a
    // page is tall.
    const long most = 3000;
    reach.above = static_cast<int>(std::clamp(above, 0L, most));
    reach.below = static_cast<int>(std::clamp(below, 0L, most));
    return reach;
}

std::vector<int> StaffOffsetsFor(const std::vector<StaffReach>& reach, const std::vector<StaffPart>& parts,
                                 const StaffGaps& gaps)
{
    std::vector<int> offsets(reach.size(), 0);
    for (size_t s = 1; s < reach.size(); ++s) {
        // A staff without an entry in parts counts as starting a new part and gets the wider kind
        // of gap.
        const bool samePart = s < parts.size() && parts[s].part == parts[s - 1].part;
        const int least = samePart ? gaps.partStaff : gaps.part;
        // With 60 below the upper staff, 50 above the lower and a clearance of 20, 130 is needed;
        // a least gap of 100 gives way to it, one of 150 stays.
        const int needed = reach[s - 1].below + reach[s].above + gaps.clearance;
        offsets[s] = offsets[s - 1] + StaffGeometry::kHeight + std::max(least, needed);
    }
    return offsets;
}
