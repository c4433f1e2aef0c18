// Octave lines, pedal marks and fingerings in a drawing pass: an octave
// line starts with its text at its first note, runs dashed over its notes
// and ends with a hook before the note after its stop, the notes under it
// drawn an octave from their pitch; one that never stops goes on from
// system to system to the end of the staff; fingerings stand above their
// note (a chord's stacked, the highest note's outermost) or below it.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "../musicxml/ImportTestSupport.h"
#include "model/DocumentScoreElement.h"
#include "model/NoteScoreElement.h"
#include "model/Traversal.h"
#include "support/RenderFixture.h"

namespace {

// Wraps ready-made measure markup in the smallest one-part document. The part's id has to match
// the one in the part list, and the text goes in unescaped, so callers pass well-formed XML.
std::string Score(const std::string& measures)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<score-partwise version=\"4.0\"><part-list><score-part id=\"P1\"><part-name>M</part-name>"
           "</score-part></part-list><part id=\"P1\">" +
           measures + "</part></score-partwise>\n";
}

// Only measure 1 carries the attributes; later ones inherit them, so a score has to begin with
// number 1. With one division to the quarter and 4/4 time, four calls of Note fill a measure.
std::string Measure(int number, const std::string& music)
{
    return "<measure number=\"" + std::to_string(number) + "\">" +
           (number == 1 ? "<attributes><divisions>1</divisions><time><beats>4</beats><beat-type>4</beat-type>"
                          "</time><clef><sign>G</sign><line>2</line></clef></attributes>"
                        : "") +
           music + "</measure>";
}

// Duration 1 is a quarter because Measure sets divisions to 1. The extra markup lands after the
// type, which is where MusicXML expects a note's notations.
std::string Note(const std::string& step, int octave, const std::string& extra = "")
{
    return "<note><pitch><step>" + step + "</step><octave>" + std::to_string(octave) +
           "</octave></pitch><duration>1</duration><type>quarter</type>" + extra + "</note>";
}

// The direction has no offset, so its place in the concatenated string is its place in time: it
// takes effect between the notes written before and after it.
std::string Direction(const std::string& type)
{
    return "<direction><direction-type>" + type + "</direction-type></direction>";
}

class SpanLinesDrawTest : public RenderFixture {
protected:
    // The ASSERT leaves only this function, not the test that called it. After a failed import no
    // pass is drawn and the test carries on, so each test asserts its note count before it indexes
    // into the notes.
    void Load(const std::string& measures)
    {
        UseCatalogue();
        const std::string path = m_dir.File("lines.xml");
        WriteWholeFile(path, Score(measures));
        ASSERT_FALSE(ImportInto(path).Failed());
        Pass();
    }
    // The whole text has to match, so asking for "15mb" does not also find "(15mb)". The boxes
    // come in the order of drawing, and the stroke's two points are taken as opposite corners.
    std::vector<wxRect> TextBoxes(const wxString& text) const
    {
        std::vector<wxRect> found;
        for (const ScorePainter::Stroke& stroke : strokes)
            if (stroke.kind == ScorePainter::Stroke::Text && stroke.text == text)
                found.push_back(wxRect(stroke.from, stroke.to));
        return found;
    }
    // Walks the score depth first, children in order, so the indexes used in the tests follow the
    // order of the notes in the XML, chord notes included.
    static std::vector<NoteScoreElement*> Notes()
    {
        std::vector<NoteScoreElement*> notes;
        std::function<void(ScoreElement*)> walk = [&](ScoreElement* e) {
            if (auto* note = dynamic_cast<NoteScoreElement*>(e))
                notes.push_back(note);
            ForEachChildForward(e, walk);
        };
        walk(DocumentScoreElement::GetInstance());
        return notes;
    }
    // The short level lines at height y (the dashes), and the upright ones
    // starting or ending there (the hooks).
    std::vector<ScorePainter::Stroke> Dashes(int y) const
    {
        // The height has to match exactly, and the limit of 40 keeps out longer level lines such
        // as a pedal's bracket. Lines are taken as drawn from left to right.
        std::vector<ScorePainter::Stroke> found;
        for (const ScorePainter::Stroke& line : StrokesOf(ScorePainter::Stroke::Line))
            if (line.from.y == y && line.to.y == y && line.to.x - line.from.x < 40)
                found.push_back(line);
        return found;
    }
    std::vector<ScorePainter::Stroke> Hooks(int y) const
    {
        // A hook counts only if its stroke starts at y. Its other end therefore tells the
        // direction: a larger to.y points down, a smaller one up.
        std::vector<ScorePainter::Stroke> found;
        for (const ScorePainter::Stroke& line : StrokesOf(ScorePainter::Stroke::Line))
            if (line.from.x == line.to.x && line.from.y == y && line.to.y != y)
                found.push_back(line);
        return found;
    }
    TempDir m_dir;
};

