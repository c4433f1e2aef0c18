/*
 * Holds the attribute and credit texts for words in a score, and converts syllable, extender and
 * chord degree values to and from their MusicXML texts. Each conversion pair shares one table of
 * strings, and the reading side lists the matching values in the same order. The strings are
 * globals built at start-up, so initialisers of globals in other source files must not rely on
 * them.
 */
#include "musicxml/WordsVocabulary.h"

namespace WordsAttr {
const wxString Text = L"text";
const wxString Below = L"below";
const wxString Justify = L"justify";
const wxString Valign = L"valign";
const wxString Center = L"center";
const wxString Top = L"top";
const wxString Bottom = L"bottom";
} // namespace WordsAttr

namespace CreditType {
const wxString Subtitle = L"subtitle";
const wxString Composer = L"composer";
const wxString Lyricist = L"lyricist";
const wxString Rights = L"rights";
} // namespace CreditType

namespace {

// Both Syllabic functions depend on this order: "middle" at place 2 pairs with values[2] when read
// and is returned by its index when written. Reordering or extending the table means changing
// both.
const wxString kSyllabic[] = {L"single", L"begin", L"middle", L"end"};
const wxString kExtend[] = {L"start", L"stop", L"continue"};
const wxString kDegreeTypes[] = {L"add", L"alter", L"subtract"};

} // namespace

const wxString* SyllabicText(Syllabic syllabic)
{
    switch (syllabic) {
    case Syllabic::Single: return &kSyllabic[0];
    case Syllabic::Begin: return &kSyllabic[1];
    case Syllabic::Middle: return &kSyllabic[2];
    case Syllabic::End: return &kSyllabic[3];
    default: return nullptr;
    }
}

Syllabic SyllabicFromText(const wxString& text)
{
    const Syllabic values[] = {Syllabic::Single, Syllabic::Begin, Syllabic::Middle, Syllabic::End};
    for (int i = 0; i < 4; ++i)
        if (text == kSyllabic[i])
            return values[i];
    return Syllabic::Unset;
}

// A plain extender has no type text, so null tells the caller there is no type to write.
const wxString* ExtendTypeText(LyricExtend extend)
{
    switch (extend) {
    case LyricExtend::Start: return &kExtend[0];
    case LyricExtend::Stop: return &kExtend[1];
    case LyricExtend::Continue: return &kExtend[2];
    default: return nullptr;
    }
}

// `given` says whether the type attribute was present. Absent and unknown types both end as Plain,
// so an extender with an odd type is still kept as an extender.
LyricExtend ExtendFromType(const wxString& type, bool given)
{
    if (!given)
        return LyricExtend::Plain;
    const LyricExtend values[] = {LyricExtend::Start, LyricExtend::Stop, LyricExtend::Continue};
    for (int i = 0; i < 3; ++i)
        if (type == kExtend[i])
            return values[i];
    return LyricExtend::Plain;
}

const wxString& DegreeTypeText(ChordDegree::Type type)
{
    // Add, and any value other than Alter or Subtract, takes place 0, so there is always a text to
    // refer to.
    return kDegreeTypes[type == ChordDegree::Alter ? 1 : type == ChordDegree::Subtract ? 2 : 0];
}

// On false `type` is left untouched, so the caller must test the result before using it.
bool DegreeTypeFromText(const wxString& text, ChordDegree::Type& type)
{
    const ChordDegree::Type values[] = {ChordDegree::Add, ChordDegree::Alter, ChordDegree::Subtract};
    for (int i = 0; i < 3; ++i)
        if (text == kDegreeTypes[i]) {
            type = values[i];
            return true;
        }
    return false;
}
