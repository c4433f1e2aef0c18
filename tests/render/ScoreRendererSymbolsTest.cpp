// Written symbols in a drawing pass: long and short types, stems of whole
// notes, head shapes, quarter tones and triple signs, marked signs; and the
// undo of edits that change them.
#include <gtest/gtest.h>

#include "app/MusicGlyphs.h"
#include "model/EditRecord.h"
#include "model/KeyScoreElement.h"
#include "model/MeasureScoreElement.h"
#include "model/NoteAccidentScoreElement.h"
#include "model/NoteHeads.h"
#include "model/RestScoreElement.h"
#include "support/RenderFixture.h"
#include "support/ScoreBuilder.h"

namespace {

using namespace ScoreBuilder;

// Checks which glyphs a drawing pass records for written symbols, and that edits to them can be
// undone. The drawing tests share one path: NewScore starts a fresh score, elements go into
// measure 0, Pass() draws, and the recorded strokes are counted by glyph code and their boxes
// compared with the elements' own. Elements have to be set up before Pass(), and strokes and boxes
// read after it. The undo test draws nothing, so it is a plain TEST working on the model through
// an EditRecord.
class ScoreRendererSymbolsTest : public RenderFixture {};

// Each note is created as a quarter and then given its written type, so a maxima or a 1024th comes
// out right only if the renderer follows the written type.
TEST_F(ScoreRendererSymbolsTest, NotesDrawTheHeadFlagAndStemOfTheirWrittenSymbols)
{
    struct Case {
        const char* name;
        int writtenType;
        int stem;
        int shape;
        int fill;
        int head;  // 0: no head drawn
        int flag;  // 0: no flag
        int stems; // stem glyphs drawn
    };
    // Written types count down from 9 for a maxima through 6 for a whole and 4 for a quarter, and
    // fall below zero past the 64th. Short flags sit at index -1 - type, so -1 takes entry 0 and
    // -4 entry 3. In ShapedHeads the second index is the filling: 0 black, 1 half, 2 whole, so the
    // filled diamond half expects [2][0], not [2][1].
    const Case cases[] = {
        {"long", 8, STEM_UP, NOTEHEAD_NORMAL, NOTEHEAD_FILL_BY_TYPE, MusicGlyphs::LongNotehead, 0, 0},
        {"maxima", 9, STEM_NONE, NOTEHEAD_NORMAL, NOTEHEAD_FILL_BY_TYPE, MusicGlyphs::MaximaNotehead, 0, 0},
        {"breve", 7, STEM_NONE, NOTEHEAD_NORMAL, NOTEHEAD_FILL_BY_TYPE, MusicGlyphs::BreveNotehead, 0, 0},
        {"whole with a written stem", 6, STEM_UP, NOTEHEAD_NORMAL, NOTEHEAD_FILL_BY_TYPE, MusicGlyphs::WholeNotehead,
         0, 0},
        {"128th up", -1, STEM_UP, NOTEHEAD_NORMAL, NOTEHEAD_FILL_BY_TYPE, MusicGlyphs::BlackNotehead,
         MusicGlyphs::ShortFlagsUp[0], 1},
        {"1024th down", -4, STEM_DOWN, NOTEHEAD_NORMAL, NOTEHEAD_FILL_BY_TYPE, MusicGlyphs::BlackNotehead,
         MusicGlyphs::ShortFlagsDown[3], 1},
        {"x quarter", 4, STEM_UP, NOTEHEAD_X, NOTEHEAD_FILL_BY_TYPE, MusicGlyphs::ShapedHeads[4][0], 0, 1},
        {"cross half", 5, STEM_UP, NOTEHEAD_CROSS, NOTEHEAD_FILL_BY_TYPE, MusicGlyphs::ShapedHeads[4][1], 0, 1},
        {"diamond whole", 6, STEM_NONE, NOTEHEAD_DIAMOND, NOTEHEAD_FILL_BY_TYPE, MusicGlyphs::ShapedHeads[2][2], 0, 0},
        {"filled diamond half", 5, STEM_UP, NOTEHEAD_DIAMOND, NOTEHEAD_FILLED, MusicGlyphs::ShapedHeads[2][0], 0, 1},
        {"hollow normal quarter", 4, STEM_UP, NOTEHEAD_NORMAL, NOTEHEAD_HOLLOW, MusicGlyphs::HalfNotehead, 0, 1},
        {"circle-x", 4, STEM_UP, NOTEHEAD_CIRCLE_X, NOTEHEAD_FILL_BY_TYPE, MusicGlyphs::CircleXNotehead, 0, 1},
        {"slash eighth", 3, STEM_UP, NOTEHEAD_SLASH, NOTEHEAD_FILL_BY_TYPE, MusicGlyphs::ShapedHeads[0][0],
         MusicGlyphs::Flag(3, true), 1},
        {"square", 4, STEM_DOWN, NOTEHEAD_SQUARE, NOTEHEAD_FILL_BY_TYPE, MusicGlyphs::ShapedHeads[3][0], 0, 1},
        {"no head", 4, STEM_UP, NOTEHEAD_NONE, NOTEHEAD_FILL_BY_TYPE, 0, 0, 1},
        {"a shape the font lacks", 4, STEM_UP, NOTEHEAD_FA_UP, NOTEHEAD_FILL_BY_TYPE, MusicGlyphs::BlackNotehead, 0, 1},
    };
    for (const Case& c : cases) {
        NewScore(1);
        NoteScoreElement* note = Note('B', 4, DURATION_QUARTER, c.stem);
        note->SetStem(c.stem);
        note->SetWrittenType(c.writtenType);
        // A shape without a glyph falls back to the plain head: NOTEHEAD_FA_UP on a quarter gives
        // the black one. NOTEHEAD_NONE draws no head but keeps the stem.
        note->SetNotehead(c.shape);
        note->SetHeadFill(c.fill);
        MeasureAt(0)->Add(note);
        Pass();
        if (c.head) {
            // ASSERT, because the next line indexes the first recorded head. The note's box must
            // equal that head's box, so stem and flag are not part of it.
            ASSERT_EQ(Glyphs(c.head).size(), 1u) << c.name;
            EXPECT_EQ(BoxOf(note), renderer.GetGlyphs().GetBox(c.head, Glyphs(c.head)[0].from)) << c.name;
        }
        // A shaped, long or missing head matches none of these three, so a plain head drawn in
        // addition to it is caught here.
        for (int head : {MusicGlyphs::BlackNotehead, MusicGlyphs::HalfNotehead, MusicGlyphs::WholeNotehead}) {
            if (head != c.head) {
                EXPECT_TRUE(Glyphs(head).empty()) << c.name << " " << head;
            }
        }
        EXPECT_EQ(Stems().size(), static_cast<size_t>(c.stems)) << c.name;
        if (c.flag) {
            EXPECT_EQ(Glyphs(c.flag).size(), 1u) << c.name;
        }
    }
}

TEST_F(ScoreRendererSymbolsTest, RestsShorterThanA64thDrawTheirOwnGlyphs)
{
    // The short rests are indexed like the short flags: type -1 uses entry 0, type -4 entry 3.
    for (int type = -4; type < 0; ++type) {
        NewScore(1);
        RestScoreElement* rest = Rest(DURATION_64TH);
        rest->SetWrittenType(type);
        MeasureAt(0)->Add(rest);
        Pass();
        EXPECT_EQ(Glyphs(MusicGlyphs::ShortRests[-1 - type]).size(), 1u) << type;
        // The rest was created as a 64th, so this glyph would appear if the written type were
        // ignored.
        EXPECT_TRUE(Glyphs(MusicGlyphs::Rest(DURATION_64TH)).empty()) << type;
    }
}

TEST_F(ScoreRendererSymbolsTest, WrittenSignsAndMarkedSignsAreDrawn)
{
    struct Case {
        const char* name;
        int accident;
        int marks;
        int open; // 0: drawn without parentheses or brackets
    };
    // Under one sharp, on F5: a plain sharp repeats the key and is left out.
    const Case cases[] = {
        {"plain sharp", ACCIDENTAL_SHARP, 0, 0},
        {"cautionary sharp", ACCIDENTAL_SHARP, ACCIDENTAL_MARK_CAUTIONARY, MusicGlyphs::ParenLeft},
        {"cautionary without parentheses", ACCIDENTAL_SHARP,
         ACCIDENTAL_MARK_CAUTIONARY | ACCIDENTAL_MARK_NO_PARENTHESES, 0},
        {"bracketed", ACCIDENTAL_SHARP, ACCIDENTAL_MARK_BRACKET | ACCIDENTAL_MARK_EDITORIAL, MusicGlyphs::BracketLeft},
        {"triple sharp", ACCIDENTAL_TRIPLE_SHARP, 0, 0},
        {"triple flat", ACCIDENTAL_TRIPLE_FLAT, 0, 0},
        {"quarter sharp", ACCIDENTAL_QUARTER_SHARP, 0, 0},
        {"three-quarters flat", ACCIDENTAL_THREE_QUARTERS_FLAT, ACCIDENTAL_MARK_PARENTHESES, MusicGlyphs::ParenLeft},
    };
    for (const Case& c : cases) {
        NewScore(1);
        auto* key = new KeyScoreElement();
        key->SetFifths(1);
        MeasureAt(0)->Add(key);
        NoteScoreElement* note = Note('F', 5, DURATION_QUARTER, STEM_DOWN, c.accident);
        note->GetAccident()->SetMarks(c.marks);
        MeasureAt(0)->Add(note);
        Pass();
        const int sign = MusicGlyphs::Accidental(c.accident);
        // The key signature draws one sharp of its own.
        const size_t keySigns = sign == MusicGlyphs::KeySharp ? 1 : 0;
        // In these cases a mark brings back a sharp that the key makes needless, even with its
        // parentheses turned off. The plain sharp thus expects 1 + 0 glyphs, the cautionary one 1
        // + 1, and a triple flat 0 + 1.
        const bool shown = !(c.accident == ACCIDENTAL_SHARP && c.marks == 0);
        ASSERT_EQ(Glyphs(sign).size(), keySigns + (shown ? 1 : 0)) << c.name;
        for (int open : {MusicGlyphs::ParenLeft, MusicGlyphs::BracketLeft})
            EXPECT_EQ(Glyphs(open).size(), open == c.open ? 1u : 0u) << c.name;
        if (!c.open)
            continue;
        // Parentheses round the sign, the closing one clear of the head.
        const int close = c.open == MusicGlyphs::ParenLeft ? MusicGlyphs::ParenRight : MusicGlyphs::BracketRight;
        ASSERT_EQ(Glyphs(close).size(), 1u) << c.name;
        const wxRect head = BoxOf(note);
        const wxRect closing = renderer.GetGlyphs().GetBox(close, Glyphs(close)[0].from);
        const wxRect opening = renderer.GetGlyphs().GetBox(c.open, Glyphs(c.open)[0].from);
        // The key's own sharp has the same code and is recorded first, so the last stroke is the
        // note's sign.
        const wxRect signBox = renderer.GetGlyphs().GetBox(sign, Glyphs(sign).back().from);
        EXPECT_LE(closing.GetRight(), head.x) << c.name;
        EXPECT_LE(opening.GetRight(), signBox.x) << c.name;
        EXPECT_LE(signBox.GetRight(), closing.x) << c.name;
        // The sign's box takes in its parentheses or brackets, not the bare sign alone.
        EXPECT_TRUE(BoxOf(note->GetAccident()).Contains(opening)) << c.name;
    }
}

TEST_F(ScoreRendererSymbolsTest, KeysOfMoreThanSevenSignsDoubleTheirFirstSigns)
{
    struct Case {
        int fifths;
        size_t singles;
        size_t doubles;
    };
    // Past seven, each further fifth turns a single sign into a double: n fifths give n - 7
    // doubles and 14 - n singles, so 9 gives 2 and 5, and -8 gives 1 and 6. Seven doubles are the
    // limit, so 30 draws the same as 14.
    const Case cases[] = {{7, 7, 0}, {-7, 7, 0}, {9, 5, 2}, {14, 0, 7}, {30, 0, 7}, {-8, 6, 1}, {-14, 0, 7}};
    for (const Case& c : cases) {
        NewScore(1);
        auto* key = new KeyScoreElement();
        key->SetFifths(c.fifths);
        MeasureAt(0)->Add(key);
        NoteScoreElement* note = Note('F', 4);
        MeasureAt(0)->Add(note);
        Pass();
        const bool sharps = c.fifths > 0;
        const int single = sharps ? MusicGlyphs::KeySharp : MusicGlyphs::KeyFlat;
        const int doubled = MusicGlyphs::Accidental(sharps ? ACCIDENTAL_SHARP_SHARP : ACCIDENTAL_FLAT_FLAT);
        EXPECT_EQ(Glyphs(single).size(), c.singles) << c.fifths;
        EXPECT_EQ(Glyphs(doubled).size(), c.doubles) << c.fifths;
        // Every sign's ink lies inside the key's box and before the note.
        const wxRect box = BoxOf(key);
        for (int code : {single, doubled}) {
            for (const auto& stroke : Glyphs(code)) {
                const wxRect ink = renderer.GetGlyphs().GetBox(code, stroke.from);
                EXPECT_TRUE(box.Contains(ink)) << c.fifths;
                EXPECT_LT(ink.GetRight(), BoxOf(note).x) << c.fifths;
            }
        }
    }
}

// The four edits share one recording, so a single Undo() must take back all of them. The note
// starts with a quarter sharp, so undoing has to restore that very sign, not merely remove the new
// one.
TEST(WrittenSymbolsUndo, UndoRestoresTheHeadAndTheSignMarks)
{
    NewScore(1);
    NoteScoreElement* note = Note('C', 5, DURATION_QUARTER, STEM_UP, ACCIDENTAL_QUARTER_SHARP);
    MeasureAt(0)->Add(note);
    EditRecord record;
    {
        EditRecord::Recording recording(record);
        note->SetNotehead(NOTEHEAD_X);
        note->SetHeadFill(NOTEHEAD_HOLLOW);
        note->GetAccident()->SetMarks(ACCIDENTAL_MARK_CAUTIONARY);
        note->GetAccident()->SetAccident(ACCIDENTAL_TRIPLE_FLAT);
    }
    ASSERT_TRUE(record.Undo());
    EXPECT_EQ(note->GetNotehead(), NOTEHEAD_NORMAL);
    EXPECT_EQ(note->GetHeadFill(), NOTEHEAD_FILL_BY_TYPE);
    EXPECT_EQ(note->GetAccident()->GetMarks(), 0);
    EXPECT_EQ(note->GetAccident()->GetAccident(), ACCIDENTAL_QUARTER_SHARP);
    ASSERT_TRUE(record.Redo());
    EXPECT_EQ(note->GetNotehead(), NOTEHEAD_X);
    EXPECT_EQ(note->GetAccident()->GetMarks(), ACCIDENTAL_MARK_CAUTIONARY);
    // A plain TEST has no fixture to tear down, so the score is cleared by hand.
    Clear();
}

} // namespace
