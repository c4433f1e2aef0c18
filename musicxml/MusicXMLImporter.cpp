/*
 * Builds staves from a MusicXML document in two stages. The constructor loads the file, translates
 * its element names to codes and counts the parts; Read then walks the tree once for each wanted
 * staff and collects the results in m_walk; Place finally hands them to the score. Staves join the
 * score only in that last step, so a failed read adds none. Failures are recorded in m_error, and
 * the methods in between return false to unwind.
 */
#include "musicxml/MusicXMLImporter.h"

#include "model/DocumentScoreElement.h"
#include "model/ElementRelease.h"
#include "model/MeasureScoreElement.h"
#include "model/RestScoreElement.h"
#include "model/ScoreCodes.h"
#include "model/SignaturesInForce.h"
#include "model/StaffScoreElement.h"
#include "model/TieLinks.h"
#include "model/TimeSpanningScoreElement.h"
#include "model/TupletScoreElement.h"
#include "musicxml/ImportDurations.h"
#include "musicxml/ImportBeams.h"
#include "musicxml/ImportStems.h"
#include "musicxml/MusicXMLCommon.h"
#include "musicxml/MusicXMLSource.h"
#include "musicxml/MusicXMLValues.h"
#include "app/ShownText.h"
#include "app/XmlText.h"

// Does not report failure itself: the reason stays in m_error, and Read then refuses at once.
MusicXMLImporter::MusicXMLImporter(const wxString& fileName)
    : m_fileName(fileName), m_score(DocumentScoreElement::GetInstance()),
      m_vocabulary(MusicXMLCommon::GetInstance()), m_partCount(0)
{
    if (!LoadXmlFile(fileName, m_document, m_error))
        return;
    // The table is indexed by name id, so each distinct name is looked up once however often it
    // occurs. It must be complete before the first CodeOf, which the check of the root element
    // needs.
    m_codes.reserve(m_document.GetNameCount());
    for (std::uint32_t id = 0; id < m_document.GetNameCount(); ++id)
        m_codes.push_back(m_vocabulary->CodeOfUtf8(m_document.GetName(id)));
    const XmlNode* root = m_document.GetRoot();
    switch (CodeOf(root)) {
    case MXL_SCORE_PARTWISE: break;
    case MXL_SCORE_TIMEWISE: m_error.kind = ImportFailure::Timewise; return;
    default:
        m_error.kind = ImportFailure::WrongRoot;
        m_error.name = ElementName(root);
        m_error.line = root->GetLineNumber();
        return;
    }
    ListParts(root);
    m_partCount = static_cast<unsigned>(m_parts.size());
    if (m_partCount == 0)
        m_error.kind = ImportFailure::NoPart;
}

// Staves that were read but not placed still belong to the importer and are destroyed here.
MusicXMLImporter::~MusicXMLImporter()
{
    Discard();
}

// Nodes that are not elements get MXL_NO_CODE, so the switches over child nodes pass over them.
int MusicXMLImporter::CodeOf(const XmlNode* node) const
{
    return node->IsElement() ? m_codes[node->GetNameId()] : MXL_NO_CODE;
}

// Parts count from 1. A number out of range is ignored and the earlier choice stands; while the
// choice is 0, all parts are read.
void MusicXMLImporter::SetPart(unsigned part)
{
    if (part >= 1 && part <= m_partCount)
        m_chosenPart = part;
}

bool MusicXMLImporter::Import()
{
    if (!Read())
        return false;
    Place();
    return true;
}

// May be called again, as it first discards what an earlier read left. An error is not cleared,
// however, so after a failure further calls return false too.
bool MusicXMLImporter::Read()
{
    Discard();
    m_read = false;
    m_miscellaneous.clear();
    if (m_error.Failed())
        return false;
    // A staff chosen without a part is one of the first part's.
    if (m_chosenStaff != 0 && m_chosenPart == 0)
        m_chosenPart = 1;
    const unsigned staves = GetStaffCount(m_chosenPart);
    // Asking for staff 3 of a part with 2 staves gives the name "2" and the value "3" for the
    // message.
    if (m_chosenPart != 0 && m_chosenStaff > staves) {
        m_error.kind = ImportFailure::StaffMissing;
        m_error.name = wxString::Format("%u", staves);
        m_error.value = wxString::Format("%u", m_chosenStaff);
        return false;
    }
    // The staves are held by plain pointers, so Discard must have run before the old state is
    // overwritten.
    m_walk = WalkState();
    if (!ReadRoot(m_document.GetRoot())) {
        Discard();
        return false;
    }
    if (m_walk.notesInPart > 0 && !m_walk.holdsMusic) {
        // The part has notes, but none the score can show: refused rather
        // than an empty score reported as read. (A part of empty measures,
        // as a new score exports, is read as it is.)
        Discard();
        m_error.kind = ImportFailure::Unusable;
        m_error.name = ChoiceLabel();
        return false;
    }
    Finish();
    m_read = true;
    return true;
}

