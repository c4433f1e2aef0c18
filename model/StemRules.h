// Which way a stem goes, as engravers choose it: one home for the writer and
// the importer. Positions are staff positions (0 the bottom line, 4 the
// middle line, 8 the top line) under the clef in force.
#pragma once

#include <vector>

// The stem of a note of duration code `type` alone at `position`: none for a
// whole note, down from the middle line up, up below it.
int StemForNote(int type, int position);

// The stem of a chord of duration code `type` whose members stand at
// `positions`: the member farthest from the middle line decides, the upper
// of two as far; none for a chord of whole notes or with no member.
int StemForChord(int type, const std::vector<int>& positions);

// The stem of an event of `voice` while another voice of its staff sounds:
// up for the odd voices (1, 3, a piano's left hand 5), down for the even.
int StemForVoice(int voice);
