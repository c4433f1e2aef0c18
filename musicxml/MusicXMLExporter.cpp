/*
 * Turns the score tree into a MusicXML tree, then into text, and saves it plain or compressed
 * according to the file name. Visiting the document writes the header, defaults and credits, then
 * each part's list entry together with its music. Within a measure, each staff is written voice by
 * voice, with a backup returning to the measure's start; signatures are held back until the next
 * note, rest, chord or tuplet so that neighbours share one attributes element. The visit methods
 * communicate through member state, chiefly the current parent element, the position in divisions
 * and the pending signatures, so the order of their calls matters.
 */
#include "musicxml/MusicXMLExporter.h"

#include <algorithm>
#include <cstdint>
#include <cerrno>
#include <charconv>
#include <cstring>

#include "app/LanguageManager.h"
#include "model/ChordScoreElement.h"
#include "model/ClefScoreElement.h"
#include "model/DocumentScoreElement.h"
#include "model/KeyScoreElement.h"
#include "model/MeasureScoreElement.h"
#include "model/MeasureSide.h"
#include "model/MeterScoreElement.h"
#include "model/MusicInformation.h"
#include "model/MusicalTime.h"
#include "model/VoiceMember.h"
#include "model/StaffScoreElement.h"
#include "model/TimeSpanningScoreElement.h"
#include "model/Traversal.h"
#include "model/TupletScoreElement.h"
#include "musicxml/CatalogueMessage.h"
#include "musicxml/CompressedMusicXML.h"
#include "musicxml/ExportDivisions.h"
#include "musicxml/MusicXMLCommon.h"
#include "musicxml/MusicXMLSource.h"
#include "musicxml/MusicXMLValues.h"
#include "musicxml/XmlFileSave.h"
#include "musicxml/XmlOutText.h"
#include "musicxml/XmlOutTree.h"

namespace {

// The ranks follow the schema's order inside attributes: key, time, clef. Zero is kept for
// elements that are no signature, so a rank can also serve as a yes-or-no test.
constexpr int RANK_KEY = 1;
constexpr int RANK_TIME = 2;
constexpr int RANK_CLEF = 3;

// The order a signature takes inside `attributes`, or 0 for anything else.
int SignatureRank(const ScoreElement* element)
{
    if (dynamic_cast<const KeyScoreElement*>(element))
        return RANK_KEY;
    if (dynamic_cast<const MeterScoreElement*>(element))
        return RANK_TIME;
    if (dynamic_cast<const ClefScoreElement*>(element))
        return RANK_CLEF;
    return 0;
}

} // namespace

MusicXMLExporter::MusicXMLExporter(const wxString& fileName)
    : m_fileName(fileName), m_score(DocumentScoreElement::GetInstance()), m_vocabulary(MusicXMLCommon::GetInstance())
{
    // AddElement hands out addresses of these strings, so the vector gets its full size before the
    // first one is taken and must not be resized afterwards.
    m_names.resize(MXL_CODE_COUNT);
    for (int code = 0; code < MXL_CODE_COUNT; ++code)
        AppendUtf8(m_vocabulary->NameOf(code), m_names[code]);
}

MusicXMLExporter::~MusicXMLExporter() = default;

XmlOutElement* MusicXMLExporter::AddElement(int code, const wxString& text, XmlTail& parent)
{
    // A code outside the vocabulary throws here instead of producing an element with a wrong name.
    XmlOutElement* element = m_document->NewElement(&m_names.at(code));
    if (!text.empty())
        element->SetText(text);
    parent.Append(element);
    return element;
}

XmlOutElement* MusicXMLExporter::AddNumber(int code, long long value, XmlTail& parent)
{
    // The longest long long takes 20 characters with its sign, so to_chars cannot run out of room
    // and its error result needs no check.
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    XmlOutElement* element = AddElement(code, wxString(), parent);
    element->SetText(std::string(digits, end));
    return element;
}

const XmlOutTree& MusicXMLExporter::BuildDocument()
{
    // Resets the state that an earlier build may have left, so the exporter can build repeatedly.
    // The previous tree is destroyed here, which ends the life of any reference returned before.
    m_document.reset(new XmlOutTree());
    m_partNumber = 1;
    m_inChord = false;
    m_tupletPosition = 0;
    m_timeUnwritable = false;
    m_score->Accept(*this);
    return *m_document;
}

