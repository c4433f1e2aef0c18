/*
 * Clears the whole score with a visitor walk that starts at the document root. Accept picks the
 * operation for an element's class, and the operations below all hand their element to the same
 * Drain, so containers and leaves are treated alike. The root outlives the walk and is then reset
 * in place.
 */
#include "model/ScoreDeleter.h"

#include "model/Appearance.h"
#include "model/ChordScoreElement.h"
#include "model/ClefScoreElement.h"
#include "model/DocumentScoreElement.h"
#include "model/DotScoreElement.h"
#include "model/EditRecord.h"
#include "model/KeyScoreElement.h"
#include "model/MeasureScoreElement.h"
#include "model/MeterScoreElement.h"
#include "model/NoteAccidentScoreElement.h"
#include "model/NoteScoreElement.h"
#include "model/RestScoreElement.h"
#include "model/StaffScoreElement.h"
#include "model/TieScoreElement.h"
#include "model/Traversal.h"
#include "model/TupletScoreElement.h"

ScoreDeleter::ScoreDeleter() : m_root(DocumentScoreElement::GetInstance()) {}

void ScoreDeleter::DeleteAll()
{
    // The history's elements go first, while the tree they refer to is whole.
    EditRecord::DestroyKept();
    // Accept lands in VisitDocument, which drains the root's children but not the root itself, so
    // the calls below can still use it.
    m_root->Accept(*this);
    m_root->ResetMusicInformation();
    // An emptied score has nothing selected, the document itself included.
    m_root->GetAppearance()->SetSelected(false);
}

void ScoreDeleter::Drain(ScoreElement* e)
{
    // The deleter passes itself as the visitor, so the elements further down come back to the
    // Visit operations below.
    DrainChildren(e, *this);
}

void ScoreDeleter::VisitStaff(StaffScoreElement* e) { Drain(e); }
void ScoreDeleter::VisitTuplet(TupletScoreElement* e) { Drain(e); }
void ScoreDeleter::VisitTie(TieScoreElement* e) { Drain(e); }
void ScoreDeleter::VisitRest(RestScoreElement* e) { Drain(e); }
void ScoreDeleter::VisitNote(NoteScoreElement* e) { Drain(e); }
void ScoreDeleter::VisitNoteAccident(NoteAccidentScoreElement* e) { Drain(e); }
void ScoreDeleter::VisitDot(DotScoreElement* e) { Drain(e); }
void ScoreDeleter::VisitChord(ChordScoreElement* e) { Drain(e); }
void ScoreDeleter::VisitMeter(MeterScoreElement* e) { Drain(e); }
void ScoreDeleter::VisitMeasure(MeasureScoreElement* e) { Drain(e); }
void ScoreDeleter::VisitKey(KeyScoreElement* e) { Drain(e); }
void ScoreDeleter::VisitClef(ClefScoreElement* e) { Drain(e); }
void ScoreDeleter::VisitDocument(DocumentScoreElement* e) { Drain(e); }
