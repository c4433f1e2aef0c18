// Making the staves of a part from an instrument, and joining parts of one
// family in a group: what a new score and a part added later share.
#pragma once

#include <string>
#include <vector>

#include <wx/string.h>

#include "model/Instruments.h"

class StaffScoreElement;

// The key signature, in fifths, that a part of transposition `t` writes
// for music sounding in `concertFifths` (a B flat clarinet writes D major,
// +2, for C major), and back. Results past seven sharps or flats take the
// enharmonic key.
// The fifths an interval of `diatonic` steps and `chromatic` semitones
// spans (a tone up: +2, a fourth up: -1); whole octaves span none.
int IntervalFifths(const Transposition& t);
int WrittenFifths(int concertFifths, const Transposition& t);
int ConcertFifths(int writtenFifths, const Transposition& t);

// The part information of staff `staffNumber` (1-based) of a part made from
// `instrument`, with part id `id`; no groups.
PartInfo PartInfoFor(const Instrument& instrument, const wxString& id, int staffNumber);

// New staves for a part made from `instrument`: as many measures as `shape`
// holds, each taking the shape measure's pickup mark, number, barlines and
// its time signatures, and its key signatures written for the instrument's
// transposition (the shape's are read with its part's); the first measure
// opens with the instrument's clef of each staff. The caller owns them.
std::vector<StaffScoreElement*> MakePartStaves(const Instrument& instrument, const wxString& id,
                                               const StaffScoreElement& shape);

// Puts the clef of `clef` at the opening of the staff's first measure
// (changing the opening clef there is one, adding one otherwise).
void SetOpeningClef(StaffScoreElement* staff, const InstrumentStaff& clef);

// The groups of the parts, top to bottom (`groups`, one list per part),
// after joining families: each run of two or more neighbouring parts whose
// family (`families`, one per part; nullptr for none) joins its parts gets
// a group, numbered from `firstId` up. A part of a family has only that
// group, or none; a part of no family keeps its own. Returns the next free
// group id.
int JoinFamilies(std::vector<std::vector<PartGroup>>& groups, const std::vector<const InstrumentFamily*>& families,
                 int firstId);
