// Marks elements as selected: those whose laid-out box holds a point, or
// overlaps a rectangle. Every element below the score root is tested on
// its own box, at every depth; the root itself is never marked. The marks
// of notes and rests are tested on the boxes they were drawn in
// (model/MarkAppearance.h): a click on a mark selects the mark and not its
// note, a rectangle selects the marks it touches as well.
#pragma once

#include <wx/gdicmn.h>

#include "model/ScoreElementVisitor.h"

class DocumentScoreElement;
class ScoreElement;

class ScoreSelect : public ScoreElementVisitor {
public:
    ScoreSelect();

    // Selects what lies under the point. Not additive: everything else is
    // deselected. Additive: only adds.
    void SelectPoint(int x, int y, bool additive);
    // Selects what overlaps the rectangle. The default rectangle
    // (-1, -1, -1, -1) overlaps nothing, so a non-additive call with it
    // clears the selection.
    void SelectRect(const wxRect& rect, bool additive);

    void VisitStaff(StaffScoreElement* e) override;
    void VisitTuplet(TupletScoreElement* e) override;
    void VisitTie(TieScoreElement* e) override;
    void VisitRest(RestScoreElement* e) override;
    void VisitNote(NoteScoreElement* e) override;
    void VisitNoteAccident(NoteAccidentScoreElement* e) override;
    void VisitDot(DotScoreElement* e) override;
    void VisitChord(ChordScoreElement* e) override;
    void VisitMeter(MeterScoreElement* e) override;
    void VisitMeasure(MeasureScoreElement* e) override;
    void VisitKey(KeyScoreElement* e) override;
    void VisitClef(ClefScoreElement* e) override;
    void VisitDocument(DocumentScoreElement* e) override;

private:
    DocumentScoreElement* Root();
    // Tests and marks every child of `element`, then walks into it.
    void MarkChildren(ScoreElement* element);
    // Selects the element's marks that are hit (deselects the others unless
    // additive); true when one was.
    bool MarkMarks(ScoreElement* element);
    bool IsHit(const ScoreElement* element) const;

    DocumentScoreElement* m_root;
    wxPoint m_point;
    wxRect m_rect;
    bool m_additive;
    bool m_rectMode;
};
