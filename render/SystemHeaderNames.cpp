/*
 * Prepares, measures and draws the names that stand left of a system's staves. LabelsOf and
 * GroupLabelsOf turn part and group data into labels with cleaned text, full names for the first
 * system and abbreviations for later ones. The Width functions measure those labels, and Draw and
 * DrawGroups place them against a right edge given by the caller. ColumnsOf serves both the
 * measuring and the drawing of groups, so the room reserved and the room used agree as long as
 * both get the same labels.
 */
#include "render/SystemHeaderNames.h"

#include <algorithm>

#include <wx/tokenzr.h>

#include "model/PartInfo.h"
#include "model/StaffScoreElement.h"
#include "render/ScorePainter.h"

namespace {

// A name's lines (files may break a long name), blank ones dropped; tabs
// and other controls show as spaces.
std::vector<wxString> LinesOf(const wxString& text)
{
    std::vector<wxString> lines;
    wxStringTokenizer tokens(text, "\r\n");
    while (tokens.HasMoreTokens()) {
        wxString line = tokens.GetNextToken();
        // Controls become spaces before the trim, so those at either end of a line vanish with it.
        for (wxUniCharRef c : line)
            if (c.GetValue() < 0x20)
                c = ' ';
        line.Trim(true).Trim(false);
        if (!line.empty())
            lines.push_back(line);
    }
    return lines;
}

// Joins the cleaned lines again with single line breaks. A text with nothing to show comes back
// empty, which makes the callers drop the label.
wxString Shown(const wxString& text)
{
    wxString joined;
    for (const wxString& line : LinesOf(text)) {
        if (!joined.empty())
            joined += '\n';
        joined += line;
    }
    return joined;
}

// A label flush right at `right`, centred on its staves.
void DrawOne(ScorePainter& painter, const PartLabel& label, int right, int systemTop, const std::vector<int>& offsets,
             int staffHeight)
{
    // Only the last staff is checked against the offsets, so a label's first must not be greater
    // than its last.
    if (label.last >= offsets.size())
        return;
    int width = 0;
    int height = 0;
    for (const wxString& line : LinesOf(label.text)) {
        const wxSize extent = painter.GetTextExtent(line, SystemHeaderNames::kPoints);
        width = std::max(width, extent.x);
        height += extent.y;
    }
    // With the system at 100, staves at offsets 0 and 150 and a staff height of 100, the label
    // spans 100 to 350 and is centred on 225; a text 40 high then starts at 205.
    const int top = systemTop + offsets[label.first];
    const int bottom = systemTop + offsets[label.last] + staffHeight;
    const int middle = (top + bottom) / 2;
    painter.DrawLabel(label.text, SystemHeaderNames::kPoints, wxRect(right - width, middle - height / 2, width, height),
                      wxALIGN_RIGHT);
}

// The columns of group labels, innermost first: each depth's labels and
// how far left of the part labels' right edge the column's right edge
// stands. `reach` receives how far left the last column ends.
struct GroupColumn {
    std::vector<PartLabel> labels;
    int offset = 0;
};

std::vector<GroupColumn> ColumnsOf(const ScorePainter& painter, const std::vector<PartLabel>& parts,
                                   const std::vector<PartLabel>& groups, int& reach)
{
    std::vector<GroupColumn> columns;
    int deepest = -1;
    for (const PartLabel& label : groups)
        deepest = std::max(deepest, label.depth);
    const int partsWidth = SystemHeaderNames::Width(painter, parts);
    reach = partsWidth;
    // Deeper groups lie inside shallower ones, so the deepest column is placed first, next to the
    // part labels, and the others follow outwards.
    for (int depth = deepest; depth >= 0; --depth) {
        GroupColumn column;
        for (const PartLabel& label : groups)
            if (label.depth == depth)
                column.labels.push_back(label);
        // A depth without labels takes no room, not even a gap.
        if (column.labels.empty())
            continue;
        // For part labels 80 wide and a first column 40 wide, that column stands at 80 plus the
        // gap and the next at 120 plus two gaps. With no part labels the first column starts at
        // the right edge itself, without a gap.
        column.offset = reach > 0 ? reach + SystemHeaderNames::kGap : 0;
        reach = column.offset + SystemHeaderNames::Width(painter, column.labels);
        columns.push_back(std::move(column));
    }
    return columns;
}

} // namespace

