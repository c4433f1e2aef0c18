#include "model/PitchRules.h"

#include <cstdlib>
#include <cstring>

#include "model/ChordScoreElement.h"
#include "model/ClefScoreElement.h"
#include "model/DotScoreElement.h"
#include "model/ElementRelease.h"
#include "model/KeyScoreElement.h"
#include "model/MeasureAccidentals.h"
#include "model/MeasureScoreElement.h"
#include "model/NoteAccidentScoreElement.h"
#include "model/NoteScoreElement.h"
#include "model/ScoreCodes.h"
#include "model/SignaturesInForce.h"
#include "model/StaffScoreElement.h"
#include "model/TieScoreElement.h"
#include "model/Traversal.h"
#include "model/TupletScoreElement.h"

namespace {

const char STEPS[] = "CDEFGAB";
const char SHARP_ORDER[] = "FCGDAEB";
const char FLAT_ORDER[] = "BEADGCF";

// Diatonic index of a step letter (C 0 .. B 6), or -1.
int StepIndex(char step)
{
    const char* at = step ? std::strchr(STEPS, step) : nullptr;
    return at ? static_cast<int>(at - STEPS) : -1;
}

// Staff position of middle C under the clef. The rule that places notes
// counts the percussion, TAB and unknown signs as 0; the rule that turns a
// position into a pitch counts them as the G clef.
int MiddleCPosition(int clefSign, bool forPitch)
{
    switch (clefSign) {
    case CLEF_G: return -2;
    case CLEF_F: return 10;
    case CLEF_C: return 4;
    default: return forPitch ? -2 : 0;
    }
}

// Whether `step` is among the first `count` letters of `order`.
bool AmongFirst(const char* order, int count, char step)
{
    for (int i = 0; i < count && i < 7; ++i)
        if (order[i] == step)
            return true;
    return false;
}

// Takes `element` out of its parent and destroys it, when it is in a tree;
// an element already detached belongs to whoever detached it.
bool DestroyIfAttached(ScoreElement* element)
{
    if (!element->GetParent())
        return false;
    DestroyDetached(element);
    return true;
}

TieScoreElement* FirstTie(const NoteScoreElement* note)
{
    for (int i = 0; ScoreElement* child = note->GetChild(i); ++i)
        if (auto* tie = dynamic_cast<TieScoreElement*>(child))
            return tie;
    return nullptr;
}

// Reading-order search for FindPrecedingAccidental: examines the notes of
// `container` (descending into chords and triplets) until the target or the
// container holding it; returns true when the target was reached.
bool ScanForAccidental(const ScoreElement* container, const NoteScoreElement* target,
                       NoteAccidentScoreElement*& result)
{
    for (int i = 0; ScoreElement* child = container->GetChild(i); ++i) {
        if (child == target)
            return true;
        if (auto* note = dynamic_cast<const NoteScoreElement*>(child)) {
            if (SamePitch(note, target))
                if (NoteAccidentScoreElement* accident = note->GetAccident())
                    result = accident;
        } else if (dynamic_cast<const ChordScoreElement*>(child) || dynamic_cast<const TupletScoreElement*>(child)) {
            if (ScanForAccidental(child, target, result))
                return true;
        }
    }
    return false;
}

// The note's alteration from the accidental before it in the measure, else
// from the key in force.
void SetAlterFrom(NoteScoreElement* note, const NoteAccidentScoreElement* accident, const KeyScoreElement* key)
{
    const int code = accident ? accident->GetAccident() : KeyAccidentalAt(key, note);
    note->SetAlter(AlterationOfAccidental(code));
}

void ComputeAlterUnder(NoteScoreElement* note, const MeasureScoreElement* measure, const KeyScoreElement* key)
{
    SetAlterFrom(note, FindPrecedingAccidental(note, measure), key);
}

// Recomputes every note in `element` (a note, or the notes of a chord or
// triplet, chords of a triplet included) under the measure's key, with
// the measure's accidentals found once.
void RecomputeWithin(ScoreElement* element, const MeasureAccidentals& accidentals, const KeyScoreElement* key)
{
    if (auto* note = dynamic_cast<NoteScoreElement*>(element)) {
        SetAlterFrom(note, accidentals.Before(note), key);
        return;
    }
    if (dynamic_cast<ChordScoreElement*>(element) || dynamic_cast<TupletScoreElement*>(element))
        ForEachChildForward(element,
                            [&accidentals, key](ScoreElement* child) { RecomputeWithin(child, accidentals, key); });
}

void RecomputeAfter(ScoreElement* container, int index, const MeasureAccidentals& accidentals,
                    const KeyScoreElement* key)
{
    for (int i = index + 1; ScoreElement* child = container->GetChild(i); ++i)
        RecomputeWithin(child, accidentals, key);
}

// Whether `element` lies somewhere below `ancestor`.
bool IsInside(const ScoreElement* element, const ScoreElement* ancestor)
{
    for (const ScoreElement* e = element ? element->GetParent() : nullptr; e; e = e->GetParent())
        if (e == ancestor)
            return true;
    return false;
}

int PositionWithMiddleC(const NoteScoreElement* note, int middleC)
{
    const int step = StepIndex(note->GetStep());
    if (step < 0)
        return middleC;
    return 7 * (note->GetOctave() - 4) + step + middleC;
}

StaffPitch PitchWithMiddleC(int position, int middleC)
{
    const int d = position - middleC;
    const int r = std::abs(d) % 7;
    StaffPitch pitch;
    pitch.step = r == 0 ? 'C' : STEPS[d > 0 ? r : 7 - r];
    if (d == 0)
        pitch.octave = 4;
    else if (d > 0)
        pitch.octave = d / 7 + 4;
    else
        pitch.octave = 3 - std::abs(d + 1) / 7;
    return pitch;
}

} // namespace

