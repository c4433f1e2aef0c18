// Reading dynamics and hairpins from a measure's `direction` elements. They
// belong to their staff and to the onset where they stand (the measure's
// time at the direction, moved by its `offset`): a part's staves and
// voices come one after another, with `backup` and `forward` between, so
// each waits for the element of its own staff (of its voice, when it names
// one) that starts at its onset. What no element takes by the measure's end
// goes to the one sounding at its onset; what stands at or past the end of
// the staff's music goes with its last element, marked as standing after
// it.
#include <algorithm>

#include "app/XmlText.h"
#include "model/TimeSpanningScoreElement.h"
#include "musicxml/DirectionVocabulary.h"
#include "musicxml/ImportDurations.h"
#include "musicxml/KeptText.h"
#include "musicxml/MarkVocabulary.h"
#include "musicxml/MusicXMLCode.h"
#include "musicxml/MusicXMLCommon.h"
#include "musicxml/MusicXMLImporter.h"
#include "musicxml/MusicXMLValues.h"
#include "musicxml/SpanLineValues.h"

namespace {

// A longer other-dynamics text is cut: the rest is no music.
constexpr std::size_t MAX_DYNAMIC_TEXT = 64;
// Hairpins are numbered 1..16.
constexpr long MAX_WEDGE_NUMBER = 16;

// Attribute values kept as written: numbers, or one of a few words.
constexpr std::size_t MAX_VALUE_CHARACTERS = 16;

std::string NumberAttribute(const XmlNode* element, const wxString& name)
{
    const wxString text = AttributeText(element, name, wxString());
    double value = 0;
    if (text.empty() || text.length() > MAX_VALUE_CHARACTERS || !text.ToCDouble(&value))
        return std::string();
    return text.utf8_string();
}

std::string WordAttribute(const XmlNode* element, const wxString& name)
{
    const wxString text = AttributeText(element, name, wxString());
    return text.length() <= MAX_VALUE_CHARACTERS ? text.utf8_string() : std::string();
}

} // namespace

// One note of a metronome mark written note by note.
MetronomeNote MusicXMLImporter::ReadMetronomeNote(const XmlNode* note) const
{
    MetronomeNote kept;
    for (const XmlNode* child = note->GetChildren(); child; child = child->GetNext()) {
        const int code = CodeOf(child);
        if (code == MXL_METRONOME_TYPE)
            kept.type = ElementText(child).Left(MAX_VALUE_CHARACTERS).utf8_string();
        else if (code == MXL_METRONOME_DOT)
            kept.dots = std::min(kept.dots + 1, 3);
        else if (code == MXL_METRONOME_BEAM && kept.beams.size() < MAX_METRONOME_NOTES)
            kept.beams.push_back({NumberAttribute(child, MusicXMLAttr::Number),
                                  ElementText(child).Left(MAX_VALUE_CHARACTERS).utf8_string()});
        else if (code == MXL_METRONOME_TIED)
            kept.tied = WordAttribute(child, MusicXMLAttr::Type);
    }
    return kept;
}

// A metronome mark's units and value, or its notes on both sides of their
// relation; false for one with neither a beat unit nor a note.
bool MusicXMLImporter::ReadMetronome(const XmlNode* metronome, DirectionPart& part)
{
    int& cuts = m_walk.report.cutTexts;
    part.kind = DirectionPartKind::Metronome;
    // Notes beyond the kept ones are reported once.
    bool notesCut = false;
    part.parentheses = AttributeText(metronome, DirectionAttr::Parentheses, wxString()) == MusicXMLAttr::Yes;
    part.defaultX = NumberAttribute(metronome, DirectionAttr::DefaultX);
    part.defaultY = NumberAttribute(metronome, DirectionAttr::DefaultY);
    for (const XmlNode* child = metronome->GetChildren(); child; child = child->GetNext()) {
        const int code = CodeOf(child);
        const bool second = !part.beatUnit.empty() && (code == MXL_BEAT_UNIT || !part.secondUnit.empty());
        if (code == MXL_BEAT_UNIT) {
            const wxString unit = ElementText(child).Left(MAX_VALUE_CHARACTERS);
            (second ? part.secondUnit : part.beatUnit) = unit.utf8_string();
        } else if (code == MXL_BEAT_UNIT_DOT) {
            int& dots = second ? part.secondUnitDots : part.beatUnitDots;
            dots = std::min(dots + 1, 3);
        } else if (code == MXL_PER_MINUTE) {
            part.perMinute = KeptText(ElementText(child), MAX_VALUE_CHARACTERS * 2, cuts).utf8_string();
        } else if (code == MXL_METRONOME_NOTE) {
            std::vector<MetronomeNote>& notes = part.relation.empty() ? part.leftNotes : part.rightNotes;
            if (notes.size() < MAX_METRONOME_NOTES)
                notes.push_back(ReadMetronomeNote(child));
            else
                notesCut = true;
        } else if (code == MXL_METRONOME_RELATION && part.relation.empty()) {
            part.relation = ElementText(child).Left(MAX_VALUE_CHARACTERS).utf8_string();
            if (part.relation.empty())
                part.relation = "equals";
        }
    }
    cuts += notesCut;
    if (!part.leftNotes.empty()) {
        // The note-by-note form stands alone.
        part.beatUnit.clear();
        part.secondUnit.clear();
        part.perMinute.clear();
        part.beatUnitDots = part.secondUnitDots = 0;
        if (part.rightNotes.empty())
            part.relation.clear();
        return true;
    }
    return !part.beatUnit.empty() && (!part.perMinute.empty() || !part.secondUnit.empty());
}

