// Parts, staves and voices: what the chooser offers, which notes of the
// chosen part are read, and where in time they fall.
//
// A part may hold several staves (a piano's two hands) and a staff several
// voices; `backup` and `forward` move the time back and forth between them.
// The score holds one staff of one voice: the importer reads the chosen
// staff, and on it the voice of the staff's first note. Other notes are left
// out and counted in the report; a gap the voice leaves before its next
// note becomes a rest, so every note keeps its time in the measure.
#include <algorithm>

#include "model/RestScoreElement.h"
#include "musicxml/CatalogueMessage.h"
#include "musicxml/ImportDurations.h"
#include "musicxml/MusicXMLCommon.h"
#include "musicxml/MusicXMLImporter.h"
#include "musicxml/MusicXMLValues.h"
#include "app/XmlText.h"

namespace {

// More staves than this in one part are taken for a broken file's number.
constexpr long long MAX_STAVES = 64;

// The voice a note without `voice` belongs to.
const wxString kFirstVoice = "1";

} // namespace

void MusicXMLImporter::ListParts(const XmlNode* root)
{
    std::vector<std::pair<wxString, wxString>> names; // id, part-name
    for (const XmlNode* child = root->GetChildren(); child; child = child->GetNext()) {
        if (CodeOf(child) == MXL_PART_LIST) {
            for (const XmlNode* entry = child->GetChildren(); entry; entry = entry->GetNext())
                if (CodeOf(entry) == MXL_SCORE_PART)
                    for (const XmlNode* name = entry->GetChildren(); name; name = name->GetNext())
                        if (CodeOf(name) == MXL_PART_NAME)
                            names.emplace_back(AttributeText(entry, MusicXMLAttr::Id, wxString()),
                                               ElementText(name));
            continue;
        }
        if (CodeOf(child) != MXL_PART)
            continue;
        PartEntry part;
        const wxString id = AttributeText(child, MusicXMLAttr::Id, wxString());
        for (const auto& entry : names)
            if (entry.first == id)
                part.name = entry.second;
        for (const XmlNode* measure = child->GetChildren(); measure; measure = measure->GetNext())
            for (const XmlNode* attributes = measure->GetChildren(); attributes; attributes = attributes->GetNext())
                if (CodeOf(attributes) == MXL_ATTRIBUTES)
                    for (const XmlNode* staves = attributes->GetChildren(); staves; staves = staves->GetNext())
                        if (CodeOf(staves) == MXL_STAVES) {
                            const long long count = ReadNumber(ElementText(staves));
                            if (count >= 1 && count <= MAX_STAVES)
                                part.staves = std::max(part.staves, static_cast<unsigned>(count));
                        }
        m_parts.push_back(part);
    }
}

unsigned MusicXMLImporter::GetStaffCount(unsigned part) const
{
    return part >= 1 && part <= m_parts.size() ? m_parts[part - 1].staves : 0;
}

std::vector<wxString> MusicXMLImporter::GetChoiceLabels() const
{
    std::vector<wxString> labels;
    for (size_t i = 0; i < m_parts.size(); ++i) {
        const PartEntry& part = m_parts[i];
        const wxString number = wxString::Format("%zu", i + 1);
        const wxString name = part.name.Strip(wxString::both);
        if (part.staves == 1) {
            labels.push_back(name.empty() ? CatalogueMessage("ChoosePartDlg", "UnnamedPart", {number})
                                          : CatalogueMessage("ChoosePartDlg", "NamedPart", {number, name}));
            continue;
        }
        for (unsigned staff = 1; staff <= part.staves; ++staff)
            labels.push_back(CatalogueMessage("ChoosePartDlg", "StaffLabel",
                                              {name.empty() ? CatalogueMessage("ChoosePartDlg", "UnnamedPart", {number}) : name,
                                               wxString::Format("%u", staff),
                                               wxString::Format("%u", part.staves)}));
    }
    return labels;
}

void MusicXMLImporter::SetChoice(unsigned choice)
{
    unsigned index = 0;
    for (unsigned part = 1; part <= m_parts.size(); ++part)
        for (unsigned staff = 1; staff <= m_parts[part - 1].staves; ++staff)
            if (++index == choice) {
                m_chosenPart = part;
                m_chosenStaff = staff;
                return;
            }
}

const XmlNode* MusicXMLImporter::ChildWithCode(const XmlNode* element, int code) const
{
    for (const XmlNode* child = element->GetChildren(); child; child = child->GetNext())
        if (CodeOf(child) == code)
            return child;
    return nullptr;
}

wxString MusicXMLImporter::FirstVoiceOf(const XmlNode* part) const
{
    for (const XmlNode* measure = part->GetChildren(); measure; measure = measure->GetNext()) {
        if (CodeOf(measure) != MXL_MEASURE)
            continue;
        for (const XmlNode* note = measure->GetChildren(); note; note = note->GetNext()) {
            if (CodeOf(note) != MXL_NOTE || ChildWithCode(note, MXL_GRACE))
                continue;
            const XmlNode* staff = ChildWithCode(note, MXL_STAFF);
            if (staff ? ReadNumber(ElementText(staff)) != m_chosenStaff : m_chosenStaff != 1)
                continue;
            const XmlNode* voice = ChildWithCode(note, MXL_VOICE);
            return voice ? ElementText(voice) : kFirstVoice;
        }
    }
    return kFirstVoice;
}

