/*
 * Builds trees of score elements on the heap and hangs them in the single document element. The
 * small helpers make one element each, and AddAll puts finished elements into a measure in list
 * order. NewScore has to run before any filling: it empties the root and adds the staff through
 * which MeasureAt then finds each measure. The two score builders start with it and fill the
 * measures from first to last, because a tie needs both of its notes and may reach from one
 * measure into the next.
 */
#include "support/ScoreBuilder.h"

#include "model/DocumentScoreElement.h"
#include "model/DotScoreElement.h"
#include "model/MeasureScoreElement.h"
#include "model/MeterScoreElement.h"
#include "model/RestScoreElement.h"
#include "model/ScoreDeleter.h"
#include "model/ClefScoreElement.h"
#include "model/StaffScoreElement.h"

namespace ScoreBuilder {

NoteScoreElement* Note(char step, int octave, int type, int stem, int accident)
{
    NoteScoreElement* note = MakeNote(step, octave, accident);
    note->SetType(type);
    // The stem argument defaults to STEM_UP, so a whole note made without naming a stem would
    // carry one if it were not replaced here.
    note->SetStem(type == DURATION_WHOLE ? STEM_NONE : stem);
    return note;
}

RestScoreElement* Rest(int type)
{
    auto* rest = new RestScoreElement();
    rest->SetType(type);
    return rest;
}

MeterScoreElement* Meter(int beats, int beatType)
{
    auto* meter = new MeterScoreElement();
    meter->SetBeats(beats);
    meter->SetBeatType(beatType);
    return meter;
}

TimeSpanningScoreElement* Dotted(TimeSpanningScoreElement* element, int count)
{
    // Each dot is a child element of its own, so two dots are two children; a count of 0 adds
    // nothing. DumpScore finds the dots by walking these children.
    for (int i = 0; i < count; ++i)
        element->Add(new DotScoreElement());
    return element;
}

void Clear()
{
    ScoreDeleter().DeleteAll();
}

StaffScoreElement* NewScore(int measures)
{
    // The root has to be empty before the new staff is added, since MeasureAt looks only at child
    // 0 and would otherwise find the older staff.
    Clear();
    auto* staff = new StaffScoreElement();
    for (int i = 0; i < measures; ++i)
        staff->Add(new MeasureScoreElement());
    DocumentScoreElement::GetInstance()->Add(staff);
    return staff;
}

MeasureScoreElement* MeasureAt(int index)
{
    ScoreElement* staff = DocumentScoreElement::GetInstance()->GetChild(0);
    // The cast also turns a null child, or a child that is not a measure, into nullptr, so callers
    // have one result to test.
    return staff ? dynamic_cast<MeasureScoreElement*>(staff->GetChild(index)) : nullptr;
}

namespace {

void AddAll(MeasureScoreElement* measure, std::initializer_list<ScoreElement*> elements)
{
    for (ScoreElement* element : elements)
        measure->Add(element);
}

// Fills one measure of the sample after its pattern; returns the note whose
// tie continues into the next measure, if any.
NoteScoreElement* FillSampleMeasure(MeasureScoreElement* measure, int pattern, NoteScoreElement* tiedFrom)
{
    // The patterns depend on running in the order 0, 1, 2, 3, 0. Pattern 3 ends on an F5 that
    // pattern 0 picks up with its own F5, and pattern 0 ends on a G4 that pattern 1 picks up.
    // Patterns 1 and 2 return nullptr, so patterns 2 and 3 never receive an open note and do not
    // look at tiedFrom.
    switch (pattern) {
    case 0: {
        // A natural the key contradicts, a chord with a second, a dotted
        // eighth, a sixteenth tied over the barline.
        NoteScoreElement* first = Note('F', 5, DURATION_QUARTER, STEM_DOWN, ACCIDENTAL_NATURAL);
        // Null in the very first measure, which has no predecessor; later it is the F5 sixteenth
        // that closed pattern 3.
        if (tiedFrom)
            Tie(tiedFrom, first);
        NoteScoreElement* last = Note('G', 4, DURATION_16TH, STEM_UP);
        AddAll(measure, {first,
                         Holding<ChordScoreElement>({Note('A', 4), Note('B', 4)}),
                         Dotted(Note('G', 4, DURATION_EIGHTH, STEM_UP)), last});
        return last;
    }
    case 1: {
        // The tie's end, a triplet (its sharp implied by the key), a rest.
        NoteScoreElement* first = Note('G', 4, DURATION_QUARTER, STEM_UP);
        if (tiedFrom)
            Tie(tiedFrom, first);
        // Fills a 4/4 measure exactly: a quarter, three eighths in the time of two (1/4), a
        // quarter and a quarter rest.
        AddAll(measure, {first,
                         Holding<TupletScoreElement>({Note('E', 5, DURATION_EIGHTH, STEM_DOWN),
                                                      Note('D', 5, DURATION_EIGHTH, STEM_DOWN),
                                                      Note('C', 5, DURATION_EIGHTH, STEM_DOWN, ACCIDENTAL_SHARP)}),
                         Note('C', 5, DURATION_QUARTER, STEM_DOWN), Rest(DURATION_QUARTER)});
        return nullptr;
    }
    case 2: {
        // A half-note chord with a ledger line, a sharp and a tie inside
        // the measure.
        NoteScoreElement* from = Note('A', 5, DURATION_QUARTER, STEM_DOWN, ACCIDENTAL_SHARP);
        NoteScoreElement* to = Note('A', 5, DURATION_QUARTER, STEM_DOWN);
        Tie(from, to);
        // The chord lasts a half and the tied notes a quarter each, so this measure is full in 4/4
        // as well.
        AddAll(measure, {Holding<ChordScoreElement>({Note('C', 4, DURATION_HALF), Note('E', 4, DURATION_HALF),
                                                     Note('G', 4, DURATION_HALF)}),
                         from, to});
        return nullptr;
    }
    default: {
        // Ledger lines below and above, a dotted rest, and a sixteenth
        // tied into the next line.
        NoteScoreElement* last = Note('F', 5, DURATION_16TH, STEM_DOWN);
        AddAll(measure, {Note('B', 3, DURATION_HALF, STEM_UP, ACCIDENTAL_FLAT), Note('C', 6, DURATION_EIGHTH, STEM_DOWN),
                         Dotted(Rest(DURATION_EIGHTH)), last});
        return last;
    }
    }
}

} // namespace

void BuildShowcase()
{
    NewScore(8);
    AddAll(MeasureAt(0), {MakeKey(3), Meter(4, 4), Note('C', 4, DURATION_QUARTER, STEM_UP),
                          Holding<ChordScoreElement>({Note('E', 4), Note('F', 4), Note('G', 4)}),
                          Dotted(Note('D', 5, DURATION_HALF, STEM_DOWN, ACCIDENTAL_NATURAL))});
    AddAll(MeasureAt(1), {Rest(DURATION_WHOLE), Rest(DURATION_HALF), Rest(DURATION_QUARTER), Rest(DURATION_EIGHTH),
                          Rest(DURATION_16TH), Rest(DURATION_32ND), Dotted(Rest(DURATION_64TH), 2)});
    AddAll(MeasureAt(2), {Note('G', 4, DURATION_EIGHTH, STEM_UP), Note('A', 4, DURATION_16TH, STEM_UP),
                          Note('B', 4, DURATION_32ND, STEM_UP), Note('C', 5, DURATION_64TH, STEM_UP),
                          Note('E', 5, DURATION_EIGHTH, STEM_DOWN), Note('F', 5, DURATION_16TH, STEM_DOWN),
                          Note('G', 5, DURATION_32ND, STEM_DOWN), Note('A', 5, DURATION_64TH, STEM_DOWN, ACCIDENTAL_FLAT)});
    // Both notes are made here because Tie needs the two ends, although tieTo only enters the tree
    // with measure 4.
    NoteScoreElement* tieFrom = Note('G', 4, DURATION_HALF, STEM_UP, ACCIDENTAL_SHARP);
    NoteScoreElement* tieTo = Note('G', 4, DURATION_QUARTER, STEM_UP);
    Tie(tieFrom, tieTo);
    AddAll(MeasureAt(3), {Holding<TupletScoreElement>({Note('C', 5, DURATION_EIGHTH, STEM_DOWN),
                                                       Note('D', 5, DURATION_EIGHTH, STEM_DOWN, ACCIDENTAL_FLAT_FLAT),
                                                       Note('E', 5, DURATION_EIGHTH, STEM_DOWN)}),
                          tieFrom});
    NoteScoreElement* brokenFrom = Note('F', 5, DURATION_QUARTER, STEM_DOWN, ACCIDENTAL_SHARP_SHARP);
    // A second call on the same measure adds behind what is there, so this note follows tieFrom
    // and two ties leave measure 3 together. With four measures per line, as in RenderFixture's
    // layout, both cross the line break.
    AddAll(MeasureAt(3), {brokenFrom});
    NoteScoreElement* brokenTo = Note('F', 5, DURATION_QUARTER, STEM_DOWN);
    Tie(brokenFrom, brokenTo);
    // Nothing here makes the contents add up to the time signature: under 4/4 this measure holds
    // 1/4 + 1/4 + 1 + 1/4 = 7/4.
    AddAll(MeasureAt(4), {tieTo, brokenTo, Note('B', 5, DURATION_WHOLE, STEM_NONE),
                          Holding<ChordScoreElement>({Note('G', 5, DURATION_QUARTER, STEM_DOWN, ACCIDENTAL_SHARP),
                                                      Note('A', 5, DURATION_QUARTER, STEM_DOWN),
                                                      Note('C', 6, DURATION_QUARTER, STEM_DOWN)})});
    AddAll(MeasureAt(5), {MakeClef(CLEF_F), MakeKey(-4), Meter(3, 4), Note('G', 2, DURATION_QUARTER, STEM_UP),
                          Note('C', 3, DURATION_QUARTER, STEM_UP), Note('A', 3, DURATION_QUARTER, STEM_DOWN)});
    AddAll(MeasureAt(6), {MakeClef(CLEF_C), Meter(12, 8), Note('C', 4, DURATION_HALF, STEM_UP),
                          Dotted(Note('E', 4, DURATION_QUARTER, STEM_UP))});
    AddAll(MeasureAt(7), {MakeClef(CLEF_G), Meter(100, 128), Holding<ChordScoreElement>(
                              {Note('C', 5, DURATION_WHOLE), Note('E', 5, DURATION_WHOLE), Note('G', 5, DURATION_WHOLE)})});
}

void BuildSampleScore(int measures)
{
    NewScore(measures);
    NoteScoreElement* tiedFrom = nullptr;
    for (int i = 0; i < measures; ++i) {
        MeasureScoreElement* measure = MeasureAt(i);
        // The key and time signature go in before the pattern's notes, so they stand at the front
        // of the measure.
        if (i == 0)
            AddAll(measure, {MakeKey(2), Meter(4, 4)});
        NoteScoreElement* next = FillSampleMeasure(measure, i % 4, tiedFrom);
        // A tie is made only while the following measure is filled, so the last measure's closing
        // note stays untied. With 5 measures, the fifth runs pattern 0 again and its G4 sixteenth
        // gets no tie.
        tiedFrom = i + 1 < measures ? next : nullptr;
    }
}

} // namespace ScoreBuilder
