// The marks that join staves at a system's left: a part's brace, and the
// part groups of the score (model/PartInfo.h) with their symbols (bracket,
// brace, line, square), nested groups standing further left, and whether a
// group's barlines run through the gaps between its parts.
#pragma once

#include <vector>

#include "model/PartInfo.h"

class ScorePainter;
class StaffScoreElement;

// A group as it stands in the score: its first and last staff (indices in
// score order) and how deep it is nested (0 outermost).
struct GroupSpan {
    size_t first = 0;
    size_t last = 0;
    int depth = 0;
    GroupSymbol symbol = GroupSymbol::None;
    GroupBarline barline = GroupBarline::Yes;
};

// One span per group id, in the order the groups start. A group is the
// run of staves whose groups name its id; staves of it that stand apart
// from that run start a span of their own.
std::vector<GroupSpan> GroupSpansOf(const std::vector<StaffScoreElement*>& staves);

// How far left of the system its symbols reach, part braces included.
int GroupSymbolsReach(const std::vector<GroupSpan>& spans, bool partBraces);

// The x a group's symbol stands at, for a system starting at `left`.
int GroupSymbolX(const GroupSpan& span, const std::vector<GroupSpan>& spans, bool partBraces, int left);

// Draws the group's symbol at x from `top` (the first staff's top line) to
// `bottom` (the last staff's bottom line).
void DrawGroupSymbol(ScorePainter& painter, GroupSymbol symbol, int x, int top, int bottom);

// A brace whose right edge stands at x.
void DrawBrace(ScorePainter& painter, int x, int top, int bottom);
