// The forward, reverse and draining walks.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "model/ChordScoreElement.h"
#include "model/ElementRelease.h"
#include "model/NoteScoreElement.h"
#include "model/RestScoreElement.h"
#include "model/ScoreElementVisitor.h"
#include "model/Traversal.h"

namespace {

// Records the notes and rests it visits; what it does to a visited child is
// up to the test.
class RecordingVisitor : public ScoreElementVisitor {
public:
    std::vector<ScoreElement*> visited;
    // Does nothing by default, so a test can leave it unset; calling an empty std::function would
    // throw.
    std::function<void(ScoreElement*)> onVisit = [](ScoreElement*) {};

    void VisitNote(NoteScoreElement* e) override { Record(e); }
    void VisitRest(RestScoreElement* e) override { Record(e); }
    void VisitStaff(StaffScoreElement*) override {}
    void VisitTuplet(TupletScoreElement*) override {}
    void VisitTie(TieScoreElement*) override {}
    void VisitNoteAccident(NoteAccidentScoreElement*) override {}
    void VisitDot(DotScoreElement*) override {}
    void VisitChord(ChordScoreElement*) override {}
    void VisitMeter(MeterScoreElement*) override {}
    void VisitMeasure(MeasureScoreElement*) override {}
    void VisitKey(KeyScoreElement*) override {}
    void VisitClef(ClefScoreElement*) override {}
    void VisitDocument(DocumentScoreElement*) override {}

private:
    // Records before running the callback, so a child that the callback removes is still listed.
    void Record(ScoreElement* e)
    {
        visited.push_back(e);
        onVisit(e);
    }
};

// Four notes under one chord. The notes vector keeps their original order whatever a test does to
// the tree, and so serves as the reference for the expected visits.
struct WalkFixture : ::testing::Test {
    ChordScoreElement* parent = new ChordScoreElement();
    std::vector<ScoreElement*> notes;
    RecordingVisitor visitor;
    WalkFixture()
    {
        for (int i = 0; i < 4; ++i) {
            notes.push_back(new NoteScoreElement());
            parent->Add(notes.back());
        }
    }
    // Destroys the chord with the children it still has; a child that a test removed is no longer
    // reached from here and must be destroyed by that test.
    ~WalkFixture() override { DestroyDetached(parent); }
};

// The rest is added while index 1 is visited and lands at index 4. A walk that fixed its count at
// 4 on entry would miss it.
TEST_F(WalkFixture, ForwardWalkReachesAChildAddedAfterTheCurrentIndex)
{
    auto* added = new RestScoreElement();
    visitor.onVisit = [&](ScoreElement* e) {
        if (e == notes[1])
            parent->Add(added);
    };
    VisitChildrenForward(parent, visitor);
    EXPECT_EQ(visitor.visited, (std::vector<ScoreElement*>{notes[0], notes[1], notes[2], notes[3], added}));
}

// Removing a child shifts only those behind it, which a reverse walk has already passed. Keeping
// notes[2] shows this: it slides from index 2 to 1 when notes[1] goes, and is not visited again.
TEST_F(WalkFixture, ReverseWalkVisitsEveryChildWhileTheyAreRemoved)
{
    std::vector<ScoreElement*> removed;
    visitor.onVisit = [&](ScoreElement* e) {
        if (e != notes[2]) {
            parent->Remove(e);
            removed.push_back(e);
        }
    };
    VisitChildrenReverse(parent, visitor);
    EXPECT_EQ(visitor.visited, (std::vector<ScoreElement*>{notes[3], notes[2], notes[1], notes[0]}));
    EXPECT_EQ(parent->GetChildCount(), 1);
    for (ScoreElement* e : removed)
        DestroyDetached(e);
}

// The visit at index 3 leaves one child, so indices 2 and 1 no longer exist and must be skipped
// rather than end the walk; index 0 still holds notes[0].
TEST_F(WalkFixture, ReverseWalkPassesOverIndicesThatFellOffTheEnd)
{
    std::vector<ScoreElement*> removed;
    visitor.onVisit = [&](ScoreElement* e) {
        if (e == notes[3])
            for (ScoreElement* n : {notes[3], notes[2], notes[1]}) {
                parent->Remove(n);
                removed.push_back(n);
            }
    };
    VisitChildrenReverse(parent, visitor);
    EXPECT_EQ(visitor.visited, (std::vector<ScoreElement*>{notes[3], notes[0]}));
    for (ScoreElement* e : removed)
        DestroyDetached(e);
}

// By the time of the comparison the notes are destroyed, so the recorded pointers serve as
// addresses only and must not be dereferenced.
TEST_F(WalkFixture, DrainingWalkVisitsLastChildrenAndDestroysThem)
{
    DrainChildren(parent, visitor);
    EXPECT_EQ(visitor.visited, std::vector<ScoreElement*>(notes.rbegin(), notes.rend()));
    EXPECT_EQ(parent->GetChildCount(), 0);
}

} // namespace
