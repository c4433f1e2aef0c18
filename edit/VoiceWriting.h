// Writing into one voice of a measure that holds others: a click meets only
// the events of the voice being written, its time is the time the columns
// of every voice give at the click, and the time the voice leaves empty
// before it becomes a gap (a spacer, as a file's `forward` is read).
#pragma once

#include "model/Fraction.h"
#include "model/MusicalTime.h"

class ScoreElement;

// Whether a write into `voice` must tell the measure's voices apart: the
// measure holds events of another voice.
bool NeedsVoiceWriting(const ScoreElement* measure, int voice);

// The event of `voice` directly in the measure whose column holds x (the
// voice's measure rest wherever x is), or nullptr.
ScoreElement* VoiceColumnHit(ScoreElement* measure, int voice, int x);

// Where an element written into `voice` at x goes, and how much time the
// voice must leave empty before it (0 when none): the onset of the
// rightmost column at or left of x, taken over every voice, when the voice
// has not reached it yet.
TimePoint VoiceTimeAtX(const ScoreElement* measure, int voice, int x, Fraction& gap);

// Puts a gap of `length` into `voice` at `point` (a spacer rest); answers
// the point just after it.
TimePoint WriteGap(ScoreElement* measure, const TimePoint& point, const Fraction& length);

// Turns the stems of the measure's notes that sound with another voice by
// their voice (odd up, even down).
void TurnSharedStems(ScoreElement* measure);
