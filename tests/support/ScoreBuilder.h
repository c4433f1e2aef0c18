// Builds scores in the score root for the renderer tests and the draw-pass
// benchmark: single elements with their duration and stem, an empty staff,
// and a generated staff of any length with chords, accidentals, dots, ties
// and triplets.
#pragma once

#include "model/ScoreCodes.h"
#include "support/ModelBuilders.h"

class MeasureScoreElement;
class MeterScoreElement;
class RestScoreElement;
class StaffScoreElement;
class TimeSpanningScoreElement;

namespace ScoreBuilder {

// A note of the pitch with a duration code and a stem (a whole note keeps
// no stem), carrying an accidental when `accident` is a code.
NoteScoreElement* Note(char step, int octave, int type = DURATION_QUARTER, int stem = STEM_UP,
                       int accident = NO_ACCIDENT);
RestScoreElement* Rest(int type = DURATION_QUARTER);
MeterScoreElement* Meter(int beats, int beatType);
// Gives a note or rest `count` dots; returns it.
TimeSpanningScoreElement* Dotted(TimeSpanningScoreElement* element, int count = 1);

// Puts a note, rest or chord in `voice`; returns it.
template <class T>
T* InVoice(T* element, int voice)
{
    element->SetVoice(voice);
    return element;
}

// Empties the score root and gives it one staff of `measures` empty
// measures; returns the staff.
StaffScoreElement* NewScore(int measures);
// The measure at `index` of the first staff, or nullptr.
MeasureScoreElement* MeasureAt(int index);
// Empties the score root (its music information too).
void Clear();

// Empties the score root and fills it with one staff of `measures`
// measures of about four notes each: a key and time signature at the start,
// chords with seconds, drawn and implied accidentals, dotted notes, ties
// within a line and across barlines, triplets, rests, ledger lines.
void BuildSampleScore(int measures);

// Empties the score root and fills it with eight measures in two lines
// showing every element kind: clef, key and time signature changes (a time
// signature of three digits), notes and rests of every duration, chords
// with seconds and ledger lines, every accidental, dots, ties within a line
// and across lines, a triplet.
void BuildShowcase();

} // namespace ScoreBuilder
