#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "model/Appearance.h"
#include "model/ClefScoreElement.h"
#include "model/DotScoreElement.h"
#include "model/ElementRelease.h"
#include "model/KeyScoreElement.h"
#include "model/MeasureScoreElement.h"
#include "model/NoteScoreElement.h"
#include "model/RestScoreElement.h"

namespace {

// A measure that owns what the test puts into it.
struct MeasureFixture : ::testing::Test {
    MeasureScoreElement* measure = new MeasureScoreElement();
    ~MeasureFixture() override { DestroyDetached(measure); }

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

    measure->ReplaceWithList(old, {a, b, c});

    EXPECT_EQ(Children(), (std::vector<ScoreElement*>{first, c, b, a, last}));
    EXPECT_EQ(old->GetParent(), nullptr);
    EXPECT_EQ(b->GetParent(), measure);
    DestroyDetached(old);
}

} // namespace
