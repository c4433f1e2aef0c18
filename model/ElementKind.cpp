/*
 * Finds an element's kind by double dispatch: KindOf hands a Classifier to the element's Accept,
 * and the Visit method called back stores the matching value. The classifier lives for one call,
 * so no state is carried from one element to the next.
 */
#include "model/ElementKind.h"

#include "model/ScoreElement.h"
#include "model/ScoreElementVisitor.h"

namespace {

class Classifier : public ScoreElementVisitor {
public:
    // Remains the answer when Accept reaches none of the overrides below, so a class without one
    // here would pass for the document.
    ElementKind kind = ElementKind::Document;

    void VisitStaff(StaffScoreElement*) override { kind = ElementKind::Staff; }
    void VisitTuplet(TupletScoreElement*) override { kind = ElementKind::Tuplet; }
    void VisitTie(TieScoreElement*) override { kind = ElementKind::Tie; }
    void VisitRest(RestScoreElement*) override { kind = ElementKind::Rest; }
    void VisitNote(NoteScoreElement*) override { kind = ElementKind::Note; }
    void VisitNoteAccident(NoteAccidentScoreElement*) override { kind = ElementKind::Accident; }
    void VisitDot(DotScoreElement*) override { kind = ElementKind::Dot; }
    void VisitChord(ChordScoreElement*) override { kind = ElementKind::Chord; }
    void VisitMeter(MeterScoreElement*) override { kind = ElementKind::Meter; }
    void VisitMeasure(MeasureScoreElement*) override { kind = ElementKind::Measure; }
    void VisitKey(KeyScoreElement*) override { kind = ElementKind::Key; }
    void VisitClef(ClefScoreElement*) override { kind = ElementKind::Clef; }
    void VisitDocument(DocumentScoreElement*) override { kind = ElementKind::Document; }
};

} // namespace

// The element must not be null, as Accept is called on it unchecked.
ElementKind KindOf(const ScoreElement* element)
{
    Classifier classifier;
    // Accept only names the class; nothing is changed.
    const_cast<ScoreElement*>(element)->Accept(classifier);
    return classifier.kind;
}
