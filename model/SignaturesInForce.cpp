#include "model/SignaturesInForce.h"

#include "model/ClefScoreElement.h"
#include "model/KeyScoreElement.h"
#include "model/MeasureScoreElement.h"
#include "model/MeterScoreElement.h"
#include "model/StaffScoreElement.h"
#include "model/TimeSpanningScoreElement.h"

namespace {

// Containers of music that a reading-order walk enters (chords, triplets);
// notes and rests hold only their marks.
bool HoldsMusic(const ScoreElement* element)
{
    return element->GetChildCount() > 0 && !dynamic_cast<const TimeSpanningScoreElement*>(element)
        && !dynamic_cast<const KeyScoreElement*>(element) && !dynamic_cast<const MeterScoreElement*>(element);
}

bool IsMusic(const ScoreElement* element)
{
    return !dynamic_cast<const ClefScoreElement*>(element) && !dynamic_cast<const KeyScoreElement*>(element)
        && !dynamic_cast<const MeterScoreElement*>(element);
}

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
        if (target && child == target)
            return true;
        if (auto* clef = dynamic_cast<ClefScoreElement*>(child)) {
            last = clef;
        } else if (HoldsMusic(child)) {
            if (LastClefBefore(child, child->GetChildCount(), target, last))
                return true;
        } else if (target && Contains(child, target)) {
            return true;
        }
    }
    return false;
}

ClefScoreElement* LastClefOf(const ScoreElement* measure)
{
    ClefScoreElement* last = nullptr;
    LastClefBefore(measure, measure->GetChildCount(), nullptr, last);
    return last;
}

template <class T>
T* LastChildOf(const ScoreElement* measure)
{
    for (int i = measure->GetChildCount() - 1; i >= 0; --i)
        if (auto* found = dynamic_cast<T*>(measure->GetChild(i)))
            return found;
    return nullptr;
}

// What is in force at the end of the measures of the staff before
// `measure`: the nearest of each kind, looking back.
SignaturesInForce InForceBefore(const MeasureScoreElement* measure)
{
    SignaturesInForce found;
    const ScoreElement* staff = measure->GetParent();
    if (!staff)
        return found;
    bool clef = false;
    bool key = false;
    bool meter = false;
    for (int m = staff->IndexOf(measure) - 1; m >= 0 && !(clef && key && meter); --m) {
        const ScoreElement* each = staff->GetChild(m);
        if (!dynamic_cast<const MeasureScoreElement*>(each))
            continue;
        if (!clef && (found.clef = LastClefOf(each)))
            clef = true;
        if (!key && (found.key = LastChildOf<KeyScoreElement>(each)))
            key = true;
        if (!meter && (found.meter = LastChildOf<MeterScoreElement>(each)))
            meter = true;
    }
    return found;
}

const MeasureScoreElement* MeasureOf(const ScoreElement* element)
{
    for (const ScoreElement* e = element ? element->GetParent() : nullptr; e; e = e->GetParent())
        if (auto* measure = dynamic_cast<const MeasureScoreElement*>(e))
            return measure;
    return nullptr;
}

} // namespace

void ScanMeasureSignatures(const MeasureScoreElement* measure, MeasureSignatures& signatures)
{
    signatures.openingClef = nullptr;
    signatures.keys.clear();
    signatures.meters.clear();
    bool music = false;
    for (int i = 0; ScoreElement* child = measure->GetChild(i); ++i) {
        if (auto* clef = dynamic_cast<ClefScoreElement*>(child)) {
            if (!signatures.openingClef && !music)
                signatures.openingClef = clef;
        } else if (auto* key = dynamic_cast<KeyScoreElement*>(child)) {
            signatures.keys.push_back(key);
        } else if (auto* meter = dynamic_cast<MeterScoreElement*>(child)) {
            signatures.meters.push_back(meter);
        } else {
            music = true;
        }
    }
}

SignaturesInForce NextMeasureInForce(const SignaturesInForce& before, const MeasureScoreElement* measure)
{
    SignaturesInForce after = before;
    if (ClefScoreElement* clef = LastClefOf(measure))
        after.clef = clef;
    if (KeyScoreElement* key = LastChildOf<KeyScoreElement>(measure))
        after.key = key;
    if (MeterScoreElement* meter = LastChildOf<MeterScoreElement>(measure))
        after.meter = meter;
    return after;
}

SignaturesInForce InForceAtMeasure(const MeasureScoreElement* measure)
{
    const SignaturesInForce before = InForceBefore(measure);
    SignaturesInForce inForce = NextMeasureInForce(before, measure);
    MeasureSignatures signatures;
    ScanMeasureSignatures(measure, signatures);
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
    return last ? last : InForceBefore(measure).clef;
}

ClefScoreElement* ClefInForceAt(const MeasureScoreElement* measure, int index)
{
    ClefScoreElement* last = nullptr;
    LastClefBefore(measure, index, nullptr, last);
    return last ? last : InForceBefore(measure).clef;
}

KeyScoreElement* KeyInForce(const MeasureScoreElement* measure)
{
    if (KeyScoreElement* own = LastChildOf<KeyScoreElement>(measure))
        return own;
    return InForceBefore(measure).key;
}

MeterScoreElement* MeterInForce(const MeasureScoreElement* measure)
{
    if (MeterScoreElement* own = LastChildOf<MeterScoreElement>(measure))
        return own;
    return InForceBefore(measure).meter;
}

ClefScoreElement* OpeningClefOf(const StaffScoreElement* staff)
{
    auto* first = staff ? dynamic_cast<const MeasureScoreElement*>(staff->GetChild(0)) : nullptr;
    if (!first)
        return nullptr;
    MeasureSignatures signatures;
    ScanMeasureSignatures(first, signatures);
    return signatures.openingClef;
}

bool GiveOpeningClef(StaffScoreElement* staff)
{
    auto* first = staff ? dynamic_cast<MeasureScoreElement*>(staff->GetChild(0)) : nullptr;
    if (!first || OpeningClefOf(staff))
        return false;
    // Ahead of the music, after any key or time signature before it, where
    // a reader of the exported file expects it.
    auto* clef = new ClefScoreElement();
    for (int i = 0; ScoreElement* child = first->GetChild(i); ++i) {
        if (IsMusic(child)) {
            first->ReplaceWithList(child, {child, clef});
            return true;
        }
    }
    first->Add(clef);
    return true;
}
