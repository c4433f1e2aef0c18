// Small helpers that build score fragments for the model tests.
#pragma once

#include <initializer_list>

#include "model/ChordScoreElement.h"
#include "model/ClefScoreElement.h"
#include "model/KeyScoreElement.h"
#include "model/MeasureScoreElement.h"
#include "model/NoteAccidentScoreElement.h"
#include "model/NoteScoreElement.h"
#include "model/TieScoreElement.h"
#include "model/TupletScoreElement.h"

constexpr int NO_ACCIDENT = -1;

// A note of the pitch, carrying an accidental when `accident` is a code.
inline NoteScoreElement* MakeNote(char step, int octave, int accident = NO_ACCIDENT)
{
    auto* note = new NoteScoreElement();
    note->SetStep(step);
    note->SetOctave(octave);
    if (accident != NO_ACCIDENT) {
        auto* sign = new NoteAccidentScoreElement();
        sign->SetAccident(accident);
        note->Add(sign);
    }
    return note;
}

inline KeyScoreElement* MakeKey(int fifths)
{
    auto* key = new KeyScoreElement();
    key->SetFifths(fifths);
    return key;
}

inline ClefScoreElement* MakeClef(int sign)
{
    auto* clef = new ClefScoreElement();
    clef->SetSign(sign);
    return clef;
}

// A container (chord, triplet, measure) holding `members` in order.
template <class Container>
Container* Holding(std::initializer_list<ScoreElement*> members)
{
    auto* container = new Container();
    for (ScoreElement* member : members)
        container->Add(member);
    return container;
}

// Ties `from` to `to` as the writer does: a start end on `from`, a stop end
// on `to`, each the other's partner.
inline void Tie(NoteScoreElement* from, NoteScoreElement* to)
{
    auto* start = new TieScoreElement();
    auto* stop = new TieScoreElement();
    stop->SetStart(false);
    start->SetPartner(stop);
    from->Add(start);
    to->Add(stop);
}
