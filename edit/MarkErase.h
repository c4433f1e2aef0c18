// One mark taken from its note or rest: a click on a mark hits the mark,
// not the note under it, and erasing takes only the mark (a slur or
// hairpin with its other end). The boxes are those the layout pass drew
// the marks in (model/MarkAppearance.h).
#pragma once

#include <vector>

#include <wx/gdicmn.h>

#include "model/MarkAppearance.h"

class NoteMarks;
class ScoreElement;
class TimeSpanningScoreElement;

// The mark of `element` whose box holds the point: the one drawn last of
// those that do (it lies on top). False when none does.
bool MarkAt(const ScoreElement* element, const wxPoint& point, MarkRef& ref);
// Every mark of `element` whose box overlaps the rectangle.
std::vector<MarkRef> MarksIn(const ScoreElement* element, const wxRect& rect);

// `marks` without the mark `ref` names (unchanged when it names none).
NoteMarks WithoutMark(const NoteMarks& marks, const MarkRef& ref);

// Takes the marks `refs` from `element` through its setter, so the change
// is recorded when a step runs; a slur or hairpin end takes its other end
// with it. False when none of them names a mark of it.
bool EraseMarks(TimeSpanningScoreElement* element, std::vector<MarkRef> refs);
