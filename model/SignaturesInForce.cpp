/*
 * Finds the clef, key and time signature that rule a place by reading the score tree on each call,
 * keeping no state between calls. Clefs come from a recursive walk in reading order
 * (LastClefBefore), because their position matters; keys and time signatures come from a scan of a
 * measure's children from the back, because only the last one counts. The queries combine the
 * measure's own signatures with what InForceBefore finds in the staff's earlier measures.
 * NextMeasureInForce instead carries a known state forward, so its caller must pass the measures
 * in score order.
 */
#include "model/SignaturesInForce.h"

#include "model/ClefScoreElement.h"
#include "model/ElementKind.h"
#include "model/KeyScoreElement.h"
#include "model/MeasureScoreElement.h"
#include "model/MeterScoreElement.h"
#include "model/StaffScoreElement.h"

namespace {

// The containers a walk for clefs enters: triplets (a clef may change
// inside one); chords hold only notes, notes and rests only their marks.
bool HoldsClefs(ElementKind kind)
{
    return kind == ElementKind::Tuplet;
}

bool IsMusic(ElementKind kind)
{
    // This is the same split as the switch in ScanMeasureSignatures, where every other kind ends
    // the opening of a measure. Change the two together.
    return kind != ElementKind::Clef && kind != ElementKind::Key && kind != ElementKind::Meter;
}

// Climbs from the element through its parents, so it also answers true when both are the same
// element.
bool Contains(const ScoreElement* ancestor, const ScoreElement* element)
{
    for (const ScoreElement* e = element; e; e = e->GetParent())
        if (e == ancestor)
            return true;
    return false;
}

// Walks `container` in reading order up to (not including) its child
// `end`, or the child holding `target`, remembering the last clef met.
// Answers true when it stopped at the target.
bool LastClefBefore(const ScoreElement* container, int end, const ScoreElement* target, ClefScoreElement*& last)
{
    for (int i = 0; i < end; ++i) {
        ScoreElement* child = container->GetChild(i);
        if (!child)
            break;
        // Tested before the child is looked at as a clef, so a clef asked about is never recorded
        // as ruling itself: the caller gets the one before it.
        if (target && child == target)
            return true;
        const ElementKind kind = KindOf(child);
        if (kind == ElementKind::Clef) {
            last = static_cast<ClefScoreElement*>(child);
        } else if (HoldsClefs(kind)) {
            // The same `last` is passed down, so a clef inside a triplet goes on ruling after it.
            // In clef A, triplet (note, clef B, note x), a search for x records A, then B, and the
            // true answer stops the outer walk too.
            if (LastClefBefore(child, child->GetChildCount(), target, last))
                return true;
        } else if (target && Contains(child, target)) {
            // The target lies deeper in a child that holds no clefs, such as a note within a
            // chord, so nothing in that child can change the answer.
            return true;
        }
    }
    return false;
}

ClefScoreElement* LastClefOf(const ScoreElement* measure)
{
    ClefScoreElement* last = nullptr;
    // Without a target the walk never stops early, so clefs inside triplets count up to the
    // measure's end.
    LastClefBefore(measure, measure->GetChildCount(), nullptr, last);
    return last;
}

// The measure's last child of the kind (a key or time signature).
template <class T>
T* LastChildOf(const ScoreElement* measure, ElementKind wanted)
{
    for (int i = measure->GetChildCount() - 1; i >= 0; --i) {
        ScoreElement* child = measure->GetChild(i);
        if (KindOf(child) == wanted)
            return static_cast<T*>(child);
    }
    return nullptr;
}

KeyScoreElement* LastKeyOf(const ScoreElement* measure)
{
    return LastChildOf<KeyScoreElement>(measure, ElementKind::Key);
}

MeterScoreElement* LastMeterOf(const ScoreElement* measure)
{
    return LastChildOf<MeterScoreElement>(measure, ElementKind::Meter);
}

// What of each kind asked for is in force at the end of the measures of
// the staff before `measure`: the nearest of each, looking back.
SignaturesInForce InForceBefore(const MeasureScoreElement* measure, bool clef, bool key, bool meter)
{
    SignaturesInForce found;
    const ScoreElement* staff = measure->GetParent();
    if (!staff)
        return found;
    // For the measure at index 3 this visits 2, 1 and 0; for the first measure it starts at -1 and
    // everything stays nullptr. It also ends as soon as nothing is left to look for.
    for (int m = staff->IndexOf(measure) - 1; m >= 0 && (clef || key || meter); --m) {
        const ScoreElement* each = staff->GetChild(m);
        if (KindOf(each) != ElementKind::Measure)
            continue;
        // The assignment in the condition is intended. A null result leaves the flag set, so the
        // next measure back is tried; a hit clears it, so an older signature cannot overwrite the
        // nearer one.
        if (clef && (found.clef = LastClefOf(each)))
            clef = false;
        if (key && (found.key = LastKeyOf(each)))
            key = false;
        if (meter && (found.meter = LastMeterOf(each)))
            meter = false;
    }
    return found;
}

SignaturesInForce InForceBefore(const MeasureScoreElement* measure)
{
    return InForceBefore(measure, true, true, true);
}

// The climb starts at the parent, so the element itself is not considered; a null element gives
// nullptr.
const MeasureScoreElement* MeasureOf(const ScoreElement* element)
{
    for (const ScoreElement* e = element ? element->GetParent() : nullptr; e; e = e->GetParent())
        if (KindOf(e) == ElementKind::Measure)
            return static_cast<const MeasureScoreElement*>(e);
    return nullptr;
}

} // namespace

