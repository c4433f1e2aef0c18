// Scores built through the model the way the editor builds them: a new
// staff (divisions 24) whose notes and rests carry the editor's stems,
// dots, accidentals with the alteration reset, and tie pairs.
#pragma once

class ChordScoreElement;
class MeasureScoreElement;
class NoteScoreElement;
class RestScoreElement;
class ScoreElement;
class StaffScoreElement;
class TupletScoreElement;

// A note of the editor: `type` a duration code, `dots` dots.
NoteScoreElement* EditorNote(char step, int octave, int type, int dots = 0);
RestScoreElement* EditorRest(int type, int dots = 0);
// Gives the note an accidental of its own, as the editor's accidental tool does.
NoteScoreElement* WithAccidental(NoteScoreElement* note, int accident);

// Appends a new staff of `measures` empty measures to the score root.
StaffScoreElement* AddEditorStaff(int measures);
MeasureScoreElement* MeasureAt(StaffScoreElement* staff, int index);

// Empties the score and builds, through the model, a piece that uses every
// duration, one and two dots, triplets (one holding a chord), a chord, a
// tie, an accidental, a key, a clef and a time signature, with every measure
// filled exactly to its 4/4.
void BuildEditorPiece();
// Number of notes (chord notes counted one by one) and rests in that piece.
constexpr int EDITOR_PIECE_NOTES = 51;
constexpr int EDITOR_PIECE_RESTS = 4;
constexpr int EDITOR_PIECE_MEASURES = 8;
