/*
 * Each edit first gathers the selected elements into a list, then works on a copy of each
 * element's marks and hands it back through SetMarks only where it differs. An element that ends
 * as it began is thus left alone. The list is complete before the first change, so no mark is
 * written while the tree is being walked.
 */
#include "edit/MarkEdits.h"

#include <algorithm>
#include <vector>

#include "model/Appearance.h"
#include "model/ChordScoreElement.h"
#include "model/TimeSpanningScoreElement.h"
#include "model/Traversal.h"

namespace {

// The selected notes and rests, each chord's marks going to its first note,
// each element once, in score order.
void CollectSelected(ScoreElement* parent, std::vector<TimeSpanningScoreElement*>& found)
{
    ForEachChildForward(parent, [&found](ScoreElement* child) {
        if (auto* chord = dynamic_cast<ChordScoreElement*>(child)) {
            bool selected = chord->GetAppearance()->IsSelected();
            // A chord counts as selected when it or one of its children is, and it goes in once
            // however many of its notes are selected. A chord without a note or rest to carry
            // marks is passed over.
            ForEachChildForward(chord, [&selected](ScoreElement* note) {
                selected = selected || note->GetAppearance()->IsSelected();
            });
            auto* first = FirstChildOfType<TimeSpanningScoreElement>(chord);
            if (selected && first)
                found.push_back(first);
        } else if (auto* event = dynamic_cast<TimeSpanningScoreElement*>(child)) {
            if (event->GetAppearance()->IsSelected())
                found.push_back(event);
        } else {
            CollectSelected(child, found);
        }
    });
}

std::vector<TimeSpanningScoreElement*> Selected(ScoreElement* score)
{
    std::vector<TimeSpanningScoreElement*> found;
    if (score)
        CollectSelected(score, found);
    return found;
}

} // namespace

bool ToggleSelectedMark(ScoreElement* score, MarkKind kind)
{
    const std::vector<TimeSpanningScoreElement*> selected = Selected(score);
    if (selected.empty())
        return false;
    // Decided once for the whole selection, before anything changes: if two of three elements have
    // the mark, the third gets it; if all three have it, all lose it.
    const bool takeAway = std::all_of(selected.begin(), selected.end(),
                                      [kind](const TimeSpanningScoreElement* e) { return e->GetMarks().Has(kind); });
    for (TimeSpanningScoreElement* element : selected) {
        NoteMarks marks = element->GetMarks();
        if (takeAway) {
            marks.Remove(kind);
        } else if (!marks.Has(kind)) {
            NoteMark mark;
            mark.kind = kind;
            if (kind == MarkKind::Tremolo) {
                mark.direction = MarkDirection::Single;
                mark.value = 3;
            }
            // A mark that Add turns down leaves this element as it was, and the loop goes on with
            // the next.
            if (!marks.Add(mark))
                continue;
        }
        if (marks != element->GetMarks())
            element->SetMarks(marks);
    }
    return true;
}

bool SetSelectedDynamic(ScoreElement* score, const std::string& dynamic)
{
    const std::vector<TimeSpanningScoreElement*> selected = Selected(score);
    if (selected.empty())
        return false;
    for (TimeSpanningScoreElement* element : selected) {
        const NoteMarks& old = element->GetMarks();
        // True only for exactly one dynamic made of exactly one text. It is judged element by
        // element, unlike the toggle: setting "p" on an element with "p" and on one with "mf"
        // clears the first and gives the second "p".
        const bool same = old.Dynamics().size() == 1 && old.Dynamics()[0].marks == std::vector<std::string>{dynamic};
        NoteMarks marks = old.WithoutDynamics();
        if (!dynamic.empty() && !same) {
            NoteDynamic added;
            added.marks = {dynamic};
            marks.AddDynamic(added);
        }
        if (marks != old)
            element->SetMarks(marks);
    }
    return true;
}
