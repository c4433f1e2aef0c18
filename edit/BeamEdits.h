// Beam editing on the selection: join the selected notes of a measure into
// one beam, break the beam before each selected note, or give the selected
// notes their beams by the beat again. Marks set by Join and Break are the
// user's: the automatic beams leave them alone. Each returns whether a
// selected event was found; the changes are recorded when a step runs.
#pragma once

class ScoreElement;

bool JoinSelectedBeams(ScoreElement* score);
bool BreakBeamsBeforeSelected(ScoreElement* score);
bool MakeSelectedBeamsAutomatic(ScoreElement* score);
