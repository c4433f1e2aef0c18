// Which clef, key signature and time signature rule a place of the score.
// They are asked of the tree itself, never stored on it:
// - a clef rules from where it stands in reading order (into triplets) to
//   the next clef of its staff; a measure's opening clef is the first clef
//   that stands before any of its music;
// - key and time signatures stand at the start of their measure, whatever
//   their place among its children: the last one of a measure rules the
//   whole measure and the following ones up to the next.
// nullptr means none: the staff's default G clef, no key, no time
// signature.
//
// A query looks back from its measure to the nearest earlier measures that
// hold what it asks for; a walk over measures in order keeps its own
// running state instead (NextMeasureInForce), so that it never looks back.
#pragma once

#include <vector>

class ClefScoreElement;
class KeyScoreElement;
class MeasureScoreElement;
class MeterScoreElement;
class ScoreElement;
class StaffScoreElement;

struct SignaturesInForce {
    ClefScoreElement* clef = nullptr;
    KeyScoreElement* key = nullptr;
    MeterScoreElement* meter = nullptr;
};

// What a measure holds besides its music, found in one scan of its
// children: its opening clef, and its key and time signatures in order.
struct MeasureSignatures {
    ClefScoreElement* openingClef = nullptr;
    std::vector<KeyScoreElement*> keys;
    std::vector<MeterScoreElement*> meters;
};
void ScanMeasureSignatures(const MeasureScoreElement* measure, MeasureSignatures& signatures);

// In force at the start of the measure's music: the measure's opening clef
// or the clef its staff ended the measure before with, and its key and
// time signature (its own last ones, else the earlier measures').
SignaturesInForce InForceAtMeasure(const MeasureScoreElement* measure);
// In force at the end of the measure: as above with the clef of its last
// clef change.
SignaturesInForce InForceAfterMeasure(const MeasureScoreElement* measure);
// Given what was in force at the end of the measure before `measure` (or
// nothing, for a staff's first), what is in force at the end of `measure`.
// The running state of a walk over measures in order.
SignaturesInForce NextMeasureInForce(const SignaturesInForce& before, const MeasureScoreElement* measure);

// The clef that rules the element (a note, rest, chord, triplet or clef
// anywhere in a measure): the last clef before it in its measure's reading
// order, else the one in force at the end of the measures before. An element
// that is not in a measure answers nullptr.
ClefScoreElement* ClefInForceBefore(const ScoreElement* element);
// The clef that rules child `index` of the measure, or an element added at
// that index (index = the child count: at the measure's end).
ClefScoreElement* ClefInForceAt(const MeasureScoreElement* measure, int index);
KeyScoreElement* KeyInForce(const MeasureScoreElement* measure);
MeterScoreElement* MeterInForce(const MeasureScoreElement* measure);

// A staff begins with a clef: when its first measure has no opening clef,
// a G clef is put first in it. Returns whether one was added.
bool GiveOpeningClef(StaffScoreElement* staff);
// The opening clef of the staff's first measure, or nullptr.
ClefScoreElement* OpeningClefOf(const StaffScoreElement* staff);
