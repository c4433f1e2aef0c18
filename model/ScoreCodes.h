// The integer codes stored in the score tree: duration types, accidentals,
// clef signs and stems, with the tables that go with them.
#pragma once

// Duration code (`m_type` of notes and rests): 0 for a 64th up to 6 for a
// whole. A note of code c is 2^c 64ths long (model/MusicalTime.h).
enum DurationCode : int {
    DURATION_64TH = 0,
    DURATION_32ND = 1,
    DURATION_16TH = 2,
    DURATION_EIGHTH = 3,
    DURATION_QUARTER = 4,
    DURATION_HALF = 5,
    DURATION_WHOLE = 6
};
constexpr int DURATION_CODE_COUNT = 7;

// Note types a file may write beyond the duration codes, on the same scale
// (a type of code c is 2^c 64ths long): 128th down to 1024th below the 64th,
// breve, long and maxima above the whole. The editor shows the shorter ones
// as 64ths and the longer ones as breves (model: the element's written type).
constexpr int WRITTEN_TYPE_1024TH = -4;
constexpr int WRITTEN_TYPE_BREVE = 7;
constexpr int WRITTEN_TYPE_MAXIMA = 9;

// Accidental code (`m_accident` of accidentals).
enum AccidentalCode : int {
    ACCIDENTAL_NATURAL = 0,
    ACCIDENTAL_FLAT = 1,
    ACCIDENTAL_FLAT_FLAT = 2,
    ACCIDENTAL_SHARP = 3,
    ACCIDENTAL_SHARP_SHARP = 4
};
constexpr int ACCIDENTAL_CODE_COUNT = 5;

// Accidentals a file may write beyond the five the editor offers, kept on
// the same element: triple signs and quarter tones. A quarter-tone sign
// sounds the whole semitones of its alteration (rounded towards zero); the
// half semitone is in the sign (AlterTextOfAccidental in musicxml/).
enum WrittenAccidentalCode : int {
    ACCIDENTAL_TRIPLE_SHARP = 5,
    ACCIDENTAL_TRIPLE_FLAT = 6,
    ACCIDENTAL_QUARTER_SHARP = 7,
    ACCIDENTAL_QUARTER_FLAT = 8,
    ACCIDENTAL_THREE_QUARTERS_SHARP = 9,
    ACCIDENTAL_THREE_QUARTERS_FLAT = 10
};
constexpr int WRITTEN_ACCIDENTAL_COUNT = 11;

// The most signs a key signature may have: beyond seven its first signs are
// doubled (model/PitchRules.h), up to fourteen.
constexpr int MAX_KEY_FIFTHS = 14;

// Clef sign code (`m_sign` of clefs).
enum ClefSign : int {
    CLEF_G = 0,
    CLEF_F = 1,
    CLEF_C = 2,
    CLEF_PERCUSSION = 3,
    CLEF_TAB = 4,
    CLEF_NONE = 5
};
constexpr int CLEF_SIGN_COUNT = 6;

// Stem code (`m_stem` of notes). Whole notes carry STEM_NONE.
enum StemCode : int {
    STEM_NONE = 0,
    STEM_DOWN = 1,
    STEM_UP = 2
};

// Whole semitones an accidental code stands for (-3..+3); 0 for an unknown
// code.
constexpr int AlterationOfAccidental(int code)
{
    switch (code) {
    case ACCIDENTAL_TRIPLE_SHARP: return 3;
    case ACCIDENTAL_TRIPLE_FLAT: return -3;
    case ACCIDENTAL_THREE_QUARTERS_SHARP: return 1;
    case ACCIDENTAL_THREE_QUARTERS_FLAT: return -1;
    case ACCIDENTAL_FLAT: return -1;
    case ACCIDENTAL_FLAT_FLAT: return -2;
    case ACCIDENTAL_SHARP: return 1;
    case ACCIDENTAL_SHARP_SHARP: return 2;
    default: return 0;
    }
}

// Accidental code for an alteration in semitones; natural outside -3..+3.
constexpr int AccidentalOfAlteration(int alter)
{
    switch (alter) {
    case -3: return ACCIDENTAL_TRIPLE_FLAT;
    case 3: return ACCIDENTAL_TRIPLE_SHARP;
    case -1: return ACCIDENTAL_FLAT;
    case -2: return ACCIDENTAL_FLAT_FLAT;
    case 1: return ACCIDENTAL_SHARP;
    case 2: return ACCIDENTAL_SHARP_SHARP;
    default: return ACCIDENTAL_NATURAL;
    }
}

// The staff line (counted from the bottom, as in MusicXML) a clef of this
// sign usually sits on; used for clefs created without a line.
constexpr int StandardClefLine(int sign)
{
    switch (sign) {
    case CLEF_F: return 4;
    case CLEF_C: return 3;
    case CLEF_PERCUSSION: return 3;
    case CLEF_TAB: return 5;
    default: return 2;
    }
}
