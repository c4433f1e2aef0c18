// Slurs and hairpins written on the selection: from the first to the last
// selected note, chord or rest of one staff and voice (the staff and voice
// of the first selected one), as a drag of the selection band leaves them;
// and taken away again, both ends of every slur or hairpin that starts or
// stops at a selected element. A chord's ends go on its first note, as the
// importer and the drawing take them. Each returns whether it changed the
// score; the changes are recorded when a step runs (RunStep).
#pragma once

#include "model/NoteMarks.h"

class ScoreElement;
class TimeSpanningScoreElement;

// A slur from the first to the last selected element; false when fewer
// than two are selected in that staff and voice, or every slur number is
// taken there.
bool SlurSelection(ScoreElement* score);
// A crescendo or diminuendo hairpin (`type`) over the same span.
bool HairpinSelection(ScoreElement* score, WedgeType type);
// Takes away the slurs and hairpins that start or stop at a selected
// element, each with its other end.
bool RemoveSelectedLines(ScoreElement* score);
// Takes the end `end` from `element` with its other end in the staff and
// voice (a start's next stop of its number, a stop's last start).
void RemoveSlurWithPartner(TimeSpanningScoreElement* element, const NoteSlur& end);
void RemoveHairpinWithPartner(TimeSpanningScoreElement* element, const NoteWedge& end);
