// Text directions as a reader sees them: a rehearsal mark once above the
// system, whichever staff carries it, clear of the top staff's music;
// words framed by the enclosure the file names; two long words on
// neighbouring notes side by side on one row, never overlapping; lyrics
// placed above drawn over the staff.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "model/DocumentScoreElement.h"
#include "model/MeasureScoreElement.h"
#include "model/NoteScoreElement.h"
#include "model/StaffGeometry.h"
#include "model/StaffScoreElement.h"
#include "render/ScoreLayout.h"
#include "support/RenderFixture.h"
#include "support/ScoreBuilder.h"

namespace {

using namespace ScoreBuilder;

// Makes a direction with a single part of kind Words. An enclosure left out becomes an empty
// string, the same value the unframed case of the enclosure test passes explicitly.
NoteDirection Words(const std::string& text, MarkPlacement placement, const std::string& enclosure = std::string())
{
    NoteDirection direction;
    direction.placement = placement;
    DirectionPart part;
    part.kind = DirectionPartKind::Words;
    part.text = text;
    part.enclosure = enclosure;
    direction.parts.push_back(part);
    return direction;
}

// Works on a copy of the note's marks and stores it back, so the note shows nothing new until
// SetMarks runs. Because the copy starts from the marks already there, repeated calls add
// directions instead of replacing earlier ones.
void AddDirection(NoteScoreElement* note, const NoteDirection& direction)
{
    NoteMarks marks = note->GetMarks();
    marks.AddText(direction);
    note->SetMarks(marks);
}

class TextDirectionsDrawTest : public RenderFixture {
protected:
    void SetUp() override
    {
        // The override replaces the base SetUp, so it has to call it. The layout is reached
        // through one shared instance, so the break setting is made before each test and does not
        // depend on which test ran earlier.
        RenderFixture::SetUp();
        ScoreLayout::GetInstance()->SetAutomaticBreaks(true);
    }
    // `count` staves of `measures` empty measures each (one part each).
    void Build(int count, int measures)
    {
        Clear();
        // Tests that loop over cases build several scores in one fixture. Emptying this list along
        // with the document keeps staff index 0 on the new score's first staff and not on one from
        // the score just cleared.
        staves.clear();
        for (int s = 0; s < count; ++s) {
            auto* staff = new StaffScoreElement();
            for (int i = 0; i < measures; ++i)
                staff->Add(new MeasureScoreElement());
            DocumentScoreElement::GetInstance()->Add(staff);
            staves.push_back(staff);
        }
    }
    ScoreElement* MeasureOf(int staff, int index) const { return staves[staff]->GetChild(index); }
    int StaffTop(int staff, int index) const
    {
        const wxRect box = BoxOf(MeasureOf(staff, index));
        return box.y + (box.height - StaffGeometry::kHeight) / 2;
    }
    // Matches the whole string and returns one box per draw call, in drawing order. The size of
    // the result therefore tells how often a text was drawn, and the tests assert it is 1 before
    // they read element 0.
    std::vector<wxRect> TextBoxes(const wxString& text) const
    {
        std::vector<wxRect> found;
        for (const ScorePainter::Stroke& stroke : strokes)
            if (stroke.kind == ScorePainter::Stroke::Text && stroke.text == text)
                found.push_back(wxRect(stroke.from, stroke.to));
        return found;
    }
    // The box of the lines lying within `reach` of the text's box and
    // above `staffTop`: its frame.
    wxRect FrameAround(const wxRect& text, int reach, int staffTop, int* count) const
    {
        // Both ends of a line must fall inside this enlarged box, which drops long lines that
        // merely pass near the text. The staffTop condition drops those with an end on or below
        // the staff's top line, as y grows downward.
        const wxRect near = wxRect(text).Inflate(reach, reach);
        wxRect frame;
        *count = 0;
        for (const ScorePainter::Stroke& line : StrokesOf(ScorePainter::Stroke::Line)) {
            if (!near.Contains(line.from) || !near.Contains(line.to) || line.from.y >= staffTop ||
                line.to.y >= staffTop)
                continue;
            // A line may be recorded in either direction, and diagonals slope both ways, so the
            // corners are sorted first. A line from (40, 10) to (10, 30) becomes the box from (10,
            // 10) to (40, 30).
            const wxRect r(wxPoint(std::min(line.from.x, line.to.x), std::min(line.from.y, line.to.y)),
                           wxPoint(std::max(line.from.x, line.to.x), std::max(line.from.y, line.to.y)));
            // The first line found replaces the empty starting rectangle; later ones extend it.
            // With a count of 0 the returned rectangle is empty and says nothing about a frame.
            frame = *count ? frame.Union(r) : r;
            ++*count;
        }
        return frame;
    }
    std::vector<StaffScoreElement*> staves;
};

TEST_F(TextDirectionsDrawTest, ARehearsalMarkStandsOnceAboveTheSystemClearOfItsTopStaff)
{
    // The mark belongs to the lower staff, in the second measure; the top
    // staff has a high note under it and a word above.
    Build(2, 2);
    for (int s = 0; s < 2; ++s)
        MeasureOf(s, 0)->Add(Note('B', 4));
    NoteScoreElement* high = Note('C', 6, DURATION_QUARTER, STEM_DOWN);
    MeasureOf(0, 1)->Add(high);
    AddDirection(high, Words("dolce", MarkPlacement::PlacedAbove));
    NoteScoreElement* marked = Note('B', 4);
    MeasureOf(1, 1)->Add(marked);
    NoteDirection rehearsal;
    // Asks for a place below, on the lower staff, while the checks expect the mark above the top
    // staff: neither the placement nor the owning staff may decide where a rehearsal mark goes.
    rehearsal.placement = MarkPlacement::PlacedBelow;
    DirectionPart mark;
    mark.kind = DirectionPartKind::Rehearsal;
    mark.text = "B";
    rehearsal.parts.push_back(mark);
    AddDirection(marked, rehearsal);
    Pass();

    const std::vector<wxRect> marks = TextBoxes("B");
    ASSERT_EQ(marks.size(), 1u) << "drawn once, for the whole system";
    const std::vector<wxRect> words = TextBoxes("dolce");
    ASSERT_EQ(words.size(), 1u);
    const int top = StaffTop(0, 1);
    EXPECT_LT(marks[0].GetBottom(), top);
    // C6 lies above the staff, so clearing the top line alone would still let the mark run into
    // this note.
    EXPECT_LT(marks[0].GetBottom(), BoxOf(high).y);
    EXPECT_LT(marks[0].GetBottom(), words[0].y) << "above the top staff's own directions";
    EXPECT_NEAR(marks[0].x, BoxOf(marked).x, 40) << "at its note";
    // Boxed: a frame around the letter.
    int lines = 0;
    const wxRect frame = FrameAround(marks[0], 20, top, &lines);
    EXPECT_GE(lines, 4);
    EXPECT_TRUE(frame.Contains(marks[0]));
}

TEST_F(TextDirectionsDrawTest, WordsAreFramedByTheirEnclosure)
{
    struct Case {
        const char* enclosure;
        bool framed;
    };
    const Case cases[] = {{"rectangle", true}, {"square", true},   {"oval", true},   {"circle", true},
                          {"diamond", true},   {"triangle", true}, {"bracket", true}, {"none", false},
                          {"", false}};
    for (const Case& c : cases) {
        Build(1, 1);
        NoteScoreElement* note = Note('B', 4, DURATION_QUARTER, STEM_DOWN);
        MeasureOf(0, 0)->Add(note);
        AddDirection(note, Words("Solo", MarkPlacement::PlacedAbove, c.enclosure));
        Pass();
        const std::vector<wxRect> words = TextBoxes("Solo");
        ASSERT_EQ(words.size(), 1u) << c.enclosure;
        int lines = 0;
        // The reach is much wider than the 20 used for the rehearsal box, because shapes such as
        // the diamond and the triangle extend well past the text they surround.
        const wxRect frame = FrameAround(words[0], 150, StaffTop(0, 0), &lines);
        if (!c.framed) {
            EXPECT_EQ(lines, 0) << c.enclosure;
            continue;
        }
        // Three is the least that fits every framed case: a triangle has three sides, and so has a
        // bracket without its bottom. Shapes drawn with more lines pass too.
        EXPECT_GE(lines, 3) << c.enclosure;
        // Around the text's sides (a bracket is open at the bottom).
        EXPECT_LT(frame.x, words[0].x) << c.enclosure;
        EXPECT_GT(frame.GetRight(), words[0].GetRight()) << c.enclosure;
        EXPECT_LT(frame.y, words[0].y) << c.enclosure;
    }
}

TEST_F(TextDirectionsDrawTest, LongWordsOnNeighbouringNotesStandSideBySide)
{
    // Both placements run through the same checks, so the row above the staff and the row below it
    // must each make room for the two texts.
    for (const MarkPlacement placement : {MarkPlacement::PlacedAbove, MarkPlacement::PlacedBelow}) {
        Build(1, 1);
        NoteScoreElement* first = Note('B', 4, DURATION_QUARTER, STEM_DOWN);
        NoteScoreElement* second = Note('B', 4, DURATION_QUARTER, STEM_DOWN);
        MeasureOf(0, 0)->Add(first);
        MeasureOf(0, 0)->Add(second);
        AddDirection(first, Words("poco a poco", placement));
        AddDirection(second, Words("sempre legato", placement));
        Pass();
        const std::vector<wxRect> a = TextBoxes("poco a poco");
        const std::vector<wxRect> b = TextBoxes("sempre legato");
        ASSERT_EQ(a.size(), 1u);
        ASSERT_EQ(b.size(), 1u);
        EXPECT_FALSE(a[0].Intersects(b[0]));
        // The notes move apart so that both stand on the first row.
        EXPECT_EQ(a[0].y, b[0].y);
        EXPECT_LT(a[0].GetRight(), b[0].x);
        EXPECT_NEAR(b[0].x, BoxOf(second).x, 20) << "each at its own note";
    }
}

TEST_F(TextDirectionsDrawTest, LyricsPlacedAboveStandOverTheStaff)
{
    Build(1, 1);
    NoteScoreElement* note = Note('B', 4, DURATION_QUARTER, STEM_DOWN);
    MeasureOf(0, 0)->Add(note);
    NoteLyrics lyrics;
    // One verse asks to stand above and the other leaves its placement unset. The checks below
    // expect the unset one under the staff, so a verse placed above must not pull its neighbour
    // along.
    for (const auto& [number, text, placement] :
         {std::make_tuple("1", "la", LyricPlacement::PlacedAbove), std::make_tuple("2", "lo", LyricPlacement::Unset)}) {
        Lyric lyric;
        lyric.number = number;
        lyric.placement = placement;
        LyricSyllable syllable;
        syllable.text = text;
        lyric.syllables.push_back(syllable);
        lyrics.push_back(lyric);
    }
    note->SetLyrics(lyrics);
    Pass();
    const std::vector<wxRect> above = TextBoxes("la");
    const std::vector<wxRect> below = TextBoxes("lo");
    ASSERT_EQ(above.size(), 1u);
    ASSERT_EQ(below.size(), 1u);
    const int top = StaffTop(0, 0);
    EXPECT_LT(above[0].GetBottom(), top);
    EXPECT_LT(above[0].GetBottom(), BoxOf(note).y);
    EXPECT_GT(below[0].y, top + StaffGeometry::kHeight);
    // Centred on the head like the verses below.
    const wxRect head = BoxOf(note);
    // Compares the middles, not the left edges, since the syllable and the head differ in width.
    // The tolerance of 6 also absorbs the rounding of the two integer halves.
    EXPECT_NEAR(above[0].x + above[0].width / 2, head.x + head.width / 2, 6);
}

} // namespace
