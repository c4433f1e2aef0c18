// Stems while two voices share a staff, checked on the recorded draw calls:
// none is lengthened to the middle line, and stems pointing away from the
// staff are cut to three spaces, or two and a half from a head beyond the
// staff; a voice alone keeps the usual lengths. Beamed groups alike.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "model/Beams.h"
#include "model/MeasureScoreElement.h"
#include "model/MeterScoreElement.h"
#include "model/NoteScoreElement.h"
#include "model/RestScoreElement.h"
#include "model/ScoreCodes.h"
#include "support/RenderFixture.h"
#include "support/ScoreBuilder.h"

namespace {

using namespace ScoreBuilder;
using Stroke = ScorePainter::Stroke;

struct Pitch {
    char step;
    int octave;
    // The staff position under the G clef.
    int position;
};

class TwoVoiceStemsDrawTest : public RenderFixture {
protected:
    // The stem standing at the note's stem side and starting from its head
    // centred at `headY` (a head moved aside for the other voice can stand
    // where that voice's stem does), or nullptr.
    const Stroke* StemOf(const NoteScoreElement* note, bool up, int headY) const
    {
        const int anchorX = PointX(note) - kHalfCellWidth;
        const int x = up ? anchorX + 25 : anchorX;
        for (const Stroke& stem : stems)
            if (stem.from.x == x && std::abs((up ? stem.to.y + 1 : stem.from.y) - headY) <= 1)
                return &stem;
        return nullptr;
    }
    // From the head's centre to the stem's tip.
    int LengthOf(const NoteScoreElement* note, int position, bool up) const
    {
        const int y = StaffY(position);
        const Stroke* stem = StemOf(note, up, y);
        if (!stem)
            return -1;
        return up ? y - stem->from.y : stem->to.y + 1 - y;
    }
    void Draw()
    {
        Pass();
        stems = Stems();
    }
    std::vector<Stroke> stems;
};

TEST_F(TwoVoiceStemsDrawTest, StemsOfTwoVoicesAreCutAndNeverReachForTheMiddleLine)
{
    struct Case {
        const char* name;
        Pitch upper;
        int upperType;
        // The lower voice's note, or none (position -100): the upper voice
        // alone.
        Pitch lower;
        int lowerType;
        int upperLength;
        int lowerLength;
    };
    const Pitch none{'C', 4, -100};
    const Case cases[] = {
        {"both inside the staff, pointing out", {'E', 5, 7}, DURATION_QUARTER, {'G', 4, 2}, DURATION_QUARTER, 75, 75},
        {"both beyond the staff", {'A', 5, 10}, DURATION_QUARTER, {'C', 4, -2}, DURATION_QUARTER, 62, 62},
        {"an eighth beyond the staff", {'B', 5, 11}, DURATION_EIGHTH, {'A', 3, -4}, DURATION_QUARTER, 62, 62},
        {"a sixteenth is cut to three spaces", {'A', 5, 10}, DURATION_16TH, {'G', 4, 2}, DURATION_QUARTER, 75, 75},
        {"a thirty-second keeps its length", {'A', 5, 10}, DURATION_32ND, {'G', 4, 2}, DURATION_QUARTER, 87, 75},
        {"on the middle line", {'B', 4, 4}, DURATION_QUARTER, {'B', 4, 4}, DURATION_HALF, 75, 75},
        // Pointing into the staff: the usual length, never to the middle.
        {"crossed toward the staff", {'F', 4, 1}, DURATION_QUARTER, {'D', 5, 6}, DURATION_QUARTER, 87, 87},
        {"far outside, toward the staff", {'A', 3, -4}, DURATION_QUARTER, {'C', 6, 12}, DURATION_QUARTER, 87, 87},
        // One voice alone keeps its rules.
        {"alone above the staff", {'A', 5, 10}, DURATION_QUARTER, none, 0, 87, 0},
        {"alone far below, to the middle line", {'A', 3, -4}, DURATION_QUARTER, none, 0, 100, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NewScore(1);
        MeasureAt(0)->Add(Meter(4, 4));
        NoteScoreElement* upper = InVoice(Note(c.upper.step, c.upper.octave, c.upperType, STEM_UP), 1);
        MeasureAt(0)->Add(upper);
        NoteScoreElement* lower = nullptr;
        if (c.lower.position != none.position) {
            lower = InVoice(Note(c.lower.step, c.lower.octave, c.lowerType, STEM_DOWN), 2);
            MeasureAt(0)->Add(lower);
        }
        Draw();
        EXPECT_EQ(LengthOf(upper, c.upper.position, true), c.upperLength);
        if (lower) {
            EXPECT_EQ(LengthOf(lower, c.lower.position, false), c.lowerLength);
        }
    }
}

TEST_F(TwoVoiceStemsDrawTest, AStemIsCutOnlyWhileTheOtherVoiceSounds)
{
    // Voice 2 holds a half note under the first half of the measure and
    // rests with a spacer after it: the third quarter of voice 1 stands
    // alone.
    NewScore(1);
    MeasureAt(0)->Add(Meter(4, 4));
    NoteScoreElement* shared = InVoice(Note('A', 5, DURATION_QUARTER, STEM_UP), 1);
    NoteScoreElement* alsoShared = InVoice(Note('A', 5, DURATION_QUARTER, STEM_UP), 1);
    NoteScoreElement* alone = InVoice(Note('A', 5, DURATION_HALF, STEM_UP), 1);
    RestScoreElement* gap = InVoice(Rest(DURATION_HALF), 2);
    gap->SetSpacer(true);
    for (ScoreElement* e : std::initializer_list<ScoreElement*>{shared, alsoShared, alone,
                                                                InVoice(Note('G', 4, DURATION_HALF, STEM_DOWN), 2), gap})
        MeasureAt(0)->Add(e);
    Draw();
    EXPECT_EQ(LengthOf(shared, 10, true), 62);
    EXPECT_EQ(LengthOf(alsoShared, 10, true), 62);
    EXPECT_EQ(LengthOf(alone, 10, true), 87);
}

TEST_F(TwoVoiceStemsDrawTest, AStemFollowsAVoiceChangeOnTheNextPass)
{
    // Lines are taken from earlier passes when nothing they show changed:
    // a note moved into the other voice changes the stems.
    NewScore(1);
    MeasureAt(0)->Add(Meter(4, 4));
    NoteScoreElement* upper = InVoice(Note('A', 5, DURATION_QUARTER, STEM_UP), 1);
    NoteScoreElement* lower = InVoice(Note('G', 4, DURATION_QUARTER, STEM_DOWN), 2);
    MeasureAt(0)->Add(upper);
    MeasureAt(0)->Add(lower);
    Draw();
    ASSERT_EQ(LengthOf(upper, 10, true), 62);
    lower->SetVoice(1);
    Draw();
    EXPECT_EQ(LengthOf(upper, 10, true), 87);
}

TEST_F(TwoVoiceStemsDrawTest, BeamedGroupsOfTwoVoicesStandCloserToTheirHeads)
{
    struct Case {
        const char* name;
        Pitch beamed;
        int stem;
        bool twoVoices;
        // From the heads' centres to the beam line; 0: the beam on the
        // middle line.
        int length;
    };
    const Case cases[] = {
        {"above the staff, alone", {'A', 5, 10}, STEM_UP, false, 88},
        {"above the staff, two voices", {'A', 5, 10}, STEM_UP, true, 75},
        {"below the staff, stems down, two voices", {'C', 4, -2}, STEM_DOWN, true, 75},
        // Far below with stems up: alone the beam reaches the middle line,
        // with a second voice under it the stems keep their length.
        {"far below, stems up, alone", {'F', 3, -6}, STEM_UP, false, 0},
        {"far below, stems up, two voices", {'F', 3, -6}, STEM_UP, true, 75},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NewScore(1);
        MeasureAt(0)->Add(Meter(2, 4));
        const bool up = c.stem == STEM_UP;
        const BeamValue values[] = {BEAM_BEGIN, BEAM_CONTINUE, BEAM_CONTINUE, BEAM_END};
        std::vector<NoteScoreElement*> group;
        for (BeamValue value : values) {
            NoteScoreElement* note = InVoice(Note(c.beamed.step, c.beamed.octave, DURATION_EIGHTH, c.stem), up ? 1 : 2);
            BeamMarks marks;
            marks.Set(1, value);
            marks.SetAutomatic(false);
            note->SetBeams(marks);
            MeasureAt(0)->Add(note);
            group.push_back(note);
        }
        if (c.twoVoices) {
            // The other voice on the far side of the heads from the beam.
            MeasureAt(0)->Add(InVoice(Note(up ? 'D' : 'A', up ? 3 : 5, DURATION_HALF, up ? STEM_DOWN : STEM_UP),
                                      up ? 2 : 1));
        }
        Draw();
        for (NoteScoreElement* note : group) {
            const Stroke* stem = StemOf(note, up, StaffY(c.beamed.position));
            ASSERT_NE(stem, nullptr);
            const int line = up ? stem->from.y : stem->to.y + 1;
            if (c.length == 0)
                EXPECT_EQ(line, StaffY(4));
            else
                EXPECT_EQ(std::abs(line - StaffY(c.beamed.position)), c.length);
        }
    }
}

} // namespace