bool MusicXMLExporter::BuildText(std::string& text)
{
    // The build must come first: m_timeUnwritable is reset by BuildDocument and tells about this
    // build only once the visit is over. The text may already be filled when the result is false.
    return BuildDocument().Write(text) && !m_timeUnwritable;
}

bool MusicXMLExporter::Export()
{
    m_failureReason.clear();
    std::string text;
    if (!BuildText(text)) {
        // Lengths no divisions can hold, or a text the file's encoding
        // cannot hold: the file is not touched.
        m_failureReason = m_timeUnwritable ? CatalogueMessage("MusicXMLExporter", "TimeTooFine", {})
                                           : wxString::FromUTF8(std::strerror(EIO));
        return false;
    }
    // What Orvane writes it must read back: a score past the importer's
    // limit (packed or not, the limit is on the score's text) is refused
    // before the file is touched.
    if (static_cast<long long>(text.size()) > MUSICXML_MAX_FILE_BYTES) {
        // Both figures are shown in units of 1024 * 1024 bytes, the actual size with one decimal
        // and the limit as a whole number.
        m_failureReason = CatalogueMessage(
            "MusicXMLExporter", "TooLarge",
            {wxString::Format("%.1f", static_cast<double>(text.size()) / (1024.0 * 1024.0)),
             wxString::Format("%lld", MUSICXML_MAX_FILE_BYTES / (1024 * 1024))});
        return false;
    }
    if (IsCompressedName(m_fileName))
        return SaveCompressedMusicXML(text, m_fileName, m_failureReason);
    return SaveXmlFile(text, m_fileName, m_failureReason);
}

void MusicXMLExporter::VisitDocument(DocumentScoreElement* e)
{
    XmlOutElement* root = m_document->NewElement(&m_names.at(MXL_SCORE_PARTWISE));
    // The root is set before anything is added, and m_root then tracks where its next child goes.
    // Header, defaults, credits, part list and parts are appended in the order of the calls below,
    // which is the order the schema asks for.
    m_document->SetRoot(root);
    m_root = XmlTail(root);
    WriteHeader(e);
    WriteDefaults();
    // Credits follow the defaults, before the part list.
    WriteCredits(e->GetMusicInformation());
    m_partList = XmlTail();
    m_openGroups.clear();
    const std::vector<std::vector<StaffScoreElement*>> parts = GatherParts(e);
    // One part list names every part, before the first part.
    if (!parts.empty())
        m_partList = XmlTail(AddElement(MXL_PART_LIST, wxString(), m_root));
    for (const auto& part : parts) {
        // The same id, "P1" for the first part, goes to the list entry and to the part, since
        // MusicXML links the two by it. Every gathered part must hold at least one staff, as its
        // first staff supplies the part information.
        const wxString id = "P" + NumberText(m_partNumber++);
        WritePartListEntry(part.front()->GetPartInfo(), id);
        WritePart(part, id);
    }
    // Groups that are still open after the last part get their stop here.
    CloseGroups();
}

void MusicXMLExporter::WriteHeader(const DocumentScoreElement* root)
{
    const MusicInformation* information = root->GetMusicInformation();
    XmlTail work(AddElement(MXL_WORK, wxString(), m_root));
    AddElement(MXL_WORK_TITLE, XmlText(information->GetTitle()), work);

    // Inside identification the schema wants creators, rights, encoding and miscellaneous in that
    // order. Creators without a name are left out, while title and rights are written even when
    // empty.
    XmlTail identification(AddElement(MXL_IDENTIFICATION, wxString(), m_root));
    if (!information->GetComposer().empty())
        AddElement(MXL_CREATOR, XmlText(information->GetComposer()), identification)
            ->AddAttribute(MusicXMLAttr::Type, MusicXMLAttr::Composer);
    if (!information->GetPoet().empty())
        AddElement(MXL_CREATOR, XmlText(information->GetPoet()), identification)
            ->AddAttribute(MusicXMLAttr::Type, MusicXMLAttr::Poet);
    AddElement(MXL_RIGHTS, XmlText(information->GetCopyright()), identification);
    XmlTail encoding(AddElement(MXL_ENCODING, wxString(), identification));
    AddElement(MXL_SOFTWARE, CatalogueText("Orvane", "Title"), encoding);
    WriteMiscellaneous(information, identification);
}

