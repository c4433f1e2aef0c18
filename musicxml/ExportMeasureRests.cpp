// The whole-measure rest written for a measure a staff leaves empty.
#include "musicxml/MusicXMLExporter.h"

#include "model/MeasureScoreElement.h"
#include "model/MusicalTime.h"
#include "musicxml/ExportDivisions.h"
#include "musicxml/MusicXMLCommon.h"
#include "musicxml/MusicXMLValues.h"
#include "musicxml/XmlOutTree.h"

void MusicXMLExporter::WriteMeasureRest(const MeasureScoreElement* measure, int voice)
{
    // A measure length the divisions cannot write stays empty, as it was.
    const long long duration = m_divisions->DurationOfLength(MeasureLengthOf(measure));
    if (duration <= 0)
        return;
    if (m_position > 0)
        WriteMove(MXL_BACKUP, m_position);
    m_position = 0;
    m_voice = voice;
    XmlTail note(AddElement(MXL_NOTE, wxString(), m_measure));
    AddElement(MXL_REST, wxString(), note)->AddAttribute(MusicXMLAttr::Measure, MusicXMLAttr::Yes);
    AddNumber(MXL_DURATION, duration, note);
    if (m_writeVoices)
        AddNumber(MXL_VOICE, m_voice, note);
    WriteStaffNumber(note);
    m_position += duration;
}
