// Parts, staves and voices: what the chooser offers, which notes of a part
// go to the staff being read, and where in time they fall.
//
// A part may hold several staves (a piano's two hands) and a staff several
// voices; `backup` and `forward` move the time back and forth between them.
// Each staff of a part is read by a walk of its own over the part, which
// takes the notes of that staff in every voice; every event carries its
// voice. A gap a voice leaves before its next note becomes a spacer in that
// voice, so every note keeps its time in the measure and the export writes
// the gap back as it was.
#include <algorithm>
#include <climits>
#include <string>
#include <unordered_map>

#include "model/MeasureScoreElement.h"
#include "model/RestScoreElement.h"
#include "model/VoiceMember.h"
#include "musicxml/CatalogueMessage.h"
#include "musicxml/ImportDurations.h"
#include "musicxml/MusicXMLCommon.h"
#include "musicxml/MusicXMLImporter.h"
#include "musicxml/MusicXMLValues.h"
#include "app/XmlText.h"

namespace {

// More staves than this in one part are taken for a broken file's number.
constexpr long long MAX_STAVES = 64;

// The staff a note, direction or attribute without `staff` belongs to.
constexpr long long kFirstStaff = 1;

} // namespace

void MusicXMLImporter::ListParts(const XmlNode* root)
{
    // The name listed last for each id; looked up once per part, so that a
    // file of many parts is listed in linear time.
    std::unordered_map<std::string, wxString> names; // id (UTF-8) -> part-name
    for (const XmlNode* child = root->GetChildren(); child; child = child->GetNext()) {
        if (CodeOf(child) == MXL_PART_LIST) {
            for (const XmlNode* entry = child->GetChildren(); entry; entry = entry->GetNext())
                if (CodeOf(entry) == MXL_SCORE_PART)
                    for (const XmlNode* name = entry->GetChildren(); name; name = name->GetNext())
                        if (CodeOf(name) == MXL_PART_NAME)
                            names[AttributeText(entry, MusicXMLAttr::Id, wxString()).utf8_string()] =
                                ElementText(name);
            continue;
        }
        if (CodeOf(child) != MXL_PART)
            continue;
        PartEntry part;
        const wxString id = AttributeText(child, MusicXMLAttr::Id, wxString());
        const auto listed = names.find(id.utf8_string());
        if (listed != names.end())
            part.name = listed->second;
        // A part has the staves it declares, and those its notes name
        // beyond them (read as further staves rather than lost).
        const auto take = [&part](long long count) {
            if (count >= 1 && count <= MAX_STAVES)
                part.staves = std::max(part.staves, static_cast<unsigned>(count));
        };
        for (const XmlNode* measure = child->GetChildren(); measure; measure = measure->GetNext())
            for (const XmlNode* item = measure->GetChildren(); item; item = item->GetNext()) {
                const int code = CodeOf(item);
                if (code == MXL_ATTRIBUTES) {
                    for (const XmlNode* staves = item->GetChildren(); staves; staves = staves->GetNext())
                        if (CodeOf(staves) == MXL_STAVES)
                            take(ReadElementNumber(staves));
                } else if (code == MXL_NOTE) {
                    if (const XmlNode* staff = ChildWithCode(item, MXL_STAFF))
                        take(ReadElementNumber(staff));
                }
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
    return !AttributeText(element, MusicXMLAttr::Number, &number) || ReadNumber(number) == m_walk.staffNumber;
}

bool MusicXMLImporter::MoveTime(const XmlNode* element, bool forward)
{
    // A forward as long as a note may last, no longer; a backup as far as
    // the time of the voices before it (a whole measure of them, written
    // back as one backup), and one past the measure's start goes back to
    // it.
    const long long longest = forward ? m_walk.durations->LongestDuration() : LLONG_MAX;
    long long length = 0;
    for (const XmlNode* child = element->GetChildren(); child; child = child->GetNext())
        if (CodeOf(child) == MXL_DURATION && !ReadDuration(child, 0, longest, length))
            return false;
    m_walk.time = forward ? m_walk.time + length : std::max(0LL, m_walk.time - length);
    return true;
}

bool MusicXMLImporter::TakeInTime(const XmlNode* note)
{
    bool grace = false;
    bool chord = false;
    long long length = 0;
    long long staff = kFirstStaff;
    const XmlNode* voiceText = nullptr;
    for (const XmlNode* child = note->GetChildren(); child; child = child->GetNext()) {
        switch (CodeOf(child)) {
        case MXL_GRACE: grace = true; break;
        case MXL_CHORD: chord = true; break;
        case MXL_DURATION:
            if (!ReadDuration(child, 0, m_walk.durations->LongestDuration(), length))
                return false;
            break;
        case MXL_STAFF: staff = ReadElementNumber(child); break;
        case MXL_VOICE: voiceText = child; break;
        default: break;
        }
    }
    const bool ownStaff = staff == m_walk.staffNumber;
    // A staff number no staff of the part can have is counted once, on the
    // part's first staff.
    const bool lostStaff = (staff < 1 || staff > MAX_STAVES) && m_walk.staffNumber == kFirstStaff;
    // A grace note takes no time; a chord mark between a grace note and a
    // main note joins nothing.
    if (grace)
        length = 0;
    const bool kindChanged = chord && grace != m_walk.chordHeadGrace;
    if (kindChanged)
        chord = false;
    if (!chord)
        m_walk.chordHeadGrace = grace;
    const long long start = chord ? m_walk.lastStart : m_walk.time;
    m_walk.noteOnset = start;
    if (!chord) {
        m_walk.lastStart = m_walk.time;
        m_walk.time += length;
    }
    int voice = DEFAULT_VOICE;
    if (ownStaff && voiceText) {
        // A voice in range given as plain digits is its own number.
        long long plain = 0;
        voice = ReadPlainDigits(ElementBytes(voiceText), plain) && plain >= 1 && plain <= MAX_VOICE_NUMBER
                    ? static_cast<int>(plain)
                    : VoiceNumberOf(ElementText(voiceText));
    }
    // A chord's note joins the note before it only when that one was read
    // here, in the same voice; one whose chord starts on another staff
    // stands on its own at the chord's onset.
    const bool joins = chord && m_walk.chordHeadVoice == voice && ownStaff;
    if (!chord || !joins)
        m_walk.chordHeadVoice = ownStaff ? voice : 0;
    m_walk.chordMarkPassed = (chord && !joins) || kindChanged;
    if (!ownStaff) {
        // Left out: a staff no staff of the part can have, or, when one
        // staff is chosen, the others.
        if (lostStaff || m_chosenStaff != 0)
            ++m_walk.report.otherStaves;
        return false;
    }
    if (voice != m_walk.voice)
        SwitchVoice(voice);
    VoiceTime& time = CurrentVoiceTime();
    if (!joins && start > time.end)
        FillGap(start - time.end);
    if (!joins)
        time.end = std::max(time.end, start + length);
    CountLeftOut(note);
    return true;
}

MusicXMLImporter::VoiceTime& MusicXMLImporter::CurrentVoiceTime()
{
    for (VoiceTime& time : m_walk.voiceTimes)
        if (time.voice == m_walk.voice)
            return time;
    m_walk.voiceTimes.push_back({m_walk.voice, 0, 0});
    return m_walk.voiceTimes.back();
}

int MusicXMLImporter::VoiceNumberOf(const wxString& text)
{
    const long long number = ReadNumber(text);
    if (number >= 1 && number <= MAX_VOICE_NUMBER)
        return static_cast<int>(number);
    for (const auto& other : m_walk.otherVoiceTexts)
        if (other.first == text)
            return other.second;
    const int given = MAX_VOICE_NUMBER + 1 + static_cast<int>(m_walk.otherVoiceTexts.size());
    m_walk.otherVoiceTexts.emplace_back(text, given);
    return given;
}

void MusicXMLImporter::SwitchVoice(int voice)
{
    // What waits goes into the tree; no chord mark or tuplet reaches over
    // into another voice.
    Flush();
    DropHeldTuplet();
    m_walk.lastElement = nullptr;
    m_walk.chordFlag = false;
    m_walk.inTuplet = false;
    m_walk.tupletStopPending = false;
    m_walk.container = m_walk.measure;
    m_walk.voice = voice;
}

void MusicXMLImporter::FillGap(long long length)
{
    // A gap ends a tuplet: the spacer is the file's time, not a member.
    m_walk.chordFlag = false;
    m_walk.inTuplet = false;
    LeaveFinishedGroup();
    // A gap longer than one element may last (forwards one after another)
    // takes several spacers, each as long as it may be, so that the time
    // stays the file's.
    const long long longest = m_walk.durations->LongestDuration();
    while (length > 0) {
        const long long piece = std::min(length, longest);
        length -= piece;
        auto* spacer = new RestScoreElement();
        spacer->SetSpacer(true);
        spacer->SetVoice(m_walk.voice);
        Hold(spacer);
        m_walk.lastElement = spacer;
        ++CurrentVoiceTime().elements;
        if (m_walk.durations->Store(spacer, piece))
            m_walk.durations->InferType(spacer, nullptr);
    }
}

void MusicXMLImporter::CountLeftOut(const XmlNode* note)
{
    for (const XmlNode* child = note->GetChildren(); child; child = child->GetNext()) {
        switch (CodeOf(child)) {
        case MXL_NOTATIONS:
            for (const XmlNode* mark = child->GetChildren(); mark; mark = mark->GetNext()) {
                switch (CodeOf(mark)) {
                case MXL_SLUR: break; // read
                case MXL_DYNAMICS:
                case MXL_ARPEGGIATE:
                case MXL_TIED:
                case MXL_TUPLET:
                case MXL_FERMATA: break; // read
                case MXL_ORNAMENTS:
                case MXL_TECHNICAL:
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
    return staff ? ReadElementNumber(staff) == m_walk.staffNumber : m_walk.staffNumber == kFirstStaff;
}

void MusicXMLImporter::CountOtherPart(const XmlNode* part)
{
    for (const XmlNode* measure = part->GetChildren(); measure; measure = measure->GetNext())
        if (CodeOf(measure) == MXL_MEASURE)
            for (const XmlNode* child = measure->GetChildren(); child; child = child->GetNext())
                if (CodeOf(child) == MXL_NOTE)
                    ++m_walk.report.otherParts;
}
