/*
 * Counts measures, notes, rests and chords by three routes, so that tests can compare them. One
 * walks the XML of a file part by part, one walks the score tree in memory, and one reads the text
 * tokens the test's own reader gives for a single staff. The two file routes restart their chord
 * tracking at each measure, because a chord cannot reach across a barline.
 */
#include "CorpusCount.h"

#include <sstream>

#include "MusicReader.h"

#include <wx/log.h>
#include <wx/xml/xml.h>

#include "model/ChordScoreElement.h"
#include "model/DocumentScoreElement.h"
#include "model/MeasureScoreElement.h"
#include "model/NoteScoreElement.h"
#include "model/RestScoreElement.h"
#include "model/Traversal.h"

namespace {

// Looks at direct children only, so an element nested deeper does not count.
bool Has(const wxXmlNode* element, const char* name)
{
    for (const wxXmlNode* child = element->GetChildren(); child; child = child->GetNext())
        if (child->GetType() == wxXML_ELEMENT_NODE && child->GetName() == name)
            return true;
    return false;
}

// Adds one measure to the running totals of its part and of the file. A note C followed by E and
// G, both marked as chord, gives three notes and one chord.
void CountMeasure(const wxXmlNode* measure, PartCounts& counts, int& noteElements)
{
    enum { NONE, NOTE, REST } last = NONE;
    bool inChord = false;
    for (const wxXmlNode* note = measure->GetChildren(); note; note = note->GetNext()) {
        if (note->GetType() != wxXML_ELEMENT_NODE || note->GetName() != "note")
            continue;
        // Counted before the grace check, as this total includes grace notes while the part's
        // counts leave them out.
        ++noteElements;
        if (Has(note, "grace"))
            continue;
        // Must be worked out before the loop below moves `last` on to this note, since it asks
        // what the previous one was.
        const bool joins = Has(note, "chord") && Has(note, "pitch") && last == NOTE;
        // The chord is counted at its second note; the third and later ones find `inChord` set and
        // add nothing.
        if (joins && !inChord)
            ++counts.chords;
        bool made = false;
        for (const wxXmlNode* child = note->GetChildren(); child; child = child->GetNext()) {
            if (child->GetName() == "pitch") {
                ++counts.notes;
                last = NOTE;
                made = true;
            } else if (child->GetName() == "rest") {
                ++counts.rests;
                last = REST;
                made = true;
            }
        }
        // An element with neither pitch nor rest changes neither `inChord` nor `last`, so a chord
        // may continue after it.
        if (joins)
            inChord = true;
        else if (made)
            inChord = false;
    }
}

void CountNode(ScoreElement* element, PartCounts& counts)
{
    if (dynamic_cast<NoteScoreElement*>(element))
        ++counts.notes;
    else if (dynamic_cast<RestScoreElement*>(element))
        ++counts.rests;
    else if (dynamic_cast<ChordScoreElement*>(element))
        ++counts.chords;
    else if (dynamic_cast<MeasureScoreElement*>(element))
        ++counts.measures;
    // Notes and rests are leaves here. Chords are entered as well as counted, so a chord of three
    // notes adds one chord and three notes.
    if (!dynamic_cast<NoteScoreElement*>(element) && !dynamic_cast<RestScoreElement*>(element))
        ForEachChildForward(element, [&counts](ScoreElement* child) { CountNode(child, counts); });
}

} // namespace

FileCounts CountFile(const std::string& path)
{
    FileCounts counts;
    wxXmlDocument document;
    {
        // Silences the toolkit's log messages within this block only; a failed load is reported
        // through `loaded` staying false.
        wxLogNull quiet;
        if (!document.Load(path) || !document.GetRoot())
            return counts;
    }
    counts.loaded = true;
    for (const wxXmlNode* part = document.GetRoot()->GetChildren(); part; part = part->GetNext()) {
        if (part->GetType() != wxXML_ELEMENT_NODE || part->GetName() != "part")
            continue;
        PartCounts partCounts;
        for (const wxXmlNode* measure = part->GetChildren(); measure; measure = measure->GetNext())
            if (measure->GetType() == wxXML_ELEMENT_NODE && measure->GetName() == "measure") {
                ++partCounts.measures;
                // Note elements add up over the whole file, the other counts per part.
                CountMeasure(measure, partCounts, counts.noteElements);
            }
        counts.parts.push_back(partCounts);
    }
    return counts;
}

// Sums over the whole tree, so several staves would have their measures added together.
PartCounts CountTree()
{
    PartCounts counts;
    CountNode(DocumentScoreElement::GetInstance(), counts);
    return counts;
}

PartCounts CountStaff(const std::string& path, unsigned part, unsigned staff)
{
    PartCounts counts;
    const ReadMusic music = ReadStaffMusic(path, part, staff);
    counts.measures = static_cast<int>(music.measures.size());
    for (const std::string& measure : music.measures) {
        std::istringstream tokens(measure);
        bool lastNote = false;
        bool inChord = false;
        for (std::string token; tokens >> token;) {
            const bool chordMark = token[0] == '+';
            // A leading plus sign is the chord mark, and the kind follows it. With n for any note,
            // "n +n +n r" gives three notes, one rest and one chord.
            const char kind = token[chordMark ? 1 : 0];
            const bool rest = kind == 'r' || kind == 'R';
            if (rest)
                ++counts.rests;
            else
                ++counts.notes;
            // A chord holds notes: the mark of a rest, or of a note after a
            // rest, joins nothing.
            const bool joins = chordMark && !rest && lastNote;
            if (joins && !inChord)
                ++counts.chords;
            // Any token that does not join ends the chord, so the next joining note starts and
            // counts a new one.
            inChord = joins;
            lastNote = !rest;
        }
    }
    return counts;
}
