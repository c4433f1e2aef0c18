// Staff positions, pitches, durations, dots, chord types and the key's
// alteration of each step.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "model/DotScoreElement.h"
#include "model/ElementRelease.h"
#include "model/PitchRules.h"
#include "model/RestScoreElement.h"
#include "model/ScoreCodes.h"
#include "support/ModelBuilders.h"
#include "model/MusicalTime.h"
#include "support/FractionPrint.h"

namespace {

// Position 0 is the bottom line and each step up the scale adds 1, with negative positions below
// the staff. Each row is read in both directions, from position to pitch and back.
struct PositionCase {
    int clef;
    int position;
    char step;
    int octave;
};

// Many rows sit where the octave number changes, between B and C: under the G clef -3 is B3 and -2
// is C4, -10 is B2 and -9 is C3. Counting seven steps to the octave, E4 is 30, so -10 gives 20,
// which is two octaves and six steps: B2.
const PositionCase POSITION_CASES[] = {
    {CLEF_G, 0, 'E', 4}, {CLEF_G, 1, 'F', 4}, {CLEF_G, 2, 'G', 4}, {CLEF_G, 3, 'A', 4},
    {CLEF_G, 4, 'B', 4}, {CLEF_G, 5, 'C', 5}, {CLEF_G, 6, 'D', 5}, {CLEF_G, 7, 'E', 5},
    {CLEF_G, 8, 'F', 5}, {CLEF_G, -2, 'C', 4}, {CLEF_G, -3, 'B', 3}, {CLEF_G, -10, 'B', 2},
    {CLEF_G, -9, 'C', 3}, {CLEF_G, 12, 'C', 6}, {CLEF_G, 19, 'C', 7},
    {CLEF_F, 0, 'G', 2}, {CLEF_F, 8, 'A', 3}, {CLEF_F, 10, 'C', 4}, {CLEF_F, -5, 'B', 1},
    {CLEF_C, 4, 'C', 4}, {CLEF_C, 0, 'F', 3}, {CLEF_C, 8, 'G', 4},
};

TEST(PitchFromStaffPositionTest, GivesTheDiatonicPitchUnderEachClef)
{
    for (const PositionCase& c : POSITION_CASES) {
        const StaffPitch pitch = PitchFromStaffPosition(c.position, c.clef);
        EXPECT_EQ(pitch.step, c.step) << "clef " << c.clef << " position " << c.position;
        EXPECT_EQ(pitch.octave, c.octave) << "clef " << c.clef << " position " << c.position;
    }
}

TEST(StaffPositionOfTest, InvertsThePitchUnderGFAndCClefs)
{
    for (const PositionCase& c : POSITION_CASES) {
        std::unique_ptr<NoteScoreElement> note(MakeNote(c.step, c.octave));
        EXPECT_EQ(StaffPositionOf(note.get(), c.clef), c.position) << c.step << c.octave;
    }
    // The round trip goes far beyond the table. Under the F clef position -30 is an E in octave
    // -2, so the division into octaves must round down for negative counts too.
    for (int clef : {CLEF_G, CLEF_F, CLEF_C})
        for (int position = -30; position <= 30; ++position) {
            const StaffPitch pitch = PitchFromStaffPosition(position, clef);
            std::unique_ptr<NoteScoreElement> note(MakeNote(pitch.step, pitch.octave));
            EXPECT_EQ(StaffPositionOf(note.get(), clef), position) << "clef " << clef;
        }
}

TEST(StaffPositionOfTest, OtherSignsUseTheirOwnOffsetInEachDirection)
{
    std::unique_ptr<NoteScoreElement> middleC(MakeNote('C', 4));
    std::unique_ptr<NoteScoreElement> noStep(MakeNote('X', 5));
    // For these signs the two functions are not inverses: middle C stands at 0, while C4 is read
    // from position -2. That is why the round trip above keeps to three clefs.
    for (int clef : {int(CLEF_PERCUSSION), int(CLEF_TAB), int(CLEF_NONE), 17}) {
        EXPECT_EQ(StaffPositionOf(middleC.get(), clef), 0);
        const StaffPitch pitch = PitchFromStaffPosition(-2, clef);
        EXPECT_EQ(pitch.step, 'C');
        EXPECT_EQ(pitch.octave, 4);
    }
    // X is no step name. The note is placed where the table has C4, at 10 and -2, even though its
    // octave is 5.
    EXPECT_EQ(StaffPositionOf(noStep.get(), CLEF_F), 10);
    EXPECT_EQ(StaffPositionOf(noStep.get(), CLEF_G), -2);
}

TEST(CountDotsTest, CountsOnlyDots)
{
    // The accidental is a child of the note as well, so a count of all children would give 1 here.
    std::unique_ptr<NoteScoreElement> note(MakeNote('C', 4, ACCIDENTAL_SHARP));
    EXPECT_EQ(CountDots(note.get()), 0);
    note->Add(new DotScoreElement());
    note->Add(new DotScoreElement());
    EXPECT_EQ(CountDots(note.get()), 2);
    // A dot asked about itself gives 0, because only the children are counted.
    DotScoreElement leaf;
    EXPECT_EQ(CountDots(&leaf), 0);
    // The unique_ptr has to let go first, or the note would be destroyed twice.
    ScoreElement* owned = note.release();
    DestroyDetached(owned);
}

TEST(SetChordTypeTest, WholeClearsStemsAndLengthsFollowTheType)
{
    NoteScoreElement* a = MakeNote('C', 4);
    NoteScoreElement* b = MakeNote('E', 4);
    a->SetStem(STEM_UP);
    b->SetStem(STEM_UP);
    // A length read from a file stands apart from the note's type. It has to be cleared when the
    // type changes, or the note would still last 3/16 after becoming a whole note.
    a->SetFileLength(Fraction::Of(3, 16));
    auto* chord = Holding<ChordScoreElement>({a, b});

    SetChordType(chord, DURATION_HALF);
    EXPECT_EQ(a->GetType(), DURATION_HALF);
    // A half note has a stem, so its direction is kept; only the change to a whole note below
    // clears it.
    EXPECT_EQ(a->GetStem(), STEM_UP);
    SetChordType(chord, DURATION_WHOLE);
    EXPECT_EQ(b->GetType(), DURATION_WHOLE);
    EXPECT_EQ(a->GetStem(), STEM_NONE);
    EXPECT_EQ(b->GetStem(), STEM_NONE);
    EXPECT_FALSE(a->HasFileLength());
    EXPECT_EQ(LengthOf(a), Fraction::Whole(1));
    DestroyDetached(chord);
}

TEST(KeyAccidentalTest, KeyAltersItsStepsInOrderOfFifths)
{
    // Each string lists the steps that the key alters: -3 gives B, E and A flat.
    struct Case {
        int fifths;
        const char* sharp;
        const char* flat;
    };
    const Case cases[] = {
        {0, "", ""},        {1, "F", ""},       {2, "FC", ""},       {5, "FCGDA", ""},
        {7, "FCGDAEB", ""}, {-1, "", "B"},      {-3, "", "BEA"},     {-7, "", "BEADGCF"},
    };
    for (const Case& c : cases)
        for (char step : std::string("ABCDEFG")) {
            const std::string sharp(c.sharp), flat(c.flat);
            // A step found in neither string is natural. With 2 fifths, C is found in "FC" and
            // expects a sharp, while B expects a natural.
            const int expected = sharp.find(step) != std::string::npos ? ACCIDENTAL_SHARP
                : flat.find(step) != std::string::npos                 ? ACCIDENTAL_FLAT
                                                                       : ACCIDENTAL_NATURAL;
            EXPECT_EQ(KeyAccidentalForStep(c.fifths, step), expected) << c.fifths << " " << step;
        }
}

TEST(KeyAccidentalTest, AppliesInEveryOctaveAndWithoutKeyIsNatural)
{
    std::unique_ptr<KeyScoreElement> key(MakeKey(1));
    for (int octave = 0; octave <= 8; ++octave) {
        std::unique_ptr<NoteScoreElement> f(MakeNote('F', octave));
        EXPECT_EQ(KeyAccidentalAt(key.get(), f.get()), ACCIDENTAL_SHARP) << octave;
        // A null key is a valid argument and means that no key is in force.
        EXPECT_EQ(KeyAccidentalAt(nullptr, f.get()), ACCIDENTAL_NATURAL);
    }
}

} // namespace
