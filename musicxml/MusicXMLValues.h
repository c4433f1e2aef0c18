// The value vocabularies of MusicXML that the reader and the writer share:
// note types, accidentals, clef signs and stems, with the model codes of
// model/ScoreCodes.h they stand for, and the attribute names and values the
// program reads and writes. Texts are compared whole and case-sensitively.
#pragma once

#include <wx/string.h>

// `type`: "1024th" .. "64th" .. "whole" .. "maxima" for the written types
// WRITTEN_TYPE_1024TH..WRITTEN_TYPE_MAXIMA (model/ScoreCodes.h; 0..6 are the
// duration codes). Reading any other text gives 0 (64th); writing a code
// outside the range has no text (nullptr).
int DurationCodeFromText(const wxString& text);
// Whether the text names a duration of the table (white space around it
// aside, as for every enumerated value read here).
bool IsDurationText(const wxString& text);
const wxString* DurationText(int code);

// `accidental`: "natural", "flat", "flat-flat", "sharp", "sharp-sharp" for
// codes 0..4; "double-sharp" also reads as 4. Any other text reads as 0
// (natural); a code outside 0..4 has no text (nullptr).
int AccidentalCodeFromText(const wxString& text);
const wxString* AccidentalText(int code);

// `sign` of a clef: "G", "F", "C", "percussion", "TAB", "none" for codes
// 0..5. Any other text reads as 0; any other code writes "G".
int ClefSignFromText(const wxString& text);
const wxString& ClefSignText(int code);

// `stem`: "down" reads as 1, "up" as 2, anything else as 0. Writing: 1
// writes "down", any other value but 0 "up"; 0 writes "none" for a note
// that would otherwise carry a stem (64th to half), so that a reader (this
// one included) does not give it one, and no text (nullptr) otherwise.
int StemFromText(const wxString& text);
const wxString* StemText(int stem, int type);

// `bar-style`: "regular" .. "none" for the BarStyle codes 1..11
// (model/MeasureSide.h). Any other text reads as BAR_STYLE_UNSET; that code
// has no text (nullptr).
int BarStyleFromText(const wxString& text);
const wxString* BarStyleText(int code);

// The `symbol` attribute of `time`: "normal", "common", "cut",
// "single-number", "note", "dotted-note" for the TimeSymbol codes 1..6
// (model/MeterScoreElement.h). Any other text reads as TIME_SYMBOL_UNSET,
// which has no text (nullptr).
int TimeSymbolFromText(const wxString& text);
const wxString* TimeSymbolText(int code);

// The `type` of an `ending`: "start", "stop", "discontinue" for the
// EndingType codes 1..3; anything else reads as ENDING_NONE (no text).
int EndingTypeFromText(const wxString& text);
const wxString* EndingTypeText(int code);

// Attribute names and values (not element names, so not in the code table).
namespace MusicXMLAttr {
extern const wxString Type;
extern const wxString Start;
extern const wxString Stop;
extern const wxString Orientation;
extern const wxString Over;
extern const wxString Under;
extern const wxString Placement;
extern const wxString Above;
extern const wxString Bracket;
extern const wxString Yes;
extern const wxString Measure;
extern const wxString Id;
extern const wxString Number;
extern const wxString Location;
extern const wxString Left;
extern const wxString Composer;
extern const wxString Poet;
extern const wxString Lyricist;
extern const wxString Right;
extern const wxString Implicit;
extern const wxString No;
extern const wxString Symbol;
extern const wxString Direction;
extern const wxString Forward;
extern const wxString Backward;
extern const wxString Times;
extern const wxString Page;
extern const wxString FontSize;
extern const wxString Title;
extern const wxString FullPath;
extern const wxString Name;
// The miscellaneous field that holds the title block's other information.
extern const wxString OtherInformation;
extern const wxString ShowNumber;
extern const wxString PrintObject;
} // namespace MusicXMLAttr