std::vector<PartLabel> SystemHeaderNames::GroupLabelsOf(const std::vector<StaffScoreElement*>& staves,
                                                        const std::vector<GroupSpan>& spans, bool firstSystem)
{
    std::vector<PartLabel> labels;
    for (const GroupSpan& span : spans) {
        // Spans that do not fit these staves are passed over; the depth must also be known not to
        // be negative before it is cast to an unsigned index below.
        if (span.first >= staves.size() || span.last >= staves.size() || span.depth < 0)
            continue;
        // The group's names are read from the first staff of the span alone.
        const std::vector<PartGroup>& groups = staves[span.first]->GetPartInfo().groups;
        if (static_cast<size_t>(span.depth) >= groups.size())
            continue;
        const PartGroup& group = groups[static_cast<size_t>(span.depth)];
        const wxString text = Shown(firstSystem ? group.name : group.abbreviation);
        if (!text.empty())
            labels.push_back(PartLabel{span.first, span.last, text, span.depth});
    }
    return labels;
}

int SystemHeaderNames::Width(const ScorePainter& painter, const std::vector<PartLabel>& parts,
                             const std::vector<PartLabel>& groups)
{
    int reach = 0;
    ColumnsOf(painter, parts, groups, reach);
    return reach;
}

void SystemHeaderNames::DrawGroups(ScorePainter& painter, const std::vector<PartLabel>& parts,
                                   const std::vector<PartLabel>& groups, int right, int systemTop,
                                   const std::vector<int>& offsets, int staffHeight)
{
    int reach = 0;
    // The right edge must be the one the part labels are drawn against, since the column offsets
    // count from there.
    for (const GroupColumn& column : ColumnsOf(painter, parts, groups, reach))
        for (const PartLabel& label : column.labels)
            DrawOne(painter, label, right - column.offset, systemTop, offsets, staffHeight);
}

std::vector<PartLabel> SystemHeaderNames::LabelsOf(const std::vector<StaffScoreElement*>& staves,
                                                   const std::vector<StaffPart>& parts, bool firstSystem)
{
    std::vector<PartLabel> labels;
    for (size_t s = 0; s < staves.size() && s < parts.size(); ++s) {
        // Only the first staff of a part makes a label, so a part is named once however many
        // staves it has.
        if (parts[s].staffInPart != 0)
            continue;
        const PartInfo& info = staves[s]->GetPartInfo();
        const wxString text = Shown(firstSystem ? info.name : info.abbreviation);
        if (text.empty())
            continue;
        // Stretches the label to the part's last staff: parts numbered 0, 0, 1 give one label over
        // staves 0 to 1 and another over staff 2.
        size_t last = s;
        while (last + 1 < staves.size() && last + 1 < parts.size() && parts[last + 1].part == parts[s].part)
            ++last;
        labels.push_back(PartLabel{s, last, text});
    }
    return labels;
}

int SystemHeaderNames::Width(const ScorePainter& painter, const std::vector<PartLabel>& labels)
{
    int width = 0;
    for (const PartLabel& label : labels)
        for (const wxString& line : LinesOf(label.text))
            width = std::max(width, painter.GetTextExtent(line, kPoints).x);
    return width;
}

void SystemHeaderNames::Draw(ScorePainter& painter, const std::vector<PartLabel>& labels, int right, int systemTop,
                             const std::vector<int>& offsets, int staffHeight)
{
    for (const PartLabel& label : labels)
        DrawOne(painter, label, right, systemTop, offsets, staffHeight);
}
