// Marks written on the selection: an articulation, fermata or ornament
// toggled on every selected note, chord and rest, and a dynamic set at
// each of them. A chord's marks go on its first note, as the importer and
// the drawing take them. Each returns whether a selected note, chord or rest
// was found; the changes are recorded when a step runs (RunStep).
#pragma once

#include <string>

#include "model/NoteMarks.h"

class ScoreElement;

// Gives every selected element the mark; when each already has one of that
// kind, takes it from all of them instead.
bool ToggleSelectedMark(ScoreElement* score, MarkKind kind);
// Puts `dynamic` ("p", "mf", "sfz"...) at every selected element in place
// of the dynamics it had; an empty text or the very dynamic each already
// has takes them away.
bool SetSelectedDynamic(ScoreElement* score, const std::string& dynamic);
