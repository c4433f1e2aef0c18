/*
 * Reads beam elements into a note's marks, and settles the beams of a whole staff once its part is
 * read, either by keeping the file's or by making automatic ones.
 */
#include "musicxml/ImportBeams.h"

#include "app/XmlText.h"
#include "model/AutoBeam.h"
#include "model/Beams.h"
#include "model/StaffScoreElement.h"
#include "model/TimeSpanningScoreElement.h"
#include "model/Traversal.h"
#include "musicxml/BeamTexts.h"
#include "musicxml/MusicXMLValues.h"

namespace {

// Walks down the tree until it meets events. The marks are fetched, changed and set back, and the
// children of an event are not visited.
void KeepFileBeams(ScoreElement* parent)
{
    ForEachChildForward(parent, [](ScoreElement* child) {
        if (auto* event = dynamic_cast<TimeSpanningScoreElement*>(child)) {
            BeamMarks marks = event->GetBeams();
            marks.SetAutomatic(false);
            event->SetBeams(marks);
        } else {
            KeepFileBeams(child);
        }
    });
}

} // namespace

bool ReadBeam(const XmlNode* beam, BeamMarks& marks)
{
    wxString numberText;
    long long level = 1;
    // An absent number leaves level 1, while one that is present but unreadable or out of range
    // refuses the beam.
    if (AttributeText(beam, MusicXMLAttr::Number, &numberText) && !ReadWholeNumber(numberText, 1, BEAM_LEVELS, level, true))
        return false;
    const int value = BeamValueFromText(ElementText(beam));
    if (value < 0)
        return false;
    marks.Set(static_cast<int>(level), value);
    return true;
}

void FinishBeams(StaffScoreElement* staff, bool fileHasBeams)
{
    if (fileHasBeams)
        KeepFileBeams(staff);
    else
        AutoBeamStaff(staff);
}
