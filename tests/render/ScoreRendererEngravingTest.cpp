// Engraving rules checked on the recorded draw calls of a pass: key
// signatures at line starts and their cancelling naturals.
#include <gtest/gtest.h>

#include "app/MusicGlyphs.h"
#include "model/KeyScoreElement.h"
#include "model/MeasureScoreElement.h"
#include "model/NoteScoreElement.h"
#include "model/ScoreCodes.h"
#include "support/RenderFixture.h"
#include "support/ScoreBuilder.h"

namespace {

using namespace ScoreBuilder;
using Stroke = ScorePainter::Stroke;

class EngravingTest : public RenderFixture {
protected:
    // The y of each glyph of the code drawn on the line (its staff top).
    std::vector<int> PositionsOn(int code, int line) const
    {
        std::vector<int> positions;
        const int top = kFirstStaffTop + line * kLineDistance;
        for (const Stroke& s : Glyphs(code)) {
            const int y = s.from.y + kHalfCellHeight;
            if (y >= top - 150 && y < top + 250)
                positions.push_back((top + 100 - y) * 2 / 25 + ((top + 100 - y) * 2 % 25 > 12 ? 1 : 0));
        }
        return positions;
    }
};

TEST_F(EngravingTest, EveryLineStartRepeatsTheKeyInForceAfterTheClef)
{
    NewScore(16); // four lines
    KeyScoreElement* key = MakeKey(4);
    MeasureAt(0)->Add(key);
    NoteScoreElement* note = Note('C', 5);
    MeasureAt(4)->Add(note);
    Pass();
    const wxRect box = BoxOf(key);
    const std::vector<int> sharps = {8, 5, 9, 6};
    for (int line = 0; line < 4; ++line) {
        EXPECT_EQ(PositionsOn(MusicGlyphs::KeySharp, line), sharps) << "line " << line;
        EXPECT_EQ(MeasureAt(4 * line)->GetKey(), key);
    }
    // The repeats stand where the first line's key stands and leave the
    // key's own box alone; the music of the line starts after them.
    EXPECT_EQ(BoxOf(key), box);
    const std::vector<Stroke> signs = Glyphs(MusicGlyphs::KeySharp);
    ASSERT_EQ(signs.size(), 16u);
    for (int line = 1; line < 4; ++line)
        EXPECT_EQ(signs[4 * line].from.x, signs[0].from.x) << line;
    EXPECT_GT(BoxOf(note).x, signs[7].from.x + renderer.GetGlyphs().GetExtent(MusicGlyphs::KeySharp).x);
}

TEST_F(EngravingTest, AKeyChangeCancelsWhatThePlayerWouldOtherwiseKeep)
{
    const int natural = MusicGlyphs::Accidental(ACCIDENTAL_NATURAL);
    struct Case {
        int from;
        int to;
        std::vector<int> naturals;
        std::vector<int> sharps;
        std::vector<int> flats;
    };
    const Case cases[] = {
        {3, 1, {5, 9}, {8}, {}},        // fewer sharps: the dropped ones
        {2, -1, {8, 5}, {}, {4}},       // the other kind: all of them
        {-2, 0, {4, 7}, {}, {}},        // to no key
        {1, 3, {}, {8, 5, 9}, {}},      // more of the same kind add only
        {-2, -4, {}, {}, {4, 7, 3, 6}}, //
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " to " << c.to);
        NewScore(4);
        MeasureAt(0)->Add(MakeKey(c.from));
        MeasureAt(2)->Add(MakeKey(c.to));
        Pass();
        // Measure 0 draws the old key, measure 2 the change.
        std::vector<int> naturals = PositionsOn(natural, 0);
        EXPECT_EQ(naturals, c.naturals);
        std::vector<int> sharps = PositionsOn(MusicGlyphs::KeySharp, 0);
        std::vector<int> flats = PositionsOn(MusicGlyphs::KeyFlat, 0);
        const size_t oldCount = static_cast<size_t>(std::abs(c.from));
        std::vector<int>& old = c.from > 0 ? sharps : flats;
        ASSERT_GE(old.size(), oldCount);
        old.erase(old.begin(), old.begin() + static_cast<long>(oldCount));
        EXPECT_EQ(sharps, c.sharps);
        EXPECT_EQ(flats, c.flats);
    }
}

TEST_F(EngravingTest, AKeyChangeAtALineStartShowsTheNewKeyOnly)
{
    NewScore(8);
    MeasureAt(0)->Add(MakeKey(3));
    MeasureAt(4)->Add(MakeKey(-1));
    Pass();
    EXPECT_TRUE(PositionsOn(MusicGlyphs::KeySharp, 1).empty());
    EXPECT_EQ(PositionsOn(MusicGlyphs::Accidental(ACCIDENTAL_NATURAL), 1), (std::vector<int>{8, 5, 9}));
    EXPECT_EQ(PositionsOn(MusicGlyphs::KeyFlat, 1), std::vector<int>{4});
}

} // namespace
