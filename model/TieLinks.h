// Which tie end is the partner of which. The partners are links of the
// score, made whenever it changes (import, every edit, undo and redo), and
// read by everything else (drawing, erasing, export).
//
// Rule: the ends of one staff are taken in reading order, note by note
// (the notes of a chord together); a tie stop is the partner of the latest
// tie start still waiting on a note of the same pitch (SamePitch) before it
// in the staff. A start that no stop meets, and a stop with no start
// waiting, have no partner. A staff holds one voice, so matching within
// the staff is matching by voice and staff; ends never pair across staves.
#pragma once

class ScoreElement;

// (Re)links every tie end below `element`: the score root (each staff), a
// staff, or the staff of a measure (a measure outside a staff by itself).
// Every end gets the partner the rule gives it, whatever it had before, so
// running it twice changes nothing.
void LinkTies(ScoreElement* element);