int StaffPositionOf(const NoteScoreElement* note, int clefSign)
{
    return PositionWithMiddleC(note, MiddleCPosition(clefSign, false));
}

StaffPitch PitchFromStaffPosition(int position, int clefSign)
{
    return PitchWithMiddleC(position, MiddleCPosition(clefSign, true));
}

int MiddleCPositionOf(const ClefScoreElement* clef, bool forPitch)
{
    if (!clef)
        return MiddleCPosition(CLEF_G, forPitch);
    const int sign = clef->GetSign();
    const int line = clef->GetLine();
    int middleC = 0;
    if ((sign == CLEF_G || sign == CLEF_F || sign == CLEF_C) && line >= 1 && line <= 5) {
        const int reference = 2 * (line - 1);
        middleC = sign == CLEF_G ? reference - 4 : sign == CLEF_F ? reference + 4 : reference;
    } else {
        middleC = MiddleCPosition(sign, forPitch);
    }
    return middleC - 7 * clef->GetOctaveChange();
}

int StaffPositionOf(const NoteScoreElement* note, const ClefScoreElement* clef)
{
    return PositionWithMiddleC(note, MiddleCPositionOf(clef, false));
}

StaffPitch PitchFromStaffPosition(int position, const ClefScoreElement* clef)
{
    return PitchWithMiddleC(position, MiddleCPositionOf(clef, true));
}

bool SamePitch(const NoteScoreElement* a, const NoteScoreElement* b)
{
    return a->GetStep() == b->GetStep() && a->GetOctave() == b->GetOctave();
}

int CountDots(const ScoreElement* element)
{
    int dots = 0;
    for (int i = 0; ScoreElement* child = element->GetChild(i); ++i)
        if (dynamic_cast<DotScoreElement*>(child))
            ++dots;
    return dots;
}

void SetChordType(ChordScoreElement* chord, int code)
{
    ForEachChildForward(chord, [code](ScoreElement* child) {
        if (auto* member = dynamic_cast<TimeSpanningScoreElement*>(child))
            member->SetType(code);
        if (code == DURATION_WHOLE)
            if (auto* note = dynamic_cast<NoteScoreElement*>(child))
                note->SetStem(STEM_NONE);
    });
}

void DetachTies(NoteScoreElement* note)
{
    // One tie at a time, looking again from the start: the partner may be a
    // child of this same note.
    while (TieScoreElement* tie = FirstTie(note)) {
        // A partner out of the tree is only unlinked, by the tie's destructor.
        TieScoreElement* partner = tie->GetPartner();
        if (partner && partner != tie)
            DestroyIfAttached(partner);
        DestroyDetached(tie);
    }
}

