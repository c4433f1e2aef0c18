// Durations as the notation writes them (type, dots, triplet) against the
// numbers a staff stores (`m_duration`, in the staff's divisions per
// quarter note).
//
// A staff holds two kinds of numbers. Durations read from a file are in the
// file's divisions, and mostly agree with their type and dots; some do not,
// on purpose (a whole-measure rest in 3/4, a quintuplet read as a triplet).
// Durations the editor gives count a quarter as 16 whatever the staff's
// divisions, ignore dots and truncate triplets (an eighth of a triplet is
// 5). The export must write the rhythm the user sees: it writes the written
// length for every element whose number either agrees with it or is the
// editor's number, and keeps the file's number otherwise. The import makes
// sure that no number read from a file looks like the editor's without
// agreeing with its written length (ImportDurations), so the two kinds
// never mix up.
#pragma once

class ScoreElement;
class TimeSpanningScoreElement;

// More dots than this are refused on reading (files use up to four).
constexpr int MAX_WRITTEN_DOTS = 4;

// A length in quarter notes, in lowest terms.
struct QuarterFraction {
    long long numerator;
    long long denominator;
};

long long GreatestCommonDivisor(long long a, long long b);
long long LeastCommonMultiple(long long a, long long b);

// The written length of a duration code (0 64th .. 6 whole; any other code
// counts as a quarter) with `dots` dots (at most MAX_WRITTEN_DOTS count), two
// thirds of it inside a triplet.
QuarterFraction WrittenLength(int code, int dots, bool inTuplet);

// `length` in divisions of `divisions` per quarter, or -1 when that is not a
// whole number.
long long InDivisions(const QuarterFraction& length, long long divisions);

// Whether the element sits in a triplet: directly, or as a note of a chord
// that is in one.
bool IsInTuplet(const ScoreElement* element);

// The written length of a note or rest as it sits in the tree.
QuarterFraction WrittenLengthOf(const TimeSpanningScoreElement* element);

// Whether the stored duration of the element is its written length in
// `divisions`.
bool HasWrittenDuration(const TimeSpanningScoreElement* element, long long divisions);

// Whether the export writes the element's written length rather than its
// stored number: the number agrees with the written length, or it is not
// positive, or it is what the editor gives (DurationOf of the type).
bool TakesWrittenDuration(const TimeSpanningScoreElement* element, long long divisions);

// Whether the stored number is the editor's (not positive, or DurationOf of
// the type) without agreeing with the written length in `divisions`.
bool HasEditorDuration(const TimeSpanningScoreElement* element, long long divisions);

class ChordScoreElement;

// Whether some note of the chord holds the editor's number. The editor gives
// a chord a new type without changing the numbers of its older notes, so
// then every note of the chord is written with its written length.
bool ChordTakesWrittenDurations(const ChordScoreElement* chord, long long divisions);
