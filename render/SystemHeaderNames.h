// The names of the parts before a system: the full names before the first
// system, the abbreviations before the others, each centred on its part's
// staves and set flush right against the marks that join the staves. The
// system moves right by the room the widest of them takes.
#pragma once

#include <vector>

#include <wx/string.h>

#include "render/StaffParts.h"

class ScorePainter;
class StaffScoreElement;

struct PartLabel {
    size_t first = 0;
    size_t last = 0;
    wxString text;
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
    // The width of the widest label (each line of a name of several lines
    // on its own); 0 without labels.
    static int Width(const ScorePainter& painter, const std::vector<PartLabel>& labels);
    // Draws the labels flush right at `right`, centred on their staves,
    // whose top lines stand at `systemTop` + offsets.
    static void Draw(ScorePainter& painter, const std::vector<PartLabel>& labels, int right, int systemTop,
                     const std::vector<int>& offsets, int staffHeight);
};
