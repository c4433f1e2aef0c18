// Reading dynamics and hairpins from a measure's `direction` elements. They
// belong to the onset where they stand: each is held until the next note or
// rest of the staff is read and kept with it; those left at the end of a
// measure go with its last element, marked as standing after it.
#include <algorithm>

#include "app/XmlText.h"
#include "model/TimeSpanningScoreElement.h"
#include "musicxml/MarkVocabulary.h"
#include "musicxml/MusicXMLCode.h"
#include "musicxml/MusicXMLCommon.h"
#include "musicxml/MusicXMLImporter.h"
#include "musicxml/MusicXMLValues.h"

namespace {

// A longer other-dynamics text is cut: the rest is no music.
constexpr std::size_t MAX_DYNAMIC_TEXT = 64;
// Hairpins are numbered 1..16.
constexpr long MAX_WEDGE_NUMBER = 16;

} // namespace

void MusicXMLImporter::ReadDirection(const XmlNode* direction)
{
    if (!OnChosenStaff(direction))
        return;
    const MarkPlacement placement =
        MarkPlacementFromText(AttributeText(direction, MusicXMLAttr::Placement, wxString()));
    const std::size_t firstDynamic = m_walk.pendingMarks.Dynamics().size();
    for (const XmlNode* type = direction->GetChildren(); type; type = type->GetNext()) {
        if (CodeOf(type) != MXL_DIRECTION_TYPE)
            continue;
        bool kept = false;
        for (const XmlNode* child = type->GetChildren(); child; child = child->GetNext()) {
            const int code = CodeOf(child);
            if (code == MXL_DYNAMICS) {
                NoteDynamic dynamic;
                dynamic.placement = placement;
                for (const XmlNode* mark = child->GetChildren(); mark; mark = mark->GetNext()) {
                    const int markCode = CodeOf(mark);
                    if (IsDynamicCode(markCode) && dynamic.marks.size() < NoteMarks::MAX_MARKS)
                        dynamic.marks.push_back(MusicXMLCommon::GetInstance()->NameOf(markCode).utf8_string());
                    else if (markCode == MXL_OTHER_DYNAMICS && dynamic.other.empty())
                        dynamic.other = ElementText(mark).Left(MAX_DYNAMIC_TEXT).utf8_string();
                }
                if (!dynamic.marks.empty() || !dynamic.other.empty())
                    kept = m_walk.pendingMarks.AddDynamic(dynamic);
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
                kept = m_walk.pendingMarks.AddWedge(wedge);
            }
        }
        if (!kept)
            ChildWithCode(type, MXL_DYNAMICS) ? ++m_walk.report.dynamics : ++m_walk.report.directions;
    }
    // The playback value goes with the direction's first dynamic.
    if (const XmlNode* sound = ChildWithCode(direction, MXL_SOUND))
        m_walk.pendingMarks.SetDynamicSound(firstDynamic,
                                            AttributeText(sound, MarkAttr::Dynamics, wxString()).Left(16).utf8_string());
}

void MusicXMLImporter::KeepPendingDirections(TimeSpanningScoreElement* element, bool atEnd)
{
    const NoteMarks& pending = m_walk.pendingMarks;
    if (!element || (pending.Dynamics().empty() && pending.Wedges().empty()))
        return;
    NoteMarks marks = element->GetMarks();
    for (const NoteDynamic& dynamic : pending.Dynamics())
        marks.AddDynamic(dynamic);
    for (const NoteWedge& wedge : pending.Wedges())
        marks.AddWedge(wedge);
    marks.SetDirectionsAtEnd(atEnd);
    element->SetMarks(marks);
    m_walk.pendingMarks = NoteMarks();
}
