/*
 * Derives the pitch, staff position, key and accidental to show from the written ones. Moved does
 * the spelling arithmetic, and WrittenPitch is SoundingPitch with both distances negated. The
 * Shown functions go through ShownTransposition, which combines the process-wide view flag with
 * the part of the enclosing staff, so with the flag off they add no transposition.
 */
#include "model/ConcertPitch.h"

#include <algorithm>
#include <cstring>

#include "model/KeyScoreElement.h"
#include "model/NoteScoreElement.h"
#include "model/OctaveShift.h"
#include "model/PartStaves.h"
#include "model/PitchRules.h"
#include "model/ScoreCodes.h"
#include "model/StaffScoreElement.h"

namespace {

bool g_concert = false;

const char kSteps[] = "CDEFGAB";
const int kNaturalSemitones[] = {0, 2, 4, 5, 7, 9, 11};

int FloorDiv(int a, int b)
{
    // Rounds down where C++ division truncates toward zero, so a step below octave 0 lands in
    // octave -1: FloorDiv(-1, 7) is -1, not 0.
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0);
}

// Moves `pitch` by `steps` staff steps and `semitones` semitones.
SpelledPitch Moved(const SpelledPitch& pitch, int steps, int semitones)
{
    const char* at = std::strchr(kSteps, pitch.step);
    // strchr also matches the terminating null, so a zero step needs its own test. An unknown step
    // comes back unchanged.
    if (!pitch.step || !at)
        return pitch;
    const int index = static_cast<int>(at - kSteps);
    // D4 moved by -1 step and -2 semitones: semitone is 50 - 2 = 48 and moved is 29 - 1 = 28,
    // which gives octave 4, step C and alter 0.
    const int semitone = 12 * pitch.octave + kNaturalSemitones[index] + pitch.alter + semitones;
    const int moved = 7 * pitch.octave + index + steps;
    SpelledPitch result;
    result.octave = FloorDiv(moved, 7);
    const int newIndex = moved - 7 * result.octave;
    result.step = kSteps[newIndex];
    // The alteration takes up whatever the new natural step misses of the wanted semitone.
    result.alter = semitone - (12 * result.octave + kNaturalSemitones[newIndex]);
    return result;
}

int Steps(const Transposition& t)
{
    return t.diatonic + 7 * t.octaveChange;
}

int Semitones(const Transposition& t)
{
    return t.chromatic + 12 * t.octaveChange;
}

} // namespace

bool ShowsConcertPitch()
{
    return g_concert;
}

void SetShowsConcertPitch(bool concert)
{
    g_concert = concert;
}

SpelledPitch SoundingPitch(const SpelledPitch& written, const Transposition& t)
{
    return Moved(written, Steps(t), Semitones(t));
}

SpelledPitch WrittenPitch(const SpelledPitch& sounding, const Transposition& t)
{
    return Moved(sounding, -Steps(t), -Semitones(t));
}

Transposition ShownTransposition(const ScoreElement* element)
{
    if (!g_concert)
        return Transposition();
    for (const ScoreElement* e = element; e; e = e->GetParent())
        if (const auto* staff = dynamic_cast<const StaffScoreElement*>(e))
            return staff->GetPartInfo().transposition;
    return Transposition();
}

int ShownPositionShift(const ScoreElement* element)
{
    return Steps(ShownTransposition(element));
}

int ShownStaffPosition(const NoteScoreElement* note, const ClefScoreElement* clef)
{
    return StaffPositionOf(note, clef) + ShownPositionShift(note) + ShownOctaveSteps(note);
}

int ShownFifths(const KeyScoreElement* key)
{
    if (!key)
        return 0;
    const Transposition t = ShownTransposition(key);
    return std::clamp(key->GetFifths() + IntervalFifths(t), -MAX_KEY_FIFTHS, MAX_KEY_FIFTHS);
}

int ShownAccidentalCode(const NoteScoreElement* note, int code)
{
    const Transposition t = ShownTransposition(note);
    if (t.IsNone() || code < 0)
        return code;
    // What the sign's alteration becomes on the sounding step; a quarter
    // tone keeps its sign where the step's alteration does not change.
    const SpelledPitch natural{note->GetStep(), note->GetOctave(), 0};
    // For a written C4 moved by -1 step and -2 semitones this is -1 (B flat), so one semitone is
    // taken off the sign's alteration.
    const int change = SoundingPitch(natural, t).alter;
    if (change == 0)
        return code;
    return AccidentalOfAlteration(AlterationOfAccidental(code) + change);
}