// A words, metronome, rehearsal, segno or coda item; false for any
// other (or one that cannot be kept).
bool MusicXMLImporter::ReadTextPart(const XmlNode* child, DirectionPart& part)
{
    int& cuts = m_walk.report.cutTexts;
    const int code = CodeOf(child);
    switch (code) {
    case MXL_WORDS:
    case MXL_REHEARSAL:
        part.kind = code == MXL_WORDS ? DirectionPartKind::Words : DirectionPartKind::Rehearsal;
        // The layout's white space around the text is no part of it.
        part.text = KeptText(ElementText(child).Trim(true).Trim(false), MAX_DIRECTION_CHARACTERS, cuts).utf8_string();
        part.fontStyle = WordAttribute(child, DirectionAttr::FontStyle);
        part.fontWeight = WordAttribute(child, DirectionAttr::FontWeight);
        part.fontSize = NumberAttribute(child, MusicXMLAttr::FontSize);
        part.defaultX = NumberAttribute(child, DirectionAttr::DefaultX);
        part.defaultY = NumberAttribute(child, DirectionAttr::DefaultY);
        part.relativeX = NumberAttribute(child, DirectionAttr::RelativeX);
        part.relativeY = NumberAttribute(child, DirectionAttr::RelativeY);
        part.enclosure = WordAttribute(child, DirectionAttr::Enclosure);
        return true;
    case MXL_METRONOME: return ReadMetronome(child, part);
    case MXL_SEGNO: part.kind = DirectionPartKind::Segno; return true;
    case MXL_CODA: part.kind = DirectionPartKind::Coda; return true;
    default: return false;
    }
}

bool MusicXMLImporter::ReadDynamicMarks(const XmlNode* dynamics, NoteDynamic& dynamic) const
{
    for (const XmlNode* mark = dynamics->GetChildren(); mark; mark = mark->GetNext()) {
        const int markCode = CodeOf(mark);
        if (IsDynamicCode(markCode) && dynamic.marks.size() < NoteMarks::MAX_MARKS)
            dynamic.marks.push_back(MusicXMLCommon::GetInstance()->NameOf(markCode).utf8_string());
        else if (markCode == MXL_OTHER_DYNAMICS && dynamic.other.empty())
            dynamic.other = ElementText(mark).Left(MAX_DYNAMIC_TEXT).utf8_string();
    }
    return !dynamic.marks.empty() || !dynamic.other.empty();
}

