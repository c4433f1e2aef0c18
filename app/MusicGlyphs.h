#pragma once
// The music font's character codes and how its glyphs are built to be placed.
//
// Every score symbol is one character of the music font "Orvane Music"
// (OrvaneMusic.ttf, built by tools/make_music_font.py from Emmentaler). The
// renderer speaks of 8-bit codes; the font holds the glyph of code c at the
// Unicode code point U+F000 + c (the symbol-font convention; Pango renders
// that range from a private font, and no text font ever stands in for it).
// Build drawn strings with MusicGlyphs::Text(code), never from char bytes.
//
// Geometry, in logical units of 0.1 mm (LU) at point size 71. The toolkit
// scales fonts with the mapping mode, so one em is 71 * 96 / 72 = 94.67 LU;
// one staff space is 25 LU. Every glyph's text box is 280 LU high with the
// baseline 140 LU below its top, so a glyph drawn with its box's top left at
// (ax, ay) has its baseline at ay + 140.
//
// GlyphAnchor(x, y) = (x - 13, y - 140): the black notehead's box is 26 x 280.
// A glyph drawn at GlyphAnchor(x, y) therefore has its origin (left end of
// the baseline) at (x - 13, y), and "the cell" below means x - 13 .. x + 13.
//
// - Noteheads (black 207, half 250, whole 119), at GlyphAnchor(note x,
//   StaffY(p)): centred on the baseline, 25 LU (one space) high. The black
//   and half heads cover x - 13.5 .. x + 13.5 (27 LU); the whole note is
//   wider and centred on x; the breve (200) too, at the whole note's
//   scale. Ledger lines (anchor - 10 .. anchor + 40) stick out 9.5 LU left
//   and 13.5 LU right of a stemmed head.
// - Stem 92: a 2 LU wide rectangle at x -0.5 .. 1.5 from its origin, from
//   3.5 LU to 96.5 LU above the baseline. At StemPoint(2) = (anchor x + 25,
//   anchor y) it stands on the head's right edge (x + 11.5 .. x + 13.5) from
//   3.5 LU above the head's centre, where the tilted head's right edge has
//   ink, up to 96.5 LU above it. At StemPoint(1) = (anchor x, anchor y + 100)
//   the same rectangle hangs from the head's left edge (x - 13.5 .. x - 11.5),
//   from 3.5 LU below the centre down to 96.5 LU below it. The stem is thus
//   3.9 spaces long from the head's centre: the shared glyph and the 100 LU
//   step of StemPoint leave no room for 3.5 spaces in both directions while
//   joining the head in both. Chord stems (1 LU lines at anchor x + 25 and
//   anchor x) fall on the same head edges.
// - Flags: up 106/156/157/158 (eighth to 64th), drawn at (StemPoint x,
//   StemPoint y - 100): their origin is the stem's tip, 100 LU above the
//   head's centre; the flag hangs from the baseline along x 0.5 (the stem's
//   centre line) and covers the stem's last 3.5 LU. Down 74/136/137/138,
//   drawn at StemPoint(1): origin 100 LU below the head's centre, the flag
//   rises from the baseline along the stem. A chord's stem line ends exactly
//   on the flag's baseline. The 32nd and 64th flags carry 10 and 30 LU of
//   stem beyond the baseline (stems of 4.4 and 5.2 spaces), so that their
//   hooks stay clear of the head; a down stem's flags face the head and end
//   at least 4 LU below it.
// - Rests 183/238/206/228/197/168/244 (whole to 64th), at GlyphAnchor(x,
//   StaffY(4)): centred on x, positioned on the middle line as engraved (the
//   whole rest hangs from the fourth line, the half rest sits on the middle
//   line, the others straddle it). Their advance is their ink's right edge.
// - Dot 107, at GlyphAnchor(point): a dot 7 LU across centred on the point
//   (so dots 10 LU apart keep a 3 LU gap). A note's dot at x + 40 clears the
//   head by 23 LU; a rest's dot at box x + 45 centres on x + 32.
// - Accidentals 110/98/186/35/220 (natural, flat, flat-flat, sharp, double
//   sharp), vertical origin on their staff position (the flat's bowl and the
//   sharp's centre sit on it). A note's accidental drawn with its box's top
//   left at (anchor x - 30, anchor y) ends 4.5 LU before the head (x - 18);
//   the flat-flat, drawn 15 LU further left, ends there too. In a key
//   signature (GlyphAnchor at the position) a sharp spans x - 15.5 .. x + 12
//   and a flat x - 10 .. x + 12. The advance of every accidental is 30 LU,
//   which is also the key signature's step (the width of "#").
// - Time-signature digits 48..57: 50 LU (two spaces) high, centred on the
//   baseline and in a common 40 LU advance. The top number is drawn with its
//   box's top at GlyphAnchor(x, StaffY(6)).y: baseline on StaffY(6), filling
//   the upper half of the staff; the bottom number 50 LU lower fills the
//   lower half. Two-digit numbers at anchor x -/+ 20 sit side by side.
// - Tuplet numeral 163: a 30 LU high three, centred on the point
//   horizontally, standing 3 LU above it (above the bracket's line).
// - Clefs at GlyphAnchor(line left + 50, StaffY(position)): origin at line
//   left + 37 on the reference line. The G clef (38) curls round the G line
//   (position 2), the F clef's (63) dots sit either side of the F line
//   (position 6), the C clef (66) and the percussion clef (201) centre on
//   the middle line. The advance is
//   the ink's width, so the cursor moves past the clef's ink. The TAB clef
//   (68) is drawn with its box's top left at (measure left, staff top); its
//   ink starts 37 LU right of that and centres on the middle line, so it
//   stands where the other clefs do when the measure starts the line.
// - Common (99) and cut (67) time, centred on the baseline in a digit's
//   40 LU advance: drawn at GlyphAnchor(x, StaffY(4)) they fill the middle
//   of the staff.
// - Small digits 17..26 (0..9), 27 LU high, centred on the point at
//   GlyphAnchor(point), 18 LU apart: the 8 of an octave clef and the
//   numbers of endings.
// - Repeat dot 46: 12 LU across, centred on the point at GlyphAnchor.
// - The plus 43 of an additive time signature (3+2/8) is drawn as a digit.
// - Long 202 and maxima 203: the head where the breve's head is, with the
//   stem rising on its right as part of the glyph.
// - Flags of the 128th to the 1024th (up 159..162, down 139..142) and rests
//   (245..248) follow the 64th's rules; each flag carries 20 LU more stem.
// - Quarter tones (quarter sharp 222, three-quarters sharp 223, quarter flat
//   188, three-quarters flat 189) and triple signs (sharp 221, flat 187)
//   follow the accidentals' rules; the triple signs reach further left.
// - Parentheses 40/41 and brackets 91/93 round an accidental: their ink
//   starts at their origin, centred on the sign's staff position.
// - Tuplet digits 120..129 (0..9): italic, 30 LU high, centred on the
//   baseline; their ink starts 1 LU after the origin and the advance is
//   the ink's width and 2 LU.
// - Clefs of a change 143/144/145 (G, F, C): the clefs at two thirds of
//   their size, on their reference line as the full clefs stand.
// - Shaped heads (slash, triangle, diamond, square, x: black, half, whole
//   at 208.., see ShapedHeads; circle-x 227) follow the noteheads' rules.
// - Marks from 251 on (see Marks): articulations and fermatas centred on
//   their point at GlyphAnchor, at Emmentaler's size; the letters of
//   dynamics on the baseline with their left end at the origin. Ornaments
//   from 278 (see Ornaments) as the articulations.
#include <array>

