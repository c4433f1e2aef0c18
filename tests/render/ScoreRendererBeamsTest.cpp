// Beamed groups in a drawing pass: no flags, one stem direction, every stem
// ending on its beam, a limited slope, horizontal beams for repeated and
// concave groups, beamlets beside the note they belong to, levels a quarter
// space apart.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/MusicGlyphs.h"
#include "model/AutoBeam.h"
#include "model/MeasureScoreElement.h"
#include "model/MeterScoreElement.h"
#include "model/PitchRules.h"
#include "model/StemRules.h"
#include "model/ScoreCodes.h"
#include "support/RenderFixture.h"
#include "support/ScoreBuilder.h"

namespace {

using namespace ScoreBuilder;
using Stroke = ScorePainter::Stroke;

struct Written {
    char step;
    int octave;
    int type;
    int dots;
};

class ScoreRendererBeamsTest : public RenderFixture {
protected:
    // One 4/4 measure of the notes, stems as a writer gives them, beams by
    // the beat.
    void Draw(const std::vector<Written>& notes)
    {
        NewScore(1);
        MeasureAt(0)->Add(Meter(4, 4));
        for (const Written& w : notes) {
            NoteScoreElement* note = Note(w.step, w.octave, w.type);
            note->SetStem(StemForNote(w.type, StaffPositionOf(note, CLEF_G)));
            if (w.dots)
                Dotted(note, w.dots);
            MeasureAt(0)->Add(note);
        }
        AutoBeamMeasure(MeasureAt(0));
        Pass();
    }
    std::vector<Stroke> Of(Stroke::Kind kind) const
    {
        std::vector<Stroke> found;
        for (const Stroke& stroke : strokes)
            if (stroke.kind == kind)
                found.push_back(stroke);
        return found;
    }
    // The stems are the thin rectangles; beams the polygons (from and to:
    // the ends of their edge on the stems' side).
    std::vector<Stroke> Stems() const
    {
        // The thin rectangles between the heads (the thick barline closing
        // the measure is a wider one).
        std::vector<Stroke> stems;
        for (const Stroke& stroke : Of(Stroke::Rectangle))
            if (stroke.to.x - stroke.from.x <= 3)
                stems.push_back(stroke);
        return stems;
    }
    std::vector<Stroke> Beams() const { return Of(Stroke::Polygon); }
    int FlagCount() const
    {
        int count = 0;
        for (int type = DURATION_64TH; type <= DURATION_EIGHTH; ++type)
            count += static_cast<int>(Glyphs(MusicGlyphs::Flag(type, true)).size() +
                                      Glyphs(MusicGlyphs::Flag(type, false)).size());
        return count;
    }
};

// The y of the beam's edge at x.
int EdgeAt(const Stroke& beam, int x)
{
    const int dx = std::max(1, beam.to.x - beam.from.x);
    return beam.from.y + (beam.to.y - beam.from.y) * (x - beam.from.x) / dx;
}

TEST_F(ScoreRendererBeamsTest, StemsEndOnTheirBeamWithoutFlags)
{
    struct Case {
        const char* name;
        std::vector<Written> notes;
        bool horizontal;
    };
    const Case cases[] = {
        {"rising, stems up", {{'E', 4, 3, 0}, {'F', 4, 3, 0}, {'G', 4, 3, 0}, {'A', 4, 3, 0}}, false},
        {"falling wide, stems down", {{'A', 5, 3, 0}, {'F', 5, 3, 0}, {'D', 5, 3, 0}, {'B', 4, 3, 0}}, false},
        {"repeated", {{'G', 4, 3, 0}, {'G', 4, 3, 0}, {'G', 4, 3, 0}, {'G', 4, 3, 0}}, true},
        {"concave", {{'D', 4, 3, 0}, {'A', 4, 3, 0}, {'A', 4, 3, 0}, {'E', 4, 3, 0}}, true},
        {"mixed directions", {{'C', 4, 3, 0}, {'A', 5, 3, 0}, {'C', 4, 3, 0}, {'C', 5, 3, 0}}, false},
        {"a leap of an octave", {{'C', 4, 3, 0}, {'C', 5, 3, 0}}, false},
    };
    for (const Case& c : cases) {
        Draw(c.notes);
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FlagCount(), 0);
        const std::vector<Stroke> stems = Stems();
        const std::vector<Stroke> beams = Beams();
        ASSERT_EQ(stems.size(), c.notes.size());
        ASSERT_EQ(beams.size(), 1u);
        const Stroke& beam = beams.front();
        // Never steeper than about a space over the group.
        EXPECT_LE(std::abs(beam.to.y - beam.from.y), StaffGeometry::kLineGap);
        if (c.horizontal) {
            EXPECT_EQ(beam.to.y, beam.from.y);
        }
        // One direction: every stem meets the beam at the same end.
        const bool up = std::abs(stems.front().from.y - EdgeAt(beam, stems.front().from.x)) <= 2;
        for (const Stroke& stem : stems) {
            const int end = up ? stem.from.y : stem.to.y;
            EXPECT_NEAR(end, EdgeAt(beam, stem.from.x), 2) << stem.from.x;
            // At least two and a half spaces from head to beam (the
            // recorded corners are inclusive).
            EXPECT_GE(stem.to.y - stem.from.y + 1, 62);
        }
    }
}

