// Stems for notes read from a file that gives none.
//
// Many files leave the stem direction to the reader (no `stem` element at
// all). Such notes would be drawn as bare heads; instead they get the
// direction an engraver gives them: down from the middle line upward, up
// below it, judged under the clef in force. A chord takes the direction of
// its member farthest from the middle line. Whole notes stay stemless, and
// notes whose file says `stem` (even "none") keep what it says. The notes of
// a group the file beams take one direction (model/BeamStems.h); groups are
// looked for only when `fileHasBeams` (before the automatic beams no other
// note is beamed).
#pragma once

#include <unordered_set>

class NoteScoreElement;
class StaffScoreElement;

void ChooseMissingStems(StaffScoreElement* staff, const std::unordered_set<const NoteScoreElement*>& unstemmed,
                        bool fileHasBeams);
