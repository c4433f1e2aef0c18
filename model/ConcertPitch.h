// Showing a transposing part at the pitch it sounds (View › Concert pitch).
// The score keeps written pitch with each part's transposition; only the
// drawing and the clicks that write notes see sounding pitch, so what is
// saved never depends on the view.
#pragma once

#include "model/PartInfo.h"

class KeyScoreElement;
class NoteScoreElement;
class ClefScoreElement;
class ScoreElement;

// The view's choice: every transposing staff at sounding pitch, or written.
bool ShowsConcertPitch();
void SetShowsConcertPitch(bool concert);

struct SpelledPitch {
    char step = 'C';
    int octave = 4;
    int alter = 0;

    bool operator==(const SpelledPitch& other) const
    {
        return step == other.step && octave == other.octave && alter == other.alter;
    }
};

// The pitch a written pitch sounds under `t` (diatonic step plus chromatic
// alteration: a B flat clarinet's written D4 sounds C4), and back.
SpelledPitch SoundingPitch(const SpelledPitch& written, const Transposition& t);
SpelledPitch WrittenPitch(const SpelledPitch& sounding, const Transposition& t);

// The transposition the view applies to the staff holding `element`: none
// when written pitch is shown, the element is in no staff or the staff's
// part does not transpose.
Transposition ShownTransposition(const ScoreElement* element);

// Staff steps the view moves the notes of the staff holding `element`
// (a B flat clarinet in concert pitch: one down).
int ShownPositionShift(const ScoreElement* element);
// A note's place on the staff as the view shows it (under an octave line,
// moved by it: model/OctaveShift.h).
int ShownStaffPosition(const NoteScoreElement* note, const ClefScoreElement* clef);
// A key signature's fifths as the view shows it (D major on a B flat
// clarinet shows C major), kept beyond seven signs so the notes' spelling
// still matches it.
int ShownFifths(const KeyScoreElement* key);
// The accidental code a note's own sign shows.
int ShownAccidentalCode(const NoteScoreElement* note, int code);
