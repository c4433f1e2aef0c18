/*
 * Turns the counters of an import into one sentence: a table pairs each counter with its message
 * keys, the entries that are not zero are joined with commas, and the list is set into a closing
 * message.
 */
#include "musicxml/ImportReport.h"

#include "musicxml/CatalogueMessage.h"

wxString DescribeImportReport(const ImportReport& report)
{
    // Without this return a clean import would still give the "LeftOut" line, around an empty
    // list. A new counter has to go into both IsEmpty and the table below.
    if (report.IsEmpty())
        return wxString();
    // Each count with its catalogue key for one and for more than one.
    const struct {
        int count;
        const char* one;
        const char* many;
    } items[] = {{report.otherParts, "OtherPartsOne", "OtherParts"},
                 {report.otherStaves, "OtherStavesOne", "OtherStaves"},
                 {report.otherVoices, "OtherVoicesOne", "OtherVoices"},
                 {report.lyrics, "LyricsOne", "Lyrics"},
                 {report.dynamics, "DynamicsOne", "Dynamics"},
                 {report.slurs, "SlursOne", "Slurs"},
                 {report.marks, "MarksOne", "Marks"},
                 {report.directions, "DirectionsOne", "Directions"},
                 {report.chordSymbols, "ChordSymbolsOne", "ChordSymbols"},
                 {report.figuredBass, "FiguredBassOne", "FiguredBass"},
                 {report.cutTexts, "CutTextsOne", "CutTexts"},
                 {report.roundedAlters, "RoundedAltersOne", "RoundedAlters"},

                 {report.beams, "BeamsOne", "Beams"}};
    wxString list;
    for (const auto& item : items) {
        if (item.count == 0)
            continue;
        if (!list.empty())
            list += ", ";
        // With 3 lyrics and 1 slur this adds "Lyrics" with 3, then "SlursOne" with 1, in table
        // order.
        list += CatalogueMessage("ImportReport", item.count == 1 ? item.one : item.many,
                                 {wxString::Format("%d", item.count)});
    }
    return CatalogueMessage("ImportReport", "LeftOut", {list});
}
