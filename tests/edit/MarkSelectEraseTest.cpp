// One mark selected and erased by a click on it: a click on the box a mark
// was drawn in selects the mark and not its note; Delete, or a click of the
// erasing tool, takes that mark alone (a slur or hairpin with its other
// end), as one step undone and redone exactly. A selected mark is drawn red
// on the screen, its note black.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "edit/ScoreHistory.h"
#include "model/Appearance.h"
#include "model/MarkAppearance.h"
#include "model/MeasureScoreElement.h"
#include "model/NoteScoreElement.h"
#include "model/ScoreCodes.h"
#include "render/ScoreRenderer.h"
#include "render/ScreenPaint.h"
#include "support/LaidOutFixture.h"

namespace {

NoteMark Mark(MarkKind kind)
{
    NoteMark mark;
    mark.kind = kind;
    return mark;
}

// Each note of the measure: its marks, dynamics, hairpin and slur ends
// (type and number) and words, "|" after each.
std::string MarksText(ScoreElement* measure)
{
    std::string text;
    for (int i = 0; ScoreElement* child = measure->GetChild(i); ++i) {
        auto* event = dynamic_cast<TimeSpanningScoreElement*>(child);
        if (!event)
            continue;
        const NoteMarks& marks = event->GetMarks();
        std::string own;
        for (const NoteMark& mark : marks.All())
            own += "m" + std::to_string(static_cast<int>(mark.kind)) + " ";
        for (const NoteDynamic& dynamic : marks.Dynamics())
            for (const std::string& letters : dynamic.marks)
                own += letters + " ";
        for (const NoteWedge& wedge : marks.Wedges())
            own += "w" + std::to_string(static_cast<int>(wedge.type)) + "/" + std::to_string(wedge.number) + " ";
        for (const NoteSlur& slur : marks.Slurs())
            own += "s" + std::to_string(static_cast<int>(slur.type)) + "/" + std::to_string(slur.number) + " ";
        for (const NoteDirection& direction : marks.Texts())
            for (const DirectionPart& part : direction.parts)
                own += "'" + part.text + "' ";
        text += (own.empty() ? "." : own) + "|";
    }
    return text;
}

struct MarkCase {
    const char* name;
    // Gives the three notes their marks.
    std::function<void(std::vector<NoteMarks>&)> give;
    // Whose mark is clicked, and which.
    int owner;
    MarkRef ref;
    const char* before;
    const char* after;
};

void Line(std::vector<NoteMarks>& notes, bool slur)
{
    if (slur) {
        NoteSlur start;
        NoteSlur stop;
        stop.type = SlurType::Stop;
        notes[0].AddSlur(start);
        notes[2].AddSlur(stop);
    } else {
        NoteWedge start;
        NoteWedge stop;
        stop.type = WedgeType::Stop;
        notes[0].AddWedge(start);
        notes[2].AddWedge(stop);
    }
}

// Every case keeps a staccato on the last note, which no click may take.
const MarkCase kCases[] = {
    {"Staccato", [](auto& n) { n[0].Add(Mark(MarkKind::Staccato)); }, 0, {MarkGroup::Mark, 0}, "m0 |.|m0 |", ".|.|m0 |"},
    {"AccentOverAStaccato",
     [](auto& n) {
         n[1].Add(Mark(MarkKind::Staccato));
         n[1].Add(Mark(MarkKind::Accent));
     },
     1, {MarkGroup::Mark, 1}, ".|m0 m5 |m0 |", ".|m0 |m0 |"},
    {"Fermata", [](auto& n) { n[1].Add(Mark(MarkKind::Fermata)); }, 1, {MarkGroup::Mark, 0}, ".|m11 |m0 |", ".|.|m0 |"},
    {"Trill", [](auto& n) { n[0].Add(Mark(MarkKind::TrillMark)); }, 0, {MarkGroup::Mark, 0}, "m12 |.|m0 |", ".|.|m0 |"},
    {"Dynamic",
     [](auto& n) {
         NoteDynamic dynamic;
         dynamic.marks = {"mf"};
         n[1].AddDynamic(dynamic);
     },
     1, {MarkGroup::Dynamic, 0}, ".|mf |m0 |", ".|.|m0 |"},
    {"Hairpin", [](auto& n) { Line(n, false); }, 2, {MarkGroup::Wedge, 0}, "w0/1 |.|m0 w2/1 |", ".|.|m0 |"},
    {"Slur", [](auto& n) { Line(n, true); }, 2, {MarkGroup::Slur, 0}, "s0/1 |.|m0 s1/1 |", ".|.|m0 |"},
    {"Words",
     [](auto& n) {
         NoteDirection words;
         words.parts.push_back(DirectionPart{});
         words.parts.back().text = "dolce";
         n[0].AddText(words);
     },
     0, {MarkGroup::Text, 0}, "'dolce' |.|m0 |", ".|.|m0 |"},
};

class MarkSelectErase : public LaidOutFixture, public ::testing::WithParamInterface<MarkCase> {
protected:
    void SetUp() override
    {
        LaidOutFixture::SetUp();
        NewScore(2);
        history = std::make_unique<ScoreHistory>();
        for (int i = 0; i < 3; ++i)
            Write(At(0, 4, 0.95), Note(DURATION_QUARTER));
        std::vector<NoteMarks> marks(3);
        marks[2].Add(Mark(MarkKind::Staccato));
        GetParam().give(marks);
        for (int i = 0; i < 3; ++i)
            Event(i)->SetMarks(marks[i]);
        Pass();
    }
    void TearDown() override
    {
        history.reset();
        LaidOutFixture::TearDown();
    }
    static TimeSpanningScoreElement* Event(int index)
    {
        return dynamic_cast<TimeSpanningScoreElement*>(LaidOut::MusicAt(0, index));
    }
    // The middle of a box the mark was drawn in.
    static wxPoint MarkPoint(int owner, const MarkRef& ref)
    {
        const MarkAppearance* marks = Event(owner)->GetAppearance()->GetMarks();
        if (marks)
            for (const MarkBox& box : marks->Boxes())
                if (box.ref == ref)
                    return wxPoint(box.box.x + box.box.width / 2, box.box.y + box.box.height / 2);
        return wxPoint(-1, -1);
    }
    static std::vector<MarkRef> SelectedMarks(int owner)
    {
        const MarkAppearance* marks = Event(owner)->GetAppearance()->GetMarks();
        return marks ? marks->SelectedOf(Event(owner)->GetMarks()) : std::vector<MarkRef>();
    }
    std::string Text() { return MarksText(Measure(0)); }
    void UndoRedo(const std::string& before, const std::string& after)
    {
        history->Undo();
        Pass();
        EXPECT_EQ(Text(), before);
        history->Redo();
        Pass();
        EXPECT_EQ(Text(), after);
    }

