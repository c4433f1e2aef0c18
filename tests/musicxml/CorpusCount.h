// Counts taken straight from a MusicXML file's elements, without the
// importer, by the rules the importer follows: per part, its measures; the
// notes and rests made from `pitch` and `rest` of notes that are not grace
// notes; and the chords formed by `chord` marks on notes that follow
// another note of the same measure.
#pragma once

#include <string>
#include <vector>

struct PartCounts {
    int measures = 0;
    int notes = 0;
    int rests = 0;
    int chords = 0;
};

struct FileCounts {
    bool loaded = false;
    std::vector<PartCounts> parts;
    int noteElements = 0; // every <note>, grace notes included
};

FileCounts CountFile(const std::string& path);

// The counts of one staff of one part, in the voice the importer reads
// there, taken from the test's own reader (MusicReader): what a musician
// reads on that staff, gaps in the voice counted as rests.
PartCounts CountStaff(const std::string& path, unsigned part, unsigned staff);

// The same counts of the score root's tree (one staff expected).
PartCounts CountTree();
