// The divisions per quarter note the export writes for a part, and the
// number it writes for each note and rest: its exact length
// (model/MusicalTime.h) in those divisions.
//
// The divisions are the least common multiple of the staff's own (the
// file's, for a staff read from a file; 24 for a new score) and of the
// denominators of every length in quarters, so that every length is a
// whole number of them: a staff read from a file and not edited is written
// with its own divisions and numbers, unchanged.
#pragma once

#include <cstdint>
#include <vector>

#include "model/Fraction.h"

class MeasureScoreElement;
class ScoreElement;
class StaffScoreElement;
class TimeSpanningScoreElement;

// The most divisions written: beyond, the lengths cannot be written.
constexpr std::int64_t MAX_EXPORT_DIVISIONS = 2147483647;

// Whether the export writes a whole-measure rest into the measure of a
// staff: the staff belongs to a part made from the instrument list (a
// new score's, or one added later), and the measure holds no note, rest,
// chord or tuplet and is a full measure. A measure left empty reads as
// suspect to other programs, which fill it with rests of their own; an
// implicit measure's length is not known.
bool WritesMeasureRest(const MeasureScoreElement* measure);

class ExportDivisions {
public:
    explicit ExportDivisions(const StaffScoreElement* staff);
    // For the staves of one part, which share their divisions.
    explicit ExportDivisions(const std::vector<StaffScoreElement*>& staves);

    // False when the staff's lengths need more than MAX_EXPORT_DIVISIONS.
    bool IsWritable() const { return m_divisions > 0; }
    std::int64_t GetDivisions() const { return m_divisions; }
    // The element's length in the divisions (0 when not writable).
    std::int64_t DurationOf(const TimeSpanningScoreElement* element) const;
    // A length (a fraction of a whole) in the divisions (0 when it is not a
    // whole number of them).
    std::int64_t DurationOfLength(const Fraction& length) const;

private:
    void Require(const ScoreElement* element);

    std::int64_t m_divisions; // 0: not writable
};
