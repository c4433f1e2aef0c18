/*
 * Updates the selection in one walk from the root that serves both points and rectangles.
 * SelectPoint and SelectRect store the shape, the mode and the additive flag, then send the
 * visitor to the root. Each visit forwards to MarkChildren, which decides the state of the
 * children and then visits them in turn, so an element is judged during its parent's visit.
 */
#include "edit/ScoreSelect.h"

#include "edit/HitTest.h"
#include "edit/MarkErase.h"
#include "model/Appearance.h"
#include "model/ChordScoreElement.h"
#include "model/ClefScoreElement.h"
#include "model/DocumentScoreElement.h"
#include "model/DotScoreElement.h"
#include "model/MarkAppearance.h"
#include "model/KeyScoreElement.h"
#include "model/MeasureScoreElement.h"
#include "model/MeterScoreElement.h"
#include "model/NoteAccidentScoreElement.h"
#include "model/NoteScoreElement.h"
#include "model/RestScoreElement.h"
#include "model/StaffScoreElement.h"
#include "model/TieScoreElement.h"
#include "model/TupletScoreElement.h"
#include "model/Traversal.h"

ScoreSelect::ScoreSelect()
    : m_root(nullptr), m_point(wxDefaultPosition), m_rect(wxDefaultPosition, wxDefaultSize), m_additive(false),
      m_rectMode(false)
{
}

DocumentScoreElement* ScoreSelect::Root()
{
    if (!m_root)
        m_root = DocumentScoreElement::GetInstance();
    return m_root;
}

void ScoreSelect::SelectPoint(int x, int y, bool additive)
{
    m_point = wxPoint(x, y);
    m_rect = wxRect(wxDefaultPosition, wxDefaultSize);
    m_additive = additive;
    m_rectMode = false;
    Root()->Accept(*this);
}

void ScoreSelect::SelectRect(const wxRect& rect, bool additive)
{
    m_rect = rect;
    m_point = wxDefaultPosition;
    m_additive = additive;
    m_rectMode = true;
    Root()->Accept(*this);
}

bool ScoreSelect::IsHit(const ScoreElement* element) const
{
    const wxRect& box = element->GetAppearance()->GetRect();
    return m_rectMode ? BoxesOverlap(box, m_rect) : BoxContains(box, m_point);
}

// Runs for every child but does nothing for those without marks or that are not time-spanning.
// Unless additive, the old mark selection is cleared even when nothing is hit, so a click
// elsewhere deselects marks too.
bool ScoreSelect::MarkMarks(ScoreElement* element)
{
    MarkAppearance* marks = element->GetAppearance()->GetMarks();
    if (!marks)
        return false;
    auto* owner = dynamic_cast<TimeSpanningScoreElement*>(element);
    if (!owner)
        return false;
    std::vector<MarkRef> hits;
    MarkRef ref;
    if (m_rectMode)
        hits = MarksIn(element, m_rect);
    else if (MarkAt(element, m_point, ref))
        hits.push_back(ref);
    if (!m_additive)
        marks->ClearSelection();
    for (const MarkRef& hit : hits)
        marks->Select(owner->GetMarks(), hit);
    return !hits.empty();
}

void ScoreSelect::MarkChildren(ScoreElement* element)
{
    ForEachChildForward(element, [this](ScoreElement* child) {
        // A click on a mark takes the mark, not the note it belongs to.
        const bool markHit = MarkMarks(child);
        // On a click, a hit mark keeps its note from counting as hit even if the note's box holds
        // the point; with a rectangle both are selected.
        const bool hit = IsHit(child) && !(markHit && !m_rectMode);
        // A miss is written only when not additive. A selected note outside the new rectangle
        // stays selected with additive true and is deselected with it false.
        if (hit || !m_additive)
            child->GetAppearance()->SetSelected(hit);
        // Visited whether hit or not, since a miss on this box says nothing about the boxes of the
        // elements below it.
        child->Accept(*this);
    });
}

// The visits are alike for all element types, so a rule meant for every type belongs in
// MarkChildren.
void ScoreSelect::VisitStaff(StaffScoreElement* e) { MarkChildren(e); }
void ScoreSelect::VisitTuplet(TupletScoreElement* e) { MarkChildren(e); }
void ScoreSelect::VisitTie(TieScoreElement* e) { MarkChildren(e); }
void ScoreSelect::VisitRest(RestScoreElement* e) { MarkChildren(e); }
void ScoreSelect::VisitNote(NoteScoreElement* e) { MarkChildren(e); }
void ScoreSelect::VisitNoteAccident(NoteAccidentScoreElement* e) { MarkChildren(e); }
void ScoreSelect::VisitDot(DotScoreElement* e) { MarkChildren(e); }
void ScoreSelect::VisitChord(ChordScoreElement* e) { MarkChildren(e); }
void ScoreSelect::VisitMeter(MeterScoreElement* e) { MarkChildren(e); }
void ScoreSelect::VisitMeasure(MeasureScoreElement* e) { MarkChildren(e); }
void ScoreSelect::VisitKey(KeyScoreElement* e) { MarkChildren(e); }
void ScoreSelect::VisitClef(ClefScoreElement* e) { MarkChildren(e); }
void ScoreSelect::VisitDocument(DocumentScoreElement* e) { MarkChildren(e); }
