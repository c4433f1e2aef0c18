// The divisions per quarter note the export writes for a staff, and the
// number it writes for each note and rest (see WrittenDurations.h).
//
// Elements whose stored number agrees with their written length, or is the
// editor's number, are written with their written length; the others keep
// their stored number. The divisions written are the staff's own, multiplied
// as far as needed for every written length to be a whole number: a staff
// read from a file and not edited is written with its own divisions and
// numbers, unchanged.
#pragma once

#include "model/ScoreElementVisitor.h"

class TimeSpanningScoreElement;

class ExportDivisions : public ScoreElementVisitor {
public:
    // Walks the staff (through VisitStaff) to find the divisions to write.
    explicit ExportDivisions(StaffScoreElement* staff);

    long long GetDivisions() const { return m_divisions; }
    // The number to write for `element`; `inWrittenChord` tells that it is a
    // note of a chord that takes written lengths (ChordTakesWrittenDurations).
    long long DurationOf(const TimeSpanningScoreElement* element, bool inWrittenChord) const;
    // Whether the chord's notes are all written with their written lengths.
    bool ChordTakesWritten(const ChordScoreElement* chord) const;

    void VisitStaff(StaffScoreElement* e) override;
    void VisitTuplet(TupletScoreElement* e) override;
    void VisitTie(TieScoreElement* e) override;
    void VisitRest(RestScoreElement* e) override;
    void VisitNote(NoteScoreElement* e) override;
    void VisitNoteAccident(NoteAccidentScoreElement* e) override;
    void VisitDot(DotScoreElement* e) override;
    void VisitChord(ChordScoreElement* e) override;
    void VisitMeter(MeterScoreElement* e) override;
    void VisitMeasure(MeasureScoreElement* e) override;
    void VisitKey(KeyScoreElement* e) override;
    void VisitClef(ClefScoreElement* e) override;
    void VisitDocument(DocumentScoreElement* e) override;

private:
    bool TakesWritten(const TimeSpanningScoreElement* element, bool inWrittenChord) const;
    void Require(const TimeSpanningScoreElement* element);

    long long m_staffDivisions;
    long long m_divisions;
    bool m_inWrittenChord = false;
};
