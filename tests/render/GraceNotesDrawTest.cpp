// Grace notes in a drawing pass: each in a column of its own before its
// main note, clear of the note before and of the main note.
#include <gtest/gtest.h>

#include "model/GraceNotes.h"
#include "model/MeasureScoreElement.h"
#include "model/NoteScoreElement.h"
#include "model/ScoreCodes.h"
#include "support/RenderFixture.h"
#include "support/ScoreBuilder.h"

namespace {

using namespace ScoreBuilder;

class GraceNotesDraw : public RenderFixture {
protected:
    NoteScoreElement* Grace(char step, bool slash)
    {
        NoteScoreElement* note = Note(step, 5, DURATION_EIGHTH, STEM_UP);
        GraceMark mark;
        mark.grace = true;
        mark.slash = slash;
        note->SetGrace(mark);
        return note;
    }
};

TEST_F(GraceNotesDraw, GraceHeadsStandLeftOfTheirNoteClearOfTheNoteBefore)
{
    NewScore(1);
    NoteScoreElement* before = Note('C', 5, DURATION_QUARTER, STEM_DOWN);
    NoteScoreElement* first = Grace('D', true);
    NoteScoreElement* second = Grace('E', false);
    NoteScoreElement* main = Note('F', 5, DURATION_QUARTER, STEM_DOWN);
    for (ScoreElement* e : {static_cast<ScoreElement*>(before), static_cast<ScoreElement*>(first),
                            static_cast<ScoreElement*>(second), static_cast<ScoreElement*>(main)})
        MeasureAt(0)->Add(e);
    Pass();
    const wxRect b = BoxOf(before);
    const wxRect g1 = BoxOf(first);
    const wxRect g2 = BoxOf(second);
    const wxRect m = BoxOf(main);
    EXPECT_GT(g1.x, b.x + b.width) << "clear of the note before";
    EXPECT_GT(g2.x, g1.x + g1.width) << "in their order";
    EXPECT_LT(g2.x + g2.width, m.x) << "before their main note";
    // The grace notes' room is narrower than a quarter's.
    EXPECT_LT(m.x - g2.x, m.x - b.x);
}

} // namespace
