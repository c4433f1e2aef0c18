// A compact text of the whole score tree, for comparing trees in tests.
//
//   staff/24 | clef:G2 key:1 time:3/4 C4:4/16 r:8/8. (C4:4/16 E4:4/16) 3{...} | ...
//
// A note is step, octave, alteration (+1, -1, ...) when not 0, then ':',
// the note value (1 whole .. 64), '/', its length in the staff's divisions
// ('/(3/2)' when not whole), a '.' per dot,
// '^' or 'v' for an up or down stem, '[code]' for an accidental, and
// '~' (tie start over), '_' (tie start under), '!' (tie stop) per tie end,
// followed by '?' for an end without a partner.
// Chords are in parentheses, triplets in 3{...}, measures separated by '|'
// ('|*' for a left barline), followed by 'i' for an implicit measure, '#n'
// for a number other than its place, and the sides it was given as
// <style:fwd|bwd xN:end<numbers><type>> (the right side after the
// measure's content). A key shows its
// mode, a time its symbol, a clef its octave change (clef:G2-1).
#pragma once

#include <string>

class ScoreElement;

std::string DumpScore(ScoreElement* element);
// The score root's staves and its title block (title, composer, poet,
// copyright), and the part names of the staves that have one.
std::string DumpRoot();
