// Reading the `beam` elements of a note, and the beams of a part once it is
// read.
#pragma once

class BeamMarks;
class StaffScoreElement;
class XmlNode;

// Puts one `beam` element into `marks` at its level ("number", 1 when
// absent). False, with the marks unchanged, for a level outside 1..8 or a
// text that is not a beam value.
bool ReadBeam(const XmlNode* beam, BeamMarks& marks);

// After a part is read: with `fileHasBeams` every event keeps the beams the
// file gave it (none for the others) and they are no longer automatic;
// without, the staff gets its beams by the beat (model/AutoBeam.h).
void FinishBeams(StaffScoreElement* staff, bool fileHasBeams);
