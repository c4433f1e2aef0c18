// Writes the current tool's element where the user clicked: a note or rest
// (replacing, or forming a chord with, what lies in the click's column), a
// dot, an accidental, a triplet, a clef, a key or a time signature; or, for
// a rectangle write with a tie marker, ties the selected notes of the
// measure under the rectangle and of the next one.
//
// Ownership: the writer takes the element it is given. It either places it
// in the score tree (which then owns it) or destroys it before returning;
// the tie marker is always destroyed. Elements the write takes out of the
// tree (a replaced note or rest, a key, clef or time signature that gives
// way, a replaced accidental) are destroyed too. An element that is
// already in a tree, or the score root, is left alone.
#pragma once

#include <wx/gdicmn.h>

#include "model/MusicalTime.h"
#include "model/ScoreElementVisitor.h"

class ClefScoreElement;
class DocumentScoreElement;
class ScoreElement;
class TimeSpanningScoreElement;

class ScoreWrite : public ScoreElementVisitor {
public:
    ScoreWrite();

    // Writes `element` at the point (the rectangle is not used).
    void Write(int x, int y, ScoreElement* element);
    // Writes `element` with the rectangle; its top-left corner finds the
    // measure. Only a tie marker does anything this way.
    void WriteRect(const wxRect& rect, ScoreElement* element);

    void VisitStaff(StaffScoreElement* e) override;
    void VisitTuplet(TupletScoreElement* e) override;
    // A tie only arrives as the marker of a rectangle write (VisitMeasure),
    // and no tool writes a chord (chords grow from notes written onto
    // notes): neither has an operation of its own here.
    void VisitRest(RestScoreElement* e) override;
    void VisitNote(NoteScoreElement* e) override;
    void VisitNoteAccident(NoteAccidentScoreElement* e) override;
    void VisitDot(DotScoreElement* e) override;
    void VisitMeter(MeterScoreElement* e) override;
    void VisitMeasure(MeasureScoreElement* e) override;
    void VisitKey(KeyScoreElement* e) override;
    void VisitClef(ClefScoreElement* e) override;
    void VisitDocument(DocumentScoreElement* e) override;

private:
    DocumentScoreElement* Root();
    // Sends the writer to the root with `element`, then destroys it unless it
    // was placed; forgets the measure and the element afterwards.
    void Run(ScoreElement* element);
    // The point a measure is found by: the click, or the rectangle's
    // top-left corner for a rectangle write.
    wxPoint ReferencePoint() const;
    // Sign of the measure's clef in force (G when it has none).
    // Whether `element` is the element being written (and so not a part of
    // the score the walk reached).
    bool IsWritten(const ScoreElement* element) const { return element == m_element; }

    // Notes and rests (ScoreWriteNotes.cpp).
    // The note's step and octave: the click's staff position under `clef`.
    void SetPitchUnder(NoteScoreElement* note, const ClefScoreElement* clef) const;
    void WriteOnNote(ScoreElement* container, NoteScoreElement* old, NoteScoreElement* note);
    void WriteOnChord(ChordScoreElement* chord, NoteScoreElement* note);
    void WriteNoteIntoTuplet(TupletScoreElement* tuplet, NoteScoreElement* note);
    void WriteRestIntoTuplet(TupletScoreElement* tuplet, RestScoreElement* rest);
    // Replaces `old` (a note, rest or chord, with its ties taken apart) by
    // `timed` in `container` and destroys `old`.
    void ReplaceTimed(ScoreElement* container, ScoreElement* old, TimeSpanningScoreElement* timed);

    // Where an element of `voice` written at the click goes when it meets
    // no element: with other voices in the measure (`voices`), after the
    // gap its voice needs to reach the click's column, which it writes.
    TimePoint InsertionPoint(int voice, bool voices);

    // Ties (ScoreWriteTies.cpp).
    void WriteTies();

    DocumentScoreElement* m_root;
    wxPoint m_point;
    wxRect m_rect;
    MeasureScoreElement* m_measure;
    ScoreElement* m_element;
    int m_staffPosition;
};
