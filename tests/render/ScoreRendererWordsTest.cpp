// Words in a drawing pass: lyrics under their notes, centred on the heads,
// verses in rows one below the other, hyphens centred between syllables
// and extender lines under melismas; chord symbols above the staff at
// their onsets; and no two texts overlapping in a crowded measure.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "../musicxml/ImportTestSupport.h"
#include "model/DocumentScoreElement.h"
#include "model/MeasureScoreElement.h"
#include "model/NoteScoreElement.h"
#include "model/StaffScoreElement.h"
#include "model/Traversal.h"
#include "support/RenderFixture.h"

namespace {

class ScoreRendererWordsTest : public RenderFixture {
protected:
    // The text strokes, and the one drawing `text` (asserted to be one).
    std::vector<ScorePainter::Stroke> Texts() const
    {
        std::vector<ScorePainter::Stroke> texts;
        for (const ScorePainter::Stroke& stroke : strokes)
            if (stroke.kind == ScorePainter::Stroke::Text)
                texts.push_back(stroke);
        return texts;
    }
    ScorePainter::Stroke Text(const wxString& text) const
    {
        std::vector<ScorePainter::Stroke> found;
        for (const ScorePainter::Stroke& stroke : Texts())
            if (stroke.text == text)
                found.push_back(stroke);
        EXPECT_EQ(found.size(), 1u) << text;
        return found.empty() ? ScorePainter::Stroke{} : found.front();
    }
    // Horizontal lines lying between x0 and x1, at y within y0..y1.
    std::vector<ScorePainter::Stroke> LinesBetween(int x0, int x1, int y0, int y1) const
    {
        std::vector<ScorePainter::Stroke> lines;
        for (const ScorePainter::Stroke& stroke : strokes)
            if (stroke.kind == ScorePainter::Stroke::Line && stroke.from.y == stroke.to.y && stroke.from.x >= x0 &&
                stroke.to.x <= x1 && stroke.from.y >= y0 && stroke.from.y <= y1)
                lines.push_back(stroke);
        return lines;
    }
    static wxRect RectOf(const ScorePainter::Stroke& stroke) { return wxRect(stroke.from, stroke.to); }
    static int CentreX(const wxRect& r) { return r.x + r.width / 2; }

    static std::vector<NoteScoreElement*> NotesOfMeasure(int index)
    {
        std::vector<NoteScoreElement*> notes;
        auto* staff = dynamic_cast<StaffScoreElement*>(DocumentScoreElement::GetInstance()->GetChild(0));
        ScoreElement* measure = staff ? staff->GetChild(index) : nullptr;
        std::function<void(ScoreElement*)> walk = [&](ScoreElement* e) {
            if (auto* note = dynamic_cast<NoteScoreElement*>(e))
                notes.push_back(note);
            ForEachChildForward(e, walk);
        };
        if (measure)
            walk(measure);
        return notes;
    }
};

TEST_F(ScoreRendererWordsTest, LyricsStandUnderTheirHeadsInVerseRows)
{
    UseCatalogue();
    ASSERT_FALSE(ImportInto(FixturePath("roundtrip/words.xml")).Failed());
    Pass();
    const std::vector<NoteScoreElement*> notes = NotesOfMeasure(0);
    ASSERT_GE(notes.size(), 4u);
    const char* verse1[] = {"Love", "shi", "ning"};
    const char* verse2[] = {"Hal", "le", "lu"};
    for (int i = 0; i < 3; ++i) {
        const wxRect head = BoxOf(notes[i]);
        const wxRect one = RectOf(Text(verse1[i]));
        const wxRect two = RectOf(Text(verse2[i]));
        // Centred on the head, below the staff and below the head.
        EXPECT_NEAR(CentreX(one), CentreX(head), 2) << verse1[i];
        EXPECT_NEAR(CentreX(two), CentreX(head), 2) << verse2[i];
        EXPECT_GT(one.y, kFirstStaffTop + StaffGeometry::kHeight);
        EXPECT_GT(one.y, head.y + head.height);
        // Verse 2 is a row of its own under verse 1.
        EXPECT_GT(two.y, one.y + one.height - 1) << verse2[i];
        EXPECT_EQ(one.y, RectOf(Text(verse1[0])).y);
        EXPECT_EQ(two.y, RectOf(Text(verse2[0])).y);
    }

    // Hyphens centred between the syllables of a word, on the row's middle.
    const struct {
        const char* before;
        const char* after;
    } words[] = {{"Hal", "le"}, {"le", "lu"}, {"shi", "ning"}};
    for (const auto& word : words) {
        const wxRect a = RectOf(Text(word.before));
        const wxRect b = RectOf(Text(word.after));
        const std::vector<ScorePainter::Stroke> hyphens = LinesBetween(a.GetRight(), b.x, a.y, a.GetBottom());
        ASSERT_EQ(hyphens.size(), 1u) << word.before;
        const int gapLeft = hyphens[0].from.x - a.GetRight();
        const int gapRight = b.x - hyphens[0].to.x;
        EXPECT_NEAR(gapLeft, gapRight, 2) << word.before;
        EXPECT_GT(hyphens[0].to.x, hyphens[0].from.x);
    }
    // No hyphen after a single syllable or a word's end.
    const wxRect love = RectOf(Text("Love"));
    EXPECT_TRUE(LinesBetween(love.GetRight(), RectOf(Text("shi")).x, love.y, love.GetBottom()).empty());

    // The extender after "lu" runs under the next head (its stop), the one
    // after "ning" as well, since no syllable of verse 1 follows there.
    const wxRect lu = RectOf(Text("lu"));
    const wxRect last = BoxOf(notes[3]);
    const std::vector<ScorePainter::Stroke> lines = LinesBetween(lu.GetRight(), last.GetRight() + 1, lu.y, lu.GetBottom());
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].to.x, last.GetRight() + 1);
}

