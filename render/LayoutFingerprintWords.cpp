// The words of lyrics and chord symbols in a layout fingerprint: every
// value the drawing reads of them.
#include "render/LayoutFingerprint.h"

#include <functional>
#include <string_view>

namespace {

// Hashes in the same way as TextWord in LayoutFingerprint.cpp, which is local to that file.
std::int64_t Text(const wxString& text)
{
    return static_cast<std::int64_t>(std::hash<std::wstring_view>()(std::wstring_view(text.wc_str(), text.length())));
}

} // namespace

void LayoutFingerprint::AppendLyrics(const NoteLyrics& lyrics)
{
    // Counts go before the lists here and below, so a syllable cannot pass from one verse to the
    // next without changing the words. A note without lyrics adds a single 0.
    Add(static_cast<std::int64_t>(lyrics.size()));
    for (const Lyric& lyric : lyrics) {
        Add(Text(lyric.VerseKey()));
        AddPair(static_cast<int>(lyric.extend), static_cast<int>(lyric.placement));
        Add(static_cast<std::int64_t>(lyric.syllables.size()));
        for (const LyricSyllable& syllable : lyric.syllables) {
            Add(static_cast<int>(syllable.syllabic));
            Add(Text(syllable.text));
            Add(Text(syllable.elision));
        }
    }
}

void LayoutFingerprint::AppendChordSymbols(const ChordSymbols& symbols)
{
    Add(static_cast<std::int64_t>(symbols.size()));
    for (const ChordSymbol& symbol : symbols) {
        Add(Text(symbol.ShownText()));
        // The onset goes in as an exact fraction, so no rounding can hide a small shift.
        Add(symbol.onset.GetNumerator());
        Add(symbol.onset.GetDenominator());
        Add(symbol.below);
    }
}
