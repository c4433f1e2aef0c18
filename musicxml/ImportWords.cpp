// Reading the words of a staff: the lyrics of its notes and the chord
// symbols (`harmony`) of its measures.
#include <algorithm>
#include <cmath>

#include "app/ShownText.h"
#include "app/XmlText.h"
#include "model/MeasureScoreElement.h"
#include "model/NoteScoreElement.h"
#include "musicxml/ImportDurations.h"
#include "musicxml/KeptText.h"
#include "musicxml/MusicXMLCode.h"
#include "musicxml/MusicXMLImporter.h"
#include "musicxml/MusicXMLValues.h"
#include "musicxml/WordsVocabulary.h"

namespace {

// A syllable's text within what a lyric line can show.
wxString SyllableText(const wxString& text, int& cuts) { return KeptText(text, MAX_SYLLABLE_CHARACTERS, cuts); }

// A step letter A..G, or 0.
char StepOf(const wxString& text)
{
    // The length is tested before the first character is read, so empty text gives 0. Lower case
    // letters give 0 too.
    const wxString step = wxString(text).Trim(true).Trim(false);
    return step.length() == 1 && step[0] >= 'A' && step[0] <= 'G' ? static_cast<char>(step[0].GetValue()) : 0;
}

// An alteration in whole semitones, within a triple sharp or flat.
int AlterOf(const wxString& text)
{
    double alter = 0;
    // Infinity and NaN are refused here because converting them to int below would be undefined.
    if (!wxString(text).Trim(true).Trim(false).ToCDouble(&alter) || !std::isfinite(alter))
        return 0;
    // Halves round away from zero: 0.5 gives 1 and -1.5 gives -2. A value of 4 is held at 3.
    return static_cast<int>(std::clamp(std::round(alter), -3.0, 3.0));
}

} // namespace

// Builds the whole lyric first and only then decides whether the note can take it, so a refused
// one changes nothing but the report's counts. `m_walk.verseNumbers` carries the verses met so far
// from note to note.
void MusicXMLImporter::ReadLyric(const XmlNode* node, TimeSpanningScoreElement* element)
{
    auto* note = dynamic_cast<NoteScoreElement*>(element);
    if (!note) {
        // A rest sings nothing.
        ++m_walk.report.lyrics;
        return;
    }
    Lyric lyric;
    AttributeText(node, MusicXMLAttr::Number, &lyric.number);
    AttributeText(node, MusicXMLAttr::Name, &lyric.name);
    // Shortened without counting a cut, whereas the name on the next line goes through
    // SyllableText and is counted.
    lyric.number = lyric.number.Left(MAX_SYLLABLE_CHARACTERS);
    lyric.name = SyllableText(lyric.name, m_walk.report.cutTexts);
    const wxString placement = AttributeText(node, MusicXMLAttr::Placement, wxString());
    lyric.placement = placement == MusicXMLAttr::Above   ? LyricPlacement::PlacedAbove
                      : placement == WordsAttr::Below ? LyricPlacement::PlacedBelow
                                                      : LyricPlacement::Unset;
    LyricSyllable syllable;
    wxString elision;
    bool open = false;
    for (const XmlNode* child = node->GetChildren(); child; child = child->GetNext()) {
        switch (CodeOf(child)) {
        case MXL_SYLLABIC: syllable.syllabic = SyllabicFromText(ElementText(child)); break;
        case MXL_TEXT:
            syllable.text = SyllableText(ElementText(child), m_walk.report.cutTexts);
            // An elision joins a syllable to the one before it, so the first syllable gets none
            // even if the file puts one there.
            syllable.elision = lyric.syllables.empty() ? wxString() : elision;
            // Set for a `text` element even when it is empty or beyond the syllable limit, so such
            // a lyric still counts as having text below.
            open = true;
            if (lyric.syllables.size() < MAX_SYLLABLES_PER_LYRIC)
                lyric.syllables.push_back(syllable);
            // Starts afresh so that the `syllabic` of this text does not carry over to the next
            // one, which may have none.
            syllable = LyricSyllable();
            break;
        case MXL_ELISION: elision = ElementText(child).Left(8); break;
        case MXL_EXTEND: {
            wxString type;
            const bool given = AttributeText(child, MusicXMLAttr::Type, &type);
            lyric.extend = ExtendFromType(type, given);
            break;
        }
        default: break;
        }
    }
    // Humming, laughing and the other lyric kinds without a text are not
    // held; nor is a verse beyond the staff's rows, or a lyric beyond as
    // many on one note.
    const NoteLyrics& held = note->GetLyrics();
    const bool full = held.size() >= MAX_LYRIC_VERSES;
    const bool known = std::find(m_walk.verseNumbers.begin(), m_walk.verseNumbers.end(), lyric.VerseKey()) !=
                       m_walk.verseNumbers.end();
    // A lyric without text is still kept when it has an extender line. A verse already known
    // passes even when the list of verses is full; only a new key is refused then.
    if ((!open && lyric.extend == LyricExtend::Absent) || full ||
        (!known && m_walk.verseNumbers.size() >= MAX_LYRIC_VERSES)) {
        ++m_walk.report.lyrics;
        return;
    }
    // Registered only after the lyric is accepted, so a refused one does not use up a verse.
    if (!known)
        m_walk.verseNumbers.push_back(lyric.VerseKey());
    NoteLyrics lyrics = held;
    lyrics.push_back(lyric);
    note->SetLyrics(lyrics);
}

