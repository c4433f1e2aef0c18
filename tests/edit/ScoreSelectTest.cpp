// Selection by point and by rectangle.
#include <gtest/gtest.h>

#include "edit/ScoreSelect.h"
#include "support/HandLaidScore.h"

using namespace HandLaid;

namespace {

// Selects by point and by rectangle on two notes in the first measure and a chord in the second,
// then reads the flag that ScoreSelect leaves in each element's appearance. The last argument
// decides what happens to earlier marks: false clears them first, true adds to them. The expected
// hits follow from the box coordinates noted in SetUp, so moving a note there means reworking the
// numbers in the tests.
bool IsSelected(const ScoreElement* element)
{
    return element->GetAppearance()->IsSelected();
}

class Select : public ::testing::Test {
protected:
    void SetUp() override
    {
        NewScore(2);
        left = AddNote(Measure(0), 'B', 4, 200);   // box 185..215 x 290..310
        right = AddNote(Measure(0), 'G', 4, 300);  // box 285..315 x 315..335
        chord = AddChord(Measure(1), MeasureLeft(1) + 200);
        low = AddNote(chord, 'G', 4, MeasureLeft(1) + 200);
        high = AddNote(chord, 'D', 5, MeasureLeft(1) + 200);
    }
    void TearDown() override { ScoreDeleter().DeleteAll(); }

    NoteScoreElement* left = nullptr;
    NoteScoreElement* right = nullptr;
    ChordScoreElement* chord = nullptr;
    NoteScoreElement* low = nullptr;
    NoteScoreElement* high = nullptr;
};

TEST_F(Select, LeftAndTopEdgesHitRightAndBottomEdgesDoNot)
{
    const struct {
        int x, y;
        bool hit;
    } cases[] = {{185, 290, true}, {214, 309, true}, {215, 300, false}, {200, 310, false}, {184, 300, false}};
    // Nothing is added to earlier hits, so the mark from 214,309 can't carry over into the miss at
    // 215,300.
    for (const auto& c : cases) {
        ScoreSelect().SelectPoint(c.x, c.y, false);
        EXPECT_EQ(IsSelected(left), c.hit) << c.x << "," << c.y;
    }
}

TEST_F(Select, APointInAChordNoteSelectsItAndItsMeasureAndNothingElse)
{
    // Marked beforehand to show that a plain click clears marks in another measure.
    left->GetAppearance()->SetSelected(true);
    const wxRect box = high->GetAppearance()->GetRect();
    ScoreSelect().SelectPoint(box.x + 5, box.y + 5, false);
    EXPECT_TRUE(IsSelected(high));
    EXPECT_TRUE(IsSelected(Measure(1)));
    EXPECT_FALSE(IsSelected(chord)); // its strip has no height
    EXPECT_FALSE(IsSelected(low));
    EXPECT_FALSE(IsSelected(left));
    EXPECT_FALSE(IsSelected(Measure(0)));
    EXPECT_FALSE(IsSelected(DocumentScoreElement::GetInstance()));
}

TEST_F(Select, ARectangleSelectsWhatItOverlapsInAreaOnly)
{
    // Covers 190 to 290 across and 295 to 325 down. It shares just 5 by 10 units with the right
    // note, which is enough.
    ScoreSelect().SelectRect(wxRect(190, 295, 100, 30), false);
    EXPECT_TRUE(IsSelected(left));
    EXPECT_TRUE(IsSelected(right));
    EXPECT_TRUE(IsSelected(Measure(0)));
    EXPECT_FALSE(IsSelected(Measure(1)));
    // Touching an edge is no overlap.
    ScoreSelect().SelectRect(wxRect(215, 250, 50, 50), false);
    // The heights do overlap, 290 to 300, so it is the shared edge at x = 215 alone that makes
    // this a miss.
    EXPECT_FALSE(IsSelected(left));
}

TEST_F(Select, AdditiveClicksOnlyAddAndAnEmptySelectionClearsEverything)
{
    ScoreSelect().SelectPoint(200, 300, false);
    ScoreSelect().SelectPoint(10, 10, true); // empty space
    EXPECT_TRUE(IsSelected(left));
    ScoreSelect().SelectPoint(300, 325, true);
    EXPECT_TRUE(IsSelected(left));
    EXPECT_TRUE(IsSelected(right));
    // The default position and size stand for a rectangle that isn't filled in; without adding, it
    // just clears.
    ScoreSelect().SelectRect(wxRect(wxDefaultPosition, wxDefaultSize), false);
    for (const ScoreElement* e : {static_cast<const ScoreElement*>(left), static_cast<const ScoreElement*>(right),
                                  static_cast<const ScoreElement*>(Measure(0))})
        EXPECT_FALSE(IsSelected(e));
}

TEST_F(Select, ElementsNeverLaidOutOrWithoutAreaAreNeverHit)
{
    NoteScoreElement* fresh = NewNote('C', 5);
    Measure(0)->Add(fresh);
    NoteScoreElement* flat = AddNote(Measure(0), 'C', 5, 400);
    // An empty box at the origin, right where the next click and rectangle go.
    SetBox(flat, 0, 0, 0, 0);
    ScoreSelect().SelectPoint(-1, -1, false);
    // Adding keeps a wrong hit from the first call visible to the checks at the end.
    ScoreSelect().SelectPoint(0, 0, true);
    ScoreSelect().SelectRect(wxRect(-10, -10, 20, 20), true);
    EXPECT_FALSE(IsSelected(fresh));
    EXPECT_FALSE(IsSelected(flat));
}

} // namespace
