// Writing a note's articulations and fermatas into its `notations` (the
// articulations in one `articulations` element where the first of them
// stood, each fermata on its own), and its dynamics and hairpin ends as
// `direction` elements before it (or after it, at the end of its measure),
// with the attributes the file had.
#include "model/NoteMarks.h"
#include "musicxml/MarkVocabulary.h"
#include "musicxml/MusicXMLCode.h"
#include "musicxml/MusicXMLCommon.h"
#include "musicxml/MusicXMLExporter.h"
#include "musicxml/MusicXMLValues.h"
#include "musicxml/SpanLineValues.h"
#include "musicxml/XmlOutText.h"
#include "musicxml/XmlOutTree.h"
#include "musicxml/XmlTail.h"

// Fills the note's notations in a fixed order: slurs, then the marks as they are stored, then
// fingerings, and last the dynamics that belong inside notations. The remaining dynamics, and the
// wedges and lines, are left to WriteDirections.
void MusicXMLExporter::WriteMarks(XmlTail& notations)
{
    if (!m_marks)
        return;
    for (const NoteSlur& slur : m_marks->Slurs()) {
        XmlOutElement* element = AddElement(MXL_SLUR, wxString(), notations);
        element->AddAttribute(MusicXMLAttr::Type, SlurTypeText(slur.type));
        element->AddAttribute(MusicXMLAttr::Number, wxString::Format("%d", slur.number));
        if (const wxString* placement = MarkPlacementText(slur.placement))
            element->AddAttribute(MusicXMLAttr::Placement, *placement);
        if (const wxString* orientation = SlurOrientationText(slur.orientation))
            element->AddAttribute(MusicXMLAttr::Orientation, *orientation);
    }
    // Both groups stay unset until the first mark of their kind, so a note without such marks gets
    // no empty element. Later marks join the group already opened: a tremolo, a fermata and a wavy
    // line give one ornaments element holding the first and the last, followed by the fermata.
    XmlTail articulations;
    XmlTail ornaments;
    for (const NoteMark& mark : m_marks->All()) {
        XmlOutElement* element;
        // An arpeggio stands directly in the notations, outside both groups. Its direction goes
        // into the direction attribute, whereas the other marks below write theirs as type.
        if (mark.kind == MarkKind::Arpeggiate) {
            element = AddElement(MXL_ARPEGGIATE, wxString(), notations);
            if (mark.value > 0)
                element->AddAttribute(MusicXMLAttr::Number, wxString::Format("%d", mark.value));
            if (const wxString* direction = MarkDirectionText(mark.direction))
                element->AddAttribute(MarkAttr::Direction, *direction);
            continue;
        }
        if (mark.IsOrnament()) {
            if (!ornaments.GetElement())
                ornaments = XmlTail(AddElement(MXL_ORNAMENTS, wxString(), notations));
            // Only a tremolo carries its value as the element's text; a wavy line's value becomes
            // its number attribute further down.
            const wxString text = mark.kind == MarkKind::Tremolo ? wxString::Format("%d", mark.value) : wxString();
            element = AddElement(MarkElementCode(mark.kind), text, ornaments);
            if (const wxString* direction = MarkDirectionText(mark.direction))
                element->AddAttribute(MusicXMLAttr::Type, *direction);
            if (mark.kind == MarkKind::WavyLine && mark.value > 0)
                element->AddAttribute(MusicXMLAttr::Number, wxString::Format("%d", mark.value));
            if (const wxString* placement = MarkPlacementText(mark.placement))
                element->AddAttribute(MusicXMLAttr::Placement, *placement);
            // The accidentals are added to the ornaments group as siblings right after their
            // ornament, because MusicXML ties them to it by position alone. A negative code is
            // skipped before any name is looked up.
            for (const OrnamentSign& sign : mark.signs)
                if (const wxString* name = sign.code >= 0 ? AccidentalText(sign.code) : nullptr) {
                    XmlOutElement* accidental = AddElement(MXL_ACCIDENTAL_MARK, *name, ornaments);
                    if (const wxString* placement = MarkPlacementText(sign.placement))
                        accidental->AddAttribute(MusicXMLAttr::Placement, *placement);
                }
            continue;
        }
        // Arpeggios and ornaments have already left the loop through continue, so whatever is not
        // an articulation here is written as a fermata. A new kind of mark needs a branch of its
        // own before this point.
        if (mark.IsArticulation()) {
            if (!articulations.GetElement())
                articulations = XmlTail(AddElement(MXL_ARTICULATIONS, wxString(), notations));
            element = AddElement(MarkElementCode(mark.kind), wxString(), articulations);
        } else {
            // The shape is the element's text; without a name for it the fermata is written empty.
            const wxString* shape = FermataShapeText(mark.shape);
            element = AddElement(MXL_FERMATA, shape ? *shape : wxString(), notations);
        }
        if (const wxString* direction = MarkDirectionText(mark.direction))
            element->AddAttribute(MusicXMLAttr::Type, *direction);
        if (const wxString* placement = MarkPlacementText(mark.placement))
            element->AddAttribute(MusicXMLAttr::Placement, *placement);
    }
    // All fingerings share one technical element, which is opened only when there is at least one.
    if (!m_marks->Fingerings().empty()) {
        XmlTail technical(AddElement(MXL_TECHNICAL, wxString(), notations));
        for (const NoteFingering& fingering : m_marks->Fingerings())
            WriteFingeringAttributes(AddElement(MXL_FINGERING, XmlText(wxString::FromUTF8(fingering.text)), technical),
                                     fingering);
    }
    // WriteDirections skips exactly the dynamics taken here, so each is written in one place only.
    // Their afterElement plays no part, as they sit inside the note.
    for (const NoteDynamic& dynamic : m_marks->Dynamics())
        if (dynamic.inNotations) {
            XmlTail marks(AddElement(MXL_DYNAMICS, wxString(), notations));
            if (const wxString* placement = MarkPlacementText(dynamic.placement))
                marks.GetElement()->AddAttribute(MusicXMLAttr::Placement, *placement);
            WriteDynamicMarks(dynamic, marks);
        }
}

