// Reading a note's slurs, articulations and fermatas from its `notations`.
#include "app/XmlText.h"
#include "model/TimeSpanningScoreElement.h"
#include "musicxml/MarkVocabulary.h"
#include "musicxml/MusicXMLCode.h"
#include "musicxml/MusicXMLImporter.h"
#include "musicxml/MusicXMLValues.h"

namespace {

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

void MusicXMLImporter::ReadMarks(const XmlNode* notations, TimeSpanningScoreElement* element)
{
    NoteMarks marks = element->GetMarks();
    bool changed = false;
    for (const XmlNode* child = notations->GetChildren(); child; child = child->GetNext()) {
        const int code = CodeOf(child);
        if (code == MXL_SLUR) {
            NoteSlur slur;
            if (!SlurTypeFromText(AttributeText(child, MusicXMLAttr::Type, wxString()), &slur.type))
                continue;
            long number = 1;
            if (AttributeText(child, MusicXMLAttr::Number, wxString()).ToLong(&number) && number >= 1 && number <= 16)
                slur.number = static_cast<int>(number);
            slur.placement = MarkPlacementFromText(AttributeText(child, MusicXMLAttr::Placement, wxString()));
            slur.orientation = SlurOrientationFromText(AttributeText(child, MusicXMLAttr::Orientation, wxString()));
            changed |= marks.AddSlur(slur);
        } else if (code == MXL_FERMATA) {
            changed |= marks.Add(MarkOf(child, MarkKind::Fermata));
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

bool MusicXMLImporter::KeepsMark(const XmlNode* mark) const
{
    MarkKind kind;
    return CodeOf(mark) == MXL_FERMATA || CodeOf(mark) == MXL_SLUR || ArticulationOfCode(CodeOf(mark), &kind);
}
