// The durations of one imported staff. A file states durations in its own
// divisions per quarter, which may change from measure to measure; the
// staff stores one divisions value, so every duration is kept in a common
// unit: the least common multiple of the divisions met (for the usual file
// with one divisions value, that value itself, and the file's numbers are
// stored unchanged). Durations already stored are rescaled when the unit
// grows, which happens at most a few times per file.
//
// Elements without a duration get their written length, and elements
// without a type get the longest type that fits their duration. At the end
// the unit is multiplied by a small factor if some number read from the
// file would otherwise look like one the editor gives (WrittenDurations.h).
#pragma once

#include <vector>

class TimeSpanningScoreElement;
class TupletScoreElement;

// The largest divisions value and common unit the importer accepts.
constexpr long long MAX_IMPORT_DIVISIONS = 100000;
// The longest duration accepted, in quarter notes.
constexpr long long MAX_IMPORT_QUARTERS = 1024;

class ImportDurations {
public:
    // A `divisions` value read from the file (already checked to lie in
    // 1..MAX_IMPORT_DIVISIONS). False when the common unit would exceed
    // MAX_IMPORT_DIVISIONS.
    bool SetFileDivisions(long long divisions);

    // Stores `fileDuration` (in the file's current divisions, positive) on
    // the element. False when it is longer than MAX_IMPORT_QUARTERS.
    bool Store(TimeSpanningScoreElement* element, long long fileDuration);
    // Gives the element its written length (its type and dots are set;
    // `tuplet` is the one it goes into, or null). False when the unit would
    // exceed MAX_IMPORT_DIVISIONS.
    bool StoreWrittenLength(TimeSpanningScoreElement* element, const TupletScoreElement* tuplet);
    // Gives an element read without a type the longest type whose written
    // length (with the element's dots) fits into its stored duration; a 64th
    // when none does.
    void InferType(TimeSpanningScoreElement* element, const TupletScoreElement* tuplet) const;

    // Whether the element's stored duration is its plain written length
    // (type and dots, outside any tuplet).
    bool IsPlainLength(const TimeSpanningScoreElement* element) const;

    // After the last element: removes look-alikes of editor durations and
    // returns the staff's divisions (0 when the file gave no divisions and no
    // duration). The elements must be in the tree by now.
    long long Finish();

private:
    void Rescale(long long unit);
    long long ScaleOfFile() const { return m_unit / m_fileDivisions; }

    long long m_fileDivisions = 0; // 0: none read yet (1 is then assumed)
    long long m_unit = 0;          // 0: nothing stored yet
    std::vector<TimeSpanningScoreElement*> m_elements;
};
