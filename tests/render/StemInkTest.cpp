// Stems leave ink on the picture between the head and the tip, with and
// without a lyric under the note, going up and going down: the stem's
// filled rectangle is drawn whatever the words under the staff do to the
// spacing and the staves' places.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <wx/image.h>

#include "../musicxml/ImportTestSupport.h"
#include "model/DocumentScoreElement.h"
#include "model/NoteScoreElement.h"
#include "model/StaffScoreElement.h"
#include "model/Traversal.h"
#include "support/RenderFixture.h"

namespace {

class StemInkTest : public RenderFixture {
protected:
    // The device columns a stem covers, over the middle half of its length.
    struct Column {
        int x0, x1, y0, y1;
    };
    static Column ColumnOf(const wxDC& dc, const ScorePainter::Stroke& stem)
    {
        const int length = stem.to.y - stem.from.y;
        return Column{dc.LogicalToDeviceX(stem.from.x) - 1, dc.LogicalToDeviceX(stem.to.x) + 1,
                      dc.LogicalToDeviceY(stem.from.y + length / 4), dc.LogicalToDeviceY(stem.to.y - length / 4)};
    }
    static std::vector<NoteScoreElement*> NotesOfMeasure(int index)
    {
        std::vector<NoteScoreElement*> notes;
        auto* staff = dynamic_cast<StaffScoreElement*>(DocumentScoreElement::GetInstance()->GetChild(0));
        ScoreElement* measure = staff ? staff->GetChild(index) : nullptr;
        if (measure)
            ForEachChildForward(measure, [&notes](ScoreElement* e) {
                if (auto* note = dynamic_cast<NoteScoreElement*>(e))
                    notes.push_back(note);
            });
        return notes;
    }
    // Each note's stem: the upright rectangle standing at an edge of its
    // head, longer than a space.
    std::vector<ScorePainter::Stroke> StemsOf(const std::vector<NoteScoreElement*>& notes) const
    {
        std::vector<ScorePainter::Stroke> stems;
        for (const NoteScoreElement* note : notes) {
            const wxRect head = BoxOf(note);
            for (const ScorePainter::Stroke& stroke : StrokesOf(ScorePainter::Stroke::Rectangle))
                if (stroke.to.y - stroke.from.y > StaffGeometry::kLineGap && stroke.from.x >= head.x - 2 &&
                    stroke.from.x <= head.x + head.width + 2) {
                    stems.push_back(stroke);
                    break;
                }
        }
        return stems;
    }
    // The share (percent) of the column's rows holding ink: staff lines
    // crossing it give only a few.
    static int InkedRows(const wxImage& image, const Column& c)
    {
        int rows = 0;
        int inked = 0;
        for (int y = std::max(0, c.y0); y <= std::min(image.GetHeight() - 1, c.y1); ++y) {
            ++rows;
            int darkest = 255;
            for (int x = std::max(0, c.x0); x <= std::min(image.GetWidth() - 1, c.x1); ++x)
                darkest = std::min<int>(darkest, image.GetGreen(x, y));
            if (darkest < 160)
                ++inked;
        }
        return rows ? inked * 100 / rows : 0;
    }
};

std::string Note(const char* step, int octave, const char* stem, bool lyric)
{
    return std::string("<note><pitch><step>") + step + "</step><octave>" + std::to_string(octave) +
           "</octave></pitch><duration>2</duration><voice>1</voice><type>quarter</type><stem>" + stem + "</stem>" +
           (lyric ? "<lyric number=\"1\"><syllabic>single</syllabic><text>la</text></lyric>" : "") + "</note>";
}

TEST_F(StemInkTest, EveryStemInksItsColumnWithAndWithoutLyrics)
{
    UseCatalogue();
    // Up and down, with a lyric and without, below and inside the staff.
    const std::string notes = Note("D", 4, "up", true) + Note("F", 4, "up", true) + Note("B", 4, "down", true) +
                              Note("D", 4, "up", false);
    const std::string score =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<score-partwise version=\"3.1\"><part-list><score-part "
        "id=\"P1\"><part-name>S</part-name></score-part></part-list><part id=\"P1\"><measure number=\"1\">"
        "<attributes><divisions>2</divisions><time><beats>4</beats><beat-type>4</beat-type></time><clef><sign>G"
        "</sign><line>2</line></clef></attributes>" +
        notes + "</measure></part></score-partwise>\n";
    WriteWholeFile("stems.xml", score);
    ASSERT_FALSE(ImportInto("stems.xml").Failed());

    for (int zoom : {50, 75, 100, 150, 200}) {
        Canvas canvas(wxSize(1200 * zoom / 100, 800 * zoom / 100), zoom);
        strokes.clear();
        renderer.Draw(canvas.dc);
        const std::vector<ScorePainter::Stroke> stems = StemsOf(NotesOfMeasure(0));
        ASSERT_EQ(stems.size(), 4u) << zoom;
        std::vector<Column> columns;
        for (const ScorePainter::Stroke& stem : stems)
            columns.push_back(ColumnOf(canvas.dc, stem));
        canvas.dc.SelectObject(wxNullBitmap);
        const wxImage image = canvas.bitmap.ConvertToImage();
        for (size_t i = 0; i < columns.size(); ++i)
            EXPECT_GE(InkedRows(image, columns[i]), 90) << "zoom " << zoom << " stem " << i;
    }
}

} // namespace
