// Writing a note's articulations and fermatas into its `notations`: the
// articulations in one `articulations` element where the first of them
// stood, each fermata on its own, with the attributes the file had.
#include "model/NoteMarks.h"
#include "musicxml/MarkVocabulary.h"
#include "musicxml/MusicXMLCode.h"
#include "musicxml/MusicXMLExporter.h"
#include "musicxml/MusicXMLValues.h"
#include "musicxml/XmlOutTree.h"
#include "musicxml/XmlTail.h"

void MusicXMLExporter::WriteMarks(XmlTail& notations)
{
    if (!m_marks)
        return;
    XmlTail articulations;
    for (const NoteMark& mark : m_marks->All()) {
        XmlOutElement* element;
        if (mark.IsArticulation()) {
            if (!articulations.GetElement())
                articulations = XmlTail(AddElement(MXL_ARTICULATIONS, wxString(), notations));
            element = AddElement(MarkElementCode(mark.kind), wxString(), articulations);
        } else {
            const wxString* shape = FermataShapeText(mark.shape);
            element = AddElement(MXL_FERMATA, shape ? *shape : wxString(), notations);
        }
        if (const wxString* direction = MarkDirectionText(mark.direction))
            element->AddAttribute(MusicXMLAttr::Type, *direction);
        if (const wxString* placement = MarkPlacementText(mark.placement))
            element->AddAttribute(MusicXMLAttr::Placement, *placement);
    }
}
