// The accidental in force before every note of one measure, found in one
// walk over the measure in reading order (through chords and triplets): for
// each note, the last accidental carried by an earlier note of the same
// step and octave (FindPrecedingAccidental's answer). A measure of n notes
// costs n steps instead of n searches from its start. Valid while the
// measure's notes and accidentals stay as they were when it was built.
#pragma once

#include <cstdint>
#include <unordered_map>

class MeasureScoreElement;
class NoteAccidentScoreElement;
class NoteScoreElement;
class ScoreElement;

class MeasureAccidentals {
public:
    explicit MeasureAccidentals(const MeasureScoreElement* measure);

    const MeasureScoreElement* GetMeasure() const { return m_measure; }
    // The accidental before the note, or nullptr (also for a note that is
    // not in the measure).
    NoteAccidentScoreElement* Before(const NoteScoreElement* note) const;

private:
    void Walk(const ScoreElement* container, std::unordered_map<std::uint64_t, NoteAccidentScoreElement*>& inForce);

    const MeasureScoreElement* m_measure;
    std::unordered_map<const NoteScoreElement*, NoteAccidentScoreElement*> m_before;
};