// Gathers the children into a symbol, then checks kind, root and the measure's limit before adding
// it. `m_walk.measure` and `m_walk.durations` must be set, since both are used without a test.
void MusicXMLImporter::ReadHarmony(const XmlNode* harmony)
{
    ChordSymbol symbol;
    bool rooted = false;
    bool kindRead = false;
    wxString kindValue;
    long long offset = 0;
    for (const XmlNode* child = harmony->GetChildren(); child; child = child->GetNext()) {
        switch (CodeOf(child)) {
        case MXL_ROOT:
            for (const XmlNode* part = child->GetChildren(); part; part = part->GetNext()) {
                // A step that is not A..G leaves `rooted` false, which drops the whole symbol
                // further down; an unreadable bass step merely becomes 0.
                if (CodeOf(part) == MXL_ROOT_STEP && StepOf(ElementText(part))) {
                    symbol.rootStep = StepOf(ElementText(part));
                    rooted = true;
                } else if (CodeOf(part) == MXL_ROOT_ALTER) {
                    symbol.rootAlter = AlterOf(ElementText(part));
                }
            }
            break;
        case MXL_KIND:
            kindRead = true;
            // An empty kind is read as a major chord, as readers take it.
            kindValue = wxString(ElementText(child)).Trim(true).Trim(false);
            if (kindValue.empty())
                kindValue = L"major";
            symbol.hasKindText = AttributeText(child, WordsAttr::Text, &symbol.kindText);
            symbol.kindText = SyllableText(symbol.kindText, m_walk.report.cutTexts);
            break;
        case MXL_BASS:
            for (const XmlNode* part = child->GetChildren(); part; part = part->GetNext()) {
                if (CodeOf(part) == MXL_BASS_STEP)
                    symbol.bassStep = StepOf(ElementText(part));
                else if (CodeOf(part) == MXL_BASS_ALTER)
                    symbol.bassAlter = AlterOf(ElementText(part));
            }
            break;
        case MXL_DEGREE: {
            ChordDegree degree;
            bool valued = false;
            bool typed = false;
            for (const XmlNode* part = child->GetChildren(); part; part = part->GetNext()) {
                const int code = CodeOf(part);
                if (code == MXL_DEGREE_VALUE) {
                    const long long value = ReadNumber(ElementText(part));
                    // The range is checked on the wide value. The narrowed copy may be meaningless
                    // for a huge number, but then `valued` is false and the degree is not stored.
                    valued = value >= 1 && value <= 99;
                    degree.value = static_cast<int>(value);
                } else if (code == MXL_DEGREE_ALTER) {
                    degree.alter = AlterOf(ElementText(part));
                } else if (code == MXL_DEGREE_TYPE) {
                    typed = DegreeTypeFromText(wxString(ElementText(part)).Trim(true).Trim(false), degree.type);
                }
            }
            // A degree lacking a valid value or type, or one beyond the limit, is dropped alone:
            // the symbol stays and nothing is counted.
            if (valued && typed && symbol.degrees.size() < MAX_CHORD_DEGREES)
                symbol.degrees.push_back(degree);
            break;
        }
        case MXL_OFFSET:
            // The bound is 1024 x 100000 = 102400000 divisions either way, which keeps an absurd
            // offset from overflowing when the time is added to it.
            offset = std::clamp(ReadNumber(ElementText(child)), -MAX_IMPORT_QUARTERS * MAX_IMPORT_DIVISIONS,
                                MAX_IMPORT_QUARTERS * MAX_IMPORT_DIVISIONS);
            break;
        default: break;
        }
    }
    // A kind outside MusicXML's list shows the text the file gives it; one
    // without a text, a symbol without a root (a function) or a kind is
    // left out and counted.
    if (kindRead && ChordKindAbbreviation(kindValue)) {
        symbol.kind = kindValue;
    } else if (kindRead && symbol.hasKindText && !symbol.kindText.empty()) {
        symbol.kind = L"other";
    } else {
        // From here on `kindRead` means that a usable kind was found, not just that the element
        // was present.
        kindRead = false;
    }
    const ChordSymbols& held = m_walk.measure->GetChordSymbols();
    if (!kindRead || !rooted || held.size() >= MAX_CHORD_SYMBOLS_PER_MEASURE) {
        ++m_walk.report.chordSymbols;
        return;
    }
    symbol.below = AttributeText(harmony, MusicXMLAttr::Placement, wxString()) == WordsAttr::Below;
    // An offset may point backwards, but not past 0: time 4 with offset -6 gives 0, not -2.
    symbol.onset = m_walk.durations->LengthOfFileDuration(std::max(0LL, m_walk.time + offset));
    ChordSymbols symbols = held;
    // Finds the place after symbols with the same onset, so those keep their file order. The
    // search needs a list sorted by onset, which inserting here preserves.
    const auto place = std::upper_bound(symbols.begin(), symbols.end(), symbol,
                                        [](const ChordSymbol& a, const ChordSymbol& b) { return a.onset < b.onset; });
    symbols.insert(place, symbol);
    m_walk.measure->SetChordSymbols(symbols);
}
