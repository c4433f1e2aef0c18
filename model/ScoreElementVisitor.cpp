/*
 * Gives each visitor operation its default: pass the element, as a plain ScoreElement, to
 * VisitElement. A visitor can therefore override single operations, or VisitElement alone to catch
 * every class it does not name. The element headers are included because converting a derived
 * pointer to its base needs the full class.
 */
#include "model/ScoreElementVisitor.h"

#include "model/ChordScoreElement.h"
#include "model/ClefScoreElement.h"
#include "model/DocumentScoreElement.h"
#include "model/DotScoreElement.h"
#include "model/KeyScoreElement.h"
#include "model/MeasureScoreElement.h"
#include "model/MeterScoreElement.h"
#include "model/NoteAccidentScoreElement.h"
#include "model/NoteScoreElement.h"
#include "model/RestScoreElement.h"
#include "model/StaffScoreElement.h"
#include "model/TieScoreElement.h"
#include "model/TupletScoreElement.h"

void ScoreElementVisitor::VisitElement(ScoreElement* /*e*/) {}

void ScoreElementVisitor::VisitStaff(StaffScoreElement* e)
{
    // The call is virtual, so an overridden VisitElement receives the staff here; a visitor that
    // overrides VisitStaff gets no VisitElement call for staves unless it makes one itself.
    VisitElement(e);
}

void ScoreElementVisitor::VisitTuplet(TupletScoreElement* e)
{
    VisitElement(e);
}

void ScoreElementVisitor::VisitTie(TieScoreElement* e)
{
    VisitElement(e);
}

void ScoreElementVisitor::VisitRest(RestScoreElement* e)
{
    VisitElement(e);
}

void ScoreElementVisitor::VisitNote(NoteScoreElement* e)
{
    VisitElement(e);
}

void ScoreElementVisitor::VisitNoteAccident(NoteAccidentScoreElement* e)
{
    VisitElement(e);
}

void ScoreElementVisitor::VisitDot(DotScoreElement* e)
{
    VisitElement(e);
}

void ScoreElementVisitor::VisitChord(ChordScoreElement* e)
{
    VisitElement(e);
}

void ScoreElementVisitor::VisitMeter(MeterScoreElement* e)
{
    VisitElement(e);
}

void ScoreElementVisitor::VisitMeasure(MeasureScoreElement* e)
{
    VisitElement(e);
}

void ScoreElementVisitor::VisitKey(KeyScoreElement* e)
{
    VisitElement(e);
}

void ScoreElementVisitor::VisitClef(ClefScoreElement* e)
{
    VisitElement(e);
}

void ScoreElementVisitor::VisitDocument(DocumentScoreElement* e)
{
    VisitElement(e);
}
