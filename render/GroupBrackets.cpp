#include "render/GroupBrackets.h"

#include <algorithm>
#include <map>

#include <wx/gdicmn.h>

#include "model/StaffScoreElement.h"
#include "render/ScorePainter.h"

namespace {

// A part's brace stands this far left of the system, this wide.
const int kBraceOffset = 25;
const int kBraceWidth = 18;
// Group symbols: the first this far left of the system (of its part
// braces when there are any), each deeper one nearer the staves by a step.
const int kGroupOffset = 18;
const int kGroupStep = 28;
// A bracket's thick stroke and its tips, which bend right over the staff.
const int kBracketWidth = 10;
const int kTipReach = 30;
const int kTipRise = 18;
// A square's ends.
const int kSquareEnd = 16;
// A brace drawn for a group reaches a little wider than a part's.
const int kGroupBraceWidth = 22;

int Levels(const std::vector<GroupSpan>& spans)
{
    int levels = 0;
    for (const GroupSpan& span : spans)
        if (span.symbol != GroupSymbol::None)
            levels = std::max(levels, span.depth + 1);
    return levels;
}

} // namespace

std::vector<GroupSpan> GroupSpansOf(const std::vector<StaffScoreElement*>& staves)
{
    std::vector<GroupSpan> spans;
    // The open span of each group id.
    std::map<int, size_t> open;
    for (size_t s = 0; s < staves.size(); ++s) {
        const std::vector<PartGroup>& groups = staves[s]->GetPartInfo().groups;
        for (size_t d = 0; d < groups.size(); ++d) {
            const PartGroup& group = groups[d];
            auto it = open.find(group.id);
            if (it != open.end() && spans[it->second].last + 1 == s) {
                spans[it->second].last = s;
                continue;
            }
            GroupSpan span;
            span.first = span.last = s;
            span.depth = static_cast<int>(d);
            span.symbol = group.symbol;
            span.barline = group.barline;
            open[group.id] = spans.size();
            spans.push_back(span);
        }
    }
    return spans;
}

int GroupSymbolsReach(const std::vector<GroupSpan>& spans, bool partBraces)
{
    const int braces = partBraces ? kBraceOffset + kBraceWidth : 0;
    const int levels = Levels(spans);
    if (levels == 0)
        return braces;
    return braces + kGroupOffset + (levels - 1) * kGroupStep + kGroupBraceWidth;
}

int GroupSymbolX(const GroupSpan& span, const std::vector<GroupSpan>& spans, bool partBraces, int left)
{
    // The innermost groups stand nearest the staves.
    const int levels = Levels(spans);
    const int fromInside = std::max(0, levels - 1 - span.depth);
    return left - (partBraces ? kBraceOffset + kBraceWidth : 0) - kGroupOffset - fromInside * kGroupStep;
}

void DrawBrace(ScorePainter& painter, int x, int top, int bottom)
{
    // Two curves that meet at the ends and stand apart in the middle, each
    // bent towards the staves at its halves.
    const int middle = (top + bottom) / 2;
    const int quarter = (bottom - top) / 4;
    for (int thickness : {0, kBraceWidth / 3}) {
        const wxPoint points[] = {{x, top},
                                  {x - kBraceWidth / 2 + thickness, top + quarter / 2},
                                  {x - thickness / 2, middle - quarter},
                                  {x - kBraceWidth, middle},
                                  {x - thickness / 2, middle + quarter},
                                  {x - kBraceWidth / 2 + thickness, bottom - quarter / 2},
                                  {x, bottom}};
        painter.DrawSpline(7, points);
    }
}

void DrawGroupSymbol(ScorePainter& painter, GroupSymbol symbol, int x, int top, int bottom)
{
    painter.SetPenInk(ScorePainter::Ink::Black);
    painter.SetBrushInk(ScorePainter::Ink::Black);
    switch (symbol) {
    case GroupSymbol::None: break;
    case GroupSymbol::Brace: DrawBrace(painter, x + kGroupBraceWidth - kBraceWidth, top, bottom); break;
    case GroupSymbol::Line: painter.DrawLine(x, top, x, bottom); break;
    case GroupSymbol::Square:
        painter.DrawLine(x, top, x, bottom);
        painter.DrawLine(x, top, x + kSquareEnd, top);
        painter.DrawLine(x, bottom, x + kSquareEnd, bottom);
        break;
    case GroupSymbol::Bracket: {
        const int left = x - kBracketWidth / 2;
        painter.DrawRectangle(wxRect(left, top, kBracketWidth, bottom - top));
        // The tips: wedges from the stroke's ends curving out over the
        // first and the last staff.
        const wxPoint upper[] = {{left, top},
                                 {left, top - kTipRise / 3},
                                 {left + kTipReach / 2, top - kTipRise / 2},
                                 {left + kTipReach, top - kTipRise},
                                 {left + kBracketWidth + kTipReach / 3, top}};
        painter.DrawPolygon(5, upper);
        const wxPoint lower[] = {{left, bottom},
                                 {left, bottom + kTipRise / 3},
                                 {left + kTipReach / 2, bottom + kTipRise / 2},
                                 {left + kTipReach, bottom + kTipRise},
                                 {left + kBracketWidth + kTipReach / 3, bottom}};
        painter.DrawPolygon(5, lower);
        break;
    }
    }
}
