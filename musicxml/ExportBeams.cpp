// Writing the beams of a note or rest.
#include "model/Beams.h"
#include "model/TimeSpanningScoreElement.h"
#include "musicxml/BeamTexts.h"
#include "musicxml/MusicXMLCode.h"
#include "musicxml/MusicXMLExporter.h"
#include "musicxml/MusicXMLValues.h"
#include "musicxml/XmlOutTree.h"

// Goes through the levels from 1 upwards, so the beams come out in level order. A level without a
// value text is skipped, and the number attribute still tells which level each written beam
// belongs to.
void MusicXMLExporter::WriteBeams(const TimeSpanningScoreElement* element, XmlTail& note)
{
    const BeamMarks& beams = element->GetBeams();
    for (int level = 1; level <= BEAM_LEVELS; ++level)
        if (const wxString* text = BeamValueText(beams.At(level)))
            AddElement(MXL_BEAM, *text, note)->AddAttribute(MusicXMLAttr::Number, wxString::Format("%d", level));
}
