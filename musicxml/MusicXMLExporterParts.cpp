// Writing parts: the staves of the score gathered into parts, the part
// list with names, abbreviations and groups, and each part's measures with
// all its staves.
#include <algorithm>

#include "model/DocumentScoreElement.h"
#include "model/MeasureScoreElement.h"
#include "model/ScoreParts.h"
#include "model/StaffScoreElement.h"
#include "model/Traversal.h"
#include "model/VoiceMember.h"
#include "musicxml/ExportDivisions.h"
#include "musicxml/MusicXMLCommon.h"
#include "musicxml/MusicXMLExporter.h"
#include "musicxml/MusicXMLValues.h"
#include "musicxml/PartValues.h"
#include "musicxml/XmlOutText.h"
#include "musicxml/XmlOutTree.h"

namespace {

// Groups are compared by id, so two groups of the same name remain distinct.
bool HoldsGroup(const PartInfo& part, int id)
{
    return std::any_of(part.groups.begin(), part.groups.end(), [id](const PartGroup& g) { return g.id == id; });
}

} // namespace

std::vector<std::vector<StaffScoreElement*>> MusicXMLExporter::GatherParts(DocumentScoreElement* root)
{
    return PartsOf(root);
}

// m_openGroups is a stack of id and number that lives on between calls, so parts must be passed in
// score order. Say groups numbered 1 and 2 are open and the next part belongs only to the first:
// number 2 is stopped, and a group starting at this part takes the size of the stack plus one,
// which is 2 again.
void MusicXMLExporter::WritePartListEntry(const PartInfo& part, const wxString& id)
{
    // Groups that end before this part stop, innermost first; those that
    // begin here start, outermost first. A group is numbered by its depth.
    while (!m_openGroups.empty() && !HoldsGroup(part, m_openGroups.back().first)) {
        XmlOutElement* stop = AddElement(MXL_PART_GROUP, wxString(), m_partList);
        stop->AddAttribute(MusicXMLAttr::Type, MusicXMLAttr::Stop);
        stop->AddAttribute(MusicXMLAttr::Number, NumberText(m_openGroups.back().second));
        m_openGroups.pop_back();
    }
    for (const PartGroup& group : part.groups) {
        // A group that runs on from an earlier part is already started and must not start twice.
        if (std::any_of(m_openGroups.begin(), m_openGroups.end(), [&group](const auto& g) { return g.first == group.id; }))
            continue;
        const int number = static_cast<int>(m_openGroups.size()) + 1;
        m_openGroups.emplace_back(group.id, number);
        XmlTail start(AddElement(MXL_PART_GROUP, wxString(), m_partList));
        start.GetElement()->AddAttribute(MusicXMLAttr::Type, MusicXMLAttr::Start);
        start.GetElement()->AddAttribute(MusicXMLAttr::Number, NumberText(number));
        if (!group.name.empty())
            AddElement(MXL_GROUP_NAME, XmlText(group.name), start);
        if (!group.abbreviation.empty())
            AddElement(MXL_GROUP_ABBREVIATION, XmlText(group.abbreviation), start);
        if (const wxString* symbol = GroupSymbolText(group.symbol))
            AddElement(MXL_GROUP_SYMBOL, *symbol, start);
        AddElement(MXL_GROUP_BARLINE, GroupBarlineText(group.barline), start);
    }
    XmlTail scorePart(AddElement(MXL_SCORE_PART, wxString(), m_partList));
    scorePart.GetElement()->AddAttribute(MusicXMLAttr::Id, id);
    // The schema requires a part name, so it is written even when empty, unlike the abbreviation.
    AddElement(MXL_PART_NAME, XmlText(part.name), scorePart);
    if (!part.abbreviation.empty())
        AddElement(MXL_PART_ABBREVIATION, XmlText(part.abbreviation), scorePart);
}

// To be called after the last part's entry. WritePartListEntry stops a group only when a later
// part lies outside it, so those reaching to the last part are still open here.
void MusicXMLExporter::CloseGroups()
{
    while (!m_openGroups.empty()) {
        XmlOutElement* stop = AddElement(MXL_PART_GROUP, wxString(), m_partList);
        stop->AddAttribute(MusicXMLAttr::Type, MusicXMLAttr::Stop);
        stop->AddAttribute(MusicXMLAttr::Number, NumberText(m_openGroups.back().second));
        m_openGroups.pop_back();
    }
}