void MusicXMLImporter::ReadDirection(const XmlNode* direction)
{
    if (!OnChosenStaff(direction))
        return;
    const MarkPlacement placement =
        MarkPlacementFromText(AttributeText(direction, MusicXMLAttr::Placement, wxString()));
    long long onset = m_walk.time;
    if (const XmlNode* offset = ChildWithCode(direction, MXL_OFFSET))
        onset = std::clamp(onset + ReadNumber(ElementText(offset)), 0LL, MAX_IMPORT_QUARTERS * MAX_IMPORT_DIVISIONS);
    int voice = 0;
    if (const XmlNode* voiceText = ChildWithCode(direction, MXL_VOICE))
        voice = VoiceNumberOf(ElementText(voiceText));
    m_walk.pendingDirections.push_back({onset, voice, NoteMarks()});
    NoteMarks& pending = m_walk.pendingDirections.back().marks;
    const std::size_t firstDynamic = 0;
    NoteDirection text;
    text.placement = placement;
    for (const XmlNode* type = direction->GetChildren(); type; type = type->GetNext()) {
        if (CodeOf(type) != MXL_DIRECTION_TYPE)
            continue;
        bool kept = false;
        for (const XmlNode* child = type->GetChildren(); child; child = child->GetNext()) {
            const int code = CodeOf(child);
            if (code == MXL_DYNAMICS) {
                NoteDynamic dynamic;
                dynamic.placement = placement;
                if (ReadDynamicMarks(child, dynamic))
                    kept = pending.AddDynamic(dynamic);
            } else if (code == MXL_WEDGE) {
                NoteWedge wedge;
                if (!WedgeTypeFromText(AttributeText(child, MusicXMLAttr::Type, wxString()), &wedge.type))
                    continue;
                long number = 1;
                if (AttributeText(child, MusicXMLAttr::Number, wxString()).ToLong(&number) && number >= 1 &&
                    number <= MAX_WEDGE_NUMBER)
                    wedge.number = static_cast<int>(number);
                wedge.niente = AttributeText(child, MarkAttr::Niente, wxString()) == MusicXMLAttr::Yes;
                wedge.placement = placement;
                kept = pending.AddWedge(wedge);
            } else if (code == MXL_PEDAL || code == MXL_OCTAVE_SHIFT) {
                NoteSpanLine line;
                line.placement = placement;
                if (ReadSpanLine(child, code, line))
                    kept = pending.AddLine(line);
            } else {
                DirectionPart part;
                if (ReadTextPart(child, part) && text.parts.size() < MAX_DIRECTION_PARTS) {
                    text.parts.push_back(part);
                    kept = true;
                }
            }
        }
        if (!kept)
            ChildWithCode(type, MXL_DYNAMICS) ? ++m_walk.report.dynamics : ++m_walk.report.directions;
    }
    // The playback value goes with the direction's first dynamic, the
    // tempo with its text.
    if (const XmlNode* sound = ChildWithCode(direction, MXL_SOUND)) {
        pending.SetDynamicSound(firstDynamic,
                                AttributeText(sound, MarkAttr::Dynamics, wxString()).Left(16).utf8_string());
        const wxString tempo = AttributeText(sound, DirectionAttr::Tempo, wxString());
        if (IsSoundTempo(tempo))
            text.soundTempo = tempo.utf8_string();
    }
    pending.AddText(text);
}

namespace {

// What the element has no room for is counted in `lost`.
void Keep(TimeSpanningScoreElement* element, const NoteMarks& pending, bool atEnd, int& lost)
{
    NoteMarks marks = element->GetMarks();
    for (NoteDynamic dynamic : pending.Dynamics()) {
        dynamic.afterElement = atEnd;
        marks.AddDynamic(dynamic);
    }
    for (NoteWedge wedge : pending.Wedges()) {
        wedge.afterElement = atEnd;
        marks.AddWedge(wedge);
    }
    for (NoteSpanLine line : pending.Lines()) {
        line.afterElement = atEnd;
        lost += !marks.AddLine(line);
    }
    for (NoteDirection text : pending.Texts()) {
        text.afterElement = atEnd;
        lost += !marks.AddText(text);
    }
    element->SetMarks(marks);
}

} // namespace

void MusicXMLImporter::KeepDirectionsAt(TimeSpanningScoreElement* element, long long onset)
{
    if (!element || (!m_walk.measureOnsets.empty() && m_walk.measureOnsets.back().second == element))
        return;
    m_walk.measureOnsets.emplace_back(onset, element);
    // A chord's directions stand before its first note.
    if (m_walk.chordFlag)
        return;
    auto& pending = m_walk.pendingDirections;
    const auto taken = [&](const WalkState::PendingDirection& direction) {
        if (direction.onset != onset || (direction.voice != 0 && direction.voice != element->GetVoice()))
            return false;
        Keep(element, direction.marks, false, m_walk.report.directions);
        return true;
    };
    pending.erase(std::remove_if(pending.begin(), pending.end(), taken), pending.end());
}

void MusicXMLImporter::KeepPendingDirections()
{
    auto& pending = m_walk.pendingDirections;
    const auto& onsets = m_walk.measureOnsets;
    long long end = 0;
    for (const VoiceTime& voice : m_walk.voiceTimes)
        end = std::max(end, voice.end);
    for (const WalkState::PendingDirection& direction : pending) {
        if (onsets.empty()) {
            // A measure of this staff with nothing in it.
            m_walk.report.dynamics += static_cast<int>(direction.marks.Dynamics().size());
            m_walk.report.directions += static_cast<int>(direction.marks.Wedges().size() + direction.marks.Texts().size() +
                                                         direction.marks.Lines().size());
            continue;
        }
        // The element starting there (first in the file), else the latest
        // one starting before it; past every element's end, the last one.
        TimeSpanningScoreElement* found = nullptr;
        long long foundOnset = -1;
        for (const auto& [onset, element] : onsets) {
            if (onset == direction.onset && foundOnset != direction.onset) {
                found = element;
                foundOnset = onset;
            } else if (onset < direction.onset && onset > foundOnset) {
                found = element;
                foundOnset = onset;
            }
        }
        const bool atEnd = direction.onset >= end && foundOnset != direction.onset;
        if (atEnd || !found)
            found = onsets.back().second;
        Keep(found, direction.marks, atEnd, m_walk.report.directions);
    }
    pending.clear();
    m_walk.measureOnsets.clear();
}