void MusicXMLExporter::WriteMiscellaneous(const MusicInformation* information, XmlTail& identification)
{
    // The other information has no element of its own: a miscellaneous
    // field, which readers keep and this program reads back.
    std::vector<std::pair<wxString, wxString>> fields;
    if (!information->GetOtherInformation().empty())
        fields.emplace_back(MusicXMLAttr::OtherInformation, information->GetOtherInformation());
    // The caller's fields come after the program's own. With neither present, no miscellaneous
    // element is created.
    fields.insert(fields.end(), m_miscellaneous.begin(), m_miscellaneous.end());
    if (fields.empty())
        return;
    XmlTail miscellaneous(AddElement(MXL_MISCELLANEOUS, wxString(), identification));
    for (const auto& field : fields)
        AddElement(MXL_MISCELLANEOUS_FIELD, XmlText(field.second), miscellaneous)
            ->AddAttribute(MusicXMLAttr::Name, XmlText(field.first));
}

void MusicXMLExporter::WriteDefaults()
{
    // A staff is 40 tenths high: its millimetres are those of 40 tenths.
    XmlTail defaults(AddElement(MXL_DEFAULTS, wxString(), m_root));
    XmlTail scaling(AddElement(MXL_SCALING, wxString(), defaults));
    // m_staffSize is in tenths of a millimetre, so the default 100 is written as "10.0".
    // FromCDouble keeps the decimal point whatever the user's locale.
    AddElement(MXL_MILLIMETERS, wxString::FromCDouble(m_staffSize / 10.0, 1), scaling);
    AddElement(MXL_TENTHS, "40", scaling);
}

void MusicXMLExporter::VisitStaff(StaffScoreElement* e)
{
    // A staff visited alone is a part of its own.
    const std::vector<StaffScoreElement*> staves{e};
    WritePart(staves, "P" + NumberText(m_partNumber++));
}

void MusicXMLExporter::WriteMeasureStart(const MeasureScoreElement* e)
{
    m_measure = XmlTail(AddElement(MXL_MEASURE, wxString(), m_part));
    ++m_measureNumber;
    // The file's own numbers are kept; a measure without one takes the
    // number after the last numeric one (measures added at the end).
    wxString number = e->GetNumber();
    // With numbers "7", none, none, the measures become 7, 8 and 9. A text such as "12a" is
    // written as it stands but does not move the count, because ToLong accepts only a complete
    // number.
    long value = 0;
    if (number.empty())
        number = NumberText(++m_lastNumber);
    else if (number.ToLong(&value))
        m_lastNumber = value;
    m_measure.GetElement()->AddAttribute(MusicXMLAttr::Number, number);
    if (e->IsImplicit())
        m_measure.GetElement()->AddAttribute(MusicXMLAttr::Implicit, MusicXMLAttr::Yes);
    // Written straight after the measure is opened, so the left barline precedes all attributes
    // and notes.
    if (e->GetBarline() == 1 || e->GetLeft().given)
        WriteBarline(e->GetLeft(), MusicXMLAttr::Left);
    // The first `attributes` of a measure states the divisions; the first
    // measure of a part always has one, since readers need the divisions
    // before the first note.
    m_divisionsWritten = false;
    m_position = 0;
}

void MusicXMLExporter::VisitMeasure(MeasureScoreElement* e)
{
    // The staff's voices, in the order they first come in the measure; each
    // signature goes with the music of the voice it stands in.
    std::vector<int> voices;
    // Collects each voice once. Children in voices 2, 1, 2 give the order 2, 1, and a voice that
    // holds only a signature counts as well, otherwise that signature would be lost.
    ForEachChildForward(e, [&voices](ScoreElement* child) {
        const bool event = dynamic_cast<TimeSpanningScoreElement*>(child) || dynamic_cast<ChordScoreElement*>(child)
                           || dynamic_cast<TupletScoreElement*>(child);
        if (!event && !SignatureRank(child))
            return;
        const int voice = AttachedVoiceOf(child);
        if (std::find(voices.begin(), voices.end(), voice) == voices.end())
            voices.push_back(voice);
    });
    const bool measureRest = WritesMeasureRest(e);
    // The staves of a part share what the file's measure style says.
    m_multipleRest = m_staffIndex == 1 ? e->GetMultipleRest() : 0;
    if (voices.empty() && (m_staffIndex == 1 || measureRest || !e->GetChordSymbols().empty()))
        voices.push_back(DEFAULT_VOICE); // the first measure's divisions, the chord symbols, a rest
    m_symbolsWritten = 0;
    for (const int voice : voices) {
        // The position is what the previous voice, or the previous staff of the same measure, has
        // written. After a voice of 16 divisions a backup of 16 returns to the start, and a
        // position of 0 needs none.
        if (m_position > 0)
            WriteMove(MXL_BACKUP, m_position);
        m_position = 0;
        // Only the first voice carries the chord symbols, so that they are not repeated in the
        // others.
        m_writeSymbols = voice == voices.front();
        WriteVoice(e, voice);
    }
    // voices cannot be empty here, since a measure rest made the default voice be added above.
    if (measureRest)
        WriteMeasureRest(e, voices.front());
    m_writeSymbols = false;
}

