// A score in the score root whose boxes are set by hand, as a layout pass
// would record them, so that the editing visitors can be tested on exact
// geometry. Measure i spans x = 100 + 500 i .. + 450 and y = 200 .. 400 (the
// box of a line space of 30): its staff's bottom line lies at y = 350 and
// staff position p is centred 12.5 p above it.
#pragma once

#include "model/Appearance.h"
#include "model/ChordScoreElement.h"
#include "model/ClefScoreElement.h"
#include "model/DocumentScoreElement.h"
#include "model/DotScoreElement.h"
#include "model/KeyScoreElement.h"
#include "model/MeasureScoreElement.h"
#include "model/NoteAccidentScoreElement.h"
#include "model/NoteScoreElement.h"
#include "model/PitchRules.h"
#include "model/RestScoreElement.h"
#include "model/ScoreCodes.h"
#include "model/ScoreDeleter.h"
#include "model/StaffScoreElement.h"
#include "model/TieScoreElement.h"
#include "model/Traversal.h"
#include "model/TupletScoreElement.h"
#include "support/ModelBuilders.h"
#include "support/ScoreBuilder.h"

namespace HandLaid {

constexpr int MEASURE_TOP = 200;
constexpr int MEASURE_HEIGHT = 200;
constexpr int BOTTOM_LINE = 350;

inline int MeasureLeft(int index)
{
    return 100 + 500 * index;
}

// y of the centre of staff position p (rounded towards the bottom line).
inline int YOf(int position)
{
    return BOTTOM_LINE - (25 * position) / 2;
}

inline void SetBox(ScoreElement* element, int x, int y, int width, int height)
{
    element->GetAppearance()->SetRect(wxRect(x, y, width, height));
}

// Empties the score and builds one staff of `count` measures with boxes.
inline StaffScoreElement* NewScore(int count)
{
    StaffScoreElement* staff = ScoreBuilder::NewScore(count);
    for (int i = 0; i < count; ++i)
        SetBox(ScoreBuilder::MeasureAt(i), MeasureLeft(i), MEASURE_TOP, 450, MEASURE_HEIGHT);
    return staff;
}

inline MeasureScoreElement* Measure(int index)
{
    return ScoreBuilder::MeasureAt(index);
}

// Gives a note the notehead box a layout would: 30 x 20 centred on (x, the
// y of its position under the G clef).
inline void BoxNote(NoteScoreElement* note, int x)
{
    SetBox(note, x - 15, YOf(StaffPositionOf(note, CLEF_G)) - 10, 30, 20);
}

// A note as ScoreBuilder::Note makes it, with the stem given even for a
// whole note.
inline NoteScoreElement* NewNote(char step, int octave, int type = DURATION_QUARTER, int stem = STEM_UP)
{
    NoteScoreElement* note = ScoreBuilder::Note(step, octave, type, stem);
    note->SetStem(stem);
    return note;
}

// A note of the pitch at x in `container` (a measure, chord or triplet).
inline NoteScoreElement* AddNote(ScoreElement* container, char step, int octave, int x, int type = DURATION_QUARTER)
{
    NoteScoreElement* note = NewNote(step, octave, type);
    BoxNote(note, x);
    container->Add(note);
    return note;
}

inline RestScoreElement* AddRest(ScoreElement* container, int x, int type = DURATION_QUARTER)
{
    auto* rest = new RestScoreElement();
    rest->SetType(type);
    SetBox(rest, x - 15, YOf(4) - 30, 30, 60);
    container->Add(rest);
    return rest;
}

// A chord whose stem strip spans x - 35 .. x + 35, as the layout records it.
inline ChordScoreElement* AddChord(ScoreElement* container, int x)
{
    auto* chord = new ChordScoreElement();
    SetBox(chord, x - 35, -1, 70, -1);
    container->Add(chord);
    return chord;
}

inline void AddAccident(NoteScoreElement* note, int code)
{
    auto* accident = new NoteAccidentScoreElement();
    accident->SetAccident(code);
    const wxRect head = note->GetAppearance()->GetRect();
    SetBox(accident, head.x - 40, head.y - 10, 30, 40);
    note->Add(accident);
}

inline void AddDot(ScoreElement* owner)
{
    auto* dot = new DotScoreElement();
    const wxRect head = owner->GetAppearance()->GetRect();
    SetBox(dot, head.GetRight() + 5, head.y, 10, 10);
    owner->Add(dot);
}

// Ties two notes as the tie tool does; the ends get boxes between them.
inline void TieNotes(NoteScoreElement* from, NoteScoreElement* to)
{
    auto* start = new TieScoreElement();
    auto* stop = new TieScoreElement();
    stop->SetStart(false);
    start->SetPartner(stop);
    const wxRect a = from->GetAppearance()->GetRect();
    const wxRect b = to->GetAppearance()->GetRect();
    SetBox(start, a.GetRight(), a.y - 45, b.x - a.GetRight(), 25);
    SetBox(stop, a.GetRight(), a.y - 45, b.x - a.GetRight(), 25);
    from->Add(start);
    to->Add(stop);
}

inline int CountTies(ScoreElement* note)
{
    int ties = 0;
    ForEachChildForward(note, [&ties](ScoreElement* child) { ties += dynamic_cast<TieScoreElement*>(child) ? 1 : 0; });
    return ties;
}

// Whether `from` carries a tie start whose partner, a tie stop, stands on `to`.
inline bool TiedTo(NoteScoreElement* from, const NoteScoreElement* to)
{
    bool tied = false;
    ForEachChildForward(from, [&tied, to](ScoreElement* child) {
        auto* start = dynamic_cast<TieScoreElement*>(child);
        if (start && start->IsStart() && start->GetPartner() && start->GetPartner()->GetParent() == to
            && !start->GetPartner()->IsStart())
            tied = true;
    });
    return tied;
}

} // namespace HandLaid
