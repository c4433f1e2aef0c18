/*
 * Builds a fixed one-staff piece in the document singleton, along with the small makers of notes,
 * rests and staves it is put together from. BuildEditorPiece clears the old tree, adds a staff of
 * empty measures, fills them from first to last and only then has the alters recomputed. The
 * makers return new elements that stand in no container yet, and it is for the caller to add them.
 */
#include "support/EditorScore.h"

#include "model/ChordScoreElement.h"
#include "model/ClefScoreElement.h"
#include "model/DocumentScoreElement.h"
#include "model/DotScoreElement.h"
#include "model/KeyScoreElement.h"
#include "model/MeasureScoreElement.h"
#include "model/MeterScoreElement.h"
#include "model/NoteAccidentScoreElement.h"
#include "model/NoteScoreElement.h"
#include "model/PitchRules.h"
#include "model/RestScoreElement.h"
#include "model/ScoreCodes.h"
#include "model/ScoreDeleter.h"
#include "model/StaffScoreElement.h"
#include "model/TieScoreElement.h"
#include "model/TupletScoreElement.h"
#include "support/ScoreBuilder.h"

namespace {

// The list's order becomes the order in the measure, so callers write the clef, key and meter
// ahead of the notes.
void Fill(MeasureScoreElement* measure, std::initializer_list<ScoreElement*> content)
{
    for (ScoreElement* element : content)
        measure->Add(element);
}

} // namespace

// The position is reckoned in the G clef whatever clef the staff has: B4 stands on the middle
// line, position 4, and gets its stem down, while A4 at 3 gets it up. A whole note keeps the stem
// ScoreBuilder gave it.
NoteScoreElement* EditorNote(char step, int octave, int type, int dots)
{
    NoteScoreElement* note = ScoreBuilder::Note(step, octave, type);
    // The stem rule of the writer: down from the middle line up.
    if (type != DURATION_WHOLE)
        note->SetStem(StaffPositionOf(note, CLEF_G) >= 4 ? STEM_DOWN : STEM_UP);
    ScoreBuilder::Dotted(note, dots);
    return note;
}

RestScoreElement* EditorRest(int type, int dots)
{
    RestScoreElement* rest = ScoreBuilder::Rest(type);
    ScoreBuilder::Dotted(rest, dots);
    return rest;
}

// The alter is left at 0 whatever the sign, even for a sharp. A caller who needs the real value
// must run RecomputeAltersFrom once the note is in its measure, as BuildEditorPiece does.
NoteScoreElement* WithAccidental(NoteScoreElement* note, int accident)
{
    auto* sign = new NoteAccidentScoreElement();
    sign->SetAccident(accident);
    note->Add(sign);
    note->SetAlter(0);
    return note;
}

StaffScoreElement* AddEditorStaff(int measures)
{
    auto* staff = new StaffScoreElement();
    for (int i = 0; i < measures; ++i)
        staff->Add(new MeasureScoreElement());
    DocumentScoreElement::GetInstance()->Add(staff);
    return staff;
}

// The cast is unchecked: the index must be in range and the staff must hold only measures, as one
// from AddEditorStaff does.
MeasureScoreElement* MeasureAt(StaffScoreElement* staff, int index)
{
    return static_cast<MeasureScoreElement*>(staff->GetChild(index));
}

