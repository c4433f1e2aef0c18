// Slurs and hairpins written on the selection and taken away again: each is
// a step undo takes back exactly and redo brings again; what the tools
// write is exported as slur and wedge ends a reader pairs by number, and
// reads back the same.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include <wx/xml/xml.h>

#include "../musicxml/ImportTestSupport.h"
#include "edit/LineEdits.h"
#include "edit/ScoreHistory.h"
#include "model/Appearance.h"
#include "model/DocumentScoreElement.h"
#include "model/ScoreCodes.h"
#include "model/StaffScoreElement.h"
#include "model/TimeSpanningScoreElement.h"
#include "support/LaidOutFixture.h"

namespace {

TimeSpanningScoreElement* Event(int index)
{
    return dynamic_cast<TimeSpanningScoreElement*>(LaidOut::MusicAt(0, index));
}

// The ends each of the four notes carries: "S1" a slur start of number 1,
// "s1" its stop, "C2"/"D2" a crescendo or diminuendo of number 2, "w2" its
// stop; "." for none; "|" after each note.
std::string Ends()
{
    std::string text;
    for (int i = 0; i < 4; ++i) {
        std::string ends;
        for (const NoteSlur& slur : Event(i)->GetMarks().Slurs())
            ends += (slur.type == SlurType::Start ? "S" : "s") + std::to_string(slur.number);
        for (const NoteWedge& wedge : Event(i)->GetMarks().Wedges())
            ends += (wedge.type == WedgeType::Crescendo    ? "C"
                     : wedge.type == WedgeType::Diminuendo ? "D"
                                                           : "w") +
                    std::to_string(wedge.number);
        text += (ends.empty() ? "." : ends) + "|";
    }
    return text;
}

// The same from an exported file, read with wxXml: the slurs of each note
// and the wedges of the directions before it (or after the last note).
std::string ExportedEnds(const std::string& path)
{
    wxXmlDocument document;
    if (!document.Load(path))
        return "unreadable";
    std::string text;
    std::string pending;
    const auto letter = [](const wxString& type, bool slur) -> std::string {
        if (slur)
            return type == "start" ? "S" : "s";
        return type == "crescendo" ? "C" : type == "diminuendo" ? "D" : "w";
    };
    std::function<void(const wxXmlNode*)> walk = [&](const wxXmlNode* node) {
        for (const wxXmlNode* n = node->GetChildren(); n; n = n->GetNext()) {
            const wxString name = n->GetName();
            if (name == "wedge") {
                pending += letter(n->GetAttribute("type"), false) + n->GetAttribute("number").utf8_string();
            } else if (name == "note") {
                std::string ends;
                std::function<void(const wxXmlNode*)> slurs = [&](const wxXmlNode* inner) {
                    for (const wxXmlNode* c = inner->GetChildren(); c; c = c->GetNext()) {
                        if (c->GetName() == "slur")
                            ends += letter(c->GetAttribute("type"), true) + c->GetAttribute("number").utf8_string();
                        slurs(c);
                    }
                };
                slurs(n);
                // The reader's order: slurs first, then wedges.
                ends += pending;
                pending.clear();
                text += (ends.empty() ? "." : ends) + "|";
            } else {
                walk(n);
            }
        }
    };
    walk(document.GetRoot());
    return text + pending;
}

class LineEdits : public LaidOutFixture {
protected:
    void SetUp() override
    {
        LaidOutFixture::SetUp();
        NewScore(1);
        history = std::make_unique<ScoreHistory>();
        for (int i = 0; i < 4; ++i)
            Write(At(0, 4 - i, 0.95), Note(DURATION_QUARTER));
        ASSERT_TRUE(Event(3));
    }
    void TearDown() override
    {
        history.reset();
        LaidOutFixture::TearDown();
    }
    static void SelectOnly(std::initializer_list<int> events)
    {
        for (int i = 0; i < 4; ++i)
            Event(i)->GetAppearance()->SetSelected(false);
        for (int i : events)
            Event(i)->GetAppearance()->SetSelected(true);
    }
    // A tool's step, as the Edit › Lines items run it.
    static bool Step(const std::function<bool()>& tool)
    {
        bool changed = false;
        const bool kept = RunStep("lines", [&] { changed = tool(); });
        Pass();
        EXPECT_EQ(kept, changed) << "a step is kept exactly when the tool changed the score";
        return changed;
    }
    std::string ExportAndRead()
    {
        TempDir dir;
        const std::string path = dir.Path() + "/lines.musicxml";
        if (!ExportTo(path))
            return "export failed";
        return ExportedEnds(path);
    }