#include <wx/string.h>

class MusicGlyphs
{
public:
    // Face name of the font and its file in the working directory.
    static const wxString FamilyName;
    static const wxString FontFileName;
    // The version tools/make_music_font.py stamps into the font; raise both
    // when a glyph is added or redrawn.
    static const wxString FontVersion;
    // FontVersion with a checksum of the code range and of RendererCodes:
    // the key of the measured boxes in FontBoundingBox.xml.
    static wxString GlyphSetKey();
    // First and last code measured into FontBoundingBox.xml. The codes
    // began as 8-bit ones; those of the marks follow the last of them.
    static constexpr int FirstCode = 16;
    static constexpr int LastCode = 285;
    // Code c is drawn as the character U+F000 + c.
    static constexpr int CodePointBase = 0xF000;
    // The code a value stands for: a negative one is an 8-bit code held in
    // a signed char; one past LastCode stands for nothing (0).
    static constexpr int CodeOf(int value)
    {
        return value < 0 ? (value & 0xFF) : (value <= LastCode ? value : 0);
    }

    static constexpr int GClef = 38;
    static constexpr int FClef = 63;
    static constexpr int CClef = 66;
    static constexpr int TabClef = 68;
    static constexpr int KeySharp = 35;
    static constexpr int KeyFlat = 98;
    static constexpr int DigitZero = 48;
    static constexpr int WholeNotehead = 119;
    static constexpr int BreveNotehead = 200;
    static constexpr int PercussionClef = 201;
    static constexpr int HalfNotehead = 250;
    static constexpr int BlackNotehead = 207;
    static constexpr int Stem = 92;
    static constexpr int AugmentationDot = 107;
    static constexpr int TupletThree = 163;
    static constexpr int CommonTime = 99;
    static constexpr int CutTime = 67;
    static constexpr int SmallDigitZero = 17;
    static constexpr int RepeatDot = 46;
    static constexpr int TupletDigitZero = 120;
    static constexpr int ChangeGClef = 143;
    static constexpr int ChangeFClef = 144;
    static constexpr int ChangeCClef = 145;
    // Indexed by duration code (0 = 64th .. 3 = eighth).
    static constexpr std::array<int, 4> FlagsDown{138, 137, 136, 74};
    static constexpr std::array<int, 4> FlagsUp{158, 157, 156, 106};
    // Indexed by duration code (0 = 64th .. 6 = whole).
    static constexpr std::array<int, 7> Rests{244, 168, 197, 228, 206, 238, 183};
    // Indexed by accidental code: natural, flat, flat-flat, sharp, double sharp.
    static constexpr std::array<int, 5> Accidentals{110, 98, 186, 35, 220};

