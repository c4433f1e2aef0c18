#include "model/NoteDirections.h"

#include <algorithm>

#include "model/NoteMarks.h"

bool NoteDirection::StandsAbove() const
{
    const bool wordsOnly = std::all_of(parts.begin(), parts.end(),
                                       [](const DirectionPart& p) { return p.kind == DirectionPartKind::Words; });
    return !wordsOnly || placement != MarkPlacement::PlacedBelow;
}