    std::unique_ptr<ScoreHistory> history;
};

TEST_P(MarkSelectErase, AClickSelectsTheMarkAndDeleteTakesItAlone)
{
    const MarkCase& c = GetParam();
    ASSERT_EQ(Text(), c.before);
    const wxPoint point = MarkPoint(c.owner, c.ref);
    ASSERT_NE(point, wxPoint(-1, -1)) << "the mark left no box";
    Select(point);
    EXPECT_FALSE(Event(c.owner)->GetAppearance()->IsSelected()) << "the note was selected with its mark";
    EXPECT_EQ(SelectedMarks(c.owner), std::vector<MarkRef>{c.ref});

    EraseSelection();
    EXPECT_EQ(Text(), c.after);
    UndoRedo(c.before, c.after);
    // Undone, the mark is back but no longer selected: Delete takes nothing.
    history->Undo();
    Pass();
    EraseSelection();
    EXPECT_EQ(Text(), c.before);
}

TEST_P(MarkSelectErase, TheErasingToolTakesTheMarkUnderTheClick)
{
    const MarkCase& c = GetParam();
    Erase(MarkPoint(c.owner, c.ref));
    EXPECT_EQ(Text(), c.after);
    UndoRedo(c.before, c.after);
}

// A click on the note selects the note and not the mark, and a click on
// empty paper deselects the mark.
TEST_P(MarkSelectErase, ClicksOffTheMarkLeaveItUnselected)
{
    const MarkCase& c = GetParam();
    Select(MarkPoint(c.owner, c.ref));
    Select(Centre(Event(c.owner)));
    EXPECT_TRUE(Event(c.owner)->GetAppearance()->IsSelected());
    EXPECT_TRUE(SelectedMarks(c.owner).empty());
    Select(MarkPoint(c.owner, c.ref));
    Select(wxPoint(5, 5));
    EXPECT_TRUE(SelectedMarks(c.owner).empty());
    EraseSelection();
    EXPECT_EQ(Text(), c.before);
}

// Drawn on the screen, the selected mark is red and nothing else is.
TEST_P(MarkSelectErase, TheSelectedMarkIsDrawnRed)
{
    const MarkCase& c = GetParam();
    Select(MarkPoint(c.owner, c.ref));
    std::vector<wxRect> markBoxes;
    for (const MarkBox& box : Event(c.owner)->GetAppearance()->GetMarks()->Boxes())
        if (box.ref == c.ref)
            markBoxes.push_back(wxRect(box.box).Inflate(10));

    ScoreRenderer renderer;
    renderer.SetDrawEverything(true);
    std::vector<ScorePainter::Stroke> strokes;
    renderer.GetPainter().SetRecorder(&strokes);
    wxBitmap bitmap(400, 300, 24);
    ScreenBufferDC dc(bitmap);
    dc.SetMapMode(wxMM_LOMETRIC);
    renderer.Draw(dc);

    int red = 0;
    for (const ScorePainter::Stroke& stroke : strokes) {
        if (stroke.ink != ScorePainter::Ink::Red)
            continue;
        ++red;
        // A glyph's origin is its cell's corner: its ink is what stands.
        wxPoint at = stroke.from;
        if (stroke.kind == ScorePainter::Stroke::Glyph) {
            const wxRect ink = renderer.GetGlyphs().GetBox(stroke.code, stroke.from);
            at = wxPoint(ink.x + ink.width / 2, ink.y + ink.height / 2);
        }
        const bool onMark =
            std::any_of(markBoxes.begin(), markBoxes.end(), [&](const wxRect& box) { return box.Contains(at); });
        EXPECT_TRUE(onMark) << "red drawn away from the mark at " << at.x << "," << at.y;
    }
    EXPECT_GT(red, 0);
}

INSTANTIATE_TEST_SUITE_P(Kinds, MarkSelectErase, ::testing::ValuesIn(kCases),
                         [](const auto& param) { return std::string(param.param.name); });

} // namespace
