#include "model/BeamStems.h"

#include <algorithm>
#include <climits>
#include <map>

#include "model/AutoBeam.h"
#include "model/ElementKind.h"
#include "model/MeasureScoreElement.h"
#include "model/NoteScoreElement.h"
#include "model/PitchRules.h"
#include "model/RestScoreElement.h"
#include "model/ScoreCodes.h"
#include "model/StaffScoreElement.h"
#include "model/SignaturesInForce.h"
#include "model/Traversal.h"

namespace {

const int kMiddleLine = 4;

// The notes of an event: itself, or a chord's notes.
template <class Fn>
void ForEachNote(ScoreElement* event, Fn fn)
{
    if (KindOf(event) == ElementKind::Note) {
        fn(static_cast<NoteScoreElement*>(event));
        return;
    }
    ForEachChildForward(event, [&fn](ScoreElement* child) {
        if (auto* note = dynamic_cast<NoteScoreElement*>(child))
            fn(note);
    });
}

void NotesOf(ScoreElement* event, std::vector<NoteScoreElement*>& notes)
{
    ForEachNote(event, [&notes](NoteScoreElement* note) { notes.push_back(note); });
}

// The marks of an event: its own, or its chord's first note's.
BeamMarks MarksOf(ScoreElement* event)
{
    if (auto* timed = dynamic_cast<TimeSpanningScoreElement*>(event))
        return timed->GetBeams();
    const auto* note = FirstChildOfType<NoteScoreElement>(event);
    return note ? note->GetBeams() : BeamMarks();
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

void AgreeBeamStems(const std::vector<ScoreElement*>& events, const ClefScoreElement* clef,
                    const StemChangeable& mayChange)
{
    // Most groups agree already: found without gathering anything.
    int seen = STEM_NONE;
    bool differ = false;
    for (ScoreElement* event : events)
        ForEachNote(event, [&seen, &differ](const NoteScoreElement* note) {
            const int stem = note->GetStem();
            if (stem != STEM_NONE && seen != STEM_NONE && stem != seen)
                differ = true;
            if (stem != STEM_NONE)
                seen = stem;
        });
    if (!differ)
        return;
    std::vector<std::vector<NoteScoreElement*>> notes(events.size());
    bool agree = true;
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
        stem = StemForBeamGroup(reaches);
    }
    for (const auto& eventNotes : notes)
        for (NoteScoreElement* note : eventNotes)
            if (note->GetStem() != STEM_NONE && (!mayChange || mayChange(note)))
                note->SetStem(stem);
}

void ForEachBeamedGroup(StaffScoreElement* staff, const BeamedGroupFn& fn)
{
    struct Open {
        std::vector<ScoreElement*> events;
        const ClefScoreElement* clef = nullptr;
        bool amongVoices = false;
    };
    std::map<int, Open> open;
    auto close = [&fn](Open& group) {
        if (group.events.size() >= 2 && !group.amongVoices)
            fn(group.events, group.clef);
        group.events.clear();
        group.amongVoices = false;
    };
    // The clef in force runs along the walk.
    SignaturesInForce inForce;
    ForEachChildForward(staff, [&](ScoreElement* child) {
        auto* measure = dynamic_cast<MeasureScoreElement*>(child);
        if (!measure)
            return;
        const ClefScoreElement* clef = inForce.clef;
        inForce = NextMeasureInForce(inForce, measure);
        const std::vector<BeamEvent> events = BeamEventsOf(measure, clef);
        bool amongVoices = false;
        for (const BeamEvent& event : events)
            amongVoices = amongVoices || event.voice != events.front().voice;
        for (const BeamEvent& event : events) {
            if (dynamic_cast<RestScoreElement*>(event.element))
                continue;
            Open& group = open[event.voice];
            const BeamMarks marks = MarksOf(event.element);
            if (event.levels == 0 || !marks.JoinsPrevious())
                close(group);
            if (event.levels > 0 && (marks.JoinsNext() || marks.JoinsPrevious())) {
                if (group.events.empty())
                    group.clef = event.clef;
                group.events.push_back(event.element);
                group.amongVoices = group.amongVoices || amongVoices;
            }
            if (event.levels == 0 || !marks.JoinsNext())
                close(group);
        }
    });
    for (auto& entry : open)
        close(entry.second);
}
