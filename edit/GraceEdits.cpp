/*
 * Inserts a new grace note in front of each selected event. The selection is first gathered into a
 * list and only then is the tree changed, so the walk never meets the notes being inserted. Each
 * new note takes its pitch from the event's top note and its voice from the event, and its
 * alteration is worked out last, once it has a place in a measure.
 */
#include "edit/GraceEdits.h"

#include <vector>

#include "model/Appearance.h"
#include "model/ChordScoreElement.h"
#include "model/GraceNotes.h"
#include "model/MeasureScoreElement.h"
#include "model/NoteScoreElement.h"
#include "model/PitchRules.h"
#include "model/ScoreCodes.h"
#include "model/Traversal.h"
#include "model/TupletScoreElement.h"
#include "model/VoiceMember.h"

namespace {

// The selected notes and chords (a chord once, whichever of it is
// selected) that are no grace notes, in score order.
void CollectSelected(ScoreElement* parent, std::vector<ScoreElement*>& found)
{
    ForEachChildForward(parent, [&found](ScoreElement* child) {
        if (auto* chord = dynamic_cast<ChordScoreElement*>(child)) {
            bool selected = chord->GetAppearance()->IsSelected();
            ForEachChildForward(chord, [&selected](ScoreElement* note) {
                selected = selected || note->GetAppearance()->IsSelected();
            });
            // A chord without notes is passed over, as there would be no pitch to start from.
            if (selected && !IsGrace(chord) && FirstChildOfType<NoteScoreElement>(chord))
                found.push_back(chord);
        } else if (auto* note = dynamic_cast<NoteScoreElement*>(child)) {
            if (note->GetAppearance()->IsSelected() && !IsGrace(note))
                found.push_back(note);
        } else if (!dynamic_cast<TimeSpanningScoreElement*>(child)) {
            // Containers that are not time-spanning are searched inside, which is how notes at
            // deeper levels are reached.
            CollectSelected(child, found);
        }
    });
}

// The note a grace note is written above: the note itself, or the chord's
// highest.
const NoteScoreElement* TopNoteOf(ScoreElement* event)
{
    // A chord whose notes share the highest position yields the first of them; an event without
    // any note yields nullptr, which the caller skips.
    if (auto* note = dynamic_cast<NoteScoreElement*>(event))
        return note;
    const NoteScoreElement* top = nullptr;
    ForEachChildForward(event, [&top](ScoreElement* child) {
        const auto* note = dynamic_cast<const NoteScoreElement*>(child);
        // Any clef orders the notes by height.
        if (note && (!top || StaffPositionOf(note, CLEF_G) > StaffPositionOf(top, CLEF_G)))
            top = note;
    });
    return top;
}

// Climbs the parent links starting with the element itself, so a note must already be inserted for
// its measure to be found.
MeasureScoreElement* MeasureOf(ScoreElement* element)
{
    for (ScoreElement* up = element; up; up = up->GetParent())
        if (auto* measure = dynamic_cast<MeasureScoreElement*>(up))
            return measure;
    return nullptr;
}

} // namespace

bool AddGraceBeforeSelected(ScoreElement* score, bool acciaccatura)
{
    std::vector<ScoreElement*> selected;
    if (score)
        CollectSelected(score, selected);
    bool written = false;
    for (ScoreElement* event : selected) {
        const NoteScoreElement* top = TopNoteOf(event);
        ScoreElement* parent = event->GetParent();
        if (!top || !parent)
            continue;
        // Before a tuplet's first note the grace note stands before the
        // tuplet, outside its counting.
        ScoreElement* before = event;
        // Only the first member moves the insertion point out: for the second note of a tuplet the
        // grace note goes inside the tuplet, directly before that note.
        if (dynamic_cast<TupletScoreElement*>(parent) && parent->IndexOf(event) == 0 && parent->GetParent()) {
            before = parent;
            parent = parent->GetParent();
        }
        auto* grace = new NoteScoreElement;
        const bool nextOctave = top->GetStep() == 'B';
        grace->SetStep(nextOctave ? 'C' : static_cast<char>(top->GetStep() + 1));
        grace->SetOctave(top->GetOctave() + (nextOctave ? 1 : 0));
        grace->SetUnpitched(top->IsUnpitched());
        grace->SetType(DURATION_EIGHTH);
        grace->SetStem(STEM_UP);
        grace->SetVoice(VoiceOf(event));
        GraceMark mark;
        mark.grace = true;
        mark.slash = acciaccatura;
        grace->SetGrace(mark);
        parent->Insert(parent->IndexOf(before), grace);
        // This has to follow the insertion, since MeasureOf depends on the parent link. Outside
        // any measure the alteration is left as it was.
        if (const MeasureScoreElement* measure = MeasureOf(grace))
            ComputeAlter(grace, measure);
        written = true;
    }
    return written;
}
