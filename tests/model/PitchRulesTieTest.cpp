// Taking tie pairs apart: DetachTies and DetachPartnerTies, with paired,
// unpaired and detached partners. Leaks and dangling partners show under the
// sanitizer run.
#include <gtest/gtest.h>

#include "model/ElementRelease.h"
#include "model/PitchRules.h"
#include "model/ScoreCodes.h"
#include "support/ModelBuilders.h"

namespace {

// The loop ends at the first null child, so it relies on GetChild answering null past the last
// one.
int CountTies(const ScoreElement* note)
{
    int ties = 0;
    for (int i = 0; ScoreElement* child = note->GetChild(i); ++i)
        ties += dynamic_cast<TieScoreElement*>(child) != nullptr;
    return ties;
}

// The index counts ties only, from 0 in child order, skipping accidentals and other children. Null
// is returned when the note has fewer ties.
TieScoreElement* TieOf(const ScoreElement* note, int which = 0)
{
    for (int i = 0; ScoreElement* child = note->GetChild(i); ++i)
        if (auto* tie = dynamic_cast<TieScoreElement*>(child))
            if (which-- == 0)
                return tie;
    return nullptr;
}

// before -> middle -> after, all in one measure.
struct TiedFixture : ::testing::Test {
    // The notes are declared before the measure because members are initialized in that order and
    // the measure is built from them.
    NoteScoreElement* before = MakeNote('D', 4);
    NoteScoreElement* middle = MakeNote('D', 4, ACCIDENTAL_SHARP);
    NoteScoreElement* after = MakeNote('D', 4);
    MeasureScoreElement* measure = Holding<MeasureScoreElement>({before, middle, after});
    TiedFixture()
    {
        // The order of these calls fixes the ties of the middle note: number 0 leads back to
        // before, number 1 on to after.
        Tie(before, middle);
        Tie(middle, after);
    }
    // The measure takes its notes with it, so a test destroys only what it has removed from the
    // tree.
    ~TiedFixture() override { DestroyDetached(measure); }
};

TEST_F(TiedFixture, DetachTiesRemovesBothEndsOfEveryTie)
{
    DetachTies(middle);
    EXPECT_EQ(CountTies(before), 0);
    EXPECT_EQ(CountTies(middle), 0);
    EXPECT_EQ(CountTies(after), 0);
    EXPECT_EQ(middle->GetChildCount(), 1) << "the accidental stays";
}

TEST_F(TiedFixture, DetachPartnerTiesKeepsTheNotesOwnEnds)
{
    // The partner ends are removed from the neighbours, while the note keeps its own two, now
    // without partners.
    DetachPartnerTies(middle);
    EXPECT_EQ(CountTies(before), 0);
    EXPECT_EQ(CountTies(after), 0);
    ASSERT_EQ(CountTies(middle), 2);
    EXPECT_EQ(TieOf(middle, 0)->GetPartner(), nullptr);
    EXPECT_EQ(TieOf(middle, 1)->GetPartner(), nullptr);
}

TEST_F(TiedFixture, UnpairedAndDetachedPartnersAreHandled)
{
    // An unpaired end, as read from a file.
    middle->Add(new TieScoreElement());
    // A partner already taken out of the tree stays with whoever took it.
    TieScoreElement* loose = TieOf(after);
    // Removing the tie from its note does not unpair it; it still points to the middle note's
    // second tie.
    after->Remove(loose);

    DetachPartnerTies(middle);
    // The loose end has no note to be removed from, so it is left alone and the pair stays mutual.
    EXPECT_EQ(loose->GetPartner(), TieOf(middle, 1));
    EXPECT_EQ(CountTies(before), 0);
    DetachTies(middle);
    EXPECT_EQ(CountTies(middle), 0);
    // Once the middle note's ties are gone, the loose end must have forgotten its partner, or it
    // would point to a destroyed tie.
    EXPECT_EQ(loose->GetPartner(), nullptr);
    DestroyDetached(loose);
}

TEST(DetachTiesTest, EndsOfOneTieOnTheSameNote)
{
    NoteScoreElement* note = MakeNote('E', 4);
    // Both ends become children of one note, so removing a partner shortens the same list of
    // children that is being worked through.
    Tie(note, note);
    DetachPartnerTies(note);
    EXPECT_EQ(CountTies(note), 1);
    // Adds a new pair beside the unpaired end left above, so DetachTies has three ties to remove.
    Tie(note, note);
    DetachTies(note);
    EXPECT_EQ(CountTies(note), 0);
    DestroyDetached(note);
}

TEST(TieScoreElementTest, PartnersStayMutualAndForgetADestroyedEnd)
{
    auto* a = new TieScoreElement();
    auto* b = new TieScoreElement();
    auto* c = new TieScoreElement();
    a->SetPartner(b);
    EXPECT_EQ(b->GetPartner(), a);
    c->SetPartner(b); // b leaves a for c
    EXPECT_EQ(a->GetPartner(), nullptr);
    EXPECT_EQ(b->GetPartner(), c);
    // The destructor clears the other end's pointer, so b is free to be paired again.
    delete c;
    EXPECT_EQ(b->GetPartner(), nullptr);
    a->SetPartner(b);
    // Setting null takes the pair apart on both sides, not only on a.
    a->SetPartner(nullptr);
    EXPECT_EQ(b->GetPartner(), nullptr);
    delete a;
    delete b;
}

} // namespace