    ScoreElement* score = DocumentScoreElement::GetInstance();
    std::unique_ptr<ScoreHistory> history;
};

TEST_F(LineEdits, EachToolWritesItsLineFromTheFirstToTheLastSelectedNote)
{
    struct Case {
        const char* name;
        std::function<bool(ScoreElement*)> tool;
        const char* ends;
        // A hairpin's stop stands after the last note in the file: it
        // reaches the end of that note, not its onset.
        const char* exported;
    };
    const Case cases[] = {
        {"slur", [](ScoreElement* s) { return SlurSelection(s); }, ".|S1|.|s1|", ".|S1|.|s1|"},
        {"crescendo", [](ScoreElement* s) { return HairpinSelection(s, WedgeType::Crescendo); }, ".|C1|.|w1|",
         ".|C1|.|.|w1"},
        {"diminuendo", [](ScoreElement* s) { return HairpinSelection(s, WedgeType::Diminuendo); }, ".|D1|.|w1|",
         ".|D1|.|.|w1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SelectOnly({1, 2, 3});
        ASSERT_TRUE(Step([&] { return c.tool(score); }));
        EXPECT_EQ(Ends(), c.ends);
        EXPECT_EQ(ExportAndRead(), c.exported);
        const std::vector<NoteWedge> lastWedges = Event(3)->GetMarks().Wedges();
        for (const NoteWedge& wedge : lastWedges)
            EXPECT_TRUE(wedge.afterElement);

        // Read back, the import carries the same ends.
        TempDir dir;
        const std::string path = dir.Path() + "/back.musicxml";
        ASSERT_TRUE(ExportTo(path));
        history.reset();
        ASSERT_FALSE(ImportInto(path).Failed());
        Pass();
        EXPECT_EQ(Ends(), c.ends);
        EXPECT_EQ(Event(3)->GetMarks().Wedges(), lastWedges) << "the stop is read back after the note";
        // Start again from the four plain notes.
        NewScore(1);
        history = std::make_unique<ScoreHistory>();
        for (int i = 0; i < 4; ++i)
            Write(At(0, 4 - i, 0.95), Note(DURATION_QUARTER));
    }

    // One selected note makes no line and no step.
    SelectOnly({2});
    EXPECT_FALSE(Step([this] { return SlurSelection(score); }));
}

TEST_F(LineEdits, NestedLinesTakeFreeNumbersAndUndoRestoresEachStepExactly)
{
    SelectOnly({0, 3});
    Step([this] { return SlurSelection(score); });
    SelectOnly({1, 2});
    Step([this] { return SlurSelection(score); });
    SelectOnly({0, 1});
    Step([this] { return HairpinSelection(score, WedgeType::Crescendo); });
    SelectOnly({2, 3});
    Step([this] { return HairpinSelection(score, WedgeType::Diminuendo); });
    const std::string all = "S1C1|S2w1|s2D1|s1w1|";
    EXPECT_EQ(Ends(), all);
    // In the file each hairpin's stop follows its last note.
    EXPECT_EQ(ExportAndRead(), "S1C1|S2|s2w1D1|s1|w1");

    const std::string steps[] = {".|.|.|.|", "S1|.|.|s1|", "S1|S2|s2|s1|", "S1C1|S2w1|s2|s1|", all};
    for (int back = 3; back >= 0; --back) {
        history->Undo();
        Pass();
        EXPECT_EQ(Ends(), steps[back]) << "after undo to step " << back;
    }
    for (int forward = 1; forward <= 4; ++forward) {
        history->Redo();
        Pass();
        EXPECT_EQ(Ends(), steps[forward]) << "after redo to step " << forward;
    }
}

TEST_F(LineEdits, RemovingTakesBothEndsOfTheLinesAtTheSelection)
{
    SelectOnly({0, 3});
    Step([this] { return SlurSelection(score); });
    SelectOnly({1, 2});
    Step([this] { return SlurSelection(score); });
    Step([this] { return HairpinSelection(score, WedgeType::Crescendo); });
    ASSERT_EQ(Ends(), "S1|S2C1|s2w1|s1|");

    // The last note holds only the outer slur's stop: its start goes too,
    // the inner slur and the hairpin stay.
    SelectOnly({3});
    EXPECT_TRUE(Step([this] { return RemoveSelectedLines(score); }));
    EXPECT_EQ(Ends(), ".|S2C1|s2w1|.|");
    EXPECT_EQ(ExportAndRead(), ".|S2C1|s2|w1|"); // the hairpin's stop after its last note
    SelectOnly({1});
    EXPECT_TRUE(Step([this] { return RemoveSelectedLines(score); }));
    EXPECT_EQ(Ends(), ".|.|.|.|");
    EXPECT_FALSE(Step([this] { return RemoveSelectedLines(score); }));

    history->Undo();
    Pass();
    EXPECT_EQ(Ends(), ".|S2C1|s2w1|.|");
    history->Undo();
    Pass();
    EXPECT_EQ(Ends(), "S1|S2C1|s2w1|s1|");
}

} // namespace
