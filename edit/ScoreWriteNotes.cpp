// Writing notes, rests and triplets: into empty space, onto a note of the
// same or another pitch, onto a chord, a rest or into a triplet.
#include "edit/ScoreWrite.h"

#include "edit/HitTest.h"
#include "edit/VoiceWriting.h"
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
#include "model/StemRules.h"
#include "model/VoiceMember.h"
#include "model/Traversal.h"
#include "model/TupletScoreElement.h"

namespace {

void AddDots(NoteScoreElement* note, int count)
{
    for (int i = 0; i < count; ++i)
        note->Add(new DotScoreElement());
}

NoteScoreElement* FirstNote(ChordScoreElement* chord)
{
    return dynamic_cast<NoteScoreElement*>(chord->GetChild(0));
}

// Every member of the chord takes the chord's stem, which its member
// farthest from the middle line decides under the clef in force there.
void GiveChordStem(ChordScoreElement* chord, int type)
{
    const ClefScoreElement* clef = ClefInForceBefore(chord);
    std::vector<int> positions;
    ForEachChildForward(chord, [&positions, clef](ScoreElement* child) {
        if (auto* note = dynamic_cast<NoteScoreElement*>(child))
            positions.push_back(StaffPositionOf(note, clef));
    });
    const int stem = StemForChord(type, positions);
    ForEachChildForward(chord, [stem](ScoreElement* child) {
        if (auto* note = dynamic_cast<NoteScoreElement*>(child))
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

void ScoreWrite::WriteOnNote(ScoreElement* container, NoteScoreElement* old, NoteScoreElement* note)
{
    const int type = note->GetType();
    if (SamePitch(old, note)) {
        // A new duration for the same note.
        note->SetStem(StemForNote(type, m_staffPosition));
        ReplaceTimed(container, old, note);
        return;
    }
    // Another pitch: the two notes become a chord, in the old note's place.
    auto* chord = new ChordScoreElement();
    container->Replace(old, chord);
    chord->Add(old);
    AddDots(note, CountDots(old));
    chord->Add(note);
    SetChordType(chord, type);
    GiveChordStem(chord, type);
}

void ScoreWrite::WriteOnChord(ChordScoreElement* chord, NoteScoreElement* note)
{
    const int type = note->GetType();
    const NoteScoreElement* first = FirstNote(chord);
    AddDots(note, first ? CountDots(first) : 0);
    if (NoteScoreElement* under = NoteUnder(chord, m_point))
        ReplaceTimed(chord, under, note);
    else
        chord->Add(note);
    SetChordType(chord, type);
    GiveChordStem(chord, type);
}

void ScoreWrite::WriteNoteIntoTuplet(TupletScoreElement* tuplet, NoteScoreElement* note)
{
    ScoreElement* hit = FindColumnHit(tuplet, m_point.x);
    if (auto* old = DirectChild<NoteScoreElement>(hit, tuplet)) {
        WriteOnNote(tuplet, old, note);
    } else if (auto* rest = DirectChild<RestScoreElement>(hit, tuplet)) {
        note->SetStem(StemForNote(note->GetType(), m_staffPosition));
        ReplaceTimed(tuplet, rest, note);
    } else if (auto* chord = DirectChild<ChordScoreElement>(hit, tuplet)) {
        WriteOnChord(chord, note);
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
    // Beside other voices, the note meets only the events of its own.
    const bool voices = NeedsVoiceWriting(m_measure, VoiceOf(e));
    // The note takes its pitch from the clef in force where it is written:
    // that of the element it is written onto, or of its place.
    ScoreElement* hit = voices ? VoiceColumnHit(m_measure, VoiceOf(e), m_point.x) : WrittenOnto(m_measure, m_point.x);
    if (hit)
        SetPitchUnder(e, ClefInForceBefore(hit));
    if (!hit) {
        e->SetStem(StemForNote(type, m_staffPosition));
        InsertAtTime(m_measure, InsertionPoint(VoiceOf(e), voices), e);
        SetPitchUnder(e, ClefInForceBefore(e));
    } else if (auto* note = DirectChild<NoteScoreElement>(hit, m_measure)) {
        WriteOnNote(m_measure, note, e);
    } else if (auto* chord = DirectChild<ChordScoreElement>(hit, m_measure)) {
        WriteOnChord(chord, e);
    } else if (auto* rest = DirectChild<RestScoreElement>(hit, m_measure)) {
        e->SetStem(StemForNote(type, m_staffPosition));
        ReplaceTimed(m_measure, rest, e);
    } else if (auto* tuplet = DirectChild<TupletScoreElement>(hit, m_measure)) {
        WriteNoteIntoTuplet(tuplet, e);
    }
    // A note that went in, or one it replaced, may change the alterations
    // of the notes after it.
    if (e->GetParent())
        RecomputeAlters(m_measure, nullptr);
    if (voices && e->GetParent())
        TurnSharedStems(m_measure);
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
    const bool voices = NeedsVoiceWriting(m_measure, VoiceOf(e));
    ScoreElement* hit = voices ? VoiceColumnHit(m_measure, VoiceOf(e), m_point.x) : WrittenOnto(m_measure, m_point.x);
    if (!hit) {
        InsertAtTime(m_measure, InsertionPoint(VoiceOf(e), voices), e);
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
    if (!IsWritten(e) || !m_measure)
        return;
    const bool voices = NeedsVoiceWriting(m_measure, VoiceOf(e));
    RestScoreElement* measureRest =
        voices ? dynamic_cast<RestScoreElement*>(VoiceColumnHit(m_measure, VoiceOf(e), m_point.x)) : MeasureRestIn(m_measure);
    if (measureRest && !measureRest->IsMeasureRest())
        return;
    if (!measureRest && (voices ? VoiceColumnHit(m_measure, VoiceOf(e), m_point.x) : FindColumnHit(m_measure, m_point.x)))
        return;
    if (measureRest) {
        m_measure->Replace(measureRest, e);
        DestroyDetached(measureRest);
        return;
    }
    InsertAtTime(m_measure, InsertionPoint(VoiceOf(e), voices), e);
}

TimePoint ScoreWrite::InsertionPoint(int voice, bool voices)
{
    if (!voices)
        return TimeAtX(m_measure, m_point.x);
    // The time the voice leaves empty before the click's column becomes a
    // gap of that voice.
    Fraction gap;
    const TimePoint point = VoiceTimeAtX(m_measure, voice, m_point.x, gap);
    return WriteGap(m_measure, point, gap);
}
