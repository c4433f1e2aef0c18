// Edit > Parts: the parts of the open score added, removed, reordered,
// renamed and given another instrument, all in one step.
#pragma once

#include <vector>

#include <wx/string.h>

#include "model/Instruments.h"

class DocumentScoreElement;

// One part of the score as it is to be, top to bottom.
struct PartPlan {
    // The part of the score it keeps (index in PartsOf order), with its
    // staves and music; -1 for a new part.
    int from = -1;
    // A new part's instrument, or the instrument an existing part changes
    // to; none: an existing part keeps what it is.
    bool hasInstrument = false;
    Instrument instrument;
    wxString name;
    wxString abbreviation;
};

// The plan that keeps the score as it is.
std::vector<PartPlan> CurrentPlan(const DocumentScoreElement* score);

enum class PartsChange {
    Changed,
    Unchanged,
    NoPart,    // the plan leaves no part: refused, nothing changed
    TooMany,   // more parts than a score can be given here: refused
    BadPlan    // a part kept twice, or one that is not there: refused
};

// Rearranges the score's parts as `plan` says, in one step of the open
// history named `stepName` (edit/ScoreHistory.h): parts left out are
// destroyed with their music; new parts get the measures, time signatures
// and keys of the score's first staff and empty music; an existing part
// given an instrument takes its clefs, transposition and staves (staves it
// no longer has go, new ones are empty; its written notes stay as they
// are). Parts of an instrument's family are joined in its group; groups of
// parts read from a file stay as long as their parts stand together.
PartsChange ApplyPartPlan(DocumentScoreElement* score, const std::vector<PartPlan>& plan, const wxString& stepName);

// The parts the plan removes that hold music (indexes in PartsOf order).
std::vector<int> RemovedPartsWithMusic(const DocumentScoreElement* score, const std::vector<PartPlan>& plan);
