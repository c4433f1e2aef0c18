// Writing a note's text directions: each as one `direction` before the note
// (or after it, at the end of its measure) with its parts in order, each
// part in its own `direction-type`, then its voice, staff and playback
// tempo.
#include "model/NoteMarks.h"
#include "musicxml/DirectionVocabulary.h"
#include "musicxml/MusicXMLCode.h"
#include "musicxml/MusicXMLExporter.h"
#include "musicxml/MusicXMLValues.h"
#include "musicxml/XmlOutTree.h"
#include "musicxml/XmlTail.h"

namespace {

wxString Text(const std::string& value) { return wxString::FromUTF8(value); }

// Leaves out the attribute when the value is empty, so that a position or font the direction never
// had is not written as an empty attribute.
void AddAttribute(XmlOutElement* element, const wxString& name, const std::string& value)
{
    if (!value.empty())
        element->AddAttribute(name, Text(value));
}

} // namespace

// Writes one side of a metronome mark given in notes; WriteTextDirections calls it for the left
// side and, where there is a relation, again for the right. The notes are added directly to the
// metronome, so only the relation element between the two runs separates them.
void MusicXMLExporter::WriteMetronomeNotes(const std::vector<MetronomeNote>& notes, XmlTail& metronome)
{
    for (const MetronomeNote& note : notes) {
        XmlTail element(AddElement(MXL_METRONOME_NOTE, wxString(), metronome));
        AddElement(MXL_METRONOME_TYPE, Text(note.type), element);
        // One empty element per dot: a note with two dots gets two of them, right after its type.
        for (int dot = 0; dot < note.dots; ++dot)
            AddElement(MXL_METRONOME_DOT, wxString(), element);
        for (const MetronomeNote::Beam& beam : note.beams)
            AddAttribute(AddElement(MXL_METRONOME_BEAM, Text(beam.value), element), MusicXMLAttr::Number, beam.number);
        if (!note.tied.empty())
            AddElement(MXL_METRONOME_TIED, wxString(), element)->AddAttribute(MusicXMLAttr::Type, Text(note.tied));
    }
}

// Uses m_marks without a test: WriteDirections, which calls this, has already returned when there
// are no marks. A direction is written only in the pass whose atEnd equals its afterElement, so
// both passes are needed to write them all and none comes out twice.
void MusicXMLExporter::WriteTextDirections(bool atEnd)
{
    for (const NoteDirection& direction : m_marks->Texts()) {
        if (direction.afterElement != atEnd)
            continue;
        XmlTail element(OpenDirection(direction.placement));
        for (const DirectionPart& part : direction.parts) {
            // A new direction-type for each part, because MusicXML does not let different kinds,
            // such as words and a metronome, share one.
            XmlTail type(AddElement(MXL_DIRECTION_TYPE, wxString(), element));
            switch (part.kind) {
            case DirectionPartKind::Words:
            case DirectionPartKind::Rehearsal: {
                // Words and rehearsal marks differ only in the element's name; text and attributes
                // are handled alike.
                XmlOutElement* words =
                    AddElement(part.kind == DirectionPartKind::Words ? MXL_WORDS : MXL_REHEARSAL, Text(part.text), type);
                AddAttribute(words, DirectionAttr::DefaultX, part.defaultX);
                AddAttribute(words, DirectionAttr::DefaultY, part.defaultY);
                AddAttribute(words, DirectionAttr::RelativeX, part.relativeX);
                AddAttribute(words, DirectionAttr::RelativeY, part.relativeY);
                AddAttribute(words, DirectionAttr::FontStyle, part.fontStyle);
                AddAttribute(words, MusicXMLAttr::FontSize, part.fontSize);
                AddAttribute(words, DirectionAttr::FontWeight, part.fontWeight);
                AddAttribute(words, DirectionAttr::Enclosure, part.enclosure);
                break;
            }
            case DirectionPartKind::Metronome: {
                XmlTail metronome(AddElement(MXL_METRONOME, wxString(), type));
                AddAttribute(metronome.GetElement(), DirectionAttr::DefaultX, part.defaultX);
                AddAttribute(metronome.GetElement(), DirectionAttr::DefaultY, part.defaultY);
                if (part.parentheses)
                    metronome.GetElement()->AddAttribute(DirectionAttr::Parentheses, MusicXMLAttr::Yes);
                // Left notes select the form written in notes, which takes precedence over the
                // beat units. The right notes are written only along with a relation, since
                // without it they would run on from the left ones.
                if (!part.leftNotes.empty()) {
                    WriteMetronomeNotes(part.leftNotes, metronome);
                    if (!part.relation.empty()) {
                        AddElement(MXL_METRONOME_RELATION, Text(part.relation), metronome);
                        WriteMetronomeNotes(part.rightNotes, metronome);
                    }
                    // Leaves the switch, so that the beat-unit form is not added to the same
                    // metronome.
                    break;
                }
                // The dots must directly follow their own beat unit, as their position alone tells
                // which unit they belong to. A unit "quarter" with one dot and perMinute "80"
                // gives beat-unit, beat-unit-dot, per-minute.
                AddElement(MXL_BEAT_UNIT, Text(part.beatUnit), metronome);
                for (int dot = 0; dot < part.beatUnitDots; ++dot)
                    AddElement(MXL_BEAT_UNIT_DOT, wxString(), metronome);
                // A second unit makes this an equation between two note values, which takes the
                // place of the number per minute; the two are never written together.
                if (!part.secondUnit.empty()) {
                    AddElement(MXL_BEAT_UNIT, Text(part.secondUnit), metronome);
                    for (int dot = 0; dot < part.secondUnitDots; ++dot)
                        AddElement(MXL_BEAT_UNIT_DOT, wxString(), metronome);
                } else {
                    AddElement(MXL_PER_MINUTE, Text(part.perMinute), metronome);
                }
                break;
            }
            case DirectionPartKind::Segno: AddElement(MXL_SEGNO, wxString(), type); break;
            case DirectionPartKind::Coda: AddElement(MXL_CODA, wxString(), type); break;
            }
        }
        // MusicXML fixes the order within a direction: all the direction-types, then voice, staff
        // and sound. This therefore has to stay after the loop over the parts and before the
        // tempo.
        WriteDirectionVoiceAndStaff(element);
        if (!direction.soundTempo.empty())
            AddElement(MXL_SOUND, wxString(), element)->AddAttribute(DirectionAttr::Tempo, Text(direction.soundTempo));
    }
}
