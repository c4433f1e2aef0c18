#include "musicxml/ExportDivisions.h"

#include "model/ChordScoreElement.h"
#include "model/MeasureScoreElement.h"
#include "model/RestScoreElement.h"
#include "model/NoteScoreElement.h"
#include "model/StaffScoreElement.h"
#include "model/Traversal.h"
#include "model/TupletScoreElement.h"
#include "musicxml/WrittenDurations.h"

ExportDivisions::ExportDivisions(StaffScoreElement* staff)
    : m_staffDivisions(staff->GetDivisions() > 0 ? staff->GetDivisions() : 1), m_divisions(m_staffDivisions)
{
    staff->Accept(*this);
}

bool ExportDivisions::TakesWritten(const TimeSpanningScoreElement* element, bool inWrittenChord) const
{
    return inWrittenChord || TakesWrittenDuration(element, m_staffDivisions);
}

bool ExportDivisions::ChordTakesWritten(const ChordScoreElement* chord) const
{
    return ChordTakesWrittenDurations(chord, m_staffDivisions);
}

long long ExportDivisions::DurationOf(const TimeSpanningScoreElement* element, bool inWrittenChord) const
{
    if (TakesWritten(element, inWrittenChord))
        return InDivisions(WrittenLengthOf(element), m_divisions);
    return element->GetDuration() * (m_divisions / m_staffDivisions);
}

void ExportDivisions::Require(const TimeSpanningScoreElement* element)
{
    if (TakesWritten(element, m_inWrittenChord))
        m_divisions = LeastCommonMultiple(m_divisions, WrittenLengthOf(element).denominator);
}

void ExportDivisions::VisitStaff(StaffScoreElement* e)
{
    VisitChildrenForward(e, *this);
}

void ExportDivisions::VisitMeasure(MeasureScoreElement* e)
{
    VisitChildrenForward(e, *this);
}

void ExportDivisions::VisitTuplet(TupletScoreElement* e)
{
    VisitChildrenForward(e, *this);
}

void ExportDivisions::VisitChord(ChordScoreElement* e)
{
    m_inWrittenChord = ChordTakesWritten(e);
    VisitChildrenForward(e, *this);
    m_inWrittenChord = false;
}

void ExportDivisions::VisitNote(NoteScoreElement* e)
{
    Require(e);
}

void ExportDivisions::VisitRest(RestScoreElement* e)
{
    Require(e);
}

void ExportDivisions::VisitTie(TieScoreElement*) {}
void ExportDivisions::VisitNoteAccident(NoteAccidentScoreElement*) {}
void ExportDivisions::VisitDot(DotScoreElement*) {}
void ExportDivisions::VisitMeter(MeterScoreElement*) {}
void ExportDivisions::VisitKey(KeyScoreElement*) {}
void ExportDivisions::VisitClef(ClefScoreElement*) {}
void ExportDivisions::VisitDocument(DocumentScoreElement*) {}
