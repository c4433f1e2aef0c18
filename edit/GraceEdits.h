// Grace notes written by the user: an acciaccatura (slashed) or an
// appoggiatura put before every selected note and chord, a step above its
// (highest) note, an eighth with its stem up, in the note's voice. A
// selected grace note or rest gets none. Answers whether one was written;
// the change is recorded when a step runs (RunStep).
#pragma once

class ScoreElement;

bool AddGraceBeforeSelected(ScoreElement* score, bool acciaccatura);
