/*
 * Picks a text direction's side; NoteMarks.h supplies the MarkPlacement enumerators.
 */
#include "model/NoteDirections.h"

#include "model/NoteMarks.h"

bool NoteDirection::StandsAbove() const
{
    return placement != MarkPlacement::PlacedBelow;
}
