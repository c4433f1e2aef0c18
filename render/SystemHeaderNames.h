// The names of the parts before a system: the full names before the first
// system, the abbreviations before the others, each centred on its part's
// staves and set flush right against the marks that join the staves. The
// system moves right by the room the widest of them takes. The names of
// part groups stand further left, one column for each depth of nesting
// (the innermost nearest the part names), each centred on its group.
#pragma once

#include <vector>

#include <wx/string.h>

#include "render/GroupBrackets.h"
#include "render/StaffParts.h"

class ScorePainter;
class StaffScoreElement;

struct PartLabel {
    size_t first = 0;
    size_t last = 0;
    wxString text;
    // How deep a group's label is nested (0 outermost); 0 for parts.
    int depth = 0;
};

class SystemHeaderNames {
public:
    // The point size of the names in the text font, and the room between a
    // name and the marks at the system's left.
    static constexpr int kPoints = 34;
    static constexpr int kGap = 20;

    // The labels of one system: names for the first, abbreviations for
    // the others; parts without one have none.
    static std::vector<PartLabel> LabelsOf(const std::vector<StaffScoreElement*>& staves,
                                           const std::vector<StaffPart>& parts, bool firstSystem);
    // The labels of the groups of one system, the same way.
    static std::vector<PartLabel> GroupLabelsOf(const std::vector<StaffScoreElement*>& staves,
                                                const std::vector<GroupSpan>& spans, bool firstSystem);
    // The room the part labels and the group labels take together, the
    // gaps between their columns included; 0 without labels.
    static int Width(const ScorePainter& painter, const std::vector<PartLabel>& parts,
                     const std::vector<PartLabel>& groups);
    // Draws the group labels in their columns left of the part labels,
    // which stand flush right at `right`.
    static void DrawGroups(ScorePainter& painter, const std::vector<PartLabel>& parts,
                           const std::vector<PartLabel>& groups, int right, int systemTop,
                           const std::vector<int>& offsets, int staffHeight);
    // The width of the widest label (each line of a name of several lines
    // on its own); 0 without labels.
    static int Width(const ScorePainter& painter, const std::vector<PartLabel>& labels);
    // Draws the labels flush right at `right`, centred on their staves,
    // whose top lines stand at `systemTop` + offsets.
    static void Draw(ScorePainter& painter, const std::vector<PartLabel>& labels, int right, int systemTop,
                     const std::vector<int>& offsets, int staffHeight);
};
