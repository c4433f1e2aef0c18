// Empties the score: destroys every element under the score root, bottom-up,
// each exactly once, and gives the root a new, empty music information.
// Every operation drains the visited element (DrainChildren).
#pragma once

#include "model/ScoreElementVisitor.h"

class ScoreElement;

class ScoreDeleter : public ScoreElementVisitor {
public:
    // Works on DocumentScoreElement::GetInstance().
    ScoreDeleter();

    // Destroys every element under the root and resets its music
    // information and selection; the root survives with no children.
    void DeleteAll();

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
    void Drain(ScoreElement* e);

    DocumentScoreElement* m_root;
};
