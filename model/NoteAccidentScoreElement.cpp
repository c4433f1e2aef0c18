/*
 * Starts an accidental sign as a natural and passes it to visitors as its own type.
 */
#include "model/NoteAccidentScoreElement.h"

#include "model/ScoreCodes.h"
#include "model/ScoreElementVisitor.h"

NoteAccidentScoreElement::NoteAccidentScoreElement() : m_accident(ACCIDENTAL_NATURAL) {}

void NoteAccidentScoreElement::Accept(ScoreElementVisitor& visitor)
{
    visitor.VisitNoteAccident(this);
}
