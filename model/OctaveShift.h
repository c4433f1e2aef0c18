// Octave lines (8va, 8vb, 15ma...) move the notes under them on the staff:
// a file writes the pitch they sound and the line says how far they are
// shown from it (an 8va shows them an octave lower). The score keeps the
// sounding pitch; only the drawing moves the heads.
#pragma once

#include <unordered_map>
#include <vector>

class NoteScoreElement;
class ScoreElement;
class StaffScoreElement;

class OctaveShifts {
public:
    // Finds the notes under octave lines, staff by staff in the order of
    // their music. A line that never stops runs to the end of its staff.
    void Build(const std::vector<StaffScoreElement*>& staves);
    // Diatonic steps the note is shown moved from its pitch: -7 under an
    // 8va, +7 under an 8vb, -14 under a 15ma; 0 outside octave lines.
    int StepsOf(const NoteScoreElement* note) const;
    bool IsEmpty() const { return m_steps.empty(); }

private:
    struct StaffWalk;
    void Walk(ScoreElement* parent, StaffWalk& walk);

    std::unordered_map<const NoteScoreElement*, int> m_steps;
};

// The shifts of the drawing pass under way (ScoreRenderer sets them for
// the pass and takes them away after it); none at other times.
void SetShownOctaveShifts(const OctaveShifts* shifts);
int ShownOctaveSteps(const NoteScoreElement* note);
