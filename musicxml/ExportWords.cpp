// Writing the words of a staff: the lyrics of a note, and a measure's
// chord symbols at their onsets in its first voice.
#include <cstdint>

#include "musicxml/XmlOutText.h"
#include "model/MeasureScoreElement.h"
#include "model/NoteScoreElement.h"
#include "musicxml/ExportDivisions.h"
#include "musicxml/MusicXMLCode.h"
#include "model/MusicInformation.h"
#include "musicxml/MusicXMLExporter.h"
#include "musicxml/MusicXMLValues.h"
#include "musicxml/WordsVocabulary.h"
#include "musicxml/XmlOutTree.h"

namespace {

// Makes a one-character string of a step held as a plain char, so 'F' becomes "F".
wxString StepText(char step)
{
    return wxString(wxUniChar(static_cast<unsigned char>(step)));
}

} // namespace

// Appends the note's lyrics to the still open note element, one lyric element per entry.
// Attributes go on first, then the syllables in their stored order, then the extender line.
void MusicXMLExporter::WriteLyrics(const NoteScoreElement* e, XmlTail& note)
{
    for (const Lyric& lyric : e->GetLyrics()) {
        XmlTail element(AddElement(MXL_LYRIC, wxString(), note));
        if (!lyric.number.empty())
            element.GetElement()->AddAttribute(MusicXMLAttr::Number, XmlText(lyric.number));
        if (!lyric.name.empty())
            element.GetElement()->AddAttribute(MusicXMLAttr::Name, XmlText(lyric.name));
        if (lyric.placement != LyricPlacement::Unset)
            element.GetElement()->AddAttribute(MusicXMLAttr::Placement, lyric.placement == LyricPlacement::PlacedAbove
                                                                         ? MusicXMLAttr::Above
                                                                         : WordsAttr::Below);
        // An elision joins two syllables sung on one note, so it stands between them and not
        // before the first. Two syllables come out as syllabic, text, elision, syllabic, text.
        bool first = true;
        for (const LyricSyllable& syllable : lyric.syllables) {
            if (!first)
                AddElement(MXL_ELISION, XmlText(syllable.elision), element);
            first = false;
            // A null result means the value has no text, and the syllable is then written with its
            // text alone.
            if (const wxString* syllabic = SyllabicText(syllable.syllabic))
                AddElement(MXL_SYLLABIC, *syllabic, element);
            AddElement(MXL_TEXT, XmlText(syllable.text), element);
        }
        // The extender follows the last syllable. A kind without a type text still gets the
        // element, just without the attribute.
        if (lyric.extend != LyricExtend::Absent) {
            XmlOutElement* extend = AddElement(MXL_EXTEND, wxString(), element);
            if (const wxString* type = ExtendTypeText(lyric.extend))
                extend->AddAttribute(MusicXMLAttr::Type, *type);
        }
    }
}

// Puts the score's titles and names on the page as credit elements under the root, by walking a
// fixed table and skipping the empty texts.
void MusicXMLExporter::WriteCredits(const MusicInformation* information)
{
    // The subtitle is tested separately, so a score that has a subtitle but does not count as
    // credited still gets its credit.
    if (!information->IsCredited() && information->GetSubtitle().empty())
        return;
    // One row per credit, in the order they are written. The string members are references, so the
    // table is meant for use within this call only.
    const struct {
        const wxString& type;
        const wxString& text;
        const wxString& justify;
        const wxString& valign;
        int size;
    } credits[] = {
        {MusicXMLAttr::Title, information->GetTitle(), WordsAttr::Center, WordsAttr::Top, 24},
        {CreditType::Subtitle, information->GetSubtitle(), WordsAttr::Center, WordsAttr::Top, 16},
        {CreditType::Composer, information->GetComposer(), MusicXMLAttr::Right, WordsAttr::Top, 12},
        {CreditType::Lyricist, information->GetPoet(), MusicXMLAttr::Left, WordsAttr::Top, 12},
        {CreditType::Rights, information->GetCopyright(), WordsAttr::Center, WordsAttr::Bottom, 10},
    };
    for (const auto& credit : credits) {
        // With just a title and a composer set, two of the five rows are written.
        if (credit.text.empty())
            continue;
        XmlTail element(AddElement(MXL_CREDIT, wxString(), m_root));
        element.GetElement()->AddAttribute(MusicXMLAttr::Page, L"1");
        AddElement(MXL_CREDIT_TYPE, credit.type, element);
        XmlOutElement* words = AddElement(MXL_CREDIT_WORDS, XmlText(credit.text), element);
        words->AddAttribute(WordsAttr::Justify, credit.justify);
        words->AddAttribute(WordsAttr::Valign, credit.valign);
        words->AddAttribute(MusicXMLAttr::FontSize, wxString::Format(L"%d", credit.size));
    }
}