// A child of any kind in any measure is enough. The loop ends at the null that follows the last
// measure.
bool MusicXMLImporter::HoldsMusic(const StaffScoreElement* staff)
{
    for (int i = 0; const ScoreElement* measure = staff->GetChild(i); ++i)
        if (measure->GetChildCount() > 0)
            return true;
    return false;
}

// The labels form one flat list with an entry per staff, so the staves of the parts before the
// chosen one are added up. With parts of 1, 2 and 1 staves, staff 2 of part 2 has index 1 + 1 = 2.
// Without a chosen staff it is the part's first label.
wxString MusicXMLImporter::ChoiceLabel() const
{
    const std::vector<wxString> labels = GetChoiceLabels();
    size_t index = 0;
    for (unsigned part = 1; part < m_chosenPart && part <= m_parts.size(); ++part)
        index += m_parts[part - 1].staves;
    if (m_chosenStaff > 0)
        index += m_chosenStaff - 1;
    return index < labels.size() ? labels[index] : wxString();
}

bool MusicXMLImporter::ReadRoot(const XmlNode* root)
{
    for (const XmlNode* child = root->GetChildren(); child; child = child->GetNext()) {
        switch (CodeOf(child)) {
        case MXL_WORK: ReadWork(child); break;
        case MXL_MOVEMENT_TITLE: m_walk.titles.movement = ElementText(child).Strip(wxString::both); break;
        case MXL_IDENTIFICATION: ReadIdentification(child); break;
        case MXL_DEFAULTS: ReadDefaults(child); break;
        case MXL_CREDIT: ReadCredit(child); break;
        case MXL_PART_LIST: ReadPartList(child); break;
        case MXL_PART:
            // The increment stands first so that it happens for each part, whatever is chosen.
            // With part 2 chosen, parts 1 and 3 are only counted.
            if (++m_walk.partCounter != m_chosenPart && m_chosenPart != 0)
                CountOtherPart(child);
            else if (!ReadPart(child))
                return false;
            break;
        default: break;
        }
    }
    return true;
}

// Goes through the same part element once for each staff, building one staff at a time: a piano
// part with two staves is walked twice.
bool MusicXMLImporter::ReadPart(const XmlNode* part)
{
    PartInfo info = PartInfoOf(part);
    const int first = m_chosenStaff != 0 ? static_cast<int>(m_chosenStaff) : 1;
    const int last = m_chosenStaff != 0 ? static_cast<int>(m_chosenStaff) : info.staffCount;
    if (m_chosenStaff != 0) {
        // One staff taken out of its part stands alone.
        info.staffCount = 1;
        info.partSymbol = GroupSymbol::None;
    }
    for (int staff = first; staff <= last; ++staff) {
        m_walk.staffNumber = static_cast<unsigned>(staff);
        // The walk keeps the staff's number in the file, while the info gets its number in the
        // resulting part. For a chosen staff 2 these are 2 and 1.
        info.staffNumber = m_chosenStaff != 0 ? 1 : staff;
        if (!ReadStaffOfPart(part, info))
            return false;
    }
    return true;
}

bool MusicXMLImporter::ReadStaffOfPart(const XmlNode* part, const PartInfo& info)
{
    m_walk.durations.reset(new ImportDurations());
    // Notes before the part's first `divisions` are in that value.
    if (const XmlNode* divisions = FirstDivisionsOf(part)) {
        long long value = 0;
        if (!ReadDuration(divisions, 1, MAX_IMPORT_DIVISIONS, value))
            return false;
        m_walk.durations->SetFileDivisions(value);
    }
    m_walk.staff = new StaffScoreElement();
    // Listed as soon as it exists, so that Discard finds it when a later measure fails.
    m_walk.staves.push_back(m_walk.staff);
    m_walk.staff->SetPartInfo(info);
    m_walk.otherVoiceTexts.clear();
    for (const XmlNode* child = part->GetChildren(); child; child = child->GetNext())
        if (CodeOf(child) == MXL_MEASURE && !ReadMeasure(child))
            return false;
    // A measure is finished when the next one begins, so the last one needs this call of its own.
    FinishMeasure();
    // Before the staff gets its opening clef.
    m_walk.holdsMusic = m_walk.holdsMusic || HoldsMusic(m_walk.staff);
    FinishStaff();
    return true;
}

