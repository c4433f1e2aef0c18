/*
 * Translates between the words MusicXML uses for enumerated values and the integer codes of the
 * model, and defines the shared attribute names and values. Most translations rest on tables whose
 * position is the code, so one table serves reading and writing, and reordering its entries
 * changes both. Reading doesn't fail: unknown text becomes a fallback code, and IsDurationText is
 * there for callers that must tell the difference. Most writing functions return a pointer into
 * these tables, or nullptr when there is no text for the code; callers don't own it.
 */
#include "musicxml/MusicXMLValues.h"

#include "model/MeasureSide.h"
#include "model/MeterScoreElement.h"
#include "model/ScoreCodes.h"

namespace {

// Indexed by written type - WRITTEN_TYPE_1024TH.
const wxString kDurationTexts[WRITTEN_TYPE_MAXIMA - WRITTEN_TYPE_1024TH + 1] = {
    L"1024th", L"512th", L"256th", L"128th", L"64th", L"32nd", L"16th",
    L"eighth", L"quarter", L"half",  L"whole", L"breve", L"long", L"maxima"};
// Indexed by accidental code, starting at 0, so the order must follow the codes.
const wxString kAccidentalTexts[WRITTEN_ACCIDENTAL_COUNT] = {
    L"natural",      L"flat",          L"flat-flat",           L"sharp",
    L"sharp-sharp",  L"triple-sharp",  L"triple-flat",         L"quarter-sharp",
    L"quarter-flat", L"three-quarters-sharp", L"three-quarters-flat"};
// A second spelling for a code that has its text in the table; it is read but never written.
const wxString kDoubleSharp = L"double-sharp";
const wxString kClefTexts[CLEF_SIGN_COUNT] = {L"G", L"F", L"C", L"percussion", L"TAB", L"none"};
const wxString kStemDown = L"down";
const wxString kStemUp = L"up";
const wxString kStemNone = L"none";
// Indexed by code; code 0 (unset) has no text.
const wxString kBarStyleTexts[BAR_STYLE_COUNT] = {
    L"", L"regular", L"dotted", L"dashed", L"heavy", L"light-light", L"light-heavy", L"heavy-light", L"heavy-heavy",
    L"tick", L"short", L"none"};
const wxString kTimeSymbolTexts[TIME_SYMBOL_COUNT] = {L"",     L"normal", L"common",     L"cut",
                                                      L"single-number", L"note",   L"dotted-note"};
const wxString kEndingTypeTexts[4] = {L"", L"start", L"stop", L"discontinue"};

// The text of `code` in a table whose entry 0 stands for "not given".
template <int N>
const wxString* GivenText(const wxString (&table)[N], int code)
{
    // Code 0 gives nullptr like a code out of range, so the empty entry 0 is never handed out.
    return code > 0 && code < N ? &table[code] : nullptr;
}

// An enumerated value as the schema reads it: white space around it does
// not count (" quarter " is a quarter).
wxString Trimmed(const wxString& text)
{
    return text.Strip(wxString::both);
}

// Index of `text` (trimmed) in `table`, or `fallback`.
template <int N>
int IndexIn(const wxString (&table)[N], const wxString& text, int fallback)
{
    // The comparison is case-sensitive. In tables with an empty entry 0, text of white space alone
    // trims to nothing and matches that entry.
    const wxString trimmed = Trimmed(text);
    for (int i = 0; i < N; ++i)
        if (table[i] == trimmed)
            return i;
    return fallback;
}

} // namespace

int DurationCodeFromText(const wxString& text)
{
    // The fallback is a table index, not a code, so the offset is taken off here and added back to
    // the result. "quarter" is at index 8 and gives WRITTEN_TYPE_1024TH + 8; unknown text comes
    // out as DURATION_64TH.
    return IndexIn(kDurationTexts, text, DURATION_64TH - WRITTEN_TYPE_1024TH) + WRITTEN_TYPE_1024TH;
}

bool IsDurationText(const wxString& text)
{
    // -1 is no index, so unknown text stays distinct from a real "64th", which
    // DurationCodeFromText can't show.
    return IndexIn(kDurationTexts, text, -1) >= 0;
}

const wxString* DurationText(int code)
{
    return code >= WRITTEN_TYPE_1024TH && code <= WRITTEN_TYPE_MAXIMA ? &kDurationTexts[code - WRITTEN_TYPE_1024TH]
                                                                      : nullptr;
}

