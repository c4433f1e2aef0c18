// Octave lines (8va, 8vb, 15ma...) move the notes under them on the staff:
// a file writes the pitch they sound and the line says how far they are
// shown from it (an 8va shows them an octave lower). The score keeps the
// sounding pitch; only the drawing moves the heads.
#pragma once

#include <cstddef>
#include <functional>
#include <unordered_map>
#include <vector>

class MeasureScoreElement;
class NoteScoreElement;
class ScoreElement;
class StaffScoreElement;

class OctaveShifts {
public:
    // Whether the `index`-th child of the `staff`-th staff, a measure,
    // holds octave lines (HasOctaveLines, or what a cache of it says).
    using LinesIn = std::function<bool(std::size_t staff, int index, const MeasureScoreElement* measure)>;

    // Finds the notes under octave lines, staff by staff in the order of
    // their music. A line that never stops runs to the end of its staff.
    // Measures outside every line that hold none are passed over.
    void Build(const std::vector<StaffScoreElement*>& staves, const LinesIn& linesIn);
    // Diatonic steps the note is shown moved from its pitch: -7 under an
    // 8va, +7 under an 8vb, -14 under a 15ma; 0 outside octave lines.
    int StepsOf(const NoteScoreElement* note) const;
    bool IsEmpty() const { return m_steps.empty(); }

private:
    struct StaffWalk;
    void Walk(ScoreElement* parent, StaffWalk& walk);

    std::unordered_map<const NoteScoreElement*, int> m_steps;
};

// Whether a measure's notes or rests carry octave lines.
bool HasOctaveLines(const MeasureScoreElement* measure);

// The shifts of the drawing pass under way (ScoreRenderer sets them for
// the pass and takes them away after it); none at other times.
void SetShownOctaveShifts(const OctaveShifts* shifts);
int ShownOctaveSteps(const NoteScoreElement* note);
