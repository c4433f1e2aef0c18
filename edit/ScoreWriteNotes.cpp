// Writing notes, rests and triplets: into empty space, onto a note of the
// same or another pitch, onto a chord, a rest or into a triplet.
#include "edit/ScoreWrite.h"

#include "edit/HitTest.h"
#include "model/ChordScoreElement.h"
#include "model/DotScoreElement.h"
#include "model/ElementRelease.h"
#include "model/MeasureScoreElement.h"
#include "model/MusicalTime.h"
#include "model/NoteScoreElement.h"
#include "model/PitchRules.h"
#include "model/RestScoreElement.h"
#include "model/ScoreCodes.h"
#include "model/SignaturesInForce.h"
#include "model/Traversal.h"
#include "model/TupletScoreElement.h"

namespace {

// The stem of a note written alone: none for a whole note, down from the
// middle line up, up below it.
int StemRule(int type, int position)
{
    if (type == DURATION_WHOLE)
        return STEM_NONE;
    return position >= 4 ? STEM_DOWN : STEM_UP;
}

void AddDots(NoteScoreElement* note, int count)
{
    for (int i = 0; i < count; ++i)
        note->Add(new DotScoreElement());
}

NoteScoreElement* FirstNote(ChordScoreElement* chord)
{
    return dynamic_cast<NoteScoreElement*>(chord->GetChild(0));
}

// The stem a note joining `first` takes: the first note's, and up for a
// stemless (whole-note) chord outside triplets, as the chord is drawn.
int ChordStem(const NoteScoreElement* first, int type, int position, bool inTuplet)
{
    int stem = first ? first->GetStem() : StemRule(type, position);
    if (stem == STEM_NONE && !inTuplet)
        stem = STEM_UP;
    return stem;
}

// After a chord of whole notes became a chord of shorter ones, its members
// that had no stem take the chord's, so that every member says the stem the
// chord is drawn with.
void GiveStemlessMembers(ChordScoreElement* chord, int type, int stem)
{
    if (type == DURATION_WHOLE || stem == STEM_NONE)
        return;
    ForEachChildForward(chord, [stem](ScoreElement* child) {
        auto* note = dynamic_cast<NoteScoreElement*>(child);
        if (note && note->GetStem() == STEM_NONE)
            note->SetStem(stem);
    });
}

// The note of the chord whose box holds the point, or nullptr.
NoteScoreElement* NoteUnder(ChordScoreElement* chord, const wxPoint& point)
{
    NoteScoreElement* found = nullptr;
    ForEachChildForward(chord, [&found, &point](ScoreElement* child) {
        auto* note = dynamic_cast<NoteScoreElement*>(child);
        if (!found && note && ElementContains(note, point))
            found = note;
    });
    return found;
}

// Takes apart the ties of a note, or of every note of a chord.
void DetachTiesOf(ScoreElement* element)
{
    if (auto* note = dynamic_cast<NoteScoreElement*>(element)) {
        DetachTies(note);
        return;
    }
    if (dynamic_cast<ChordScoreElement*>(element))
        ForEachChildForward(element, [](ScoreElement* child) {
            if (auto* note = dynamic_cast<NoteScoreElement*>(child))
                DetachTies(note);
        });
}

// The element, when it lies directly in `container`.
template <class T>
T* DirectChild(ScoreElement* element, const ScoreElement* container)
{
    return element && element->GetParent() == container ? dynamic_cast<T*>(element) : nullptr;
}

// A measure rest fills its measure: whatever is written anywhere in the
// measure takes its place.
RestScoreElement* MeasureRestIn(ScoreElement* measure)
{
    RestScoreElement* found = nullptr;
    ForEachChildForward(measure, [&found](ScoreElement* child) {
        auto* rest = dynamic_cast<RestScoreElement*>(child);
        if (!found && rest && rest->IsMeasureRest())
            found = rest;
    });
    return found;
}

// The element a click at `x` writes onto: the measure rest if there is
// one, else the element whose column holds x.
ScoreElement* WrittenOnto(ScoreElement* measure, int x)
{
    if (RestScoreElement* rest = MeasureRestIn(measure))
        return rest;
    return FindColumnHit(measure, x);
}

} // namespace

void ScoreWrite::ReplaceTimed(ScoreElement* container, ScoreElement* old, TimeSpanningScoreElement* timed)
{
    DetachTiesOf(old);
    container->Replace(old, timed);
    DestroyDetached(old);
}

void ScoreWrite::WriteOnNote(ScoreElement* container, NoteScoreElement* old, NoteScoreElement* note, bool inTuplet)
{
    const int type = note->GetType();
    if (SamePitch(old, note)) {
        // A new duration for the same note.
        note->SetStem(StemRule(type, m_staffPosition));
        ReplaceTimed(container, old, note);
        return;
    }
    // Another pitch: the two notes become a chord, in the old note's place.
    auto* chord = new ChordScoreElement();
    container->Replace(old, chord);
    chord->Add(old);
    const int stem = ChordStem(old, type, m_staffPosition, inTuplet);
    note->SetStem(type == DURATION_WHOLE ? STEM_NONE : stem);
    AddDots(note, CountDots(old));
    chord->Add(note);
    SetChordType(chord, type);
    GiveStemlessMembers(chord, type, stem);
}