TEST_F(SpanLinesDrawTest, AnOctaveLineSpansItsNotesAndEndsWithAHook)
{
    // Index 0 is the C5 before the line, 1 to 4 are the notes under it (C6, E6, G6, C7) and 5 is
    // the first after the stop. The line crosses a barline, and comparing heights between the
    // measures needs both in one system.
    Load(Measure(1, Note("C", 5) + Direction("<octave-shift type=\"down\" size=\"8\"/>") + Note("C", 6) +
                        Note("E", 6) + Note("G", 6)) +
         Measure(2, Note("C", 7) + Direction("<octave-shift type=\"stop\" size=\"8\"/>") + Note("C", 5) +
                        Note("C", 5) + Note("C", 5)));
    const std::vector<NoteScoreElement*> notes = Notes();
    ASSERT_EQ(notes.size(), 8u);
    // Shown an octave lower: the C6 where the C5 stands, the C7 an octave
    // above it; the C5 after the stop back in its place.
    EXPECT_EQ(BoxOf(notes[1]).y, BoxOf(notes[0]).y);
    EXPECT_EQ(BoxOf(notes[5]).y, BoxOf(notes[0]).y);
    EXPECT_LT(BoxOf(notes[4]).y, BoxOf(notes[0]).y);
    // The score keeps the pitch the file gives.
    EXPECT_EQ(notes[1]->GetOctave(), 6);

    const std::vector<wxRect> texts = TextBoxes("8va");
    ASSERT_EQ(texts.size(), 1u);
    const wxRect text = texts.front();
    EXPECT_LT(text.GetBottom(), BoxOf(notes[4]).y) << "above the highest shown note";
    EXPECT_NEAR(text.x, BoxOf(notes[1]).x, 20);
    // Dashes and Hooks compare heights exactly, so the line has to be drawn at this same rounded
    // middle of the text box.
    const int y = text.y + text.height / 2;
    const std::vector<ScorePainter::Stroke> dashes = Dashes(y);
    ASSERT_GE(dashes.size(), 5u);
    // Starting from the opposite extremes lets the first dash set both ends; the assertion above
    // makes sure there is one.
    int left = INT_MAX;
    int right = INT_MIN;
    for (const ScorePainter::Stroke& dash : dashes) {
        left = std::min(left, dash.from.x);
        right = std::max(right, dash.to.x);
    }
    EXPECT_GT(left, text.GetRight());
    EXPECT_GT(right, BoxOf(notes[4]).GetRight()) << "over the last note under the line";
    EXPECT_LT(right, BoxOf(notes[5]).x) << "ends before the note after its stop";
    const std::vector<ScorePainter::Stroke> hooks = Hooks(y);
    ASSERT_EQ(hooks.size(), 1u);
    // The last dash has to reach the hook exactly, with no gap at the corner.
    EXPECT_EQ(hooks.front().from.x, right);
    EXPECT_GT(hooks.front().to.y, y) << "the hook points to the staff";
}

