// Text directions in a drawing pass: words below or above the staff as the
// file places them, starting at their note; a tempo mark above with its
// note's head; a rehearsal mark boxed above; several at one note stacked
// outward, none overlapping another or the staff.
#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <string>
#include <vector>

#include "../musicxml/ImportTestSupport.h"
#include "app/MusicGlyphs.h"
#include "model/DocumentScoreElement.h"
#include "model/StaffGeometry.h"
#include "model/NoteScoreElement.h"
#include "model/StaffScoreElement.h"
#include "model/Traversal.h"
#include "support/RenderFixture.h"

namespace {

const char* const kScore =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<score-partwise version=\"4.0\"><part-list><score-part id=\"P1\"><part-name>M</part-name>"
    "</score-part></part-list><part id=\"P1\"><measure number=\"1\"><attributes><divisions>1</divisions>"
    "<time><beats>4</beats><beat-type>4</beat-type></time><clef><sign>G</sign><line>2</line></clef></attributes>"
    "<direction placement=\"above\"><direction-type><rehearsal enclosure=\"square\">B</rehearsal>"
    "</direction-type></direction>"
    "<direction placement=\"above\"><direction-type><words font-weight=\"bold\">Allegro</words></direction-type>"
    "<direction-type><metronome><beat-unit>quarter</beat-unit><per-minute>120</per-minute></metronome>"
    "</direction-type><sound tempo=\"120\"/></direction>"
    "<direction placement=\"above\"><direction-type><words>dolce</words></direction-type></direction>"
    "<direction placement=\"below\"><direction-type><words font-style=\"italic\">cresc.</words></direction-type>"
    "</direction>"
    "<note><pitch><step>A</step><octave>5</octave></pitch><duration>1</duration><type>quarter</type></note>"
    "<note><pitch><step>C</step><octave>4</octave></pitch><duration>1</duration><type>quarter</type></note>"
    "<direction placement=\"below\"><direction-type><words>rit.</words></direction-type></direction>"
    "<note><pitch><step>C</step><octave>4</octave></pitch><duration>2</duration><type>half</type></note>"
    "</measure></part></score-partwise>\n";

class ScoreRendererDirectionsTest : public RenderFixture {
protected:
    wxRect TextBox(const wxString& text) const
    {
        std::vector<wxRect> found;
        for (const ScorePainter::Stroke& stroke : strokes)
            if (stroke.kind == ScorePainter::Stroke::Text && stroke.text == text)
                found.push_back(wxRect(stroke.from, stroke.to));
        EXPECT_EQ(found.size(), 1u) << text;
        return found.empty() ? wxRect() : found.front();
    }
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
};

TEST_F(ScoreRendererDirectionsTest, DirectionsStandWherePlacedAndClearOfEachOther)
{
    UseCatalogue();
    TempDir dir;
    const std::string path = dir.File("directions.xml");
    WriteWholeFile(path, kScore);
    ASSERT_FALSE(ImportInto(path).Failed());
    Pass();
    const std::vector<NoteScoreElement*> notes = Notes();
    ASSERT_EQ(notes.size(), 3u);
    const wxRect first = BoxOf(notes[0]);
    const wxRect third = BoxOf(notes[2]);
    // The staff stands lower by the room its directions take: its lines
    // are the long level ones.
    int staffTop = INT_MAX;
    int staffBottom = INT_MIN;
    for (const ScorePainter::Stroke& line : StrokesOf(ScorePainter::Stroke::Line))
        if (line.from.y == line.to.y && std::abs(line.to.x - line.from.x) > 400) {
            staffTop = std::min(staffTop, line.from.y);
            staffBottom = std::max(staffBottom, line.from.y);
        }
    ASSERT_EQ(staffBottom - staffTop, StaffGeometry::kHeight);
    EXPECT_GT(staffTop, kFirstStaffTop) << "room above for the directions";

    const wxRect rehearsal = TextBox("B");
    const wxRect allegro = TextBox("Allegro");
    const wxRect tempo = TextBox(" = 120");
    const wxRect dolce = TextBox("dolce");
    const wxRect cresc = TextBox("cresc.");
    const wxRect rit = TextBox("rit.");
    // Above the staff and above the high A's head; below the staff and
    // below the low C's ledger line.
    for (const wxRect& above : {rehearsal, allegro, tempo, dolce}) {
        EXPECT_LT(above.GetBottom(), staffTop);
        EXPECT_LT(above.GetBottom(), first.y);
    }
    EXPECT_GT(cresc.y, staffBottom);
    EXPECT_GT(rit.y, staffBottom);
    EXPECT_GT(rit.y, third.GetBottom());
    // Each starts at its note.
    EXPECT_NEAR(cresc.x, first.x, 15);
    EXPECT_NEAR(rit.x, third.x, 15);
    // The tempo's number follows the words and its note's head.
    EXPECT_GT(tempo.x, allegro.GetRight());
    bool head = false;
    for (const ScorePainter::Stroke& glyph : Glyphs(MusicGlyphs::BlackNotehead))
        head |= glyph.from.x > allegro.GetRight() && glyph.from.x < tempo.x && glyph.from.y + 140 < staffTop;
    EXPECT_TRUE(head) << "the tempo mark's note";
    // Stacked outward: no two overlap.
    const std::vector<wxRect> aboves = {rehearsal, allegro, dolce};
    for (std::size_t i = 0; i < aboves.size(); ++i)
        for (std::size_t j = i + 1; j < aboves.size(); ++j)
            EXPECT_FALSE(aboves[i].Intersects(aboves[j])) << i << " " << j;
    EXPECT_FALSE(cresc.Intersects(rit));
    // The rehearsal mark's box: four lines around its letter.
    int around = 0;
    for (const ScorePainter::Stroke& line : StrokesOf(ScorePainter::Stroke::Line)) {
        const wxRect r(wxPoint(std::min(line.from.x, line.to.x), std::min(line.from.y, line.to.y)),
                       wxPoint(std::max(line.from.x, line.to.x), std::max(line.from.y, line.to.y)));
        if (r.Intersects(rehearsal.Inflate(12, 12)) && !r.Intersects(rehearsal))
            ++around;
    }
    EXPECT_EQ(around, 4);
}

} // namespace