void ScanMeasureSignatures(const MeasureScoreElement* measure, MeasureSignatures& signatures)
{
    // The result is reset first, so a caller may reuse one MeasureSignatures for several measures.
    signatures.openingClef = nullptr;
    signatures.keys.clear();
    signatures.meters.clear();
    bool music = false;
    for (int i = 0; ScoreElement* child = measure->GetChild(i); ++i) {
        switch (KindOf(child)) {
        case ElementKind::Clef:
            // Key and time signatures do not end the opening: key, clef, note gives that clef,
            // while note, clef gives none.
            if (!signatures.openingClef && !music)
                signatures.openingClef = static_cast<ClefScoreElement*>(child);
            break;
        case ElementKind::Key: signatures.keys.push_back(static_cast<KeyScoreElement*>(child)); break;
        case ElementKind::Meter: signatures.meters.push_back(static_cast<MeterScoreElement*>(child)); break;
        default: music = true; break;
        }
    }
}

SignaturesInForce NextMeasureInForce(const SignaturesInForce& before, const MeasureScoreElement* measure)
{
    SignaturesInForce after = before;
    if (ClefScoreElement* clef = LastClefOf(measure))
        after.clef = clef;
    if (KeyScoreElement* key = LastKeyOf(measure))
        after.key = key;
    if (MeterScoreElement* meter = LastMeterOf(measure))
        after.meter = meter;
    return after;
}

SignaturesInForce InForceAtMeasure(const MeasureScoreElement* measure)
{
    const SignaturesInForce before = InForceBefore(measure);
    SignaturesInForce inForce = NextMeasureInForce(before, measure);
    MeasureSignatures signatures;
    ScanMeasureSignatures(measure, signatures);
    // NextMeasureInForce answers for the measure's end, so its clef may come from a later change.
    // With a G clef before and a measure of note, F clef, note, it gives F, and this puts G back.
    // Key and time signature need no such step, as they rule the whole measure.
    inForce.clef = signatures.openingClef ? signatures.openingClef : before.clef;
    return inForce;
}

SignaturesInForce InForceAfterMeasure(const MeasureScoreElement* measure)
{
    return NextMeasureInForce(InForceBefore(measure), measure);
}

ClefScoreElement* ClefInForceBefore(const ScoreElement* element)
{
    const MeasureScoreElement* measure = MeasureOf(element);
    if (!measure)
        return nullptr;
    ClefScoreElement* last = nullptr;
    LastClefBefore(measure, measure->GetChildCount(), element, last);
    return last ? last : InForceBefore(measure, true, false, false).clef;
}

ClefScoreElement* ClefInForceAt(const MeasureScoreElement* measure, int index)
{
    ClefScoreElement* last = nullptr;
    // Only the children before `index` are walked, so a clef standing at `index` is left out, and
    // index 0 goes straight to the earlier measures.
    LastClefBefore(measure, index, nullptr, last);
    return last ? last : InForceBefore(measure, true, false, false).clef;
}

KeyScoreElement* KeyInForce(const MeasureScoreElement* measure)
{
    if (KeyScoreElement* own = LastKeyOf(measure))
        return own;
    return InForceBefore(measure, false, true, false).key;
}

MeterScoreElement* MeterInForce(const MeasureScoreElement* measure)
{
    if (MeterScoreElement* own = LastMeterOf(measure))
        return own;
    return InForceBefore(measure, false, false, true).meter;
}

ClefScoreElement* OpeningClefOf(const StaffScoreElement* staff)
{
    const ScoreElement* child = staff ? staff->GetChild(0) : nullptr;
    if (!child || KindOf(child) != ElementKind::Measure)
        return nullptr;
    auto* first = static_cast<const MeasureScoreElement*>(child);
    MeasureSignatures signatures;
    ScanMeasureSignatures(first, signatures);
    return signatures.openingClef;
}

bool GiveOpeningClef(StaffScoreElement* staff)
{
    // The cast gives nullptr for an empty staff as well as for a first child that is no measure;
    // both leave the staff unchanged.
    auto* first = staff ? dynamic_cast<MeasureScoreElement*>(staff->GetChild(0)) : nullptr;
    if (!first || OpeningClefOf(staff))
        return false;
    // Ahead of the music, after any key or time signature before it, where
    // a reader of the exported file expects it.
    auto* clef = new ClefScoreElement();
    for (int i = 0; ScoreElement* child = first->GetChild(i); ++i) {
        if (IsMusic(KindOf(child))) {
            first->ReplaceWithList(child, {child, clef});
            return true;
        }
    }
    // Reached only when the measure is empty or holds nothing but key and time signatures, so a
    // clef at its end is still an opening clef.
    first->Add(clef);
    return true;
}
