// The operations of a visitor of the score tree, one per concrete element
// class. Each element's Accept calls exactly its own operation; elements
// never walk their children, visitors do (model/Traversal.h). Every
// operation falls back on VisitElement, which does nothing, so a visitor
// names only the classes it handles.
#pragma once

class StaffScoreElement;
class TupletScoreElement;
class TieScoreElement;
class RestScoreElement;
class NoteScoreElement;
class NoteAccidentScoreElement;
class DotScoreElement;
class ChordScoreElement;
class MeterScoreElement;
class MeasureScoreElement;
class KeyScoreElement;
class ClefScoreElement;
class DocumentScoreElement;
class ScoreElement;

class ScoreElementVisitor {
public:
    virtual ~ScoreElementVisitor() = default;

    virtual void VisitStaff(StaffScoreElement* e);
    virtual void VisitTuplet(TupletScoreElement* e);
    virtual void VisitTie(TieScoreElement* e);
    virtual void VisitRest(RestScoreElement* e);
    virtual void VisitNote(NoteScoreElement* e);
    virtual void VisitNoteAccident(NoteAccidentScoreElement* e);
    virtual void VisitDot(DotScoreElement* e);
    virtual void VisitChord(ChordScoreElement* e);
    virtual void VisitMeter(MeterScoreElement* e);
    virtual void VisitMeasure(MeasureScoreElement* e);
    virtual void VisitKey(KeyScoreElement* e);
    virtual void VisitClef(ClefScoreElement* e);
    virtual void VisitDocument(DocumentScoreElement* e);

protected:
    // What every operation a visitor does not name does: nothing.
    virtual void VisitElement(ScoreElement* e);
};
