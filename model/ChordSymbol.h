// A chord symbol of a lead sheet ("Cm7/G", "F#dim", "Bb13(#11)"): root,
// kind, added or altered degrees and bass, at an onset of its measure.
// Measures hold them as one recorded field (MeasureScoreElement), so
// writing or erasing a symbol is undone like any other change.
#pragma once

#include <cstddef>
#include <vector>

#include <wx/string.h>

#include "model/Fraction.h"

// A degree the kind does not give: added, altered or taken away.
struct ChordDegree {
    enum Type { Add, Alter, Subtract };
    int value = 0;
    int alter = 0;
    Type type = Add;

    bool operator==(const ChordDegree& o) const { return value == o.value && alter == o.alter && type == o.type; }
};

struct ChordSymbol {
    // The root's letter 'A'..'G' and its alteration in semitones.
    char rootStep = 'C';
    int rootAlter = 0;
    // The kind as MusicXML names it ("major", "minor-seventh", "none"...),
    // and the text the file asks to show for it (its `text` attribute;
    // `hasKindText` tells an empty text, which shows nothing, from none).
    wxString kind = L"major";
    wxString kindText;
    bool hasKindText = false;
    // The bass under a slash; 0 for none.
    char bassStep = 0;
    int bassAlter = 0;
    std::vector<ChordDegree> degrees;
    // Where it stands in its measure, from the measure's start.
    Fraction onset;
    // The file placed it below the staff.
    bool below = false;

    // What is drawn: the root, the kind's text or its usual abbreviation,
    // the degrees and the bass ("Cm7(b5)/G"); flats and sharps as "b" and
    // "#" as they are typed, or with `signs` as the signs themselves (the
    // kind's own text from a file stays as it is).
    wxString ShownText(bool signs = false) const;

    bool operator==(const ChordSymbol& o) const
    {
        return rootStep == o.rootStep && rootAlter == o.rootAlter && kind == o.kind && kindText == o.kindText &&
               hasKindText == o.hasKindText && bassStep == o.bassStep && bassAlter == o.bassAlter &&
               degrees == o.degrees && onset == o.onset && below == o.below;
    }
    bool operator!=(const ChordSymbol& o) const { return !(*this == o); }
};

using ChordSymbols = std::vector<ChordSymbol>;

// More symbols than this in one measure of a staff, or more degrees on
// one symbol, are left out.
constexpr std::size_t MAX_CHORD_SYMBOLS_PER_MEASURE = 32;
constexpr std::size_t MAX_CHORD_DEGREES = 8;

// The usual abbreviation of a MusicXML kind value ("minor-seventh": "m7");
// nullptr for a value outside the list.
const wchar_t* ChordKindAbbreviation(const wxString& kind);

// Reads a typed symbol ("Cm7/G", "F#dim", "Bb13(#11)") into `symbol`
// (its onset untouched); false for a text that is no chord symbol.
bool ParseChordSymbol(const wxString& text, ChordSymbol& symbol);