void MusicXMLExporter::WriteVoice(MeasureScoreElement* e, int voice)
{
    m_voice = voice;
    // Signatures are only collected while walking the children and are written just before the
    // next event, so a run of them ends up in one attributes element.
    m_signatures.clear();
    ForEachChildForward(e, [this, e, voice](ScoreElement* child) {
        if (AttachedVoiceOf(child) != voice)
            return;
        if (SignatureRank(child)) {
            m_signatures.push_back(child);
        } else if (dynamic_cast<TimeSpanningScoreElement*>(child) || dynamic_cast<ChordScoreElement*>(child)
                   || dynamic_cast<TupletScoreElement*>(child)) {
            WriteSignatures();
            const long long length = m_divisions->DurationOfLength(LengthOf(child));
            // Symbols must precede the element during which they fall. At position 4 with a length
            // of 4, every unwritten symbol with an onset below 8 is written now.
            if (m_writeSymbols)
                WriteChordSymbolsBefore(e, m_position + length);
            // WriteSignatures leaves the parent pointing at the attributes, so it is set back to
            // the measure before the child writes itself.
            m_xmlParent = &m_measure;
            child->Accept(*this);
            m_position += length;
        }
    });
    // Signatures after the last event, such as a clef change at the end of the measure, have no
    // event to trigger them.
    WriteSignatures();
    // The open end takes all remaining symbols, including those past the last event or in a voice
    // without any.
    if (m_writeSymbols)
        WriteChordSymbolsBefore(e, INT64_MAX);
}

void MusicXMLExporter::WriteMove(int code, long long duration)
{
    XmlTail move(AddElement(code, wxString(), m_measure));
    AddNumber(MXL_DURATION, duration, move);
    // A backup carries a duration alone; voice and staff belong to a forward.
    if (code != MXL_FORWARD)
        return;
    if (m_writeVoices)
        AddNumber(MXL_VOICE, m_voice, move);
    if (m_partStaves && m_partStaves->size() > 1)
        AddNumber(MXL_STAFF, m_staffIndex, move);
}

void MusicXMLExporter::WriteBarline(const MeasureSide& side, const wxString& location)
{
    XmlTail barline(AddElement(MXL_BARLINE, wxString(), m_measure));
    barline.GetElement()->AddAttribute(MusicXMLAttr::Location, location);
    // The schema fixes the order bar-style, ending, repeat. Each is left out when the side does
    // not have it, and a repeat count of 0 writes no times attribute.
    if (const wxString* style = BarStyleText(side.style))
        AddElement(MXL_BAR_STYLE, *style, barline);
    if (const wxString* type = EndingTypeText(side.ending)) {
        XmlOutElement* ending = AddElement(MXL_ENDING, wxString(), barline);
        ending->AddAttribute(MusicXMLAttr::Number, side.endingNumber);
        ending->AddAttribute(MusicXMLAttr::Type, *type);
    }
    if (side.repeat != REPEAT_NONE) {
        XmlOutElement* repeat = AddElement(MXL_REPEAT, wxString(), barline);
        repeat->AddAttribute(MusicXMLAttr::Direction,
                             side.repeat == REPEAT_FORWARD ? MusicXMLAttr::Forward : MusicXMLAttr::Backward);
        if (side.repeatTimes > 0)
            repeat->AddAttribute(MusicXMLAttr::Times, NumberText(side.repeatTimes));
    }
}