void BuildEditorPiece()
{
    // The document is a single shared object, so a staff left from an earlier build would
    // otherwise stand ahead of this one.
    ScoreDeleter().DeleteAll();
    // EDITOR_PIECE_MEASURES must be at least 8, since the code below fills indexes 0 to 7.
    StaffScoreElement* staff = AddEditorStaff(EDITOR_PIECE_MEASURES);
    auto* clef = new ClefScoreElement(); // as the clef tool makes it: no line of its own
    auto* key = new KeyScoreElement();
    // Two sharps, on F and C. The natural on F in measure 3 therefore departs from the key, while
    // the sharp on C in measure 4 agrees with it.
    key->SetFifths(2);
    auto* time = new MeterScoreElement();
    // 1: a whole note.
    Fill(MeasureAt(staff, 0), {clef, key, time, EditorNote('D', 4, DURATION_WHOLE)});
    // 2: half, quarter, quarter rest.
    Fill(MeasureAt(staff, 1), {EditorNote('A', 4, DURATION_HALF), EditorNote('B', 4, DURATION_QUARTER),
                               EditorRest(DURATION_QUARTER)});
    // 3: dotted half, quarter with its own natural.
    Fill(MeasureAt(staff, 2), {EditorNote('G', 4, DURATION_HALF, 1),
                               WithAccidental(EditorNote('F', 4, DURATION_QUARTER), ACCIDENTAL_NATURAL)});
    // 4: a triplet of eighths, a dotted quarter, an eighth, a quarter.
    Fill(MeasureAt(staff, 3),
         {Holding<TupletScoreElement>({EditorNote('E', 5, DURATION_EIGHTH), EditorNote('D', 5, DURATION_EIGHTH),
                                  EditorNote('C', 5, DURATION_EIGHTH)}),
          EditorNote('B', 4, DURATION_QUARTER, 1), EditorNote('A', 4, DURATION_EIGHTH),
          WithAccidental(EditorNote('C', 5, DURATION_QUARTER), ACCIDENTAL_SHARP)});
    // 5: four 16ths, eight 32nds, sixteen 64ths, a three-note chord.
    MeasureScoreElement* fifth = MeasureAt(staff, 4);
    // The four groups of this measure last a quarter each: 4 sixteenths, 8 thirty-seconds, 16
    // sixty-fourths and the chord.
    for (char step : {'C', 'D', 'E', 'F'})
        fifth->Add(EditorNote(step, 5, DURATION_16TH));
    // The octave follows from the letter alone: C to G are put in octave 5, A and B in octave 4,
    // because octave numbers turn over at C.
    for (char step : {'G', 'F', 'E', 'D', 'C', 'B', 'A', 'G'})
        fifth->Add(EditorNote(step, step >= 'C' && step <= 'G' ? 5 : 4, DURATION_32ND));
    for (int i = 0; i < 16; ++i)
        fifth->Add(EditorNote(i % 2 ? 'E' : 'F', 4, DURATION_64TH));
    ChordScoreElement* chord = Holding<ChordScoreElement>(
        {EditorNote('D', 4, DURATION_QUARTER), EditorNote('F', 4, DURATION_QUARTER), EditorNote('A', 4, DURATION_QUARTER)});
    // EditorNote picks a stem for each note by itself. D4, F4 and A4 all lie below the middle line
    // and agree already; the loop matters once a chord spans that line.
    for (int i = 1; i < 3; ++i) // the chord's notes share the first one's stem
        static_cast<NoteScoreElement*>(chord->GetChild(i))->SetStem(static_cast<NoteScoreElement*>(chord->GetChild(0))->GetStem());
    fifth->Add(chord);
    // 6: two halves tied.
    NoteScoreElement* tiedFrom = EditorNote('C', 5, DURATION_HALF);
    NoteScoreElement* tiedTo = EditorNote('C', 5, DURATION_HALF);
    // Both notes need names of their own because Tie joins the pair before they go into the
    // measure.
    Tie(tiedFrom, tiedTo);
    Fill(MeasureAt(staff, 5), {tiedFrom, tiedTo});
    // 7: a double-dotted half, an eighth rest.
    Fill(MeasureAt(staff, 6), {EditorNote('B', 4, DURATION_HALF, 2), EditorRest(DURATION_EIGHTH)});
    // 8: a triplet of eighths opening with two rests, a triplet of quarters
    // holding a chord, a quarter.
    Fill(MeasureAt(staff, 7),
         {Holding<TupletScoreElement>({EditorRest(DURATION_EIGHTH), EditorRest(DURATION_EIGHTH),
                                  EditorNote('G', 4, DURATION_EIGHTH)}),
          Holding<TupletScoreElement>({EditorNote('A', 4, DURATION_QUARTER),
                                  Holding<ChordScoreElement>({EditorNote('B', 4, DURATION_QUARTER),
                                                         EditorNote('D', 5, DURATION_QUARTER)}),
                                  EditorNote('C', 5, DURATION_QUARTER)}),
          EditorNote('G', 4, DURATION_QUARTER)});
    // Comes last, when the key, the accidentals and all the notes are in place; run earlier, it
    // would miss the measures not yet filled.
    RecomputeAltersFrom(MeasureAt(staff, 0));
}
