// Musical time: how long every note, rest, chord and tuplet lasts and where
// it starts in its measure, as exact fractions of a whole note.
//
// A note or rest lasts its written type (a whole is 1, a breve 2, a 128th
// 1/128), lengthened by its dots (each adds half of the one before), times
// normal/actual of every tuplet that holds it (nested tuplets multiply):
// an eighth of a 3:2 triplet lasts 1/12, so three of them fill a quarter.
// A measure rest lasts its measure (when it stands in one). A note or rest read from a file whose
// duration disagrees with all that keeps the file's length instead
// (TimeSpanningScoreElement::GetFileLength). A chord lasts as long as its
// first note, a tuplet as long as its members together; clefs, keys, time
// signatures, the marks on notes and grace notes (model/GraceNotes.h) take
// no time.
//
// Onsets count from the start of the measure: an element starts where the
// elements of its voice (model/VoiceMember.h) before it in its measure end,
// so the voices of a staff run side by side from the measure's start (a
// clef, key or time signature counts in the voice it stands in,
// AttachedVoiceOf); the notes of a chord start with
// the chord, the members of a tuplet follow each other from the tuplet's
// onset.
#pragma once

#include "model/Fraction.h"

class MeasureScoreElement;
class MeterScoreElement;
class ScoreElement;

// Most dots a length counts (files write up to four; the editor two).
constexpr int MAX_COUNTED_DOTS = 8;

// Length of a written type (WRITTEN_TYPE_1024TH .. WRITTEN_TYPE_MAXIMA,
// model/ScoreCodes.h; any other code counts as a quarter) with `dots` dots
// (0 to MAX_COUNTED_DOTS; more count as that many).
Fraction WrittenLength(int writtenType, int dots);

// normal/actual of every tuplet holding the element, multiplied; 1 outside
// tuplets.
Fraction TupletFactorOf(const ScoreElement* element);

// How long the element lasts (see above); 0 for elements that take no
// time. Invalid only when a length does not fit a Fraction.
Fraction LengthOf(const ScoreElement* element);

// Where the element starts in its measure; 0 for a measure, and for an
// element that is in no measure (counted from its outermost container).
Fraction OnsetOf(const ScoreElement* element);

// The time the children of a measure or tuplet fill together: in a measure
// of several voices, the time its longest voice fills.
Fraction FilledLengthOf(const ScoreElement* container);
// The time the children of the measure that belong to `voice` fill.
Fraction FilledLengthOf(const ScoreElement* measure, int voice);

// beats/beat type of the time signature in force (4/4 without one; a
// signature with a zero in it counts as 4/4 too).
Fraction MeasureLengthOf(const MeasureScoreElement* measure);

// After a dot was added to or taken from a note or rest: the length a file
// gave it no longer holds, so it lasts what its type and dots say. Other
// elements are left alone.
void ForgetFileLength(ScoreElement* element);

// A place in a measure's time where something is written: an onset, and how
// many of the elements that take no time (clefs, keys, time signatures)
// standing at that onset come before it.
struct TimePoint {
    Fraction onset;
    int signaturesBefore = 0;
    // The voice the onset is counted in (in a measure; a tuplet's members
    // share its voice).
    int voice = 1;
};

// The index in the measure (or tuplet) at which an element written at the
// time point goes: after every child of the point's voice that starts before
// the onset, and
// after the first `signaturesBefore` children at the onset that take no
// time; the end when the onset lies beyond them all.
int IndexAtTime(const ScoreElement* container, const TimePoint& point);

// Inserts `child` at IndexAtTime.
void InsertAtTime(ScoreElement* container, const TimePoint& point, ScoreElement* child);
