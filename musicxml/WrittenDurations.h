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
class TupletScoreElement;

// More dots than this are refused on reading (files use up to four).
constexpr int MAX_WRITTEN_DOTS = 4;

// A length in quarter notes, in lowest terms.
struct QuarterFraction {
    long long numerator;
    long long denominator;
};

// The sum of two lengths, in lowest terms.
QuarterFraction AddFractions(const QuarterFraction& a, const QuarterFraction& b);

long long GreatestCommonDivisor(long long a, long long b);
long long LeastCommonMultiple(long long a, long long b);

// The written length of a written type (WRITTEN_TYPE_1024TH .. 6 whole ..
// WRITTEN_TYPE_MAXIMA; any other code counts as a quarter) with `dots` dots
// (at most MAX_WRITTEN_DOTS count), inside a tuplet of `actual` notes in the
// time of `normal` (normal/actual of it; no tuplet when null).
QuarterFraction WrittenLength(int writtenType, int dots, const TupletScoreElement* tuplet);

// `length` in divisions of `divisions` per quarter, or -1 when that is not a
// whole number.
long long InDivisions(const QuarterFraction& length, long long divisions);

// The tuplet the element sits in: directly, or as a note of a chord that is
// in one; null when none.
const TupletScoreElement* TupletOf(const ScoreElement* element);
bool IsInTuplet(const ScoreElement* element);

// The written length of a note or rest as it sits in the tree.
QuarterFraction WrittenLengthOf(const TimeSpanningScoreElement* element);

// Whether the stored duration of the element is its written length in
// `divisions`.
bool HasWrittenDuration(const TimeSpanningScoreElement* element, long long divisions);

// Whether the export writes the element's written length rather than its
// stored number: the number agrees with the written length, or it is not
// positive, or it is what the editor gives (DurationOf of the type). A
// measure rest always keeps its number, the length of its measure.
bool TakesWrittenDuration(const TimeSpanningScoreElement* element, long long divisions);

// Whether the stored number is the editor's (not positive, or DurationOf of
// the type) without agreeing with the written length in `divisions`.
bool HasEditorDuration(const TimeSpanningScoreElement* element, long long divisions);

class ChordScoreElement;

// Whether some note of the chord holds the editor's number. The editor gives
// a chord a new type without changing the numbers of its older notes, so
// then every note of the chord is written with its written length.
bool ChordTakesWrittenDurations(const ChordScoreElement* chord, long long divisions);
