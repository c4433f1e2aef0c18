#include "musicxml/ImportReport.h"

#include "musicxml/CatalogueMessage.h"

wxString DescribeImportReport(const ImportReport& report)
{
    if (report.IsEmpty())
        return wxString();
    const struct {
        int count;
        const char* key;
    } items[] = {{report.otherStaves, "OtherStaves"}, {report.otherVoices, "OtherVoices"},
                 {report.graceNotes, "GraceNotes"},   {report.lyrics, "Lyrics"},
                 {report.dynamics, "Dynamics"},       {report.slurs, "Slurs"},
                 {report.marks, "Marks"},             {report.directions, "Directions"}};
    wxString list;
    for (const auto& item : items) {
        if (item.count == 0)
            continue;
        if (!list.empty())
            list += ", ";
        list += CatalogueMessage("ImportReport", item.key, {wxString::Format("%d", item.count)});
    }
    return CatalogueMessage("ImportReport", "LeftOut", {list});
}