TEST_F(ScoreRendererBeamsTest, SecondLevelsAreAQuarterSpaceInsideAndBeamletsPointToTheirNote)
{
    // A dotted eighth and a sixteenth: the sixteenth's beamlet stands left
    // of its stem, toward the dotted note.
    Draw({{'G', 4, DURATION_EIGHTH, 1}, {'G', 4, DURATION_16TH, 0}});
    std::vector<Stroke> beams = Beams();
    ASSERT_EQ(beams.size(), 2u);
    const std::vector<Stroke> stems = Stems();
    ASSERT_EQ(stems.size(), 2u);
    const Stroke& hook = beams[1];
    EXPECT_LT(hook.from.x, stems[1].from.x);
    EXPECT_GT(hook.from.x, stems[0].from.x);
    EXPECT_LE(std::abs(hook.to.x - stems[1].to.x), 1);
    // Stems up: the second level hangs below the first by thickness and gap.
    EXPECT_EQ(hook.from.y - beams[0].from.y, 19);

    // Four sixteenths: two full levels.
    Draw({{'G', 4, DURATION_16TH, 0}, {'A', 4, DURATION_16TH, 0}, {'G', 4, DURATION_16TH, 0}, {'A', 4, DURATION_16TH, 0}});
    beams = Beams();
    ASSERT_EQ(beams.size(), 2u);
    EXPECT_EQ(beams[1].from.x, beams[0].from.x);
    EXPECT_EQ(beams[1].to.x, beams[0].to.x);
    EXPECT_EQ(beams[1].from.y - beams[0].from.y, 19);
    EXPECT_EQ(FlagCount(), 0);
}

TEST_F(ScoreRendererBeamsTest, BrokenMarksCloseWhereTheyCan)
{
    // A beam that begins and never ends, then an end without a beginning:
    // the first closes at the measure's last note it reached, the lone end
    // keeps its flag.
    NewScore(1);
    NoteScoreElement* a = Note('G', 4, DURATION_EIGHTH);
    NoteScoreElement* b = Note('G', 4, DURATION_EIGHTH);
    NoteScoreElement* c = Note('G', 4, DURATION_QUARTER);
    NoteScoreElement* d = Note('G', 4, DURATION_EIGHTH);
    BeamMarks begin;
    begin.SetAutomatic(false);
    begin.Set(1, BEAM_BEGIN);
    BeamMarks goOn = begin;
    goOn.Set(1, BEAM_CONTINUE);
    goOn.Set(2, BEAM_FORWARD_HOOK); // a level an eighth cannot have
    BeamMarks end = begin;
    end.Set(1, BEAM_END);
    a->SetBeams(begin);
    b->SetBeams(goOn);
    c->SetBeams(goOn);
    d->SetBeams(end);
    for (NoteScoreElement* note : {a, b, c, d})
        MeasureAt(0)->Add(note);
    Pass();
    EXPECT_EQ(Beams().size(), 1u);
    EXPECT_EQ(FlagCount(), 1);

    // A beam that begins before a quarter closes on its one note: it keeps
    // the flag an unbeamed eighth has, where that one has it.
    NewScore(1);
    NoteScoreElement* lone = Note('G', 4, DURATION_EIGHTH);
    lone->SetBeams(begin);
    MeasureAt(0)->Add(lone);
    MeasureAt(0)->Add(Note('G', 4, DURATION_QUARTER));
    Pass();
    const std::vector<Stroke> flags = Glyphs(MusicGlyphs::Flag(DURATION_EIGHTH, true));
    ASSERT_EQ(flags.size(), 1u);
    const wxPoint anchor(PointX(lone) - kHalfCellWidth, StaffY(2) - kHalfCellHeight);
    EXPECT_EQ(flags[0].from, anchor + wxPoint(25, -100));
    EXPECT_TRUE(Beams().empty());
}

} // namespace
