// What an import leaves out of the file's chosen part, counted, and the
// line that tells the user so (status bar, orvane-convert's stderr).
#pragma once

#include <wx/string.h>

struct ImportReport {
    int otherParts = 0;    // notes and rests of the parts not chosen
    int otherStaves = 0;   // notes and rests on the part's other staves
    int otherVoices = 0;   // notes and rests of other voices on the staff
    int lyrics = 0;
    int dynamics = 0;
    int slurs = 0;
    int marks = 0;         // articulations, ornaments, fermatas, technical marks,
                           // arpeggios, glissandos and the other notations
    int directions = 0;    // words, wedges, pedals and the other directions
    int chordSymbols = 0;  // `harmony`
    int figuredBass = 0;
    int cutTexts = 0;      // title block texts cut to the longest shown (app/ShownText.h)
    int roundedAlters = 0; // microtone alterations rounded to the nearest semitone
    int beams = 0;         // `beam` marks with a level or value a note cannot carry

    bool IsEmpty() const
    {
        return !(otherParts || otherStaves || otherVoices || lyrics || dynamics || slurs || marks ||
                 directions || chordSymbols || figuredBass || cutTexts || roundedAlters || beams);
    }
};

// The line for the user (catalogue group "ImportReport"); empty when
// nothing was left out.
wxString DescribeImportReport(const ImportReport& report);
