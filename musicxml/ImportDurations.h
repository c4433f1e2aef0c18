// The durations of one imported staff. A file states durations in its own
// divisions per quarter, which may change from measure to measure; each
// one read is turned into an exact length (model/MusicalTime.h). At the end
// an element whose file length disagrees with its type, dots and tuplets
// keeps the file's length (TimeSpanningScoreElement::SetFileLength), so
// that the export writes it back as the file said it.
//
// The staff keeps the least common multiple of the divisions met and of
// the lengths of the elements read without a duration: for the usual file,
// with one divisions value, that value itself, which the export writes
// again with the same numbers.
#pragma once

#include <vector>

#include "model/Fraction.h"

class TimeSpanningScoreElement;
class TupletScoreElement;

// The largest divisions value and common unit the importer accepts.
constexpr long long MAX_IMPORT_DIVISIONS = 100000;
// The longest duration accepted, in quarter notes.
constexpr long long MAX_IMPORT_QUARTERS = 1024;
// More dots than this are refused on reading (files use up to four).
constexpr int MAX_WRITTEN_DOTS = 4;

class ImportDurations {
public:
    // A `divisions` value read from the file (already checked to lie in
    // 1..MAX_IMPORT_DIVISIONS). False when the common unit would exceed
    // MAX_IMPORT_DIVISIONS.
    bool SetFileDivisions(long long divisions);

    // The longest duration an element may have, in the file's current
    // divisions.
    long long LongestDuration() const { return MAX_IMPORT_QUARTERS * (m_fileDivisions ? m_fileDivisions : 1); }

    // Records `fileDuration` (in the file's current divisions, positive) as
    // the element's length from the file. False when it is longer than
    // MAX_IMPORT_QUARTERS.
    bool Store(TimeSpanningScoreElement* element, long long fileDuration);
    // For an element read without a duration, which lasts its written
    // length (its type and dots are set; `tuplet` is the one it goes into,
    // or null). False when the unit would exceed MAX_IMPORT_DIVISIONS.
    bool StoreWrittenLength(TimeSpanningScoreElement* element, const TupletScoreElement* tuplet);
    // Gives an element just stored without a type the longest type whose
    // written length (with the element's dots, in `tuplet`) fits into its
    // length from the file; a 64th when none does.
    void InferType(TimeSpanningScoreElement* element, const TupletScoreElement* tuplet) const;

    // Whether the element's length from the file is its plain written
    // length (type and dots, outside any tuplet).
    bool IsPlainLength(const TimeSpanningScoreElement* element) const;

    // After the last element, once every element is in its measure: keeps
    // the file's length on the elements it disagrees with, and returns the
    // staff's divisions (0 when the file gave no divisions and no duration).
    long long Finish();

private:
    // The length from the file of an element stored, as a fraction of a
    // whole; invalid when the element was not stored.
    Fraction FileLengthOf(const TimeSpanningScoreElement* element) const;

    struct Stored {
        TimeSpanningScoreElement* element;
        Fraction length;
    };
    long long m_fileDivisions = 0; // 0: none read yet (1 is then assumed)
    long long m_unit = 0;          // 0: nothing read yet
    std::vector<Stored> m_stored;
};