// Writes the measure's chord symbols whose onset lies before `end`, counted in divisions.
// m_symbolsWritten is a cursor that survives between calls, so each call goes on where the last
// one stopped and no symbol is written twice. The symbols must be sorted by onset, because the
// first one at or past `end` stops the walk. The cursor is not reset here.
void MusicXMLExporter::WriteChordSymbolsBefore(const MeasureScoreElement* measure, long long end)
{
    const ChordSymbols& symbols = measure->GetChordSymbols();
    for (; m_symbolsWritten < symbols.size(); ++m_symbolsWritten) {
        const ChordSymbol& symbol = symbols[m_symbolsWritten];
        // The model's onset is converted to divisions, the unit of both `end` and m_position.
        const long long onset = m_divisions->DurationOfLength(symbol.onset);
        // The cursor still points at this symbol, so the next call starts with it.
        if (onset >= end)
            return;
        XmlTail harmony(AddElement(MXL_HARMONY, wxString(), m_measure));
        if (symbol.below)
            harmony.GetElement()->AddAttribute(MusicXMLAttr::Placement, WordsAttr::Below);
        // The children follow the order the MusicXML schema demands: root, kind, bass, degrees,
        // offset, staff. Moving one of these blocks would make the file invalid.
        XmlTail root(AddElement(MXL_ROOT, wxString(), harmony));
        AddElement(MXL_ROOT_STEP, StepText(symbol.rootStep), root);
        // A missing alter element already means an unaltered step, so zero is not written. The
        // bass below works the same way.
        if (symbol.rootAlter != 0)
            AddNumber(MXL_ROOT_ALTER, symbol.rootAlter, root);
        XmlOutElement* kind = AddElement(MXL_KIND, symbol.kind, harmony);
        // The flag decides, not the text, so a kind text that is present but empty is still passed
        // on.
        if (symbol.hasKindText)
            kind->AddAttribute(WordsAttr::Text, XmlText(symbol.kindText));
        // A zero step means the chord has no bass note of its own.
        if (symbol.bassStep) {
            XmlTail bass(AddElement(MXL_BASS, wxString(), harmony));
            AddElement(MXL_BASS_STEP, StepText(symbol.bassStep), bass);
            if (symbol.bassAlter != 0)
                AddNumber(MXL_BASS_ALTER, symbol.bassAlter, bass);
        }
        for (const ChordDegree& degree : symbol.degrees) {
            XmlTail element(AddElement(MXL_DEGREE, wxString(), harmony));
            AddNumber(MXL_DEGREE_VALUE, degree.value, element);
            AddNumber(MXL_DEGREE_ALTER, degree.alter, element);
            AddElement(MXL_DEGREE_TYPE, DegreeTypeText(degree.type), element);
        }
        // The harmony element stands at the current writing position, and the offset carries it to
        // its onset without moving m_position. At position 4 a symbol with onset 6 gets 2, and one
        // with onset 2 gets -2.
        if (onset != m_position)
            AddNumber(MXL_OFFSET, onset - m_position, harmony);
        // A staff number is needed only where the part has more than one staff.
        if (m_partStaves && m_partStaves->size() > 1)
            AddNumber(MXL_STAFF, m_staffIndex, harmony);
    }
}
