#include "musicxml/MusicXMLImporter.h"

#include <wx/xml/xml.h>

#include "model/DocumentScoreElement.h"
#include "model/ElementRelease.h"
#include "model/MeasureScoreElement.h"
#include "model/StaffScoreElement.h"
#include "model/TimeSpanningScoreElement.h"
#include "model/TupletScoreElement.h"
#include "musicxml/ImportDurations.h"
#include "musicxml/ImportStems.h"
#include "musicxml/MusicXMLCommon.h"
#include "musicxml/MusicXMLSource.h"
#include "musicxml/MusicXMLValues.h"
#include "app/XmlText.h"
#include "app/XmlTree.h"

MusicXMLImporter::MusicXMLImporter(const wxString& fileName)
    : m_fileName(fileName), m_document(new XmlDocument()), m_score(DocumentScoreElement::GetInstance()),
      m_vocabulary(MusicXMLCommon::GetInstance()), m_partCount(0), m_chosenPart(1)
{
    if (!LoadXmlFile(fileName, *m_document, m_error))
        return;
    const wxXmlNode* root = m_document->GetRoot();
    switch (CodeOf(root)) {
    case MXL_SCORE_PARTWISE: break;
    case MXL_SCORE_TIMEWISE: m_error.kind = ImportFailure::Timewise; return;
    default:
        m_error.kind = ImportFailure::WrongRoot;
        m_error.name = root->GetName();
        m_error.line = root->GetLineNumber();
        return;
    }
    for (const wxXmlNode* child = root->GetChildren(); child; child = child->GetNext())
        if (CodeOf(child) == MXL_PART)
            ++m_partCount;
    if (m_partCount == 0)
        m_error.kind = ImportFailure::NoPart;
}

MusicXMLImporter::~MusicXMLImporter()
{
    Discard();
}

int MusicXMLImporter::CodeOf(const wxXmlNode* node) const
{
    return node->GetType() == wxXML_ELEMENT_NODE ? m_vocabulary->CodeOf(node->GetName()) : MXL_NO_CODE;
}

void MusicXMLImporter::SetPart(unsigned part)
{
    if (part >= 1 && part <= m_partCount)
        m_chosenPart = part;
}

bool MusicXMLImporter::Import()
{
    if (m_error.Failed())
        return false;
    m_information = *m_score->GetMusicInformation();
    m_durations.reset(new ImportDurations());
    m_partCounter = 0;
    m_staff = nullptr;
    m_measure = nullptr;
    m_container = nullptr;
    m_lastElement = nullptr;
    m_held = nullptr;
    m_heldContainer = nullptr;
    m_heldTuplet = nullptr;
    m_chordFlag = m_inTuplet = m_tupletStopPending = false;
    if (!ReadRoot(m_document->GetRoot())) {
        Discard();
        return false;
    }
    Finish();
    return true;
}

bool MusicXMLImporter::ReadRoot(const wxXmlNode* root)
{
    for (const wxXmlNode* child = root->GetChildren(); child; child = child->GetNext()) {
        switch (CodeOf(child)) {
        case MXL_WORK: ReadWork(child); break;
        case MXL_IDENTIFICATION: ReadIdentification(child); break;
        case MXL_PART:
            if (++m_partCounter == m_chosenPart && !ReadPart(child))
                return false;
            break;
        default: break;
        }
    }
    return true;
}

void MusicXMLImporter::ReadWork(const wxXmlNode* work)
{
    for (const wxXmlNode* child = work->GetChildren(); child; child = child->GetNext())
        if (CodeOf(child) == MXL_WORK_TITLE)
            m_information.SetTitle(ElementText(child));
}

void MusicXMLImporter::ReadIdentification(const wxXmlNode* identification)
{
    for (const wxXmlNode* child = identification->GetChildren(); child; child = child->GetNext()) {
        switch (CodeOf(child)) {
        case MXL_CREATOR: {
            const wxString type = child->GetAttribute(MusicXMLAttr::Type, wxString());
            if (type == MusicXMLAttr::Composer)
                m_information.SetComposer(ElementText(child));
            else if (type == MusicXMLAttr::Poet)
                m_information.SetPoet(ElementText(child));
            break;
        }
        case MXL_RIGHTS: m_information.SetCopyright(ElementText(child)); break;
        default: break;
        }
    }
}

bool MusicXMLImporter::ReadPart(const wxXmlNode* part)
{
    m_staff = new StaffScoreElement();
    for (const wxXmlNode* child = part->GetChildren(); child; child = child->GetNext())
        if (CodeOf(child) == MXL_MEASURE && !ReadMeasure(child))
            return false;
    FinishMeasure();
    return true;
}

bool MusicXMLImporter::ReadMeasure(const wxXmlNode* measure)
{
    FinishMeasure();
    m_measure = new MeasureScoreElement();
    m_staff->Add(m_measure);
    m_container = m_measure;
    m_inTuplet = false;
    // A chord mark never reaches back into an earlier measure.
    m_lastElement = nullptr;
    for (const wxXmlNode* child = measure->GetChildren(); child; child = child->GetNext()) {
        switch (CodeOf(child)) {
        case MXL_ATTRIBUTES:
            if (!ReadAttributes(child))
                return false;
            break;
        case MXL_NOTE:
            if (!ReadNote(child))
                return false;
            break;
        default: break;
        }
    }
    return true;
}

void MusicXMLImporter::FinishMeasure()
{
    Flush();
    DropHeldTuplet();
    m_measure = nullptr;
}

void MusicXMLImporter::Finish()
{
    Flush();
    MusicInformation* information = m_score->GetMusicInformation();
    information->SetTitle(m_information.GetTitle());
    information->SetComposer(m_information.GetComposer());
    information->SetPoet(m_information.GetPoet());
    information->SetCopyright(m_information.GetCopyright());
    if (m_staff) {
        const long long divisions = m_durations->Finish();
        if (divisions > 0)
            m_staff->SetDivisions(static_cast<int>(divisions));
        ChooseMissingStems(m_staff, m_unstemmed);
        m_score->Add(m_staff);
        m_staff = nullptr;
    }
    m_durations.reset();
    m_unstemmed.clear();
}

void MusicXMLImporter::Discard()
{
    m_unstemmed.clear();
    if (m_held && !m_held->GetParent())
        DestroyDetached(m_held);
    m_held = nullptr;
    DropHeldTuplet();
    if (m_staff && !m_staff->GetParent())
        DestroyDetached(m_staff);
    m_staff = nullptr;
    m_durations.reset();
}