void ScoreWrite::WriteOnChord(ChordScoreElement* chord, NoteScoreElement* note, bool inTuplet)
{
    const int type = note->GetType();
    const NoteScoreElement* first = FirstNote(chord);
    const int stem = ChordStem(first, type, m_staffPosition, inTuplet);
    note->SetStem(type == DURATION_WHOLE ? STEM_NONE : stem);
    AddDots(note, first ? CountDots(first) : 0);
    if (NoteScoreElement* under = NoteUnder(chord, m_point))
        ReplaceTimed(chord, under, note);
    else
        chord->Add(note);
    SetChordType(chord, type);
    GiveStemlessMembers(chord, type, stem);
}

void ScoreWrite::WriteNoteIntoTuplet(TupletScoreElement* tuplet, NoteScoreElement* note)
{
    ScoreElement* hit = FindColumnHit(tuplet, m_point.x);
    if (auto* old = DirectChild<NoteScoreElement>(hit, tuplet)) {
        WriteOnNote(tuplet, old, note, true);
    } else if (auto* rest = DirectChild<RestScoreElement>(hit, tuplet)) {
        note->SetStem(StemRule(note->GetType(), m_staffPosition));
        ReplaceTimed(tuplet, rest, note);
    } else if (auto* chord = DirectChild<ChordScoreElement>(hit, tuplet)) {
        WriteOnChord(chord, note, true);
    }
}

void ScoreWrite::SetPitchUnder(NoteScoreElement* note, const ClefScoreElement* clef) const
{
    const StaffPitch pitch = PitchFromStaffPosition(m_staffPosition, clef);
    note->SetStep(pitch.step);
    note->SetOctave(pitch.octave);
}

void ScoreWrite::VisitNote(NoteScoreElement* e)
{
    if (!IsWritten(e) || !m_measure)
        return;
    const int type = e->GetType();
    // The note takes its pitch from the clef in force where it is written:
    // that of the element it is written onto, or of its place.
    ScoreElement* hit = WrittenOnto(m_measure, m_point.x);
    if (hit)
        SetPitchUnder(e, ClefInForceBefore(hit));
    if (!hit) {
        e->SetStem(StemRule(type, m_staffPosition));
        InsertAtTime(m_measure, TimeAtX(m_measure, m_point.x), e);
        SetPitchUnder(e, ClefInForceBefore(e));
    } else if (auto* note = DirectChild<NoteScoreElement>(hit, m_measure)) {
        WriteOnNote(m_measure, note, e, false);
    } else if (auto* chord = DirectChild<ChordScoreElement>(hit, m_measure)) {
        WriteOnChord(chord, e, false);
    } else if (auto* rest = DirectChild<RestScoreElement>(hit, m_measure)) {
        e->SetStem(StemRule(type, m_staffPosition));
        ReplaceTimed(m_measure, rest, e);
    } else if (auto* tuplet = DirectChild<TupletScoreElement>(hit, m_measure)) {
        WriteNoteIntoTuplet(tuplet, e);
    }
    // A note that went in, or one it replaced, may change the alterations
    // of the notes after it.
    if (e->GetParent())
        RecomputeAlters(m_measure, nullptr);
}

void ScoreWrite::WriteRestIntoTuplet(TupletScoreElement* tuplet, RestScoreElement* rest)
{
    ScoreElement* hit = FindColumnHit(tuplet, m_point.x);
    if (DirectChild<NoteScoreElement>(hit, tuplet) || DirectChild<RestScoreElement>(hit, tuplet)
        || DirectChild<ChordScoreElement>(hit, tuplet)) {
        ReplaceTimed(tuplet, hit, rest);
    }
}

void ScoreWrite::VisitRest(RestScoreElement* e)
{
    if (!IsWritten(e) || !m_measure)
        return;
    ScoreElement* hit = WrittenOnto(m_measure, m_point.x);
    if (!hit) {
        InsertAtTime(m_measure, TimeAtX(m_measure, m_point.x), e);
    } else if (DirectChild<NoteScoreElement>(hit, m_measure) || DirectChild<RestScoreElement>(hit, m_measure)
               || DirectChild<ChordScoreElement>(hit, m_measure)) {
        ReplaceTimed(m_measure, hit, e);
    } else if (auto* tuplet = DirectChild<TupletScoreElement>(hit, m_measure)) {
        WriteRestIntoTuplet(tuplet, e);
    }
    // A replaced note's accidental no longer rules the notes after it.
    if (e->GetParent())
        RecomputeAlters(m_measure, nullptr);
}

void ScoreWrite::VisitTuplet(TupletScoreElement* e)
{
    RestScoreElement* measureRest = m_measure ? MeasureRestIn(m_measure) : nullptr;
    if (!IsWritten(e) || !m_measure || (!measureRest && FindColumnHit(m_measure, m_point.x)))
        return;
    if (measureRest) {
        m_measure->Replace(measureRest, e);
        DestroyDetached(measureRest);
        return;
    }
    InsertAtTime(m_measure, TimeAtX(m_measure, m_point.x), e);
}
