// A transposing staff drawn at written and at sounding pitch, and a click
// on it in concert pitch writing the written pitch that sounds as shown.
#include <gtest/gtest.h>

#include "app/MusicGlyphs.h"
#include "edit/ScoreWrite.h"
#include "model/ConcertPitch.h"
#include "model/MeasureScoreElement.h"
#include "model/NoteScoreElement.h"
#include "model/StaffScoreElement.h"
#include "support/RenderFixture.h"
#include "support/ScoreBuilder.h"

namespace {

using namespace ScoreBuilder;

class ConcertPitchDraw : public RenderFixture {
protected:
    void TearDown() override
    {
        SetShowsConcertPitch(false);
        RenderFixture::TearDown();
    }

    // A B flat clarinet staff in D major (C major sounding) with a written
    // D4 and a written F natural, and an empty second measure.
    void BuildClarinet()
    {
        StaffScoreElement* staff = NewScore(2);
        PartInfo part;
        part.transposition.diatonic = -1;
        part.transposition.chromatic = -2;
        staff->SetPartInfo(part);
        MeasureAt(0)->Add(MakeKey(2));
        d4 = Note('D', 4);
        f4 = Note('F', 4, DURATION_QUARTER, STEM_UP, ACCIDENTAL_NATURAL);
        MeasureAt(0)->Add(d4);
        MeasureAt(0)->Add(f4);
    }

    size_t Count(int glyph) const { return Glyphs(glyph).size(); }

    NoteScoreElement* d4 = nullptr;
    NoteScoreElement* f4 = nullptr;
};

TEST_F(ConcertPitchDraw, NotesSignsAndKeyMoveToSoundingPitchAndBack)
{
    BuildClarinet();
    const int natural = MusicGlyphs::Accidental(ACCIDENTAL_NATURAL);
    const int flat = MusicGlyphs::Accidental(ACCIDENTAL_FLAT);
    struct View {
        bool concert;
        int d4Position; // D4 written, C4 sounding
        size_t sharps;  // D major written, C major sounding
        size_t naturals; // no key cancelled: the naturals are the F's
        size_t flats;    // F natural written sounds E flat
    };
    const View views[] = {{false, -1, 2, 1, 0}, {true, -2, 0, 0, 1}, {false, -1, 2, 1, 0}};
    for (const View& v : views) {
        SetShowsConcertPitch(v.concert);
        Pass();
        const wxRect head = BoxOf(d4);
        EXPECT_NEAR(head.y + head.height / 2, StaffY(v.d4Position), 1) << v.concert;
        EXPECT_EQ(Count(MusicGlyphs::KeySharp), v.sharps) << v.concert;
        EXPECT_EQ(Count(natural), v.naturals) << v.concert;
        EXPECT_EQ(Count(flat), v.flats) << v.concert;
    }
    // The score itself never changed.
    EXPECT_EQ(d4->GetStep(), 'D');
    EXPECT_EQ(d4->GetOctave(), 4);
}

TEST_F(ConcertPitchDraw, AStaffThatDoesNotTransposeLooksTheSameInBothViews)
{
    NewScore(1);
    NoteScoreElement* note = Note('D', 4);
    MeasureAt(0)->Add(MakeKey(2));
    MeasureAt(0)->Add(note);
    Pass();
    const std::vector<ScorePainter::Stroke> written = strokes;
    SetShowsConcertPitch(true);
    Pass();
    ASSERT_EQ(strokes.size(), written.size());
    for (size_t i = 0; i < strokes.size(); ++i) {
        EXPECT_EQ(strokes[i].from, written[i].from) << i;
        EXPECT_EQ(strokes[i].code, written[i].code) << i;
    }
}

TEST_F(ConcertPitchDraw, AClickInConcertPitchWritesTheWrittenPitchThatSoundsThere)
{
    BuildClarinet();
    struct Case {
        bool concert;
        int position; // clicked
        char step;    // written, in D major
        int octave;
        int alter;
    };
    const Case cases[] = {
        {true, -2, 'D', 4, 0}, // C4 shown: D4 written
        {true, 3, 'B', 4, 0},  // A4 shown: B4 written
        {true, 4, 'C', 5, 1},  // B4 shown: C sharp 5 written
        {false, -2, 'C', 4, 1},
    };
    for (const Case& c : cases) {
        SetShowsConcertPitch(c.concert);
        Pass();
        const wxRect measure = BoxOf(MeasureAt(1));
        auto* note = Note('C', 5);
        ScoreWrite().Write(measure.x + measure.width / 2, StaffY(c.position), note);
        ASSERT_EQ(note->GetParent(), MeasureAt(1)) << c.position;
        EXPECT_EQ(note->GetStep(), c.step) << c.position;
        EXPECT_EQ(note->GetOctave(), c.octave) << c.position;
        EXPECT_EQ(note->GetAlter(), c.alter) << c.position;
        // Drawn where it was clicked.
        Pass();
        EXPECT_NEAR(BoxOf(note).y + BoxOf(note).height / 2, StaffY(c.position), 1) << c.position;
        MeasureAt(1)->Remove(note);
        delete note;
    }
}

} // namespace