TEST_F(SpanLinesDrawTest, AnOctaveLineThatNeverStopsRunsToTheStaffsEnd)
{
    std::string measures = Measure(1, Direction("<octave-shift type=\"up\" size=\"15\"/>") + Note("C", 2) +
                                          Note("C", 2) + Note("C", 2) + Note("C", 2));
    // Eight more measures of four notes give 32, and with the first four the 36 checked below.
    for (int m = 2; m <= 9; ++m)
        measures += Measure(m, Note("C", 2) + Note("D", 2) + Note("E", 2) + Note("F", 2));
    Load(measures);
    const std::vector<NoteScoreElement*> notes = Notes();
    ASSERT_EQ(notes.size(), 36u);
    // 15mb: below the staff, the notes two octaves higher than they sound.
    ASSERT_EQ(TextBoxes("15mb").size(), 1u);
    const wxRect first = TextBoxes("15mb").front();
    const std::vector<wxRect> goingOn = TextBoxes("(15mb)");
    // One "15mb" and two "(15mb)" stand for three systems. The count depends on how the fixture
    // breaks lines, so a change there changes it too.
    ASSERT_EQ(goingOn.size(), 2u) << "nine measures take three systems";
    for (const wxRect& text : {first, goingOn[0], goingOn[1]}) {
        const int y = text.y + text.height / 2;
        EXPECT_FALSE(Dashes(y).empty());
    }
    // The last text drawn is taken as the lowest system's, which relies on systems being drawn
    // from top to bottom.
    const wxRect last = goingOn.back();
    const int y = last.y + last.height / 2;
    const std::vector<ScorePainter::Stroke> hooks = Hooks(y);
    ASSERT_EQ(hooks.size(), 1u) << "only the staff's end has a hook";
    EXPECT_GT(hooks.front().from.x, BoxOf(notes.back()).GetRight());
    EXPECT_LT(hooks.front().to.y, y) << "below the staff the hook points up";
    EXPECT_GT(first.y, BoxOf(notes[0]).GetBottom());
}

TEST_F(SpanLinesDrawTest, PedalsDrawTheirBracketOrTheirSignsBelowTheStaff)
{
    // The first pedal covers notes 0 and 1 and stops before 2; the second covers 4 to 6 and stops
    // before 7. Only the line attribute differs between them, and it chooses bracket or signs.
    Load(Measure(1, Direction("<pedal type=\"start\" line=\"yes\"/>") + Note("C", 5) + Note("C", 5) +
                        Direction("<pedal type=\"stop\" line=\"yes\"/>") + Note("C", 5) + Note("C", 5)) +
         Measure(2, Direction("<pedal type=\"start\"/>") + Note("C", 5) + Note("C", 5) + Note("C", 5) +
                        Direction("<pedal type=\"stop\"/>") + Note("C", 5)));
    const std::vector<NoteScoreElement*> notes = Notes();
    ASSERT_EQ(notes.size(), 8u);
    // Position 0 is the staff's bottom line; y grows downwards, so a larger y is below the staff.
    const int staffBottom = StaffY(0);
    // The bracket: a level line from the first note to before the third,
    // with a tick up at each end.
    const std::vector<ScorePainter::Stroke> lines = StrokesOf(ScorePainter::Stroke::Line);
    // Points into the local vector above, which has to outlive it. The length window keeps out
    // short strokes and lines running across a whole system.
    const ScorePainter::Stroke* bracket = nullptr;
    for (const ScorePainter::Stroke& line : lines)
        if (line.from.y == line.to.y && line.from.y > staffBottom && line.to.x - line.from.x > 100 &&
            line.to.x - line.from.x < 400)
            bracket = &line;
    ASSERT_NE(bracket, nullptr);
    EXPECT_NEAR(bracket->from.x, BoxOf(notes[0]).x, 20);
    EXPECT_GT(bracket->to.x, BoxOf(notes[1]).GetRight());
    EXPECT_LT(bracket->to.x, BoxOf(notes[2]).x);
    // Both ticks have to start on the bracket's line, since Hooks looks at the starting point
    // only.
    EXPECT_EQ(Hooks(bracket->from.y).size(), 2u);
    // Without a line: "Ped." under the first note, the star before the
    // note after the stop.
    const std::vector<wxRect> ped = TextBoxes("Ped.");
    const std::vector<wxRect> star = TextBoxes("*");
    ASSERT_EQ(ped.size(), 1u);
    ASSERT_EQ(star.size(), 1u);
    EXPECT_GT(ped[0].y, staffBottom);
    // Together with the next check this says that the text and the note overlap horizontally,
    // without fixing how they are aligned.
    EXPECT_LT(ped[0].x, BoxOf(notes[4]).GetRight());
    EXPECT_GT(ped[0].GetRight(), BoxOf(notes[4]).x);
    EXPECT_GT(star[0].x, BoxOf(notes[6]).GetRight());
    EXPECT_LT(star[0].GetRight(), BoxOf(notes[7]).x + BoxOf(notes[7]).width);
}

