/*
 * Turns chord symbols into text and typed text back into symbols. Both directions share the kind
 * table: ShownText looks up the abbreviation of a kind, ParseChordSymbol looks for the kind of an
 * abbreviation and then tries a second table of typed spellings. The parser reads from left to
 * right with one position that the small readers advance: root, kind, degrees in parentheses, bass
 * after a slash. It fills a separate symbol and hands it over only when the whole text has been
 * read.
 */
#include "model/ChordSymbol.h"

#include <wx/tokenzr.h>

namespace {

// MusicXML's kind values with the usual abbreviation of each.
struct KindEntry {
    const wchar_t* kind;
    // An empty text is a real entry: "major" shows nothing after the root, while a kind missing
    // from the table gives nullptr.
    const wchar_t* shown;
};
const KindEntry kKinds[] = {
    {L"major", L""},
    {L"minor", L"m"},
    {L"augmented", L"+"},
    {L"diminished", L"dim"},
    {L"dominant", L"7"},
    {L"major-seventh", L"maj7"},
    {L"minor-seventh", L"m7"},
    {L"diminished-seventh", L"dim7"},
    {L"augmented-seventh", L"+7"},
    {L"half-diminished", L"m7b5"},
    {L"major-minor", L"m(maj7)"},
    {L"major-sixth", L"6"},
    {L"minor-sixth", L"m6"},
    {L"dominant-ninth", L"9"},
    {L"major-ninth", L"maj9"},
    {L"minor-ninth", L"m9"},
    {L"dominant-11th", L"11"},
    {L"major-11th", L"maj11"},
    {L"minor-11th", L"m11"},
    {L"dominant-13th", L"13"},
    {L"major-13th", L"maj13"},
    {L"minor-13th", L"m13"},
    {L"suspended-second", L"sus2"},
    {L"suspended-fourth", L"sus4"},
    {L"Neapolitan", L"N6"},
    {L"Italian", L"It+6"},
    {L"French", L"Fr+6"},
    {L"German", L"Ger+6"},
    {L"pedal", L"ped"},
    {L"power", L"5"},
    {L"Tristan", L"Tristan"},
    {L"other", L""},
    {L"none", L"N.C."},
};

// Other spellings a typed symbol may use for a kind.
const KindEntry kTypedKinds[] = {
    {L"minor", L"min"},           {L"minor", L"-"},           {L"augmented", L"aug"},
    {L"diminished", L"o"},        {L"diminished", L"\u00B0"}, {L"major-seventh", L"M7"},
    {L"major-seventh", L"\u0394"}, {L"major-seventh", L"\u03947"}, {L"minor-seventh", L"min7"},
    {L"minor-seventh", L"-7"},    {L"diminished-seventh", L"o7"}, {L"diminished-seventh", L"\u00B07"},
    {L"augmented-seventh", L"aug7"}, {L"half-diminished", L"\u00F8"}, {L"half-diminished", L"\u00F87"},
    {L"major-minor", L"mM7"},     {L"suspended-fourth", L"sus"},
};

// At most one of the loops runs: 2 gives "##", -1 gives "b" and 0 an empty text.
wxString AlterText(int alter, bool signs = false)
{
    wxString text;
    for (int i = 0; i < alter; ++i)
        text += signs ? L'\u266F' : L'#';
    for (int i = 0; i > alter; --i)
        text += signs ? L'\u266D' : L'b';
    return text;
}

// Reads sharps and flats at `pos`, advancing past them.
int ReadAlter(const wxString& text, size_t& pos)
{
    int alter = 0;
    // Stops after three signs in one direction; a fourth stays in the text, where no kind or
    // degree number matches it. Since the root's signs are read before the kind, "Cb5" is C flat
    // with the kind "5", not C with a flat fifth.
    while (pos < text.length() && alter > -3 && alter < 3) {
        const wxUniChar c = text[pos];
        if (c == L'#' || c == L'\u266F')
            ++alter;
        else if (c == L'b' || c == L'\u266D')
            --alter;
        else
            break;
        ++pos;
    }
    return alter;
}

bool ReadStep(const wxString& text, size_t& pos, char& step)
{
    if (pos >= text.length())
        return false;
    const wxUniChar c = text[pos];
    // Only capitals are steps, which leaves the small "b" to mean a flat. On failure neither `pos`
    // nor `step` changes.
    if (c < L'A' || c > L'G')
        return false;
    step = static_cast<char>(c.GetValue());
    ++pos;
    return true;
}

// One degree as typed: "add9", "no3", "#11", "b9".
bool ParseDegree(const wxString& item, ChordDegree& degree)
{
    wxString rest = item;
    degree = ChordDegree();
    // StartsWith puts what follows the prefix into `rest` only when it matches. An item without a
    // prefix, such as "b9", keeps the default type Add.
    if (rest.StartsWith(L"add", &rest)) {
        degree.type = ChordDegree::Add;
    } else if (rest.StartsWith(L"no", &rest) || rest.StartsWith(L"omit", &rest)) {
        degree.type = ChordDegree::Subtract;
    }
    size_t pos = 0;
    degree.alter = ReadAlter(rest, pos);
    long value = 0;
    // ToLong fails on an empty text and on trailing characters, so "9x" is refused. "#11" leaves
    // alter 1 and value 11.
    if (!rest.Mid(pos).ToLong(&value) || value < 1 || value > 23)
        return false;
    degree.value = static_cast<int>(value);
    return true;
}

} // namespace

