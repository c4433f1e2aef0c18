/*
 * Copies a key or time signature from one measure to the measure of the same index on the other
 * staves, or removes it there. ForEachOtherStaff finds the matching measures, and the writers and
 * erasers hand it the step to carry out. A key travels as its concert key, so staves with
 * different transpositions each get their own written key. Where a key changes, the alterations
 * are recomputed afterwards, from that measure on.
 */
#include "edit/SignaturesAcrossStaves.h"

#include "model/ClefScoreElement.h"
#include "model/ElementRelease.h"
#include "model/KeyScoreElement.h"
#include "model/MeasureScoreElement.h"
#include "model/MeterScoreElement.h"
#include "model/PitchRules.h"
#include "model/ScoreCodes.h"
#include "model/SignaturesInForce.h"
#include "model/StaffScoreElement.h"
#include "model/Traversal.h"

namespace {

// How many fifths the written key lies from the concert key: the written
// pitch lies `chromatic` semitones below the sounding one, and each fifth
// is 7 semitones; from -5 to 6.
int FifthsShift(int chromatic)
{
    // In C++ the remainder of a negative number is negative, so 12 is added before the second
    // remainder. Chromatic -2 gives 14 and a shift of 2; chromatic -3 gives 21, then 9, which the
    // next step turns into -3.
    int shift = ((-chromatic * 7) % 12 + 12) % 12;
    if (shift > 6)
        shift -= 12;
    return shift;
}

// Within the keys of at most seven signs: the enharmonic key a twelve
// fifths away.
int Bounded(int fifths)
{
    while (fifths > 7)
        fifths -= 12;
    while (fifths < -7)
        fifths += 12;
    return fifths;
}

// Calls fn(other measure, its staff) for the measure of the same index on
// every other staff of the score.
template <class Fn>
void ForEachOtherStaff(MeasureScoreElement* measure, Fn&& fn)
{
    auto* staff = dynamic_cast<StaffScoreElement*>(measure ? measure->GetParent() : nullptr);
    ScoreElement* root = staff ? staff->GetParent() : nullptr;
    if (!root)
        return;
    // The index counts all children of the staff, not only measures. A staff with no measure at
    // that same index is passed over.
    int index = -1;
    for (int i = 0; ScoreElement* child = staff->GetChild(i); ++i)
        if (child == measure)
            index = i;
    if (index < 0)
        return;
    ForEachChildForward(root, [&](ScoreElement* child) {
        auto* other = dynamic_cast<StaffScoreElement*>(child);
        if (!other || other == staff)
            return;
        if (auto* target = dynamic_cast<MeasureScoreElement*>(other->GetChild(index)))
            fn(target, other);
    });
}

int ChromaticOf(const ScoreElement* staffElement)
{
    const auto* staff = dynamic_cast<const StaffScoreElement*>(staffElement);
    return staff ? staff->GetPartInfo().transposition.chromatic : 0;
}

} // namespace

int WrittenFifths(int concertFifths, int chromatic)
{
    return Bounded(concertFifths + FifthsShift(chromatic));
}

// The way back can end on the enharmonic key: concert 6 with chromatic -2 is 8, written as -4,
// which reads back as -6.
int ConcertFifths(int writtenFifths, int chromatic)
{
    return Bounded(writtenFifths - FifthsShift(chromatic));
}

void WriteKeyOnOtherStaves(MeasureScoreElement* measure, const KeyScoreElement& key)
{
    // A key of 1 written on a staff with chromatic -2 is concert -1; a staff with chromatic -7 has
    // a shift of 1 and gets 0.
    const int concert = ConcertFifths(key.GetFifths(), ChromaticOf(measure ? measure->GetParent() : nullptr));
    ForEachOtherStaff(measure, [&](MeasureScoreElement* target, StaffScoreElement* staff) {
        const ClefScoreElement* clef = ClefInForceAt(target, 0);
        if (clef && clef->GetSign() == CLEF_PERCUSSION)
            return;
        DestroyDetached(FirstChildOfType<KeyScoreElement>(target));
        auto* copy = new KeyScoreElement();
        copy->SetFifths(WrittenFifths(concert, staff->GetPartInfo().transposition.chromatic));
        copy->SetMode(key.GetMode());
        target->Add(copy);
        RecomputeAltersFrom(target);
    });
}

void WriteMeterOnOtherStaves(MeasureScoreElement* measure, const MeterScoreElement& meter)
{
    ForEachOtherStaff(measure, [&](MeasureScoreElement* target, StaffScoreElement*) {
        DestroyDetached(FirstChildOfType<MeterScoreElement>(target));
        auto* copy = new MeterScoreElement();
        copy->SetBeats(meter.GetBeats());
        copy->SetBeatType(meter.GetBeatType());
        copy->SetBeatParts(meter.GetBeatParts());
        copy->SetSymbol(meter.GetSymbol());
        target->Add(copy);
    });
}

void EraseKeyOnOtherStaves(MeasureScoreElement* measure)
{
    ForEachOtherStaff(measure, [](MeasureScoreElement* target, StaffScoreElement*) {
        // A measure without a key of its own loses nothing, so its alterations stay as they are.
        if (KeyScoreElement* key = FirstChildOfType<KeyScoreElement>(target)) {
            DestroyDetached(key);
            RecomputeAltersFrom(target);
        }
    });
}

void EraseMeterOnOtherStaves(MeasureScoreElement* measure)
{
    ForEachOtherStaff(measure, [](MeasureScoreElement* target, StaffScoreElement*) {
        DestroyDetached(FirstChildOfType<MeterScoreElement>(target));
    });
}
