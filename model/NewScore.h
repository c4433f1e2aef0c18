// What File > New puts in the score: the score root emptied and given the
// parts, title, key, time signature and measures the new-score dialog
// chose; by default one treble staff of 40 empty measures.
#pragma once

#include <vector>

#include <wx/string.h>

#include "model/Instruments.h"

namespace NewScore {

const int kMeasures = 40;
// Limits of what a new score can be asked for.
const int kMaxMeasures = 9999;
const int kMaxParts = 200;

struct Setup {
    // Top to bottom; none: the single treble staff of a default score.
    std::vector<Instrument> parts;
    wxString title;
    wxString composer;
    int fifths = 0;   // concert key: sharps > 0, flats < 0
    int beats = 0;    // time signature; 0: none
    int beatType = 4;
    // A pickup measure of this many beats (of the beat type) before the
    // first full measure; 0: none.
    int pickupBeats = 0;
    int measures = kMeasures; // full measures
};

// Empties DocumentScoreElement::GetInstance() (music information included)
// and appends one staff of kMeasures empty measures.
void Build();

// Empties the score root and builds the score `setup` describes. Part ids
// are P1, P2... in score order; neighbouring parts of a family that joins
// its parts share a group.
void Build(const Setup& setup);

} // namespace NewScore