// Closes the measure before it, then resets time, voices and tuplet, as positions count from the
// start of each measure. The new measure joins its staff at once, so it is released with the staff
// if reading stops halfway.
bool MusicXMLImporter::ReadMeasure(const XmlNode* measure)
{
    FinishMeasure();
    m_walk.measure = new MeasureScoreElement();
    m_walk.staff->Add(m_walk.measure);
    ReadMeasureNumber(measure);
    m_walk.container = m_walk.measure;
    m_walk.inTuplet = false;
    // A chord mark never reaches back into an earlier measure.
    m_walk.lastElement = nullptr;
    m_walk.time = m_walk.lastStart = 0;
    m_walk.voice = 0;
    m_walk.voiceTimes.clear();
    m_walk.chordHeadVoice = 0;
    for (const XmlNode* child = measure->GetChildren(); child; child = child->GetNext()) {
        switch (CodeOf(child)) {
        case MXL_ATTRIBUTES:
            if (!ReadAttributes(child))
                return false;
            break;
        case MXL_NOTE:
            ++m_walk.notesInPart;
            // False has two meanings here: the note is passed over, or its time could not be read.
            // Only m_error tells them apart.
            if (TakeInTime(child)) {
                if (!ReadNote(child))
                    return false;
                KeepDirectionsAt(m_walk.lastElement, m_walk.noteOnset);
            } else if (m_error.Failed()) {
                return false;
            }
            break;
        case MXL_BARLINE:
            if (!ReadBarline(child))
                return false;
            break;
        case MXL_BACKUP:
        case MXL_FORWARD:
            if (!MoveTime(child, CodeOf(child) == MXL_FORWARD))
                return false;
            break;
        case MXL_DIRECTION: ReadDirection(child); break;
        case MXL_HARMONY:
            if (OnChosenStaff(child))
                ReadHarmony(child);
            break;
        case MXL_FIGURED_BASS:
            if (OnChosenStaff(child))
                ++m_walk.report.figuredBass;
            break;
        default: break;
        }
    }
    return true;
}

// Also called before the first measure, when there is none to put in order yet.
void MusicXMLImporter::FinishMeasure()
{
    KeepPendingDirections();
    // A rest without a type alone in its voice of the measure is a measure
    // rest, as a reader takes it.
    for (RestScoreElement* rest : m_walk.typelessRests) {
        // A voice with one element holds nothing but this rest, so the rest fills the measure;
        // with two or more elements it stays an ordinary rest without a type.
        for (const VoiceTime& voice : m_walk.voiceTimes)
            if (voice.voice == rest->GetVoice() && voice.elements == 1)
                rest->SetMeasureRest(true);
        if (rest->IsMeasureRest())
            rest->SetType(DURATION_WHOLE);
    }
    m_walk.typelessRests.clear();
    Flush();
    DropHeldTuplet();
    if (m_walk.measure)
        OrderMeasure(m_walk.measure);
    m_walk.measure = nullptr;
}

// Missing stems are chosen before the beams are finished, and both need to know whether the file
// gave beams, so that flag is reset only after them. The rest of the per-staff state is cleared at
// the end, for the next staff starts from it.
void MusicXMLImporter::FinishStaff()
{
    const long long divisions = m_walk.durations->Finish();
    if (divisions > 0)
        m_walk.staff->SetDivisions(static_cast<int>(divisions));
    ChooseMissingStems(m_walk.staff, m_walk.unstemmed, m_walk.beamsRead);
    FinishBeams(m_walk.staff, m_walk.beamsRead);
    m_walk.beamsRead = false;
    // A staff the file gives no clef starts with the default one; its
    // ties pair as the score's rule says.
    GiveOpeningClef(m_walk.staff);
    LinkTies(m_walk.staff);
    m_walk.durations.reset();
    m_walk.unstemmed.clear();
    m_walk.verseNumbers.clear();
    m_walk.staff = nullptr;
}

// The titles are completed first, so that the cutting below applies to their final texts. Each cut
// adds one to the report.
void MusicXMLImporter::Finish()
{
    FinishTitles();
    // The title block's texts are kept within what is shown (app/ShownText.h);
    // each one cut is counted in the report.
    const auto bound = [this](const wxString& text) {
        bool cut = false;
        const wxString kept = BoundedText(text, &cut);
        m_walk.report.cutTexts += cut;
        return kept;
    };
    m_walk.information.SetTitle(bound(m_walk.information.GetTitle()));
    m_walk.information.SetComposer(bound(m_walk.information.GetComposer()));
    m_walk.information.SetPoet(bound(m_walk.information.GetPoet()));
    m_walk.information.SetCopyright(bound(m_walk.information.GetCopyright()));
    m_walk.information.SetSubtitle(bound(m_walk.information.GetSubtitle()));
    PadShortStaves();
}

// Works once per successful Read: the flag is dropped, so a second call adds nothing. From here on
// the score owns the staves, and emptying the list keeps a later Discard from dealing with them.
void MusicXMLImporter::Place()
{
    if (!m_read)
        return;
    m_read = false;
    *m_score->GetMusicInformation() = m_walk.information;
    for (StaffScoreElement* staff : m_walk.staves)
        m_score->Add(staff);
    m_walk.staves.clear();
    m_walk.staff = nullptr;
}

// Destroys only what has no parent, since an element inside a tree is released with that tree and
// would otherwise be destroyed twice. The pointers are cleared as it goes, so calling it again
// finds nothing left to do.
void MusicXMLImporter::Discard()
{
    m_walk.unstemmed.clear();
    if (m_walk.held && !m_walk.held->GetParent())
        DestroyDetached(m_walk.held);
    m_walk.held = nullptr;
    DropHeldTuplet();
    for (StaffScoreElement* staff : m_walk.staves)
        if (!staff->GetParent())
            DestroyDetached(staff);
    m_walk.staves.clear();
    m_walk.staff = nullptr;
    m_walk.durations.reset();
}