// Writes measure by measure, and within each measure staff by staff, as the partwise form wants
// it. The members set here are the context in which the visit methods work; m_partStaves points at
// the caller's vector, which must therefore outlive the call.
void MusicXMLExporter::WritePart(const std::vector<StaffScoreElement*>& staves, const wxString& id)
{
    m_part = XmlTail(AddElement(MXL_PART, wxString(), m_root));
    m_part.GetElement()->AddAttribute(MusicXMLAttr::Id, id);
    m_partStaves = &staves;
    // One object covers all staves of the part, so that their durations are counted in the same
    // divisions. It has to exist before any note is visited, since notes ask it for their
    // duration.
    m_divisions.reset(new ExportDivisions(staves));
    // Once true for one part, the flag stays true for the parts after it.
    m_timeUnwritable = m_timeUnwritable || !m_divisions->IsWritable();
    // Notes say their voice when the part has several staves or voices.
    m_writeVoices = staves.size() > 1;
    // The longest staff decides the count: staves of 3 and 5 measures make 5 rounds, the first
    // staff adding nothing to the last two.
    int measures = 0;
    for (StaffScoreElement* staff : staves) {
        measures = std::max(measures, staff->GetChildCount());
        ForEachChildForward(staff, [this](ScoreElement* measure) {
            ForEachChildForward(measure, [this](ScoreElement* child) {
                // A single child outside the default voice is enough to number the voices
                // throughout the part.
                m_writeVoices = m_writeVoices || VoiceOf(child) != DEFAULT_VOICE;
            });
        });
    }
    // Counting starts afresh in each part; the check after the loop reads 0 as no measure written.
    m_measureNumber = 0;
    m_lastNumber = 0;
    for (int index = 0; index < measures; ++index) {
        // The measure's number and barlines are those of its first staff
        // that has it.
        MeasureScoreElement* first = nullptr;
        // The cast gives null for a missing child as well as for one of another type, and the
        // search then goes on to the next staff.
        for (StaffScoreElement* staff : staves)
            if ((first = dynamic_cast<MeasureScoreElement*>(staff->GetChild(index))))
                break;
        if (!first)
            continue;
        WriteMeasureStart(first);
        for (size_t s = 0; s < staves.size(); ++s) {
            // Taken from the staff's position, so a staff lacking this measure does not shift the
            // numbers of those below it.
            m_staffIndex = static_cast<int>(s) + 1;
            if (auto* measure = dynamic_cast<MeasureScoreElement*>(staves[s]->GetChild(index)))
                measure->Accept(*this);
        }
        m_staffIndex = 1;
        if (first->GetRight().given)
            WriteBarline(first->GetRight(), MusicXMLAttr::Right);
    }
    // The schema wants at least one measure in a part.
    if (m_measureNumber == 0)
        AddElement(MXL_MEASURE, wxString(), m_part)->AddAttribute(MusicXMLAttr::Number, "1");
    m_divisions.reset();
    m_partStaves = nullptr;
    m_writeVoices = false;
}

// Staves and part symbol come ahead of the clefs in MusicXML's attributes and the transposition
// after them, which is why the part's share is split over two methods. A part with one staff
// writes nothing here.
void MusicXMLExporter::WritePartAttributesBefore(XmlTail& attributes)
{
    if (!m_partStaves || m_partStaves->size() < 2)
        return;
    AddNumber(MXL_STAVES, static_cast<long long>(m_partStaves->size()), attributes);
    if (const wxString* symbol = GroupSymbolText(m_partStaves->front()->GetPartInfo().partSymbol))
        AddElement(MXL_PART_SYMBOL, *symbol, attributes);
}

// The first staff speaks for the whole part.
void MusicXMLExporter::WritePartAttributesAfter(XmlTail& attributes)
{
    if (!m_partStaves)
        return;
    const Transposition& transposition = m_partStaves->front()->GetPartInfo().transposition;
    if (transposition.IsNone())
        return;
    XmlTail transpose(AddElement(MXL_TRANSPOSE, wxString(), attributes));
    if (transposition.diatonic != 0)
        AddNumber(MXL_DIATONIC, transposition.diatonic, transpose);
    // Written even when 0, because the schema requires it within a transposition: a part sounding
    // just an octave lower has chromatic 0 and octave change -1.
    AddNumber(MXL_CHROMATIC, transposition.chromatic, transpose);
    if (transposition.octaveChange != 0)
        AddNumber(MXL_OCTAVE_CHANGE, transposition.octaveChange, transpose);
    if (transposition.doubled)
        AddElement(MXL_DOUBLE, wxString(), transpose);
}
