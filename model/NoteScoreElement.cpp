/*
 * Gives a new note its starting values, hands the note to a visitor's note handler, and finds its
 * accidental by scanning the children in order until GetChild returns null.
 */
#include "model/NoteScoreElement.h"

#include "model/NoteAccidentScoreElement.h"
#include "model/ScoreCodes.h"
#include "model/ScoreElementVisitor.h"

NoteScoreElement::NoteScoreElement() : m_step('C'), m_octave(4), m_alter(0), m_stem(STEM_NONE) {}

void NoteScoreElement::Accept(ScoreElementVisitor& visitor)
{
    visitor.VisitNote(this);
}

NoteAccidentScoreElement* NoteScoreElement::GetAccident() const
{
    for (int i = 0; ScoreElement* child = GetChild(i); ++i)
        if (auto* accident = dynamic_cast<NoteAccidentScoreElement*>(child))
            return accident;
    return nullptr;
}
