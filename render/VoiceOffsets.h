// Where the events of a measure stand when two voices of its staff sound
// at once, as engravers set them: a rest moves up when its voice is odd
// (its stems go up) and down when it is even, clear of the other voices'
// heads; of two events at one onset whose heads would touch (a second, a
// unison of different heads, voices crossed), the one with its stem down
// moves right by a head, so that the stems stand in one line. It also
// answers which events sound with another voice, whose stems keep out of
// its way (StemLength.h). Two rests
// of two voices alike in onset and length, with no third voice sounding,
// are drawn once, in the middle.
#pragma once

#include <utility>
#include <vector>

class ClefScoreElement;
class MeasureScoreElement;
class ScoreElement;

class VoiceOffsets {
public:
    VoiceOffsets() = default;
    // For the measure under `clef` (the clef in force at its start), with
    // heads `headWidth` wide.
    VoiceOffsets(const MeasureScoreElement* measure, const ClefScoreElement* clef, int headWidth);

    // How far right the event (a note or chord) moves; 0 for most.
    int ShiftOf(const ScoreElement* event) const;
    // The staff position a rest is centred on: 4 (the middle line) unless
    // another voice sounds with it.
    int RestPositionOf(const ScoreElement* rest) const;
    // Whether another voice of the staff sounds while the event (a note
    // or chord of the measure) does.
    bool SharesTime(const ScoreElement* event) const;
    // Whether the rest is drawn as another voice's identical rest.
    bool IsMergedAway(const ScoreElement* rest) const;

private:
    // Sorted by element.
    std::vector<std::pair<const ScoreElement*, int>> m_shifts;
    std::vector<std::pair<const ScoreElement*, int>> m_restPositions;
    std::vector<const ScoreElement*> m_shared;
    // Sorted.
    std::vector<const ScoreElement*> m_mergedAway;
};