void MusicXMLExporter::WriteSignatures()
{
    // Without signatures or a multiple rest there is nothing to say, except in a part's first
    // measure while its divisions are still unwritten. Later measures state divisions only when
    // they open an attributes element for another reason.
    if (m_signatures.empty() && m_multipleRest == 0 && (m_divisionsWritten || m_measureNumber > 1))
        return;
    // One `attributes` for the signatures that stand together, in the
    // schema's order: divisions (first in the measure), keys, times, clefs.
    m_attributes = XmlTail(AddElement(MXL_ATTRIBUTES, wxString(), m_measure));
    m_xmlParent = &m_attributes;
    // The part's own facts come once, in the first measure's first
    // attributes.
    const bool partStart = !m_divisionsWritten && m_measureNumber == 1;
    if (!m_divisionsWritten) {
        AddNumber(MXL_DIVISIONS, m_divisions->GetDivisions(), m_attributes);
        m_divisionsWritten = true;
    }
    // One pass per rank sorts the signatures and keeps equal ones in score order: clef, key, time
    // comes out as key, time, clef. Clefs wait because the staves and part symbol belong between
    // times and clefs.
    for (const int rank : {RANK_KEY, RANK_TIME})
        for (ScoreElement* signature : m_signatures)
            if (SignatureRank(signature) == rank)
                signature->Accept(*this);
    if (partStart)
        WritePartAttributesBefore(m_attributes);
    for (ScoreElement* signature : m_signatures)
        if (SignatureRank(signature) == RANK_CLEF)
            signature->Accept(*this);
    if (partStart)
        WritePartAttributesAfter(m_attributes);
    if (m_multipleRest > 0) {
        XmlTail style(AddElement(MXL_MEASURE_STYLE, wxString(), m_attributes));
        AddNumber(MXL_MULTIPLE_REST, m_multipleRest, style);
        // Cleared so that later attributes in the same measure do not repeat the rest.
        m_multipleRest = 0;
    }
    m_signatures.clear();
}

void MusicXMLExporter::VisitKey(KeyScoreElement* e)
{
    XmlTail key(AddElement(MXL_KEY, wxString(), *m_xmlParent));
    // The staff number is given only in a part of several staves; without it a key applies to the
    // whole part.
    if (m_partStaves && m_partStaves->size() > 1)
        key.GetElement()->AddAttribute(MusicXMLAttr::Number, NumberText(m_staffIndex));
    AddNumber(MXL_FIFTHS, e->GetFifths(), key);
    if (!e->GetMode().empty())
        AddElement(MXL_MODE, XmlText(e->GetMode()), key);
}

void MusicXMLExporter::VisitMeter(MeterScoreElement* e)
{
    XmlTail time(AddElement(MXL_TIME, wxString(), *m_xmlParent));
    // Each staff of a part states its own signatures.
    if (m_partStaves && m_partStaves->size() > 1)
        time.GetElement()->AddAttribute(MusicXMLAttr::Number, NumberText(m_staffIndex));
    if (const wxString* symbol = TimeSymbolText(e->GetSymbol()))
        time.GetElement()->AddAttribute(MusicXMLAttr::Symbol, *symbol);
    // A beats text, when the meter has one, is written in place of the plain number of beats.
    if (!e->GetBeatParts().empty())
        AddElement(MXL_BEATS, wxString::FromUTF8(e->GetBeatParts()), time);
    else
        AddNumber(MXL_BEATS, e->GetBeats(), time);
    AddNumber(MXL_BEAT_TYPE, e->GetBeatType(), time);
}

void MusicXMLExporter::VisitClef(ClefScoreElement* e)
{
    XmlTail clef(AddElement(MXL_CLEF, wxString(), *m_xmlParent));
    if (m_partStaves && m_partStaves->size() > 1)
        clef.GetElement()->AddAttribute(MusicXMLAttr::Number, NumberText(m_staffIndex));
    AddElement(MXL_SIGN, ClefSignText(e->GetSign()), clef);
    AddNumber(MXL_LINE, e->GetLine(), clef);
    // No change of octave is the default in MusicXML, so 0 is not written.
    if (e->GetOctaveChange() != 0)
        AddNumber(MXL_CLEF_OCTAVE_CHANGE, e->GetOctaveChange(), clef);
}
