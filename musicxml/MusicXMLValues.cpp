#include "musicxml/MusicXMLValues.h"

#include "model/ScoreCodes.h"

namespace {

const wxString kDurationTexts[DURATION_CODE_COUNT] = {L"64th", L"32nd", L"16th", L"eighth", L"quarter", L"half",
                                                      L"whole"};
const wxString kAccidentalTexts[ACCIDENTAL_CODE_COUNT] = {L"natural", L"flat", L"flat-flat", L"sharp",
                                                          L"sharp-sharp"};
const wxString kDoubleSharp = L"double-sharp";
const wxString kClefTexts[CLEF_SIGN_COUNT] = {L"G", L"F", L"C", L"percussion", L"TAB", L"none"};
const wxString kStemDown = L"down";
const wxString kStemUp = L"up";
const wxString kStemNone = L"none";

// Index of `text` in `table`, or `fallback`.
template <int N>
int IndexIn(const wxString (&table)[N], const wxString& text, int fallback)
{
    for (int i = 0; i < N; ++i)
        if (table[i] == text)
            return i;
    return fallback;
}

} // namespace

int DurationCodeFromText(const wxString& text)
{
    return IndexIn(kDurationTexts, text, DURATION_64TH);
}

const wxString* DurationText(int code)
{
    return code >= 0 && code < DURATION_CODE_COUNT ? &kDurationTexts[code] : nullptr;
}

int AccidentalCodeFromText(const wxString& text)
{
    if (text == kDoubleSharp)
        return ACCIDENTAL_SHARP_SHARP;
    return IndexIn(kAccidentalTexts, text, ACCIDENTAL_NATURAL);
}

const wxString* AccidentalText(int code)
{
    return code >= 0 && code < ACCIDENTAL_CODE_COUNT ? &kAccidentalTexts[code] : nullptr;
}

int ClefSignFromText(const wxString& text)
{
    return IndexIn(kClefTexts, text, CLEF_G);
}

const wxString& ClefSignText(int code)
{
    return code >= 0 && code < CLEF_SIGN_COUNT ? kClefTexts[code] : kClefTexts[CLEF_G];
}

int StemFromText(const wxString& text)
{
    if (text == kStemDown)
        return STEM_DOWN;
    if (text == kStemUp)
        return STEM_UP;
    return STEM_NONE;
}

const wxString* StemText(int stem, int type)
{
    if (stem == STEM_NONE)
        return type >= DURATION_64TH && type < DURATION_WHOLE ? &kStemNone : nullptr;
    return stem == STEM_DOWN ? &kStemDown : &kStemUp;
}

namespace MusicXMLAttr {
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
const wxString Id = L"id";
const wxString Number = L"number";
const wxString Location = L"location";
const wxString Left = L"left";
const wxString Composer = L"composer";
const wxString Poet = L"poet";
} // namespace MusicXMLAttr
