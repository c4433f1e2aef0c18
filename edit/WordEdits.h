// Writing words at the selection: a chord symbol at the onset of the first
// selected note, rest or chord, and a syllable of a verse on the first
// selected note. Each changes recorded fields only, so it is undone as one
// step (run inside RunStep).
#pragma once

#include <wx/string.h>

#include "model/ChordSymbol.h"

class NoteScoreElement;
class ScoreElement;

// The first selected note, rest or chord of the score in staff and measure
// order, nullptr when none is selected.
ScoreElement* FirstSelectedEvent(ScoreElement* score);
// The note a lyric goes on at the selection: the first selected note, or a
// selected chord's first note.
NoteScoreElement* SelectedLyricNote(ScoreElement* score);

// The chord symbol at the selection's onset, nullptr when there is none.
const ChordSymbol* ChordSymbolAtSelection(ScoreElement* score);
// Puts `symbol` at the onset of the first selected event of its measure,
// replacing one standing there; false when nothing is selected.
bool WriteChordSymbolAtSelection(ScoreElement* score, const ChordSymbol& symbol);
// Takes away the symbol at that onset; false when there was none.
bool EraseChordSymbolAtSelection(ScoreElement* score);

// Writes `typed` as the syllable of verse `verse` ("1", "2"...) on the
// selected note: a trailing "-" makes it a word's first or middle syllable,
// and the syllable after a hyphen of the verse continues or ends that word.
// An empty text takes the verse's syllable away. False when no note is
// selected.
bool WriteLyricAtSelection(ScoreElement* score, const wxString& verse, const wxString& typed);
