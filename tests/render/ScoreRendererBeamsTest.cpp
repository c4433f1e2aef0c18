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

// Marks as a file gives them, level 1 only.
BeamMarks Given(BeamValue value)
{
    BeamMarks marks;
    marks.SetAutomatic(false);
    marks.Set(1, value);
    return marks;
}

// Three quarters and two eighths beamed on into the next measure, whose
// first two eighths close the beam before three quarters.
void BeamOverBarline(int measure)
{
    auto quarters = [](MeasureScoreElement* m) {
        for (int i = 0; i < 3; ++i)
            m->Add(Note('C', 5, DURATION_QUARTER, STEM_DOWN));
    };
    const BeamValue values[] = {BEAM_BEGIN, BEAM_CONTINUE, BEAM_CONTINUE, BEAM_END};
    const char steps[] = {'A', 'B', 'C', 'D'};
    quarters(MeasureAt(measure));
    for (int k = 0; k < 4; ++k) {
        NoteScoreElement* note = Note(steps[k], 4 + (k >= 2), DURATION_EIGHTH, STEM_UP);
        note->SetBeams(Given(values[k]));
        MeasureAt(measure + k / 2)->Add(note);
    }
    quarters(MeasureAt(measure + 1));
}

TEST_F(ScoreRendererBeamsTest, FlagsAndBeamletsGetTheirRoom)
{
    // Sixteen flagged sixteenths in a measure: no flag reaches the next
    // head.
    NewScore(4);
    MeasureAt(0)->Add(Meter(4, 4));
    std::vector<NoteScoreElement*> notes;
    for (int i = 0; i < 16; ++i) {
        NoteScoreElement* note = Note(i % 2 ? 'C' : 'F', i % 2 ? 5 : 4, DURATION_16TH, i % 2 ? STEM_DOWN : STEM_UP);
        note->SetBeams(Given(BEAM_NONE));
        notes.push_back(note);
        MeasureAt(1)->Add(note);
    }
    Pass();
    int flags = 0;
    for (bool up : {true, false})
        for (const Stroke& flag : Glyphs(MusicGlyphs::Flag(DURATION_16TH, up))) {
            const wxRect box = renderer.GetGlyphs().GetBox(MusicGlyphs::Flag(DURATION_16TH, up), flag.from);
            ++flags;
            // The flag's note: the last head starting at or left of it.
            size_t owner = 0;
            while (owner + 1 < notes.size() && BoxOf(notes[owner + 1]).x <= box.x)
                ++owner;
            if (owner + 1 < notes.size()) {
                EXPECT_LT(box.GetRight(), BoxOf(notes[owner + 1]).x) << owner;
            }
        }
    EXPECT_EQ(flags, 16);

    // Thirty-seconds before dotted sixteenths, beamed by the beat, in a
    // measure too full for its width: every thirty-second's beamlet points
    // forward and keeps its length.
    NewScore(4);
    MeasureAt(0)->Add(Meter(4, 4));
    for (int i = 0; i < 8; ++i) {
        MeasureAt(1)->Add(Note('A', 4, DURATION_32ND));
        MeasureAt(1)->Add(Dotted(Note('G', 4, DURATION_16TH)));
    }
    AutoBeamMeasure(MeasureAt(1));
    Pass();
    int hooks = 0;
    for (const Stroke& beam : Beams()) {
        const int length = beam.to.x - beam.from.x;
        if (length < 40) {
            ++hooks;
            EXPECT_GE(length, 27);
        }
    }
    EXPECT_EQ(hooks, 8);
    EXPECT_EQ(FlagCount(), 0);
}

TEST_F(ScoreRendererBeamsTest, BeamsRunAcrossBarlinesAndSystemBreaks)
{
    NewScore(8);
    MeasureAt(0)->Add(Meter(4, 4));
    // Measures 1 and 2 stand in one system, 3 ends it and 4 begins the
    // next.
    BeamOverBarline(1);
    BeamOverBarline(3);
    Pass();
    EXPECT_EQ(FlagCount(), 0);
    const std::vector<Stroke> beams = Beams();
    ASSERT_EQ(beams.size(), 3u);
    // Across the barline: one beam over both measures.
    const int barline = kLeft + 2 * kMeasureWidth;
    EXPECT_LT(beams[0].from.x, barline);
    EXPECT_GT(beams[0].to.x, barline);
    // Across the system's end: the first half runs out to the end of the
    // first system, the second comes in before its first stem on the next.
    const int systemEnd = kLeft + 4 * kMeasureWidth;
    EXPECT_GT(beams[1].to.x, systemEnd - 30);
    EXPECT_LE(beams[1].to.x, systemEnd);
    EXPECT_LT(beams[1].from.y, kFirstStaffTop + StaffGeometry::kHeight);
    EXPECT_GT(beams[2].from.y, kFirstStaffTop + kLineDistance - 100);
    // Every stem ends on one of the beams, and each half has two.
    std::vector<int> stemsOn(beams.size(), 0);
    for (const Stroke& stem : Of(Stroke::Rectangle)) {
        if (stem.to.x - stem.from.x >= 10)
            continue;
        for (size_t b = 0; b < beams.size(); ++b)
            if (stem.from.x >= beams[b].from.x && stem.from.x <= beams[b].to.x &&
                std::abs(stem.from.y - EdgeAt(beams[b], stem.from.x)) <= 2)
                ++stemsOn[b];
    }
    EXPECT_EQ(stemsOn[0], 4);
    EXPECT_EQ(stemsOn[1], 2);
    EXPECT_EQ(stemsOn[2], 2);
    EXPECT_LT(beams[2].from.x, PointX(MeasureAt(4)->GetChild(0)));
    EXPECT_GT(beams[2].from.x, kLeft);
}

} // namespace
