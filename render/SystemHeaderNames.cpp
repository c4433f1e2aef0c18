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
        for (wxUniCharRef c : line)
            if (c.GetValue() < 0x20)
                c = ' ';
        line.Trim(true).Trim(false);
        if (!line.empty())
            lines.push_back(line);
    }
    return lines;
}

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

} // namespace

std::vector<PartLabel> SystemHeaderNames::LabelsOf(const std::vector<StaffScoreElement*>& staves,
                                                   const std::vector<StaffPart>& parts, bool firstSystem)
{
    std::vector<PartLabel> labels;
    for (size_t s = 0; s < staves.size() && s < parts.size(); ++s) {
        if (parts[s].staffInPart != 0)
            continue;
        const PartInfo& info = staves[s]->GetPartInfo();
        const wxString text = Shown(firstSystem ? info.name : info.abbreviation);
        if (text.empty())
            continue;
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
    for (const PartLabel& label : labels) {
        if (label.last >= offsets.size())
            continue;
        const std::vector<wxString> lines = LinesOf(label.text);
        int width = 0;
        int height = 0;
        for (const wxString& line : lines) {
            const wxSize extent = painter.GetTextExtent(line, kPoints);
            width = std::max(width, extent.x);
            height += extent.y;
        }
        const int top = systemTop + offsets[label.first];
        const int bottom = systemTop + offsets[label.last] + staffHeight;
        const int middle = (top + bottom) / 2;
        painter.DrawLabel(label.text, kPoints, wxRect(right - width, middle - height / 2, width, height), wxALIGN_RIGHT);
    }
}