int AccidentalCodeFromText(const wxString& text)
{
    // Tested first, because the table lacks this spelling and would turn it into a natural.
    if (Trimmed(text) == kDoubleSharp)
        return ACCIDENTAL_SHARP_SHARP;
    return IndexIn(kAccidentalTexts, text, ACCIDENTAL_NATURAL);
}

const wxString* AccidentalText(int code)
{
    // Code 0 is a real accidental here, so GivenText, which refuses 0, would not do.
    return code >= 0 && code < WRITTEN_ACCIDENTAL_COUNT ? &kAccidentalTexts[code] : nullptr;
}

int ClefSignFromText(const wxString& text)
{
    return IndexIn(kClefTexts, text, CLEF_G);
}

const wxString& ClefSignText(int code)
{
    // Returns a reference, so there is no null to signal a bad code; it is written as a G clef,
    // matching the fallback on reading.
    return code >= 0 && code < CLEF_SIGN_COUNT ? kClefTexts[code] : kClefTexts[CLEF_G];
}

int StemFromText(const wxString& given)
{
    const wxString text = Trimmed(given);
    if (text == kStemDown)
        return STEM_DOWN;
    if (text == kStemUp)
        return STEM_UP;
    // Reached by "none", by empty text and by anything unknown.
    return STEM_NONE;
}

const wxString* StemText(int stem, int type)
{
    // "none" is written only for types from DURATION_64TH up to, but not including,
    // DURATION_WHOLE; other types without a stem get nullptr.
    if (stem == STEM_NONE)
        return type >= DURATION_64TH && type < DURATION_WHOLE ? &kStemNone : nullptr;
    // Any code other than STEM_NONE and STEM_DOWN is written as "up".
    return stem == STEM_DOWN ? &kStemDown : &kStemUp;
}

int BarStyleFromText(const wxString& text)
{
    return text.empty() ? BAR_STYLE_UNSET : IndexIn(kBarStyleTexts, text, BAR_STYLE_UNSET);
}

const wxString* BarStyleText(int code)
{
    return GivenText(kBarStyleTexts, code);
}

int TimeSymbolFromText(const wxString& text)
{
    return text.empty() ? TIME_SYMBOL_UNSET : IndexIn(kTimeSymbolTexts, text, TIME_SYMBOL_UNSET);
}

const wxString* TimeSymbolText(int code)
{
    return GivenText(kTimeSymbolTexts, code);
}

int EndingTypeFromText(const wxString& text)
{
    // The index found is the code itself: "stop" gives 2, and unknown text gives ENDING_NONE.
    return text.empty() ? ENDING_NONE : IndexIn(kEndingTypeTexts, text, ENDING_NONE);
}

const wxString* EndingTypeText(int code)
{
    return GivenText(kEndingTypeTexts, code);
}

namespace MusicXMLAttr {
// These strings are constructed at start-up, in no guaranteed order relative to globals of other
// source files, so a static initialiser elsewhere must not read them.
const wxString Type = L"type";
const wxString Start = L"start";
const wxString Stop = L"stop";
const wxString Orientation = L"orientation";
const wxString Over = L"over";
const wxString Under = L"under";
const wxString Placement = L"placement";
const wxString Above = L"above";
const wxString Bracket = L"bracket";
const wxString Yes = L"yes";
const wxString Measure = L"measure";
const wxString Id = L"id";
const wxString Number = L"number";
const wxString Location = L"location";
const wxString Left = L"left";
const wxString Composer = L"composer";
const wxString Poet = L"poet";
const wxString Lyricist = L"lyricist";
const wxString Right = L"right";
const wxString Implicit = L"implicit";
const wxString No = L"no";
const wxString Symbol = L"symbol";
const wxString Direction = L"direction";
const wxString Forward = L"forward";
const wxString Backward = L"backward";
const wxString Times = L"times";
const wxString Page = L"page";
const wxString FontSize = L"font-size";
const wxString Title = L"title";
const wxString FullPath = L"full-path";
const wxString Name = L"name";
const wxString OtherInformation = L"other-information";
const wxString ShowNumber = L"show-number";
const wxString PrintObject = L"print-object";
} // namespace MusicXMLAttr
