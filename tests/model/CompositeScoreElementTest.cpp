/*
 * Checks that the links between parents and children in the score tree stay consistent through
 * lookup, adding, moving, replacing, removing and destruction. Most tests share a measure made
 * afresh by the fixture: they fill it, change it, and compare the whole child list with the order
 * they expect. Elements that a change takes out of the tree are not destroyed by it, so the test
 * that detached them releases them itself. The last test looks at the state of a note just
 * created.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "model/Appearance.h"
#include "model/ChordScoreElement.h"
#include "model/ClefScoreElement.h"
#include "model/DotScoreElement.h"
#include "model/ElementRelease.h"
#include "model/KeyScoreElement.h"
#include "model/MeasureScoreElement.h"
#include "model/NoteScoreElement.h"
#include "model/RestScoreElement.h"
#include "model/TupletScoreElement.h"

namespace {

// A measure that owns what the test puts into it.
struct MeasureFixture : ::testing::Test {
    MeasureScoreElement* measure = new MeasureScoreElement();
    // A plain delete would leave the children alive, as the test with a deleted chord shows, so
    // the tree is released through DestroyDetached.
    ~MeasureFixture() override { DestroyDetached(measure); }

    // Children stand in the order of the calls, not by x: the tests pass 0 for each note and still
    // expect call order.
    NoteScoreElement* AddNoteAt(int x)
    {
        auto* note = new NoteScoreElement();
        note->GetAppearance()->SetRect(wxRect(x, 0, 20, 20));
        measure->Add(note);
        return note;
    }
    std::vector<ScoreElement*> Children() const
    {
        std::vector<ScoreElement*> out;
        for (int i = 0; i < measure->GetChildCount(); ++i)
            out.push_back(measure->GetChild(i));
        return out;
    }
};

TEST_F(MeasureFixture, IndexedAccessAnswersNoneOutOfRange)
{
    NoteScoreElement* a = AddNoteAt(0);
    EXPECT_EQ(measure->GetChild(0), a);
    EXPECT_EQ(measure->GetChild(-1), nullptr);
    EXPECT_EQ(measure->GetChild(measure->GetChildCount()), nullptr);
    EXPECT_EQ(a->GetParent(), measure);
    EXPECT_EQ(measure->IndexOf(a), 0);

    DotScoreElement leaf;
    DotScoreElement other;
    // A dot takes no children: the add is ignored, and the queries below answer nullptr, 0 and -1
    // instead of failing.
    leaf.Add(&other);
    EXPECT_EQ(other.GetParent(), nullptr);
    EXPECT_EQ(leaf.GetChild(0), nullptr);
    EXPECT_EQ(leaf.GetChildCount(), 0);
    EXPECT_EQ(leaf.IndexOf(a), -1);
}

TEST_F(MeasureFixture, ReplaceWithListPutsTheListReversedWhereOldWas)
{
    NoteScoreElement* first = AddNoteAt(0);
    auto* old = new RestScoreElement();
    measure->Add(old);
    NoteScoreElement* last = AddNoteAt(0);
    auto* a = new NoteScoreElement();
    auto* b = new NoteScoreElement();
    auto* c = new NoteScoreElement();

    // The list is read back to front: {a, b, c} lands as c, b, a between first and last.
    measure->ReplaceWithList(old, {a, b, c});

    EXPECT_EQ(Children(), (std::vector<ScoreElement*>{first, c, b, a, last}));
    EXPECT_EQ(old->GetParent(), nullptr);
    EXPECT_EQ(b->GetParent(), measure);
    DestroyDetached(old);
}

TEST_F(MeasureFixture, RemoveAndReplaceLeaveTheOtherChildrenInOrder)
{
    NoteScoreElement* a = AddNoteAt(0);
    NoteScoreElement* b = AddNoteAt(0);
    NoteScoreElement* c = AddNoteAt(0);
    NoteScoreElement stranger;
    MeasureScoreElement other;
    other.Add(&stranger);

    // Removing or replacing an element that is not a child of this measure changes nothing:
    // stranger stays with its own parent, and unused gets none.
    measure->Remove(&stranger);
    EXPECT_EQ(Children(), (std::vector<ScoreElement*>{a, b, c}));
    EXPECT_EQ(stranger.GetParent(), &other);
    NoteScoreElement unused;
    measure->Replace(&stranger, &unused);
    EXPECT_EQ(unused.GetParent(), nullptr);
    auto* rest = new RestScoreElement();
    measure->Replace(b, rest);
    EXPECT_EQ(Children(), (std::vector<ScoreElement*>{a, rest, c}));
    EXPECT_EQ(b->GetParent(), nullptr);
    EXPECT_EQ(a->GetNextSibling(), rest);
    EXPECT_EQ(c->GetNextSibling(), nullptr);
    EXPECT_EQ(b->GetNextSibling(), nullptr);
    DestroyDetached(b);
    // Both are on the stack; unlinking them here means neither destructor meets the other element.
    other.Remove(&stranger);
}

TEST_F(MeasureFixture, ReplaceWithListCanTakeMembersOfTheReplacedContainer)
{
    // Dissolving a triplet: its members go where it was, in their order.
    NoteScoreElement* a = AddNoteAt(0);
    NoteScoreElement* m1 = new NoteScoreElement();
    NoteScoreElement* m2 = new NoteScoreElement();
    auto* triplet = new TupletScoreElement();
    triplet->Add(m1);
    triplet->Add(m2);
    measure->Add(triplet);
    NoteScoreElement* z = AddNoteAt(0);

    // Given as {m2, m1} so that the reversal yields m1, m2. The members leave the triplet as they
    // enter the measure, so destroying the triplet afterwards does not touch them.
    measure->ReplaceWithList(triplet, {m2, m1});
    EXPECT_EQ(Children(), (std::vector<ScoreElement*>{a, m1, m2, z}));
    EXPECT_EQ(triplet->GetChildCount(), 0);
    EXPECT_EQ(m1->GetParent(), measure);
    DestroyDetached(triplet);

    // Siblings of the replaced element may be in the list too.
    auto* rest = new RestScoreElement();
    measure->Add(rest);
    // Before this the measure holds a, m1, m2, z, rest. The siblings z and a are moved, not
    // duplicated: reversed to a, z they take the place of m1.
    measure->ReplaceWithList(m1, {z, a});
    EXPECT_EQ(Children(), (std::vector<ScoreElement*>{a, z, m2, rest}));
    DestroyDetached(m1);
}

TEST_F(MeasureFixture, InsertClampsItsIndexAndMovesAChildWithinItsParent)
{
    NoteScoreElement* a = AddNoteAt(0);
    NoteScoreElement* b = AddNoteAt(0);
    auto* first = new NoteScoreElement();
    // An index below zero counts as 0, and one past the end, such as 99 below, appends.
    measure->Insert(-3, first);
    auto* last = new NoteScoreElement();
    measure->Insert(99, last);
    EXPECT_EQ(Children(), (std::vector<ScoreElement*>{first, a, b, last}));
    // Before the child at index 3 (last), counted before `a` left its place.
    measure->Insert(3, a);
    EXPECT_EQ(Children(), (std::vector<ScoreElement*>{first, b, a, last}));
    EXPECT_EQ(a->GetParent(), measure);
    measure->Insert(0, measure); // never its own child
    EXPECT_EQ(measure->GetChildCount(), 4);
}

TEST_F(MeasureFixture, AnElementHasOneParentAndNoCycles)
{
    NoteScoreElement* a = AddNoteAt(0);
    auto* chord = new ChordScoreElement();
    measure->Add(chord);
    chord->Add(a);
    EXPECT_EQ(Children(), (std::vector<ScoreElement*>{chord}));
    EXPECT_EQ(a->GetParent(), chord);

    // Each of these three adds is refused: the measure is the chord's own parent, the chord would
    // hold itself, and nullptr is no element.
    chord->Add(measure);
    chord->Add(chord);
    chord->Add(nullptr);
    EXPECT_EQ(chord->GetChildCount(), 1);
    EXPECT_EQ(measure->GetParent(), nullptr);
}

TEST(CompositeScoreElementTest, DestroyingAContainerLeavesItsChildren)
{
    // The note is on the stack, so a chord that deleted its children would free memory it does not
    // own.
    NoteScoreElement note;
    auto* chord = new ChordScoreElement();
    chord->Add(&note);
    delete chord;
    EXPECT_EQ(note.GetParent(), nullptr);

    // Deleting a child that is still in a list takes it out of the list.
    ChordScoreElement holder;
    holder.Add(new NoteScoreElement());
    delete holder.GetChild(0);
    EXPECT_EQ(holder.GetChildCount(), 0);
}

TEST(AppearanceTest, NotLaidOutAndNotSelectedAtCreation)
{
    NoteScoreElement note;
    EXPECT_EQ(note.GetAppearance()->GetRect(), wxRect(-1, -1, -1, -1));
    EXPECT_FALSE(note.GetAppearance()->IsSelected());
    EXPECT_EQ(note.GetStep(), 'C');
    EXPECT_EQ(note.GetOctave(), 4);
    EXPECT_EQ(note.GetAccident(), nullptr);
}

} // namespace
