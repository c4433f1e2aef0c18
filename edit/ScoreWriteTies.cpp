// Tie writing: the notes selected by the tie tool's rubber band are tied to
// a selected note of the same pitch in the element that follows them, in
// the measure under the rectangle's top-left corner and across its barline
// into the next measure.
#include "edit/ScoreWrite.h"

#include <vector>

#include "model/Appearance.h"
#include "model/ChordScoreElement.h"
#include "model/ClefScoreElement.h"
#include "model/KeyScoreElement.h"
#include "model/MeasureScoreElement.h"
#include "model/MeterScoreElement.h"
#include "model/NoteAccidentScoreElement.h"
#include "model/NoteScoreElement.h"
#include "model/PitchRules.h"
#include "model/TieScoreElement.h"
#include "model/Traversal.h"
#include "model/TupletScoreElement.h"

namespace {

bool IsSelected(const ScoreElement* element)
{
    return element->GetAppearance()->IsSelected();
}

// Clefs, keys and time signatures are drawn at the start of their measure
// wherever they stand among its children: they never come between two
// notes.
bool IsSignature(const ScoreElement* element)
{
    return dynamic_cast<const ClefScoreElement*>(element) || dynamic_cast<const KeyScoreElement*>(element)
        || dynamic_cast<const MeterScoreElement*>(element);
}

void AppendEvents(ScoreElement* measure, std::vector<ScoreElement*>& events)
{
    ForEachChildForward(measure, [&events](ScoreElement* child) {
        if (!IsSignature(child))
            events.push_back(child);
    });
}

MeasureScoreElement* MeasureOf(ScoreElement* element)
{
    for (ScoreElement* e = element; e; e = e->GetParent())
        if (auto* measure = dynamic_cast<MeasureScoreElement*>(e))
            return measure;
    return nullptr;
}

// The chord's first note of the pitch of `note`, or nullptr.
NoteScoreElement* SamePitchInChord(ScoreElement* chord, const NoteScoreElement* note)
{
    NoteScoreElement* found = nullptr;
    ForEachChildForward(chord, [&found, note](ScoreElement* child) {
        auto* member = dynamic_cast<NoteScoreElement*>(child);
        if (!found && member && SamePitch(member, note))
            found = member;
    });
    return found;
}

// The note of `element` a note of the same pitch before it would be tied
// to: the element itself, a chord's note, or the first member of a triplet
// (or a note of that member when it is a chord).
NoteScoreElement* SamePitchPartner(ScoreElement* element, const NoteScoreElement* note)
{
    if (!element)
        return nullptr;
    if (auto* other = dynamic_cast<NoteScoreElement*>(element))
        return SamePitch(other, note) ? other : nullptr;
    if (dynamic_cast<ChordScoreElement*>(element))
        return SamePitchInChord(element, note);
    if (dynamic_cast<TupletScoreElement*>(element)) {
        ScoreElement* first = element->GetChild(0);
        if (dynamic_cast<NoteScoreElement*>(first) || dynamic_cast<ChordScoreElement*>(first))
            return SamePitchPartner(first, note);
    }
    return nullptr;
}

// Gives `note` an accidental of the kind `model` has, as the accidental
// tool would.
void CopyAccident(const NoteAccidentScoreElement* model, NoteScoreElement* note)
{
    auto* accident = new NoteAccidentScoreElement();
    accident->SetAccident(model->GetAccident());
    note->Add(accident);
    note->SetAlter(0);
    if (MeasureScoreElement* measure = MeasureOf(note))
        RecomputeAlters(measure, note);
}

// Ties `first` to `second` (the later note): both must sound the same, so
// an accidental on one is copied to the other, and two that differ prevent
// the tie.
void TieNotes(NoteScoreElement* first, NoteScoreElement* second)
{
    const NoteAccidentScoreElement* a = first->GetAccident();
    const NoteAccidentScoreElement* b = second->GetAccident();
    if (a && b && a->GetAccident() != b->GetAccident())
        return;
    if (a && !b)
        CopyAccident(a, second);
    else if (b && !a)
        CopyAccident(b, first);
    auto* start = new TieScoreElement();
    auto* stop = new TieScoreElement();
    start->SetStart(true);
    start->SetOver(true);
    stop->SetStart(false);
    stop->SetOver(true);
    // The two ends pair when the write is done (LinkTies).
    first->Add(start);
    second->Add(stop);
}

void TieToNext(NoteScoreElement* note, ScoreElement* next)
{
    if (!IsSelected(note))
        return;
    NoteScoreElement* partner = SamePitchPartner(next, note);
    if (partner && IsSelected(partner))
        TieNotes(note, partner);
}

// Ties the selected notes of `element` (a note, or the notes of a chord) to
// `next`.
void TieElementToNext(ScoreElement* element, ScoreElement* next)
{
    if (auto* note = dynamic_cast<NoteScoreElement*>(element)) {
        TieToNext(note, next);
    } else if (dynamic_cast<ChordScoreElement*>(element)) {
        ForEachChildForward(element, [next](ScoreElement* child) {
            if (auto* member = dynamic_cast<NoteScoreElement*>(child))
                TieToNext(member, next);
        });
    }
}

} // namespace

void ScoreWrite::WriteTies()
{
    // The elements of the measure in reading order, then those of the next
    // measure: the last of one is followed by the first of the other.
    std::vector<ScoreElement*> events;
    AppendEvents(m_measure, events);
    if (auto* next = dynamic_cast<MeasureScoreElement*>(m_measure->GetNextSibling()))
        AppendEvents(next, events);

    const size_t count = events.size();
    for (size_t i = 0; i < count; ++i) {
        ScoreElement* element = events[i];
        ScoreElement* after = i + 1 < count ? events[i + 1] : nullptr;
        if (!dynamic_cast<TupletScoreElement*>(element)) {
            TieElementToNext(element, after);
            continue;
        }
        // Inside a triplet each member is followed by the next member, the
        // last one by the element after the triplet.
        ForEachChildForward(element, [after](ScoreElement* member) {
            ScoreElement* nextMember = member->GetNextSibling();
            TieElementToNext(member, nextMember ? nextMember : after);
        });
    }
}
