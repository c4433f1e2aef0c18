// Whole pages of engraved music: a score holding every element kind drawn
// at 100 % and 200 %. Set ORVANE_PICTURE_DIR to keep the images.
#include <gtest/gtest.h>

#include <wx/image.h>
#include <wx/utils.h>

#include "model/ClefScoreElement.h"
#include "model/MeasureScoreElement.h"
#include "model/MeterScoreElement.h"
#include "model/RestScoreElement.h"
#include "render/ScoreDocument.h"
#include "tests/support/RenderFixture.h"
#include "tests/support/ScoreBuilder.h"

namespace {

using namespace ScoreBuilder;

void AddAll(MeasureScoreElement* measure, std::initializer_list<ScoreElement*> elements)
{
    for (ScoreElement* element : elements)
        measure->Add(element);
}

// Eight measures, two lines: every clef, key and time signature kind, every
// duration of notes and rests, chords, accidentals, dots, ties, triplets.
void BuildShowcase()
{
    NewScore(8);
    AddAll(MeasureAt(0), {MakeKey(3), Meter(4, 4), Note('C', 4, DURATION_QUARTER, STEM_UP),
                          Holding<ChordScoreElement>({Note('E', 4), Note('F', 4), Note('G', 4)}),
                          Dotted(Note('D', 5, DURATION_HALF, STEM_DOWN, ACCIDENTAL_NATURAL))});
    AddAll(MeasureAt(1), {Rest(DURATION_WHOLE), Rest(DURATION_HALF), Rest(DURATION_QUARTER), Rest(DURATION_EIGHTH),
                          Rest(DURATION_16TH), Rest(DURATION_32ND), Dotted(Rest(DURATION_64TH), 2)});
    AddAll(MeasureAt(2), {Note('G', 4, DURATION_EIGHTH, STEM_UP), Note('A', 4, DURATION_16TH, STEM_UP),
                          Note('B', 4, DURATION_32ND, STEM_UP), Note('C', 5, DURATION_64TH, STEM_UP),
                          Note('E', 5, DURATION_EIGHTH, STEM_DOWN), Note('F', 5, DURATION_16TH, STEM_DOWN),
                          Note('G', 5, DURATION_32ND, STEM_DOWN), Note('A', 5, DURATION_64TH, STEM_DOWN, ACCIDENTAL_FLAT)});
    NoteScoreElement* tieFrom = Note('G', 4, DURATION_HALF, STEM_UP, ACCIDENTAL_SHARP);
    NoteScoreElement* tieTo = Note('G', 4, DURATION_QUARTER, STEM_UP);
    Tie(tieFrom, tieTo);
    AddAll(MeasureAt(3), {Holding<TupletScoreElement>({Note('C', 5, DURATION_EIGHTH, STEM_DOWN),
                                                       Note('D', 5, DURATION_EIGHTH, STEM_DOWN, ACCIDENTAL_FLAT_FLAT),
                                                       Note('E', 5, DURATION_EIGHTH, STEM_DOWN)}),
                          tieFrom});
    NoteScoreElement* brokenFrom = Note('F', 5, DURATION_QUARTER, STEM_DOWN, ACCIDENTAL_SHARP_SHARP);
    AddAll(MeasureAt(3), {brokenFrom});
    NoteScoreElement* brokenTo = Note('F', 5, DURATION_QUARTER, STEM_DOWN);
    Tie(brokenFrom, brokenTo);
    AddAll(MeasureAt(4), {tieTo, brokenTo, Note('B', 5, DURATION_WHOLE, STEM_NONE),
                          Holding<ChordScoreElement>({Note('G', 5, DURATION_QUARTER, STEM_DOWN, ACCIDENTAL_SHARP),
                                                      Note('A', 5, DURATION_QUARTER, STEM_DOWN),
                                                      Note('C', 6, DURATION_QUARTER, STEM_DOWN)})});
    AddAll(MeasureAt(5), {MakeClef(CLEF_F), MakeKey(-4), Meter(3, 4), Note('G', 2, DURATION_QUARTER, STEM_UP),
                          Note('C', 3, DURATION_QUARTER, STEM_UP), Note('A', 3, DURATION_QUARTER, STEM_DOWN)});
    AddAll(MeasureAt(6), {MakeClef(CLEF_C), Meter(12, 8), Note('C', 4, DURATION_HALF, STEM_UP),
                          Dotted(Note('E', 4, DURATION_QUARTER, STEM_UP))});
    AddAll(MeasureAt(7), {MakeClef(CLEF_G), Meter(100, 128), Holding<ChordScoreElement>(
                              {Note('C', 5, DURATION_WHOLE), Note('E', 5, DURATION_WHOLE), Note('G', 5, DURATION_WHOLE)})});
}

class ScoreRendererPictureTest : public RenderFixture {
protected:
    // Draws the whole score document on the first page at the zoom and
    // returns the image; keeps it when ORVANE_PICTURE_DIR is set.
    wxImage DrawPage(int zoom, const wxString& name)
    {
        const wxSize size(2200 * 96 / 254 * zoom / 100, 3100 * 96 / 254 * zoom / 100);
        Canvas canvas(size, zoom);
        ScoreDocument::GetInstance()->Draw(canvas.dc);
        canvas.dc.SelectObject(wxNullBitmap);
        wxImage image = canvas.bitmap.ConvertToImage();
        wxString dir;
        if (wxGetEnv("ORVANE_PICTURE_DIR", &dir))
            image.SaveFile(dir + "/" + name + ".png", wxBITMAP_TYPE_PNG);
        return image;
    }
};

TEST_F(ScoreRendererPictureTest, ShowcaseHasInkAndNoRedOffScreen)
{
    BuildShowcase();
    for (int zoom : {100, 200}) {
        const wxImage image = DrawPage(zoom, wxString::Format("showcase-%d", zoom));
        long dark = 0;
        long red = 0;
        const unsigned char* data = image.GetData();
        for (long i = 0; i < static_cast<long>(image.GetWidth()) * image.GetHeight(); ++i) {
            const unsigned char r = data[3 * i], g = data[3 * i + 1], b = data[3 * i + 2];
            if (r < 100 && g < 100 && b < 100)
                ++dark;
            if (r > 200 && g < 80 && b < 80)
                ++red;
        }
        EXPECT_GT(dark, 1000) << zoom;
        EXPECT_EQ(red, 0) << zoom;
    }
}

TEST_F(ScoreRendererPictureTest, SampleScore)
{
    BuildSampleScore(12);
    DrawPage(100, "sample-100");
}

} // namespace
