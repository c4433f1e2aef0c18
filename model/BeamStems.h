// One stem direction for a beamed group: the heads farthest from the
// middle line decide, as engravers choose it. One home for the drawing and
// for the stems the automatic beams write back to their notes.
#pragma once

#include <functional>
#include <vector>

class NoteScoreElement;
class ScoreElement;
class StaffScoreElement;

// How far an event's heads reach above and below the middle line, in any
// one unit (staff steps, score units); negative when they stay on the other
// side.
struct HeadReach {
    int above = 0;
    int below = 0;
};

// STEM_DOWN when the head farthest from the middle line stands above it (or
// as far above as the farthest below), else STEM_UP; STEM_DOWN for no event.
int StemForBeamGroup(const std::vector<HeadReach>& reaches);

// Gives the notes of the beamed events (notes or chords, in order) the
// group's direction when their stems disagree; stems that agree are kept,
// and a note without a stem keeps none. With `mayChange`, only the notes
// it allows change: they take the direction the others agree on (nothing
// changes when those disagree), or the group's when there are no others.
using StemChangeable = std::function<bool(const NoteScoreElement*)>;
void AgreeBeamStems(const std::vector<ScoreElement*>& events, const StemChangeable& mayChange = nullptr);

// Every beamed group of the staff as the first level's marks join its
// events (notes and chords, in order), each voice on its own and across
// barlines; a rest inside a beam stays under it, a note that cannot be
// beamed ends it.
void ForEachBeamedGroup(StaffScoreElement* staff, const std::function<void(const std::vector<ScoreElement*>&)>& fn);
