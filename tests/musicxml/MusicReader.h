// A small reader of MusicXML music, written for the tests and sharing no
// code with the importer: it lists, measure by measure, what a musician
// reads on one staff of one part in one voice (the voice of the staff's
// first note), note by note, with each note's pitch and alteration and its
// length in quarter notes.
//
// Tokens, separated by single spaces within a measure:
//   C4 D#4... are written as step, octave, then the alteration when not 0:
//   "C4", "B4-1", "F4+2"; "uE4" for an unpitched note at its display step and
//   octave; "r" for a rest, "R" for a measure rest (`measure="yes"`, or a
//   rest without `type` that is alone in its voice in the measure); a "+"
//   in front marks a note sounding with the one before it (`chord`).
//   After a colon the length in quarters: "1", "3/2", "1/5"; then "!" when
//   the `duration` disagrees with the `type`, dots and `time-modification`
//   written beside it (a 5:4 tuplet written as 3:2, a breve as a whole).
// A gap in the voice (time passed by `forward` or by other voices before the
// voice's next note) is read as a rest of that length, as a player would.
// Grace notes take no time and are left out, as are notes with neither
// pitch, unpitched nor rest.
#pragma once

#include <string>
#include <vector>

struct ReadMusic {
    bool loaded = false;
    std::string error;
    std::string voice;                  // the voice read
    std::vector<std::string> measures;  // one line of tokens per measure
    int notes = 0;                      // tokens, chord members included
    // Per measure, the beams of its notes (chord members included) and of
    // its rests that carry any: per note its `beam` elements as
    // "number=text" joined by ",", "-" for none; separated by single spaces.
    std::vector<std::string> beams;
};

// Reads `part` (1-based, in file order) and `staff` (1-based) of the file.
ReadMusic ReadStaffMusic(const std::string& path, unsigned part, unsigned staff);

// Every event of every part, staff and voice of the file, measure by
// measure: one line per event, "P<part> S<staff> V<voice> @<onset> <token>"
// (the onset in quarters from the measure's start, the token as above, a
// chord's later notes written as their own events at the chord's onset),
// sorted, so that two files holding the same music give the same list
// whatever order they write it in. Gaps are no events.
struct ScoreEvents {
    bool loaded = false;
    std::string error;
    std::vector<std::vector<std::string>> measures; // measure index: events
    int events = 0;
};
ScoreEvents ReadScoreEvents(const std::string& path);