TEST_F(SpanLinesDrawTest, FingeringsStandAboveTheirNotesAndStackOverAChord)
{
    // The upper chord notes are written out because Note has no place for the chord element before
    // the pitch. Indexes 1 to 3 are the chord's C4, E4 and G4, 4 is the A4 and 5 the B4 without a
    // fingering.
    Load(Measure(1, Note("G", 4, "<notations><technical><fingering>2</fingering></technical></notations>") +
                        Note("C", 4,
                             "<notations><technical><fingering>1</fingering></technical></notations>") +
                        "<note><chord/><pitch><step>E</step><octave>4</octave></pitch><duration>1</duration>"
                        "<type>quarter</type><notations><technical><fingering>3</fingering></technical>"
                        "</notations></note>"
                        "<note><chord/><pitch><step>G</step><octave>4</octave></pitch><duration>1</duration>"
                        "<type>quarter</type><notations><technical><fingering>5</fingering></technical>"
                        "</notations></note>" +
                        Note("A", 4, "<notations><technical><fingering placement=\"below\">4</fingering>"
                                     "</technical></notations>") +
                        Note("B", 4)));
    const std::vector<NoteScoreElement*> notes = Notes();
    ASSERT_EQ(notes.size(), 6u);
    // Returns a value, so it can't use ASSERT; the empty rectangle keeps front() from being called
    // on an empty vector. Each digit has to be drawn as text exactly once, so a time signature
    // drawn as the text "4" would fail the check too.
    const auto one = [&](const wxString& text) {
        const std::vector<wxRect> found = TextBoxes(text);
        EXPECT_EQ(found.size(), 1u) << text;
        return found.empty() ? wxRect() : found.front();
    };
    const wxRect two = one("2");
    EXPECT_LT(two.GetBottom(), BoxOf(notes[0]).y);
    EXPECT_NEAR(two.x + two.width / 2, BoxOf(notes[0]).x + BoxOf(notes[0]).width / 2, 10);
    // Over the chord: 5 outermost, then 3, then 1, clear of each other.
    const wxRect f1 = one("1");
    const wxRect f3 = one("3");
    const wxRect f5 = one("5");
    // Note 3 is the chord's highest, so even the innermost fingering has to clear the whole chord,
    // not just its own note.
    EXPECT_LT(f1.GetBottom(), BoxOf(notes[3]).y);
    EXPECT_LT(f3.GetBottom(), f1.y);
    EXPECT_LT(f5.GetBottom(), f3.y);
    // The only fingering with a placement in the XML; the others have none and are expected above.
    const wxRect four = one("4");
    EXPECT_GT(four.y, BoxOf(notes[4]).GetBottom());
}

} // namespace
