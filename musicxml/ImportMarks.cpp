// Reading a note's slurs, articulations, fermatas, ornaments (with their
// accidentals) and dynamics from its `notations`.
#include <algorithm>

#include "app/XmlText.h"
#include "model/TimeSpanningScoreElement.h"
#include "musicxml/MarkVocabulary.h"
#include "musicxml/MusicXMLCode.h"
#include "musicxml/MusicXMLImporter.h"
#include "musicxml/MusicXMLValues.h"
#include "musicxml/SpanLineValues.h"

namespace {

// Collects what the mark kinds share: placement, a direction taken from the `type` attribute, and
// for a fermata the shape in the element's text. A kind that keeps its direction or a number
// elsewhere has that set by the caller afterwards.
NoteMark MarkOf(const XmlNode* element, MarkKind kind)
{
    NoteMark mark;
    mark.kind = kind;
    mark.placement = MarkPlacementFromText(AttributeText(element, MusicXMLAttr::Placement, wxString()));
    mark.direction = MarkDirectionFromText(AttributeText(element, MusicXMLAttr::Type, wxString()));
    if (kind == MarkKind::Fermata)
        mark.shape = FermataShapeFromText(ElementText(element));
    return mark;
}

} // namespace

// Works on a copy of the element's marks and writes it back once at the end, so marks the element
// already had stay and a `notations` with nothing usable leaves it untouched. Each Add reports
// whether it changed the copy.
void MusicXMLImporter::ReadMarks(const XmlNode* notations, TimeSpanningScoreElement* element)
{
    NoteMarks marks = element->GetMarks();
    bool changed = false;
    for (const XmlNode* child = notations->GetChildren(); child; child = child->GetNext()) {
        const int code = CodeOf(child);
        if (code == MXL_SLUR) {
            NoteSlur slur;
            // The type is the one thing a slur cannot do without: when it is not recognised the
            // slur is skipped, whereas a bad number or placement still lets it through.
            if (!SlurTypeFromText(AttributeText(child, MusicXMLAttr::Type, wxString()), &slur.type))
                continue;
            long number = 1;
            // A number that is missing, unreadable or outside 1..16 leaves NoteSlur's own default
            // rather than being clamped, so 20 does not turn into slur 16.
            if (AttributeText(child, MusicXMLAttr::Number, wxString()).ToLong(&number) && number >= 1 && number <= 16)
                slur.number = static_cast<int>(number);
            slur.placement = MarkPlacementFromText(AttributeText(child, MusicXMLAttr::Placement, wxString()));
            slur.orientation = SlurOrientationFromText(AttributeText(child, MusicXMLAttr::Orientation, wxString()));
            changed |= marks.AddSlur(slur);
        } else if (code == MXL_ARPEGGIATE) {
            NoteMark mark = MarkOf(child, MarkKind::Arpeggiate);
            // Replaces the direction MarkOf took from `type`, since an arpeggio states its own in
            // a `direction` attribute.
            mark.direction = MarkDirectionFromText(AttributeText(child, MarkAttr::Direction, wxString()));
            long number = 0;
            // Here a number out of range is clamped, unlike a slur's: 20 becomes 16 and 0 becomes
            // 1. Without a number the mark keeps its default value.
            if (AttributeText(child, MusicXMLAttr::Number, wxString()).ToLong(&number))
                mark.value = static_cast<int>(std::clamp(number, 1L, 16L));
            changed |= marks.Add(mark);
        } else if (code == MXL_ORNAMENTS) {
            changed |= ReadOrnaments(child, marks);
        } else if (code == MXL_DYNAMICS) {
            NoteDynamic dynamic;
            dynamic.inNotations = true;
            dynamic.placement = MarkPlacementFromText(AttributeText(child, MusicXMLAttr::Placement, wxString()));
            if (ReadDynamicMarks(child, dynamic))
                changed |= marks.AddDynamic(dynamic);
        } else if (code == MXL_FERMATA) {
            changed |= marks.Add(MarkOf(child, MarkKind::Fermata));
        } else if (code == MXL_TECHNICAL) {
            for (const XmlNode* mark = child->GetChildren(); mark; mark = mark->GetNext()) {
                NoteFingering fingering;
                // The code is tested first, so ReadFingering runs on fingerings alone and other
                // technical marks cannot add to the count of cut texts it is given.
                if (CodeOf(mark) == MXL_FINGERING && ReadFingering(mark, fingering, m_walk.report.cutTexts))
                    changed |= marks.AddFingering(fingering);
            }
        } else if (code == MXL_ARTICULATIONS) {
            for (const XmlNode* mark = child->GetChildren(); mark; mark = mark->GetNext()) {
                MarkKind kind;
                if (ArticulationOfCode(CodeOf(mark), &kind))
                    changed |= marks.Add(MarkOf(mark, kind));
            }
        }
    }
    if (changed)
        element->SetMarks(marks);
}

// Adds to the caller's `marks` and returns whether an ornament was added; ReadMarks then stores
// the result on the element.
bool MusicXMLImporter::ReadOrnaments(const XmlNode* ornaments, NoteMarks& marks)
{
    bool changed = false;
    // Accidental marks belong to the ornament before them.
    bool lastKept = false;
    for (const XmlNode* child = ornaments->GetChildren(); child; child = child->GetNext()) {
        const int code = CodeOf(child);
        MarkKind kind;
        if (OrnamentOfCode(code, &kind)) {
            NoteMark mark = MarkOf(child, kind);
            long number = 0;
            // The text of a tremolo is clamped to 0..8, so 12 becomes 8; text that is no number
            // leaves the default value.
            if (kind == MarkKind::Tremolo && ElementText(child).ToLong(&number))
                mark.value = static_cast<int>(std::clamp(number, 0L, 8L));
            if (kind == MarkKind::WavyLine && AttributeText(child, MusicXMLAttr::Number, wxString()).ToLong(&number))
                mark.value = static_cast<int>(std::clamp(number, 1L, 16L));
            // When an ornament is refused this turns false, so the accidentals after it are
            // dropped instead of landing on an earlier ornament.
            lastKept = marks.Add(mark);
            changed |= lastKept;
        } else if (code == MXL_ACCIDENTAL_MARK && lastKept) {
            const wxString text = ElementText(child);
            OrnamentSign sign;
            sign.code = AccidentalCodeFromText(text);
            const wxString* known = AccidentalText(sign.code);
            sign.placement = MarkPlacementFromText(AttributeText(child, MusicXMLAttr::Placement, wxString()));
            // The text is accepted when its code translates back to the same text, which rejects
            // unknown names that were given some fallback code. "double-sharp" is let in by name
            // as a further spelling. `changed` needs no update, because `lastKept` means it is
            // already true.
            if ((known && *known == text) || text == L"double-sharp")
                marks.AddSign(marks.Count() - 1, sign);
        }
    }
    return changed;
}

bool MusicXMLImporter::KeepsMark(const XmlNode* mark) const
{
    MarkKind kind;
    const int code = CodeOf(mark);
    // Judges by the element code alone, without reading attributes or text. `kind` is there
    // because the two lookups need somewhere to write; its value is not used.
    return code == MXL_FERMATA || code == MXL_SLUR || ArticulationOfCode(code, &kind) || OrnamentOfCode(code, &kind) ||
           code == MXL_ACCIDENTAL_MARK || code == MXL_FINGERING;
}
