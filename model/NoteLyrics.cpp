/*
 * Joins a lyric's syllables for display and gives verses their row keys and row order.
 */
#include "model/NoteLyrics.h"

namespace {

// A verse number's value, or -1 for a name that is no whole number.
long VerseValue(const wxString& number)
{
    // A lyric without a number is the first verse.
    if (number.empty())
        return 1;
    long value = -1;
    // A partly numeric name such as "2a" fails ToLong, and a negative number counts as a name too.
    if (!number.ToLong(&value) || value < 0)
        return -1;
    return value;
}

} // namespace

wxString Lyric::ShownText() const
{
    wxString text;
    for (const LyricSyllable& syllable : syllables) {
        if (!text.empty())
            text += syllable.elision.empty() ? wxString(L"\u203F") : syllable.elision;
        text += syllable.text;
    }
    return text;
}

bool Lyric::WantsHyphen() const
{
    return !syllables.empty() &&
           (syllables.back().syllabic == Syllabic::Begin || syllables.back().syllabic == Syllabic::Middle);
}

std::vector<wxString> VerseRowKeys(const NoteLyrics& lyrics)
{
    std::vector<wxString> keys;
    for (const Lyric& lyric : lyrics) {
        const wxString key = lyric.VerseKey();
        int earlier = 0;
        // Compares plain verse keys, not the suffixed ones in keys, so three lyrics of verse "1"
        // get "1", "1·2" and "1·3".
        for (size_t i = 0; i < keys.size(); ++i)
            earlier += lyrics[i].VerseKey() == key;
        keys.push_back(earlier ? key + wxString::Format(L"\u00B7%d", earlier + 1) : key);
    }
    return keys;
}

bool VerseBefore(const wxString& a, const wxString& b)
{
    const long va = VerseValue(a);
    const long vb = VerseValue(b);
    if (va >= 0 && vb >= 0)
        return va < vb;
    // Just one key is a number here, and it goes first.
    if ((va >= 0) != (vb >= 0))
        return va >= 0;
    return a < b;
}
