// The rules that turn the tree's raw fields into music: staff positions and
// pitches under a clef, dots, taking tie pairs apart, and the
// alteration a note receives from its key and from earlier accidentals of
// its measure. The functions keep no state.
//
// A staff position counts diatonic steps up from the bottom staff line (0
// bottom line, 8 top line, negative below).
#pragma once

class ChordScoreElement;
class ClefScoreElement;
class KeyScoreElement;
class MeasureScoreElement;
class NoteAccidentScoreElement;
class NoteScoreElement;
class ScoreElement;

// A pitch without alteration: letter 'A'..'G' and octave (middle C is C4).
struct StaffPitch {
    char step;
    int octave;
};

// Staff position of the note under a clef sign: 7 * (octave - 4) + step
// index (C 0 .. B 6) + the position of middle C under that clef (G -2,
// F 10, C 4, others 0). A note whose step is not a letter A-G gets the
// clef's offset alone.
int StaffPositionOf(const NoteScoreElement* note, int clefSign);

// The pitch at a staff position under a clef sign: middle C moved by
// (position - offset) diatonic steps, with offsets G -2, F 10, C 4 and -2
// for the other signs.
StaffPitch PitchFromStaffPosition(int position, int clefSign);

// The same under a clef element, which also gives its line and octave
// change: a G, F or C clef on line L puts its reference note (G4, F3, C4)
// on position 2 * (L - 1), and an octave change of k moves every note 7 * k
// positions down (the notes of a treble clef with an 8 below are written an
// octave above where they sound). nullptr stands for the G clef; the other
// signs place notes as StaffPositionOf and PitchFromStaffPosition above.
int MiddleCPositionOf(const ClefScoreElement* clef, bool forPitch);
int StaffPositionOf(const NoteScoreElement* note, const ClefScoreElement* clef);
StaffPitch PitchFromStaffPosition(int position, const ClefScoreElement* clef);

// Whether two notes have the same step and octave (alteration aside): the
// test for tying, for replacing a note, and for an accidental's reach.
bool SamePitch(const NoteScoreElement* a, const NoteScoreElement* b);

// Number of dot children of the element.
int CountDots(const ScoreElement* element);

// Gives every member of the chord the duration code; a whole (6) also
// clears their stems; their lengths follow the new type.
void SetChordType(ChordScoreElement* chord, int code);

// Takes apart every tie of the note (used when the note is replaced): the
// partner end is taken out of its note and the tie out of this note. Both
// ends are destroyed, since nothing else owns them; a partner end that was
// already out of the tree is only unlinked and stays with its owner. Ties
// without a partner are handled.
void DetachTies(NoteScoreElement* note);

// Takes the partner ends of the note's ties out of their notes and destroys
// them (used when the note itself is erased); the note's own tie ends stay
// on it, without a partner. Partners out of the tree, and ties without a
// partner, are left alone.
void DetachPartnerTies(NoteScoreElement* note);

// Accidental code the key signature gives to a note of this step: sharp
// for the first `fifths` of F C G D A E B, flat for the first -`fifths` of
// B E A D G C F, natural otherwise. It applies in every octave and under
// every clef.
int KeyAccidentalForStep(int fifths, char step);

// Accidental code the key gives to the note (by its step, whatever its
// octave and clef); natural when there is no key.
int KeyAccidentalAt(const KeyScoreElement* key, const NoteScoreElement* note);

// The accidental earlier in the measure that decides the note's pitch: the
// last accidental carried by a note of the same step and octave met before
// the note in reading order (through chords and triplets); nullptr if none.
// The note's own accidental never counts.
NoteAccidentScoreElement* FindPrecedingAccidental(const NoteScoreElement* note, const MeasureScoreElement* measure);

// Sets the note's alteration from the earlier accidentals of the measure,
// else from the key in force in the measure (KeyInForce), else 0.
void ComputeAlter(NoteScoreElement* note, const MeasureScoreElement* measure);

// The last key signature before `key` in its staff, or nullptr (also when
// the key is not in a measure of a staff).
KeyScoreElement* FindPreviousKey(const KeyScoreElement* key);

// Recomputes the alterations of the notes of the measure that come after
// `element` in reading order (all of them when `element` is nullptr or not
// inside the measure), under the key in force there, or under `key`.
void RecomputeAlters(MeasureScoreElement* measure, const ScoreElement* element);
void RecomputeAltersUnder(MeasureScoreElement* measure, const ScoreElement* element, const KeyScoreElement* key);

// After a key signature was written or erased in `measure`: recomputes all
// the alterations of this and every following measure of its staff, each
// under the key really in force there.
void RecomputeAltersFrom(MeasureScoreElement* measure);
