// The operations a visitor of the score tree implements, one per concrete
// element class. Each element's Accept calls exactly its own operation;
// elements never walk their children, visitors do (model/Traversal.h).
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

class ScoreElementVisitor {
public:
    virtual ~ScoreElementVisitor() = default;

    virtual void VisitStaff(StaffScoreElement* e) = 0;
    virtual void VisitTuplet(TupletScoreElement* e) = 0;
    virtual void VisitTie(TieScoreElement* e) = 0;
    virtual void VisitRest(RestScoreElement* e) = 0;
    virtual void VisitNote(NoteScoreElement* e) = 0;
    virtual void VisitNoteAccident(NoteAccidentScoreElement* e) = 0;
    virtual void VisitDot(DotScoreElement* e) = 0;
    virtual void VisitChord(ChordScoreElement* e) = 0;
    virtual void VisitMeter(MeterScoreElement* e) = 0;
    virtual void VisitMeasure(MeasureScoreElement* e) = 0;
    virtual void VisitKey(KeyScoreElement* e) = 0;
    virtual void VisitClef(ClefScoreElement* e) = 0;
    virtual void VisitDocument(DocumentScoreElement* e) = 0;
};
