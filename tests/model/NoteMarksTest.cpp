// Marks are a recorded field of their note: an edit that writes or erases
// one is undone and redone exactly.
#include <gtest/gtest.h>

#include "model/EditRecord.h"
#include "model/NoteMarks.h"
#include "model/NoteScoreElement.h"

namespace {

// The mark's direction keeps its default here, so a test that needs an inverted mark sets it
// afterwards.
NoteMark Mark(MarkKind kind, MarkPlacement placement = MarkPlacement::Unset)
{
    NoteMark mark;
    mark.kind = kind;
    mark.placement = placement;
    return mark;
}

TEST(NoteMarks, WritingAndErasingAMarkAreUndoneAndRedone)
{
    NoteScoreElement note;
    NoteMarks start;
    start.Add(Mark(MarkKind::Accent, MarkPlacement::PlacedBelow));
    // Written before any recording is open, so this is the state that undoing both edits must come
    // back to.
    note.SetMarks(start);

    EditRecord write;
    {
        // Each edit has its own record and its own block, so that the two can be undone one at a
        // time.
        EditRecord::Recording recording(write);
        // The edit is made on a copy; the note changes only when SetMarks writes the whole set
        // back.
        NoteMarks marks = note.GetMarks();
        marks.Add(Mark(MarkKind::Fermata));
        note.SetMarks(marks);
    }
    EditRecord erase;
    {
        EditRecord::Recording recording(erase);
        NoteMarks marks = note.GetMarks();
        EXPECT_TRUE(marks.Remove(MarkKind::Accent));
        note.SetMarks(marks);
    }
    // An ASSERT, because the next line indexes the first mark and needs one to be there.
    ASSERT_EQ(note.GetMarks().Count(), 1u);
    EXPECT_EQ(note.GetMarks().All()[0].kind, MarkKind::Fermata);

    // The records are undone in the reverse order of the edits: first the accent returns beside
    // the fermata, then the fermata goes.
    ASSERT_TRUE(erase.Undo());
    ASSERT_TRUE(write.Undo());
    EXPECT_EQ(note.GetMarks(), start);
    ASSERT_TRUE(write.Redo());
    EXPECT_TRUE(note.GetMarks().Has(MarkKind::Fermata));
    EXPECT_TRUE(note.GetMarks().Has(MarkKind::Accent));
    // The accent is first again and still placed below, so the whole mark came back and not only
    // its kind.
    EXPECT_EQ(note.GetMarks().All()[0].placement, MarkPlacement::PlacedBelow);
}

// The side a mark takes: the head's side, unless the file places it; the
// marcato and the fermata above unless placed below or inverted.
TEST(NoteMarks, SideOfEachKind)
{
    struct Case {
        NoteMark mark;
        bool headSideAbove;
        bool above;
    };
    // The inverted fermata is tried with the head's side above and still expects below, so the
    // inversion decides and not the head.
    NoteMark inverted = Mark(MarkKind::Fermata);
    inverted.direction = MarkDirection::Inverted;
    const Case cases[] = {
        {Mark(MarkKind::Staccato), false, false},
        {Mark(MarkKind::Staccato), true, true},
        {Mark(MarkKind::Tenuto, MarkPlacement::PlacedAbove), false, true},
        {Mark(MarkKind::Accent, MarkPlacement::PlacedBelow), true, false},
        {Mark(MarkKind::StrongAccent), false, true},
        {Mark(MarkKind::StrongAccent, MarkPlacement::PlacedBelow), false, false},
        {Mark(MarkKind::Fermata), false, true},
        {inverted, true, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.mark.StandsAbove(c.headSideAbove), c.above) << static_cast<int>(c.mark.kind);
}

TEST(NoteMarks, HoldsAtMostItsLimit)
{
    NoteMarks marks;
    // The same kind is added over and over: duplicates are accepted, and each takes up one place
    // of the limit.
    for (std::size_t i = 0; i < NoteMarks::MAX_MARKS; ++i)
        EXPECT_TRUE(marks.Add(Mark(MarkKind::Staccato)));
    EXPECT_FALSE(marks.Add(Mark(MarkKind::Fermata)));
    EXPECT_FALSE(marks.Has(MarkKind::Fermata));
    // Remove answers false when no mark of that kind is held, which also shows that the refused
    // Add left nothing behind.
    EXPECT_FALSE(marks.Remove(MarkKind::Fermata));
}

} // namespace