    static constexpr int TimePlus = 43;
    static constexpr int LongNotehead = 202;
    static constexpr int MaximaNotehead = 203;
    static constexpr int CircleXNotehead = 227;
    static constexpr int ParenLeft = 40;
    static constexpr int ParenRight = 41;
    static constexpr int BracketLeft = 91;
    static constexpr int BracketRight = 93;
    // Indexed by 128th, 256th, 512th, 1024th.
    static constexpr std::array<int, 4> ShortFlagsDown{139, 140, 141, 142};
    static constexpr std::array<int, 4> ShortFlagsUp{159, 160, 161, 162};
    static constexpr std::array<int, 4> ShortRests{245, 246, 247, 248};
    // Indexed by the written accidental codes 5..10 (ScoreCodes.h).
    static constexpr std::array<int, 6> WrittenAccidentals{221, 187, 222, 188, 223, 189};
    // Black, half and whole heads of the slash, triangle, diamond, square
    // and x shapes.
    static constexpr std::array<std::array<int, 3>, 5> ShapedHeads{
        {{208, 209, 210}, {211, 212, 213}, {214, 215, 216}, {217, 218, 219}, {224, 225, 226}}};

    // Articulations and fermatas, centred on their point at GlyphAnchor;
    // "Above" glyphs open downwards towards the note, "Below" ones upwards.
    static constexpr int Staccato = 251;
    static constexpr int StaccatissimoAbove = 252;
    static constexpr int StaccatissimoBelow = 253;
    static constexpr int Tenuto = 254;
    static constexpr int PortatoAbove = 255;
    static constexpr int PortatoBelow = 256;
    static constexpr int Accent = 257;
    static constexpr int MarcatoAbove = 258;
    static constexpr int MarcatoBelow = 259;
    static constexpr int FermataAbove = 260;
    static constexpr int FermataBelow = 261;
    static constexpr int AngledFermataAbove = 262;
    static constexpr int AngledFermataBelow = 263;
    static constexpr int SquareFermataAbove = 264;
    static constexpr int SquareFermataBelow = 265;
    static constexpr int Stress = 266;
    static constexpr int UnstressAbove = 267;
    static constexpr int UnstressBelow = 268;
    // Letters of dynamics, on the baseline, left end at the origin.
    static constexpr int DynamicP = 271;
    static constexpr int DynamicM = 272;
    static constexpr int DynamicF = 273;
    static constexpr int DynamicS = 274;
    static constexpr int DynamicZ = 275;
    static constexpr int DynamicR = 276;
    static constexpr int DynamicN = 277;
    // A breath mark's comma, hanging from its point; a caesura's strokes,
    // centred on it.
    static constexpr int BreathMark = 269;
    static constexpr int Caesura = 270;
    static constexpr std::array<int, 27> Marks{
        Staccato, StaccatissimoAbove, StaccatissimoBelow, Tenuto, PortatoAbove, PortatoBelow,
        Accent, MarcatoAbove, MarcatoBelow, FermataAbove, FermataBelow, AngledFermataAbove,
        AngledFermataBelow, SquareFermataAbove, SquareFermataBelow, Stress, UnstressAbove, UnstressBelow,
        DynamicP, DynamicM, DynamicF, DynamicS, DynamicZ, DynamicR, DynamicN, BreathMark, Caesura};
    // Ornaments, centred on their point as the articulations; the wavy
    // line's segment on the baseline from its origin, its advance the
    // period a line repeats it at.
    static constexpr int TrillMark = 278;
    static constexpr int Mordent = 279;
    static constexpr int InvertedMordent = 280;
    static constexpr int Turn = 281;
    static constexpr int InvertedTurn = 282;
    static constexpr int Shake = 283;
    static constexpr int WavyLineSegment = 284;
    // An arpeggio's wiggle, standing on the baseline centred on its origin,
    // repeated upwards at its ink's height.
    static constexpr int ArpeggioSegment = 285;
    static constexpr std::array<int, 8> Ornaments{TrillMark,    Mordent, InvertedMordent, Turn,
                                                  InvertedTurn, Shake,   WavyLineSegment, ArpeggioSegment};

    // Every code the renderer draws, in increasing order.
    static constexpr std::size_t RendererCodeCount = 55 + 2 + 1 + 4 + 12 + 6 + 15 + 1 + 10 + 3 + Marks.size() + Ornaments.size();
    static const std::array<int, RendererCodeCount>& RendererCodes();

    // The character that draws a code, and the one-character string of it.
    static wxUniChar ToChar(int code);
    static wxString Text(int code);
    // Notehead for a written type (ScoreCodes.h): maxima 9, long 8, breve 7,
    // whole 6, half 5, anything else black.
    static int Notehead(int writtenType);
    // Flag for a written type -4..3 (1024th to eighth) and a stem
    // direction; 0 for other types.
    static int Flag(int writtenType, bool stemUp);
    // Rest for a written type -4..6 (1024th to whole), accidental for a code 0..10, the digit 0..9; 0 when out
    // of range.
    static int Rest(int writtenType);
    static int Accidental(int accidentalCode);
    static int Digit(int digit);
    static int SmallDigit(int digit);
};