void DetachPartnerTies(NoteScoreElement* note)
{
    bool destroyed = true;
    while (destroyed) {
        destroyed = false;
        for (int i = 0; ScoreElement* child = note->GetChild(i); ++i) {
            auto* tie = dynamic_cast<TieScoreElement*>(child);
            TieScoreElement* partner = tie ? tie->GetPartner() : nullptr;
            if (partner && partner != tie && DestroyIfAttached(partner)) {
                destroyed = true;
                break;
            }
        }
    }
}

int KeyAccidentalForStep(int fifths, char step)
{
    // Beyond seven signs a key doubles its first ones (eight sharps: F
    // double sharp and the six other sharps).
    if (fifths > 7 && AmongFirst(SHARP_ORDER, fifths - 7, step))
        return ACCIDENTAL_SHARP_SHARP;
    if (fifths < -7 && AmongFirst(FLAT_ORDER, -fifths - 7, step))
        return ACCIDENTAL_FLAT_FLAT;
    if (fifths > 0 && AmongFirst(SHARP_ORDER, fifths, step))
        return ACCIDENTAL_SHARP;
    if (fifths < 0 && AmongFirst(FLAT_ORDER, -fifths, step))
        return ACCIDENTAL_FLAT;
    return ACCIDENTAL_NATURAL;
}

int KeyAccidentalAt(const KeyScoreElement* key, const NoteScoreElement* note)
{
    return key ? KeyAccidentalForStep(key->GetFifths(), note->GetStep()) : ACCIDENTAL_NATURAL;
}

NoteAccidentScoreElement* FindPrecedingAccidental(const NoteScoreElement* note, const MeasureScoreElement* measure)
{
    NoteAccidentScoreElement* result = nullptr;
    ScanForAccidental(measure, note, result);
    return result;
}

void ComputeAlter(NoteScoreElement* note, const MeasureScoreElement* measure)
{
    ComputeAlterUnder(note, measure, KeyInForce(measure));
}

KeyScoreElement* FindPreviousKey(const KeyScoreElement* key)
{
    const ScoreElement* measure = key->GetParent();
    if (!dynamic_cast<const MeasureScoreElement*>(measure)
        || !dynamic_cast<const StaffScoreElement*>(measure->GetParent()))
        return nullptr;
    KeyScoreElement* previous = nullptr;
    const ScoreElement* staff = measure->GetParent();
    for (int m = 0; ScoreElement* each = staff->GetChild(m); ++m)
        for (int i = 0; ScoreElement* child = each->GetChild(i); ++i) {
            if (child == key)
                return previous;
            if (auto* other = dynamic_cast<KeyScoreElement*>(child))
                previous = other;
        }
    return previous;
}

void RecomputeAlters(MeasureScoreElement* measure, const ScoreElement* element)
{
    RecomputeAltersUnder(measure, element, KeyInForce(measure));
}

void RecomputeAltersUnder(MeasureScoreElement* measure, const ScoreElement* element, const KeyScoreElement* key)
{
    const MeasureAccidentals accidentals(measure);
    if (!IsInside(element, measure)) {
        RecomputeAfter(measure, -1, accidentals, key);
        return;
    }
    // Everything after the element in reading order: its later siblings,
    // then those of each container holding it, up to the measure.
    for (const ScoreElement* e = element; e != measure; e = e->GetParent()) {
        ScoreElement* container = e->GetParent();
        if (container == measure || dynamic_cast<ChordScoreElement*>(container)
            || dynamic_cast<TupletScoreElement*>(container))
            RecomputeAfter(container, container->IndexOf(e), accidentals, key);
    }
}

void RecomputeAltersFrom(MeasureScoreElement* measure)
{
    // The walk carries the key in force from measure to measure.
    KeyScoreElement* key = KeyInForce(measure);
    for (ScoreElement* e = measure; e; e = e->GetNextSibling()) {
        auto* each = dynamic_cast<MeasureScoreElement*>(e);
        if (!each)
            continue;
        SignaturesInForce before;
        before.key = key;
        key = NextMeasureInForce(before, each).key;
        RecomputeAltersUnder(each, nullptr, key);
    }
}
