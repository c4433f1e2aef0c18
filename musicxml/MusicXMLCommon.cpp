#include "musicxml/MusicXMLCommon.h"

namespace {

// In code order: the code of a name is its index here.
const wchar_t* const kNames[MXL_CODE_COUNT] = {
    L"score-partwise", L"score-timewise", L"work", L"work-number", L"work-title", L"identification",
    L"creator", L"rights", L"encoding", L"encoding-date", L"encoder", L"software",
    L"encoding-description", L"supports", L"source", L"part-list", L"score-part", L"part-name",
    L"score-instrument", L"instrument-name", L"midi-instrument", L"midi-channel", L"midi-program",
    L"part", L"measure", L"attributes", L"divisions", L"staves", L"key", L"fifths", L"mode",
    L"time", L"beats", L"beat-type", L"clef", L"sign", L"line", L"clef-octave-change", L"note",
    L"pitch", L"step", L"alter", L"octave", L"rest", L"display-octave", L"display-rest",
    L"duration", L"voice", L"type", L"stem", L"backup", L"forward", L"print", L"dot", L"accidental",
    L"time-modification", L"actual-notes", L"normal-notes", L"staff", L"chord", L"tie", L"beam",
    L"notations", L"tied", L"slur", L"glissando", L"tuplet", L"articulations", L"staccato",
    L"staccatissimo", L"accent", L"tenuto", L"detached-legato", L"strong-accent", L"breath-mark",
    L"falloff", L"doit", L"scoop", L"technical", L"up-bow", L"down-bow", L"stopped",
    L"snap-pizzicato", L"harmonic", L"double-tongue", L"triple-tongue", L"bend", L"dynamics", L"p",
    L"pp", L"ppp", L"pppp", L"f", L"ff", L"fff", L"ffff", L"mp", L"mf", L"fp", L"sf", L"fz", L"sfz",
    L"ornaments", L"trill-mark", L"wavy-line", L"mordent", L"inverted-mordent", L"turn", L"tremolo",
    L"accidental-mark", L"shake", L"other-ornament", L"arpeggiate", L"fermata", L"grace", L"lyric",
    L"syllabic", L"text", L"barline", L"bar-style", L"repeat", L"ending", L"direction",
    L"direction-type", L"words", L"sound", L"wedge", L"octave-shift", L"segno", L"coda", L"offset",
    L"number",
    // Beyond the first list: percussion notes, title sources, the container.
    L"unpitched", L"display-step",
    L"movement-title", L"credit", L"credit-type", L"credit-words", L"container", L"rootfiles",
    L"rootfile",
    // Chord symbols, figured bass, miscellaneous fields.
    L"harmony", L"figured-bass", L"miscellaneous", L"miscellaneous-field",
    // Parts of a whole score.
    L"part-abbreviation", L"part-group", L"group-name", L"group-abbreviation", L"group-symbol",
    L"group-barline", L"part-symbol", L"transpose", L"diatonic", L"chromatic", L"octave-change",
    L"double", L"notehead",
    // Articulations beyond the first list.
    L"spiccato", L"stress", L"unstress",
    // Dynamics beyond the first list.
    L"ppppp", L"pppppp", L"fffff", L"ffffff", L"sffz", L"sfp", L"sfpp", L"sfzp", L"rf", L"rfz", L"n",
    L"pf", L"other-dynamics",
    // The caesura, an articulation beyond the first list.
    L"caesura",
    // The page's scaling.
    L"defaults", L"scaling", L"millimeters", L"tenths",
    // Ornaments beyond the first list.
    L"inverted-turn", L"delayed-turn",
    // Lyrics and chord symbols.
    L"elision", L"extend", L"root", L"root-step", L"root-alter", L"kind", L"bass", L"bass-step", L"bass-alter", L"degree", L"degree-value", L"degree-alter", L"degree-type",
    // Tempo and rehearsal marks.
    L"metronome", L"beat-unit", L"beat-unit-dot", L"per-minute", L"rehearsal",
    // Metronome marks written note by note.
    L"metronome-note", L"metronome-type", L"metronome-dot", L"metronome-beam", L"metronome-tied", L"metronome-relation",
    // Multi-measure rests.
    L"measure-style", L"multiple-rest",
    // Pedal marks, fingering, unusual time signatures and keys.
    L"pedal", L"fingering", L"interchangeable", L"time-relation", L"senza-misura", L"key-step",
    L"key-alter", L"key-accidental",
};

} // namespace

MusicXMLCommon* MusicXMLCommon::GetInstance()
{
    static MusicXMLCommon* const instance = new MusicXMLCommon();
    return instance;
}

MusicXMLCommon::MusicXMLCommon()
{
    m_names.reserve(MXL_CODE_COUNT);
    m_codes.reserve(2 * MXL_CODE_COUNT);
    m_utf8Names.reserve(MXL_CODE_COUNT);
    m_utf8Codes.reserve(2 * MXL_CODE_COUNT);
    for (int code = 0; code < MXL_CODE_COUNT; ++code) {
        m_names.emplace_back(kNames[code]);
        m_codes.emplace(m_names.back(), code);
        m_utf8Names.push_back(m_names.back().utf8_string());
    }
    for (int code = 0; code < MXL_CODE_COUNT; ++code)
        m_utf8Codes.emplace(m_utf8Names[code], code);
}

std::size_t MusicXMLCommon::NameHash::operator()(const wxString& name) const
{
    // FNV-1a over the characters; names are short, so this is cheap.
    std::size_t hash = 14695981039346656037ull;
    const wchar_t* text = name.wc_str();
    for (std::size_t i = 0, n = name.length(); i < n; ++i) {
        hash ^= static_cast<std::size_t>(text[i]);
        hash *= 1099511628211ull;
    }
    return hash;
}

int MusicXMLCommon::CodeOf(const wxString& name) const
{
    const auto it = m_codes.find(name);
    return it == m_codes.end() ? MXL_NO_CODE : it->second;
}

int MusicXMLCommon::CodeOfUtf8(std::string_view name) const
{
    const auto it = m_utf8Codes.find(name);
    return it == m_utf8Codes.end() ? MXL_NO_CODE : it->second;
}

const wxString& MusicXMLCommon::NameOf(int code) const
{
    static const wxString none;
    return code >= 0 && code < MXL_CODE_COUNT ? m_names[code] : none;
}
