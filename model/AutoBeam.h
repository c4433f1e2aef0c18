// Beams by the beat: which eighths and shorter notes of a measure are
// beamed together, from one rule table keyed by the time signature. Only
// events whose marks are automatic (BeamMarks::IsAutomatic) are changed;
// an event whose beams a file or the user gave is left as it is and no
// automatic beam reaches across it. Rests end a beam, a tuplet's members
// are beamed among themselves.
#pragma once

#include <vector>

#include "model/Beams.h"
#include "model/Fraction.h"

class DocumentScoreElement;
class MeasureScoreElement;
class MeterScoreElement;
class ScoreElement;
class StaffScoreElement;

// How a time signature groups beams: where primary beams may run (groups,
// lengths from the measure's start, one after the other), where beams of
// the second level and below break inside a group (every `subBeat`), and
// whether a group that holds sixteenths or shorter is split by the beat
// (`beat`; 4/4 beams eighths by the half bar and sixteenths by the beat).
struct BeamRule {
    std::vector<Fraction> groups;
    Fraction subBeat;
    Fraction beat;
    bool splitShortByBeat = false;
};

// The rule for beats/beatType; a signature with a zero in it counts as 4/4.
BeamRule BeamRuleFor(int beats, int beatType);
// The rule for a time signature: an additive one ("3+2"/8) by its parts,
// others as BeamRuleFor; 4/4 without one.
BeamRule BeamRuleOf(const MeterScoreElement* meter);

// The number of beam levels a written type carries (1 for an eighth, 2 for
// a sixteenth...); 0 for a quarter and longer.
int BeamLevelsOf(int writtenType);

// One note, chord or rest of a measure, in time order, as beams see it:
// where it starts, the tuplet holding it (none outside), its beam levels (0
// for rests and quarters and longer), and whether its marks are automatic.
// Each voice runs on its own time from the measure's start.
struct BeamEvent {
    ScoreElement* element = nullptr;
    Fraction onset;
    Fraction length;
    const ScoreElement* tuplet = nullptr;
    int voice = 1;
    int levels = 0;
    bool automatic = true;
};
std::vector<BeamEvent> BeamEventsOf(MeasureScoreElement* measure);

// The marks of events beamed as one group: levels[k] the beam levels of
// event k, subBeats[k] the part of the beat it starts in (beams below the
// first break where it changes). Fewer than two events get no marks.
std::vector<BeamMarks> GroupMarks(const std::vector<int>& levels, const std::vector<int>& subBeats);

// Gives the event (a note, a rest, or every note of a chord) the marks.
void SetBeamMarks(ScoreElement* event, const BeamMarks& marks);

// Recomputes the automatic beams of one measure, of every measure of a
// staff, or of the whole score.
void AutoBeamMeasure(MeasureScoreElement* measure);
void AutoBeamStaff(StaffScoreElement* staff);
void AutoBeamScore(DocumentScoreElement* score);
