// What an import leaves out of the file's chosen part, counted, and the
// line that tells the user so (status bar, orvane-convert's stderr).
#pragma once

#include <wx/string.h>

struct ImportReport {
    int otherStaves = 0;   // notes and rests on the part's other staves
    int otherVoices = 0;   // notes and rests of other voices on the staff
    int graceNotes = 0;
    int lyrics = 0;
    int dynamics = 0;
    int slurs = 0;
    int marks = 0;         // articulations, ornaments, fermatas, technical marks
    int directions = 0;    // words, wedges, pedals and the other directions
    int cutTexts = 0;      // title block texts cut to the longest shown (app/ShownText.h)
    int roundedAlters = 0; // microtone alterations rounded to the nearest semitone

    bool IsEmpty() const
    {
        return !(otherStaves || otherVoices || graceNotes || lyrics || dynamics || slurs || marks || directions || cutTexts ||
                 roundedAlters);
    }
};

// The line for the user (catalogue group "ImportReport"); empty when
// nothing was left out.
wxString DescribeImportReport(const ImportReport& report);