// Shared by the dynamics in notations and those in directions. Marks are stored by name and turned
// back into element codes; a name that is no dynamic's is left out. Any other text follows after
// the named marks, whatever its place among them was.
void MusicXMLExporter::WriteDynamicMarks(const NoteDynamic& dynamic, XmlTail& marks)
{
    const MusicXMLCommon* names = MusicXMLCommon::GetInstance();
    for (const std::string& mark : dynamic.marks) {
        const int code = names->CodeOfUtf8(mark);
        if (IsDynamicCode(code))
            AddElement(code, wxString(), marks);
    }
    if (!dynamic.other.empty())
        AddElement(MXL_OTHER_DYNAMICS, wxString::FromUTF8(dynamic.other), marks);
}

// Adds the direction to m_xmlParent and not to the note, so whether it lands before or after the
// note depends on when the caller runs. The caller must still give it a direction-type, and after
// that voice and staff.
XmlOutElement* MusicXMLExporter::OpenDirection(MarkPlacement placement)
{
    XmlOutElement* element = AddElement(MXL_DIRECTION, wxString(), *m_xmlParent);
    if (const wxString* text = MarkPlacementText(placement))
        element->AddAttribute(MusicXMLAttr::Placement, *text);
    return element;
}

// To be called once the direction-type is complete and before any sound element, as MusicXML
// expects that order. The voice is written only when m_writeVoices is set.
void MusicXMLExporter::WriteDirectionVoiceAndStaff(XmlTail& element)
{
    if (m_writeVoices)
        AddNumber(MXL_VOICE, m_voice, element);
    WriteStaffNumber(element);
}

// Each pass writes only what has afterElement equal to atEnd, so one call with false and one with
// true cover everything. Within a pass the order is by kind: texts, dynamics, wedges, then lines,
// however they were mixed before.
void MusicXMLExporter::WriteDirections(bool atEnd)
{
    if (!m_marks)
        return;
    // Relies on the test for m_marks above.
    WriteTextDirections(atEnd);
    auto direction = [this](MarkPlacement placement) { return OpenDirection(placement); };
    auto voiceAndStaff = [this](XmlTail& element) { WriteDirectionVoiceAndStaff(element); };
    for (const NoteDynamic& dynamic : m_marks->Dynamics()) {
        if (dynamic.afterElement != atEnd || dynamic.inNotations)
            continue;
        XmlTail element(direction(dynamic.placement));
        XmlTail type(AddElement(MXL_DIRECTION_TYPE, wxString(), element));
        XmlTail marks(AddElement(MXL_DYNAMICS, wxString(), type));
        WriteDynamicMarks(dynamic, marks);
        voiceAndStaff(element);
        // The playback loudness is kept apart from the printed marks and comes last in the
        // direction, after voice and staff.
        if (!dynamic.sound.empty())
            AddElement(MXL_SOUND, wxString(), element)
                ->AddAttribute(MarkAttr::Dynamics, wxString::FromUTF8(dynamic.sound));
    }
    for (const NoteWedge& wedge : m_marks->Wedges()) {
        if (wedge.afterElement != atEnd)
            continue;
        XmlTail element(direction(wedge.placement));
        XmlTail type(AddElement(MXL_DIRECTION_TYPE, wxString(), element));
        XmlOutElement* hairpin = AddElement(MXL_WEDGE, wxString(), type);
        hairpin->AddAttribute(MusicXMLAttr::Type, WedgeTypeText(wedge.type));
        // The number is what lets a reader pair a hairpin's start with its stop when several
        // overlap.
        hairpin->AddAttribute(MusicXMLAttr::Number, wxString::Format("%d", wedge.number));
        if (wedge.niente)
            hairpin->AddAttribute(MarkAttr::Niente, MusicXMLAttr::Yes);
        voiceAndStaff(element);
    }
    for (const NoteSpanLine& line : m_marks->Lines()) {
        if (line.afterElement != atEnd)
            continue;
        XmlTail element(direction(line.placement));
        XmlTail type(AddElement(MXL_DIRECTION_TYPE, wxString(), element));
        // Any line that is not a pedal is written as an octave shift, so a further kind of line
        // would need its own case here.
        const int code = line.kind == SpanLineKind::Pedal ? MXL_PEDAL : MXL_OCTAVE_SHIFT;
        WriteSpanLineAttributes(AddElement(code, wxString(), type), line);
        voiceAndStaff(element);
    }
}
