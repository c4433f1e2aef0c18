/*
 * Works out one stem direction per beamed group and finds the groups themselves.
 * ForEachBeamedGroup walks a staff measure by measure, gathers the events whose level 1 marks join
 * them and hands over each group of two or more, in a list AgreeBeamStems can take as it is.
 * AgreeBeamStems leaves agreeing stems alone and otherwise uses the direction of the stems it may
 * not change, or asks StemForBeamGroup, which compares how far the heads reach from the middle
 * line.
 */
#include "model/BeamStems.h"

#include <algorithm>
#include <climits>
#include <map>

#include "model/AutoBeam.h"
#include "model/MeasureScoreElement.h"
#include "model/NoteScoreElement.h"
#include "model/PitchRules.h"
#include "model/RestScoreElement.h"
#include "model/ScoreCodes.h"
#include "model/StaffScoreElement.h"
#include "model/SignaturesInForce.h"
#include "model/Traversal.h"

namespace {

// In staff steps, two to each gap between lines, so the bottom line is 0.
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

// The marks of an event: its own, or its chord's first note's.
BeamMarks MarksOf(ScoreElement* event)
{
    // A chord is no TimeSpanningScoreElement and carries no marks itself, so its first note speaks
    // for it; a chord without notes gives empty marks, which join nothing.
    if (auto* timed = dynamic_cast<TimeSpanningScoreElement*>(event))
        return timed->GetBeams();
    const auto* note = FirstChildOfType<NoteScoreElement>(event);
    return note ? note->GetBeams() : BeamMarks();
}

} // namespace

int StemForBeamGroup(const std::vector<HeadReach>& reaches)
{
    // INT_MIN lets the first reach win even when it is negative. Reaches {2, -2} and {-3, 3} give
    // above 2 and below 3, so the stems go up.
    int above = INT_MIN;
    int below = INT_MIN;
    for (const HeadReach& reach : reaches) {
        above = std::max(above, reach.above);
        below = std::max(below, reach.below);
    }
    return below > above ? STEM_UP : STEM_DOWN;
}

void AgreeBeamStems(const std::vector<ScoreElement*>& events, const StemChangeable& mayChange)
{
    std::vector<std::vector<NoteScoreElement*>> notes(events.size());
    bool agree = true;
    // -1 stands for no stem seen yet, here and in `fixed`, so the stem codes compared with it must
    // not be negative.
    int first = -1;
    // The stems that stay as they are, and whether they agree.
    int fixed = -1;
    bool fixedAgree = true;
    for (size_t k = 0; k < events.size(); ++k) {
        NotesOf(events[k], notes[k]);
        for (const NoteScoreElement* note : notes[k]) {
            const int stem = note->GetStem();
            if (stem == STEM_NONE)
                continue;
            if (first < 0)
                first = stem;
            agree = agree && stem == first;
            // Without `mayChange` no stem counts as fixed, and the heads decide.
            if (mayChange && !mayChange(note)) {
                if (fixed < 0)
                    fixed = stem;
                fixedAgree = fixedAgree && stem == fixed;
            }
        }
    }
    if (agree || events.empty() || !fixedAgree)
        return;
    int stem = fixed;
    if (stem < 0) {
        // The clef is asked once: a group rarely spans a clef change.
        const ClefScoreElement* clef = ClefInForceBefore(events.front());
        std::vector<HeadReach> reaches;
        for (const auto& eventNotes : notes) {
            HeadReach reach{INT_MIN, INT_MIN};
            for (const NoteScoreElement* note : eventNotes) {
                // Heads of stemless notes count here too, though their stems are not set below.
                // Position 6 gives above 2 and below -2.
                const int position = StaffPositionOf(note, clef);
                reach.above = std::max(reach.above, position - kMiddleLine);
                reach.below = std::max(reach.below, kMiddleLine - position);
            }
            if (!eventNotes.empty())
                reaches.push_back(reach);
        }
        stem = StemForBeamGroup(reaches);
    }
    for (const auto& eventNotes : notes)
        for (NoteScoreElement* note : eventNotes)
            if (note->GetStem() != STEM_NONE && (!mayChange || mayChange(note)))
                note->SetStem(stem);
}

void ForEachBeamedGroup(StaffScoreElement* staff, const std::function<void(const std::vector<ScoreElement*>&)>& fn)
{
    // Kept outside the measure loop so that a group still open at a barline goes on in the next
    // measure, one list per voice.
    std::map<int, std::vector<ScoreElement*>> open;
    auto close = [&fn](std::vector<ScoreElement*>& group) {
        // The list is emptied after the call, so `fn` must copy what it wants to keep.
        if (group.size() >= 2)
            fn(group);
        group.clear();
    };
    ForEachChildForward(staff, [&](ScoreElement* child) {
        auto* measure = dynamic_cast<MeasureScoreElement*>(child);
        if (!measure)
            return;
        for (const BeamEvent& event : BeamEventsOf(measure)) {
            if (dynamic_cast<RestScoreElement*>(event.element))
                continue;
            std::vector<ScoreElement*>& group = open[event.voice];
            const BeamMarks marks = MarksOf(event.element);
            // Closing before adding keeps a new beam apart from an unfinished one. Begin,
            // continue, end adds three events and closes after the third.
            if (event.levels == 0 || !marks.JoinsPrevious())
                close(group);
            if (event.levels > 0 && (marks.JoinsNext() || marks.JoinsPrevious()))
                group.push_back(event.element);
            if (event.levels == 0 || !marks.JoinsNext())
                close(group);
        }
    });
    // Groups whose last mark still points onward at the staff's end are handed over here.
    for (auto& entry : open)
        close(entry.second);
}