TEST_F(ScoreRendererWordsTest, ChordSymbolsStandAboveTheStaffAtTheirOnsets)
{
    UseCatalogue();
    ASSERT_FALSE(ImportInto(FixturePath("roundtrip/words.xml")).Failed());
    Pass();
    const std::vector<NoteScoreElement*> notes = NotesOfMeasure(0);
    ASSERT_GE(notes.size(), 3u);
    const wxRect c = RectOf(Text("C"));
    const wxRect am = RectOf(Text("Am7/G"));
    // Drawn with the signs themselves.
    Text(L"B\u266D7(\u266F9,\u266D5)");
    // The staff's top line, from its measure's box (centred on the staff).
    const wxRect measure = BoxOf(DocumentScoreElement::GetInstance()->GetChild(0)->GetChild(0));
    int staffTop = measure.y + (measure.height - StaffGeometry::kHeight) / 2;
    for (const NoteScoreElement* note : notes)
        staffTop = std::min(staffTop, BoxOf(note).y);
    // Above the staff and the heads, starting at the onset's head; one
    // between two onsets stands between their heads.
    EXPECT_LT(c.GetBottom(), staffTop);
    EXPECT_LT(am.GetBottom(), staffTop);
    EXPECT_EQ(c.x, BoxOf(notes[0]).x);
    EXPECT_GT(am.x, BoxOf(notes[1]).x);
    EXPECT_LT(am.x, BoxOf(notes[2]).x);
    // The symbol placed below stands under the staff.
    EXPECT_GT(RectOf(Text("Eblues")).y, measure.y + (measure.height + StaffGeometry::kHeight) / 2);
}

// Many short notes, each with two verses and a chord symbol: the spacing
// makes room, so no two texts overlap.
TEST_F(ScoreRendererWordsTest, CrowdedWordsDoNotOverlap)
{
    UseCatalogue();
    std::string measure = "<measure number=\"1\"><attributes><divisions>2</divisions></attributes>";
    const char* chords[] = {"major", "minor-seventh", "dominant-13th", "half-diminished"};
    for (int i = 0; i < 8; ++i)
        measure += std::string("<harmony><root><root-step>") + "CDEFGAB"[i % 7] + "</root-step></root><kind>" +
                   chords[i % 4] + "</kind><bass><bass-step>G</bass-step></bass></harmony>"
                   "<note><pitch><step>" + "CDEFGAB"[i % 7] + "</step><octave>5</octave></pitch><duration>1</duration>"
                   "<type>eighth</type><lyric number=\"1\"><syllabic>begin</syllabic><text>Wonderfully" +
                   std::to_string(i) + "</text></lyric><lyric number=\"2\"><text>extraordinary</text></lyric></note>";
    measure += "</measure>";
    TempDir dir;
    const std::string path = dir.File("crowded.xml");
    WriteWholeFile(path, "<score-partwise><part-list><score-part id=\"P1\"><part-name></part-name></score-part>"
                         "</part-list><part id=\"P1\">" + measure + measure + "</part></score-partwise>");
    ASSERT_FALSE(ImportInto(path).Failed());
    Pass();
    const std::vector<ScorePainter::Stroke> texts = Texts();
    ASSERT_EQ(texts.size(), 48u) << "the words alone: the part has no name";
    for (size_t i = 0; i < texts.size(); ++i)
        for (size_t j = i + 1; j < texts.size(); ++j)
            EXPECT_FALSE(RectOf(texts[i]).Intersects(RectOf(texts[j])))
                << texts[i].text << " and " << texts[j].text;
}

} // namespace
