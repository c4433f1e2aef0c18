// Beams take room in the layout: a beamed group far below one staff and
// another far above the next push the staves apart until their stems and
// beams (which stand farther out than a stem alone when the group has
// several levels or a slope) keep clear of each other; a low group at a
// system's end pushes the next system down. Flags alike.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <vector>

#include "app/MusicGlyphs.h"
#include "model/Beams.h"
#include "model/DocumentScoreElement.h"
#include "model/MeasureScoreElement.h"
#include "model/NoteScoreElement.h"
#include "model/StaffGeometry.h"
#include "model/StaffScoreElement.h"
#include "render/ScoreLayout.h"
#include "support/RenderFixture.h"
#include "support/ScoreBuilder.h"

namespace {

using namespace ScoreBuilder;
using Stroke = ScorePainter::Stroke;

struct Pitch {
    char step;
    int octave;
};

// Room the layout keeps between the music of neighbouring staves.
const int kClearance = 25;

class BeamRoomDrawTest : public RenderFixture {
protected:
    void SetUp() override
    {
        RenderFixture::SetUp();
        ScoreLayout::GetInstance()->SetAutomaticBreaks(true);
    }
    // `staves` staves of `measures` measures (each staff its own part).
    void Build(int staves, int measures)
    {
        Clear();
        for (int s = 0; s < staves; ++s) {
            auto* staff = new StaffScoreElement();
            for (int i = 0; i < measures; ++i)
                staff->Add(new MeasureScoreElement());
            DocumentScoreElement::GetInstance()->Add(staff);
        }
    }
    static ScoreElement* MeasureOf(int staff, int index)
    {
        return DocumentScoreElement::GetInstance()->GetChild(staff)->GetChild(index);
    }
    // One beamed group of the pitches in the measure, stems as given;
    // flagged notes when not `beamed`.
    static std::vector<NoteScoreElement*> Group(ScoreElement* measure, const std::vector<Pitch>& pitches, int type, int stem,
                                                bool beamed = true)
    {
        std::vector<NoteScoreElement*> notes;
        for (size_t i = 0; i < pitches.size(); ++i) {
            NoteScoreElement* note = Note(pitches[i].step, pitches[i].octave, type, stem);
            BeamMarks marks;
            const BeamValue value = i == 0 ? BEAM_BEGIN : i + 1 == pitches.size() ? BEAM_END : BEAM_CONTINUE;
            for (int level = 1; beamed && level <= 4 - type; ++level)
                marks.Set(level, value);
            marks.SetAutomatic(false);
            note->SetBeams(marks);
            measure->Add(note);
            notes.push_back(note);
        }
        return notes;
    }
    static int StaffTop(int staff, int index)
    {
        const wxRect box = BoxOf(MeasureOf(staff, index));
        return box.y + (box.height - StaffGeometry::kHeight) / 2;
    }
    // The farthest end of the notes' stems (where their beam's outer edge
    // lies) and of their flags' ink: the least y going up, the greatest
    // going down.
    int StemsEnd(const std::vector<NoteScoreElement*>& notes, bool up) const
    {
        int end = up ? INT_MAX : INT_MIN;
        auto widen = [&](int top, int bottom) { end = up ? std::min(end, top) : std::max(end, bottom); };
        for (const NoteScoreElement* note : notes) {
            const int anchorX = PointX(note) - kHalfCellWidth;
            const int x = up ? anchorX + 25 : anchorX;
            for (const Stroke& stem : Stems())
                if (stem.from.x == x)
                    widen(stem.from.y, stem.to.y);
            const int flag = MusicGlyphs::Flag(note->GetWrittenType(), up);
            for (const Stroke& glyph : Glyphs(flag))
                if (glyph.from.x == x) {
                    const wxRect ink = renderer.GetGlyphs().GetBox(flag, glyph.from);
                    widen(ink.y, ink.GetBottom());
                }
        }
        return end;
    }
};

TEST_F(BeamRoomDrawTest, BeamsFarOutsideTwoStavesKeepClearOfEachOther)
{
    struct Case {
        const char* name;
        int type;
        std::vector<Pitch> low;  // below the upper staff, stems down
        std::vector<Pitch> high; // above the lower staff, stems up
        bool beamed;
    };
    const Case cases[] = {
        {"sixty-fourths, four levels", DURATION_64TH, {{'A', 3}, {'A', 3}, {'A', 3}, {'A', 3}},
         {{'C', 6}, {'C', 6}, {'C', 6}, {'C', 6}}, true},
        {"thirty-seconds", DURATION_32ND, {{'G', 3}, {'A', 3}, {'B', 3}, {'C', 4}}, {{'D', 6}, {'C', 6}, {'B', 5}, {'A', 5}},
         true},
        // The flags of the shortest notes carry their stems farther out.
        {"flagged sixty-fourths", DURATION_64TH, {{'A', 3}, {'B', 3}}, {{'C', 6}, {'B', 5}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Build(2, 1);
        const std::vector<NoteScoreElement*> low = Group(MeasureOf(0, 0), c.low, c.type, STEM_DOWN, c.beamed);
        const std::vector<NoteScoreElement*> high = Group(MeasureOf(1, 0), c.high, c.type, STEM_UP, c.beamed);
        Pass();
        ASSERT_GT(StaffTop(1, 0), StaffTop(0, 0));
        const int lowest = StemsEnd(low, false);
        const int highest = StemsEnd(high, true);
        ASSERT_NE(lowest, INT_MIN);
        ASSERT_NE(highest, INT_MAX);
        EXPECT_GE(highest - lowest, kClearance);
        // Neither group crosses into the other staff.
        EXPECT_LT(lowest, StaffTop(1, 0));
        EXPECT_GT(highest, StaffTop(0, 0) + StaffGeometry::kHeight);
    }
}

TEST_F(BeamRoomDrawTest, ALowBeamAtASystemsEndPushesTheNextSystemDown)
{
    // Systems 200 apart at the least; a measure each.
    ScoreLayout* layout = ScoreLayout::GetInstance();
    layout->SetLineSpace(20);
    layout->SetAutomaticBreaks(false);
    layout->SetMeasuresPerLine(1);
    ASSERT_TRUE(layout->Save());
    struct Case {
        int type;
        int levels;
    };
    int previousGap = 0;
    for (const Case& c : {Case{DURATION_EIGHTH, 1}, Case{DURATION_64TH, 4}}) {
        SCOPED_TRACE(c.levels);
        Build(1, 2);
        const std::vector<NoteScoreElement*> low = Group(MeasureOf(0, 0), {{'A', 3}, {'A', 3}, {'A', 3}, {'A', 3}}, c.type, STEM_DOWN);
        Pass();
        const int lowest = StemsEnd(low, false);
        ASSERT_NE(lowest, INT_MIN);
        const int next = StaffTop(0, 1);
        // As below notes on ledger lines: a staff's height and the
        // clearance between the lowest ink and the next system.
        EXPECT_GE(next - lowest, StaffGeometry::kHeight + kClearance);
        // The deeper beam takes the next system farther down.
        EXPECT_GT(next - StaffTop(0, 0), previousGap);
        previousGap = next - StaffTop(0, 0);
    }
}

} // namespace
