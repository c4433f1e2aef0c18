// Erases what lies under a click, or everything selected. Erasing a note
// takes apart its ties and recomputes its measure's alterations; a chord or
// triplet left with one member gives way to it, one left empty goes; a key
// signature hands the following measures back to the key before it; a click
// inside a triplet's own box dissolves the triplet. A click on one of a
// note's or rest's marks erases that mark alone (edit/MarkErase.h), and
// erasing the selection takes the selected marks of the notes that stay.
//
// Every walk goes from the last child to the first, so taking a child out
// never shifts one not yet visited. Erased elements are destroyed at once,
// with everything below them; nothing in the score keeps a pointer to them
// (partner tie ends are erased too, in-force pointers are cleared).
#pragma once

#include <vector>

#include <wx/gdicmn.h>

#include "model/MarkAppearance.h"
#include "model/ScoreElementVisitor.h"

class DocumentScoreElement;
class ScoreElement;
class TimeSpanningScoreElement;

class ScoreErase : public ScoreElementVisitor {
public:
    ScoreErase();

    // selectedOnly: erase the selected elements (the point is not used);
    // otherwise those whose box holds the point.
    void Erase(int x, int y, bool selectedOnly);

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
    bool IsHit(const ScoreElement* element) const;
    // Takes the element out of its parent and destroys it; a chord or
    // triplet parent is marked for collapsing.
    void Release(ScoreElement* element);
    // Walks the element's children, last first.
    void Walk(ScoreElement* element);
    // Recomputes the alterations of the whole current measure.
    void RecomputeMeasure();
    // Replaces a chord or triplet left with one member by that member;
    // takes it out when it is empty.
    void Collapse(ScoreElement* container);
    // Before a note or rest is tested: notes the marks of it that go (the
    // one under the point, or those selected). True when the point hit
    // one of its marks, which then takes the click instead of the element.
    bool TakeMarks(TimeSpanningScoreElement* element);
    void EraseTakenMarks();

    DocumentScoreElement* m_root;
    wxPoint m_point;
    MeasureScoreElement* m_measure;
    bool m_chordMemberErased;
    // The chord being walked has already given one dot of every note.
    bool m_chordDotsErased;
    bool m_tupletMemberErased;
    bool m_selectedOnly;
    // A mark took the click: nothing else is erased by it.
    bool m_markHit = false;
    struct TakenMarks {
        TimeSpanningScoreElement* element;
        std::vector<MarkRef> refs;
    };
    // Erased once the walk is over, when only elements that stay are left
    // in it.
    std::vector<TakenMarks> m_takenMarks;
};