const wchar_t* ChordKindAbbreviation(const wxString& kind)
{
    for (const KindEntry& entry : kKinds)
        if (kind == entry.kind)
            return entry.shown;
    return nullptr;
}

wxString ChordSymbol::ShownText(bool signs) const
{
    // A text given by the file takes precedence, even for "none", and is then shown after the
    // root.
    if (kind == L"none" && !hasKindText)
        return L"N.C.";
    wxString text = wxString(wxUniChar(static_cast<unsigned char>(rootStep))) + AlterText(rootAlter, signs);
    if (hasKindText) {
        text += kindText;
    } else if (const wchar_t* shown = ChordKindAbbreviation(kind)) {
        // An unknown kind adds nothing, so the root still shows.
        wxString abbreviation(shown);
        if (signs)
            abbreviation.Replace(L"b5", L"\u266D5");
        text += abbreviation;
    }
    wxString degreeText;
    for (const ChordDegree& degree : degrees) {
        if (!degreeText.empty())
            degreeText += L',';
        // "add" is written only for an unaltered added degree: an added 9 and a flat 5 give
        // "(add9,b5)". ParseDegree reads both back as Add.
        if (degree.type == ChordDegree::Subtract)
            degreeText += L"no";
        else if (degree.type == ChordDegree::Add && degree.alter == 0)
            degreeText += L"add";
        degreeText += AlterText(degree.alter, signs) + wxString::Format(L"%d", degree.value);
    }
    if (!degreeText.empty())
        text += L"(" + degreeText + L")";
    if (bassStep)
        text += L"/" + wxString(wxUniChar(static_cast<unsigned char>(bassStep))) + AlterText(bassAlter, signs);
    return text;
}

bool ParseChordSymbol(const wxString& typed, ChordSymbol& symbol)
{
    const wxString text = wxString(typed).Trim(true).Trim(false);
    if (text == L"N.C." || text == L"NC") {
        // The onset is saved because the reset would move the symbol to the measure's start.
        const Fraction onset = symbol.onset;
        symbol = ChordSymbol();
        symbol.onset = onset;
        symbol.kind = L"none";
        return true;
    }
    // Every failure below returns before `symbol` is written, so the caller's symbol survives a
    // bad text.
    ChordSymbol read;
    read.onset = symbol.onset;
    size_t pos = 0;
    if (!ReadStep(text, pos, read.rootStep))
        return false;
    read.rootAlter = ReadAlter(text, pos);
    // The kind runs to the degrees' parenthesis or the bass's slash.
    size_t end = pos;
    // For "Bb13(#11)/F" the root takes two characters, `end` stops at 4 and the kind is "13".
    while (end < text.length() && text[end] != L'(' && text[end] != L'/')
        ++end;
    // "m(maj7)" holds a parenthesis of its own.
    wxString kindText = text.Mid(pos, end - pos);
    // The scan stopped at its parenthesis, so the kind is put together here and `end` skips the
    // six characters of "(maj7)"; otherwise they would be read as a degree and refused.
    if (kindText == L"m" && text.Mid(end).StartsWith(L"(maj7)")) {
        kindText = L"m(maj7)";
        end += 6;
    }
    bool found = false;
    // "major" and "other" both have an empty text, so "other" is excluded and a bare "C" reads as
    // major. "none" is excluded because it takes no root and was handled above.
    for (const KindEntry& entry : kKinds)
        if (!found && kindText == entry.shown && wxString(entry.kind) != L"other" && wxString(entry.kind) != L"none") {
            read.kind = entry.kind;
            found = true;
        }
    for (const KindEntry& entry : kTypedKinds)
        if (!found && kindText == entry.shown) {
            read.kind = entry.kind;
            found = true;
        }
    if (!found)
        return false;
    pos = end;
    if (pos < text.length() && text[pos] == L'(') {
        const size_t close = text.find(L')', pos);
        if (close == wxString::npos)
            return false;
        // The commas ShownText writes between degrees separate the items here.
        wxStringTokenizer items(text.Mid(pos + 1, close - pos - 1), L", ");
        while (items.HasMoreTokens()) {
            ChordDegree degree;
            if (!ParseDegree(items.GetNextToken(), degree) || read.degrees.size() >= MAX_CHORD_DEGREES)
                return false;
            read.degrees.push_back(degree);
        }
        pos = close + 1;
    }
    if (pos < text.length() && text[pos] == L'/') {
        ++pos;
        if (!ReadStep(text, pos, read.bassStep))
            return false;
        read.bassAlter = ReadAlter(text, pos);
    }
    // Anything left over refuses the text: in "C/G7" the bass ends after G and the 7 remains.
    if (pos != text.length())
        return false;
    symbol = read;
    return true;
}
