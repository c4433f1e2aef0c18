// Reading dynamics and hairpins from a measure's `direction` elements. They
// belong to their staff and to the onset where they stand (the measure's
// time at the direction, moved by its `offset`): a part's staves and
// voices come one after another, with `backup` and `forward` between, so
// each waits for the element of its own staff (of its voice, when it names
// one) that starts at its onset. What no element takes by the measure's end
// goes to the one sounding at its onset; what stands at or past the end of
// the staff's music goes with its last element, marked as standing after
// it.
#include <algorithm>

#include "app/XmlText.h"
#include "model/TimeSpanningScoreElement.h"
#include "musicxml/ImportDurations.h"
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
    long long onset = m_walk.time;
    if (const XmlNode* offset = ChildWithCode(direction, MXL_OFFSET))
        onset = std::clamp(onset + ReadNumber(ElementText(offset)), 0LL, MAX_IMPORT_QUARTERS * MAX_IMPORT_DIVISIONS);
    int voice = 0;
    if (const XmlNode* voiceText = ChildWithCode(direction, MXL_VOICE))
        voice = VoiceNumberOf(ElementText(voiceText));
    m_walk.pendingDirections.push_back({onset, voice, NoteMarks()});
    NoteMarks& pending = m_walk.pendingDirections.back().marks;
    const std::size_t firstDynamic = 0;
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
                    kept = pending.AddDynamic(dynamic);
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
                kept = pending.AddWedge(wedge);
            }
        }
        if (!kept)
            ChildWithCode(type, MXL_DYNAMICS) ? ++m_walk.report.dynamics : ++m_walk.report.directions;
    }
    // The playback value goes with the direction's first dynamic.
    if (const XmlNode* sound = ChildWithCode(direction, MXL_SOUND))
        pending.SetDynamicSound(firstDynamic,
                                            AttributeText(sound, MarkAttr::Dynamics, wxString()).Left(16).utf8_string());
}

namespace {

void Keep(TimeSpanningScoreElement* element, const NoteMarks& pending, bool atEnd)
{
    NoteMarks marks = element->GetMarks();
    for (NoteDynamic dynamic : pending.Dynamics()) {
        dynamic.afterElement = atEnd;
        marks.AddDynamic(dynamic);
    }
    for (NoteWedge wedge : pending.Wedges()) {
        wedge.afterElement = atEnd;
        marks.AddWedge(wedge);
    }
    element->SetMarks(marks);
}

} // namespace

void MusicXMLImporter::KeepDirectionsAt(TimeSpanningScoreElement* element, long long onset)
{
    if (!element || (!m_walk.measureOnsets.empty() && m_walk.measureOnsets.back().second == element))
        return;
    m_walk.measureOnsets.emplace_back(onset, element);
    // A chord's directions stand before its first note.
    if (m_walk.chordFlag)
        return;
    auto& pending = m_walk.pendingDirections;
    const auto taken = [&](const WalkState::PendingDirection& direction) {
        if (direction.onset != onset || (direction.voice != 0 && direction.voice != element->GetVoice()))
            return false;
        Keep(element, direction.marks, false);
        return true;
    };
    pending.erase(std::remove_if(pending.begin(), pending.end(), taken), pending.end());
}

void MusicXMLImporter::KeepPendingDirections()
{
    auto& pending = m_walk.pendingDirections;
    const auto& onsets = m_walk.measureOnsets;
    long long end = 0;
    for (const VoiceTime& voice : m_walk.voiceTimes)
        end = std::max(end, voice.end);
    for (const WalkState::PendingDirection& direction : pending) {
        if (onsets.empty()) {
            // A measure of this staff with nothing in it.
            m_walk.report.dynamics += static_cast<int>(direction.marks.Dynamics().size());
            m_walk.report.directions += static_cast<int>(direction.marks.Wedges().size());
            continue;
        }
        // The element starting there (first in the file), else the latest
        // one starting before it; past every element's end, the last one.
        TimeSpanningScoreElement* found = nullptr;
        long long foundOnset = -1;
        for (const auto& [onset, element] : onsets) {
            if (onset == direction.onset && foundOnset != direction.onset) {
                found = element;
                foundOnset = onset;
            } else if (onset < direction.onset && onset > foundOnset) {
                found = element;
                foundOnset = onset;
            }
        }
        const bool atEnd = direction.onset >= end && foundOnset != direction.onset;
        if (atEnd || !found)
            found = onsets.back().second;
        Keep(found, direction.marks, atEnd);
    }
    pending.clear();
    m_walk.measureOnsets.clear();
}