const XmlNode* MusicXMLImporter::FirstDivisionsOf(const XmlNode* part) const
{
    for (const XmlNode* measure = part->GetChildren(); measure; measure = measure->GetNext())
        if (CodeOf(measure) == MXL_MEASURE)
            for (const XmlNode* child = measure->GetChildren(); child; child = child->GetNext())
                if (CodeOf(child) == MXL_ATTRIBUTES)
                    if (const XmlNode* divisions = ChildWithCode(child, MXL_DIVISIONS))
                        return divisions;
    return nullptr;
}

bool MusicXMLImporter::ForChosenStaff(const XmlNode* element) const
{
    wxString number;
    return !AttributeText(element, MusicXMLAttr::Number, &number) || ReadNumber(number) == m_chosenStaff;
}

void MusicXMLImporter::MoveTime(const XmlNode* element, bool forward)
{
    long long length = 0;
    for (const XmlNode* child = element->GetChildren(); child; child = child->GetNext())
        if (CodeOf(child) == MXL_DURATION)
            length = std::clamp(ReadNumber(ElementText(child)), 0LL, MAX_IMPORT_QUARTERS * MAX_IMPORT_DIVISIONS);
    m_walk.time = forward ? m_walk.time + length : std::max(0LL, m_walk.time - length);
}

bool MusicXMLImporter::TakeInTime(const XmlNode* note)
{
    bool grace = false;
    bool chord = false;
    long long length = 0;
    long long staff = 1;
    wxString voice = kFirstVoice;
    for (const XmlNode* child = note->GetChildren(); child; child = child->GetNext()) {
        switch (CodeOf(child)) {
        case MXL_GRACE: grace = true; break;
        case MXL_CHORD: chord = true; break;
        case MXL_DURATION:
            length = std::clamp(ReadNumber(ElementText(child)), 0LL, MAX_IMPORT_QUARTERS * MAX_IMPORT_DIVISIONS);
            break;
        case MXL_STAFF: staff = ReadNumber(ElementText(child)); break;
        case MXL_VOICE: voice = ElementText(child); break;
        default: break;
        }
    }
    if (grace) {
        if (staff == m_chosenStaff && voice == m_walk.voice)
            ++m_walk.report.graceNotes;
        return false;
    }
    const long long start = chord ? m_walk.lastStart : m_walk.time;
    if (!chord) {
        m_walk.lastStart = m_walk.time;
        m_walk.time += length;
    }
    if (staff != m_chosenStaff) {
        ++m_walk.report.otherStaves;
        return false;
    }
    if (voice != m_walk.voice) {
        ++m_walk.report.otherVoices;
        return false;
    }
    if (!chord && start > m_walk.voiceEnd)
        FillGap(start - m_walk.voiceEnd);
    if (!chord)
        m_walk.voiceEnd = std::max(m_walk.voiceEnd, start + length);
    CountLeftOut(note);
    return true;
}

void MusicXMLImporter::FillGap(long long length)
{
    // A gap ends a tuplet: the rest is the file's time, not a member.
    m_walk.chordFlag = false;
    m_walk.inTuplet = false;
    LeaveFinishedGroup();
    ++m_walk.measureElements;
    auto* rest = new RestScoreElement();
    Hold(rest);
    m_walk.lastElement = rest;
    if (m_walk.durations->Store(rest, length))
        m_walk.durations->InferType(rest, nullptr);
}

void MusicXMLImporter::CountLeftOut(const XmlNode* note)
{
    for (const XmlNode* child = note->GetChildren(); child; child = child->GetNext()) {
        switch (CodeOf(child)) {
        case MXL_LYRIC: ++m_walk.report.lyrics; break;
        case MXL_NOTATIONS:
            for (const XmlNode* mark = child->GetChildren(); mark; mark = mark->GetNext()) {
                switch (CodeOf(mark)) {
                case MXL_SLUR: break; // read
                case MXL_DYNAMICS: ++m_walk.report.dynamics; break;
                case MXL_TIED:
                case MXL_TUPLET:
                case MXL_FERMATA: break; // read
                case MXL_ARTICULATIONS:
                    for (const XmlNode* kind = mark->GetChildren(); kind; kind = kind->GetNext())
                        if (kind->IsElement() && !KeepsMark(kind))
                            ++m_walk.report.marks;
                    break;
                default:
                    // Articulations, ornaments, fermatas, technical marks,
                    // arpeggios, glissandos, slides, whatever else a
                    // note's notations hold.
                    if (mark->IsElement())
                        ++m_walk.report.marks;
                    break;
                }
            }
            break;
        default: break;
        }
    }
}

bool MusicXMLImporter::OnChosenStaff(const XmlNode* element) const
{
    const XmlNode* staff = ChildWithCode(element, MXL_STAFF);
    return !staff || ReadNumber(ElementText(staff)) == m_chosenStaff;
}

void MusicXMLImporter::CountOtherPart(const XmlNode* part)
{
    for (const XmlNode* measure = part->GetChildren(); measure; measure = measure->GetNext())
        if (CodeOf(measure) == MXL_MEASURE)
            for (const XmlNode* child = measure->GetChildren(); child; child = child->GetNext())
                if (CodeOf(child) == MXL_NOTE)
                    ++m_walk.report.otherParts;
}
