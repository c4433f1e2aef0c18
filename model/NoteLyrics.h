// The words sung on a note: one lyric per verse, each a syllable or, with
// elisions, several syllables sung on the one note. A value type held by
// NoteScoreElement as one recorded field, so typing or erasing a syllable
// is undone like any other change of the note.
#pragma once

#include <cstddef>
#include <vector>

#include <wx/string.h>

// Where a syllable stands in its word: alone, or its first, a middle or
// its last syllable (the ones before the last are followed by a hyphen).
enum class Syllabic { Unset, Single, Begin, Middle, End };

// A melisma's extender line after the syllable: the `extend` element,
// plain or with its type (names clear of the X11 macros).
enum class LyricExtend { Absent, Plain, Start, Stop, Continue };

// Which side of the staff the file asked for (below unless it says above).
enum class LyricPlacement { Unset, PlacedAbove, PlacedBelow };

// One syllable of a lyric; `elision` is the text joining it to the one
// before (empty for the first).
struct LyricSyllable {
    Syllabic syllabic = Syllabic::Unset;
    wxString text;
    wxString elision;

    bool operator==(const LyricSyllable& o) const
    {
        return syllabic == o.syllabic && text == o.text && elision == o.elision;
    }
};

struct Lyric {
    // The verse, as the file numbers it ("1", "2", or a name of its own);
    // the `name` attribute (a chorus) when the file gives one.
    wxString number;
    wxString name;
    std::vector<LyricSyllable> syllables;
    LyricExtend extend = LyricExtend::Absent;
    LyricPlacement placement = LyricPlacement::Unset;

    // What tells its verse from the others: the number, and the name
    // when it has one (a verse and a chorus may share a number).
    wxString VerseKey() const { return name.empty() ? number : number + L"\u00B7" + name; }
    // Its syllables joined as they are sung, elisions between them.
    wxString ShownText() const;
    // A hyphen follows it: its last syllable begins or continues a word.
    bool WantsHyphen() const;
    // An extender line follows it.
    bool StartsExtender() const { return extend == LyricExtend::Plain || extend == LyricExtend::Start; }

    bool operator==(const Lyric& o) const
    {
        return number == o.number && name == o.name && syllables == o.syllables && extend == o.extend &&
               placement == o.placement;
    }
    bool operator!=(const Lyric& o) const { return !(*this == o); }
};

using NoteLyrics = std::vector<Lyric>;

// The row keys of a note's lyrics, in order: each one's VerseKey, a
// second lyric of the same verse on the note (a file may write two) with
// its count added, so that it gets a row of its own.
std::vector<wxString> VerseRowKeys(const NoteLyrics& lyrics);

// Limits on what a note keeps: verses beyond these on a staff, and the
// characters of one syllable beyond the longest kept, are left out.
constexpr std::size_t MAX_LYRIC_VERSES = 16;
constexpr std::size_t MAX_SYLLABLE_CHARACTERS = 120;
constexpr std::size_t MAX_SYLLABLES_PER_LYRIC = 8;

// Orders verse keys (Lyric::VerseKey) for their rows: numbers by value ("2" before
// "10"), then the other names in text order.
bool VerseBefore(const wxString& a, const wxString& b);
