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
//
// Each pitch's waiting starts behave as a stack, so taking out an end
// together with its partner, or an end that has none, leaves every other
// end with the partner the rule gives it: an edit that only takes ends out
// (erasing, replacing a note, removing measures) needs no relinking. An
// edit that puts ends in (a tie written, an import, an undo) relinks.
#pragma once

class ScoreElement;

// (Re)links every tie end below `element`: the score root (each staff), a
// staff, or the staff of a measure (a measure outside a staff by itself).
// Every end gets the partner the rule gives it, whatever it had before, so
// running it twice changes nothing.
void LinkTies(ScoreElement* element);
