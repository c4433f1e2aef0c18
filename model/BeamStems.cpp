#include "model/BeamStems.h"

#include <algorithm>
#include <climits>

#include "model/NoteScoreElement.h"
#include "model/PitchRules.h"
#include "model/ScoreCodes.h"
#include "model/SignaturesInForce.h"
#include "model/Traversal.h"

namespace {

const int kMiddleLine = 4;

// The notes of an event: itself, or a chord's notes.
void NotesOf(ScoreElement* event, std::vector<NoteScoreElement*>& notes)
{
    if (auto* note = dynamic_cast<NoteScoreElement*>(event)) {
        notes.push_back(note);
        return;
    }
    ForEachChildForward(event, [&notes](ScoreElement* child) {
        if (auto* note = dynamic_cast<NoteScoreElement*>(child))
            notes.push_back(note);
    });
}

} // namespace

int StemForBeamGroup(const std::vector<HeadReach>& reaches)
{
    int above = INT_MIN;
    int below = INT_MIN;
    for (const HeadReach& reach : reaches) {
        above = std::max(above, reach.above);
        below = std::max(below, reach.below);
    }
    return below > above ? STEM_UP : STEM_DOWN;
}

void AgreeBeamStems(const std::vector<ScoreElement*>& events)
{
    std::vector<std::vector<NoteScoreElement*>> notes(events.size());
    bool agree = true;
    int first = -1;
    for (size_t k = 0; k < events.size(); ++k) {
        NotesOf(events[k], notes[k]);
        for (const NoteScoreElement* note : notes[k]) {
            if (note->GetStem() == STEM_NONE)
                continue;
            if (first < 0)
                first = note->GetStem();
            agree = agree && note->GetStem() == first;
        }
    }
    if (agree || events.empty())
        return;
    // The clef is asked once: a group rarely spans a clef change.
    const ClefScoreElement* clef = ClefInForceBefore(events.front());
    std::vector<HeadReach> reaches;
    for (const auto& eventNotes : notes) {
        HeadReach reach{INT_MIN, INT_MIN};
        for (const NoteScoreElement* note : eventNotes) {
            const int position = StaffPositionOf(note, clef);
            reach.above = std::max(reach.above, position - kMiddleLine);
            reach.below = std::max(reach.below, kMiddleLine - position);
        }
        if (!eventNotes.empty())
            reaches.push_back(reach);
    }
    const int stem = StemForBeamGroup(reaches);
    for (const auto& eventNotes : notes)
        for (NoteScoreElement* note : eventNotes)
            if (note->GetStem() != STEM_NONE)
                note->SetStem(stem);
}
