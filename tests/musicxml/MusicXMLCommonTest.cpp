// The element-name table and the value vocabularies shared by reader and
// writer.
#include <gtest/gtest.h>

#include <set>

#include "musicxml/MusicXMLCommon.h"
#include "model/ScoreCodes.h"
#include "musicxml/MusicXMLValues.h"

namespace {

// A code is the index of its name in the table, so the fixed numbers here (0, 38, 118, 131) pin
// the order: a name inserted in the middle shifts every later code and fails this test.
TEST(MusicXMLCommon, CodesAreThePlacesInTheList)
{
    const MusicXMLCommon* common = MusicXMLCommon::GetInstance();
    EXPECT_EQ(common, MusicXMLCommon::GetInstance());
    EXPECT_EQ(common->CodeOf("score-partwise"), 0);
    EXPECT_EQ(common->CodeOf("note"), MXL_NOTE);
    EXPECT_EQ(MXL_NOTE, 38);
    EXPECT_EQ(common->CodeOf("barline"), 118);
    EXPECT_EQ(common->NameOf(131), "number");
    EXPECT_EQ(common->NameOf(MXL_TIME_MODIFICATION), "time-modification");
    std::set<wxString> names;
    // Going from code to name and back must return the same code by both lookups, the wxString one
    // and the UTF-8 one. Two codes sharing a name would break this, and would also leave the set
    // smaller than MXL_CODE_COUNT.
    for (int code = 0; code < MXL_CODE_COUNT; ++code) {
        EXPECT_EQ(common->CodeOf(common->NameOf(code)), code);
        EXPECT_EQ(common->CodeOfUtf8(common->NameOf(code).utf8_string()), code);
        names.insert(common->NameOf(code));
    }
    EXPECT_EQ(names.size(), static_cast<size_t>(MXL_CODE_COUNT));
    EXPECT_EQ(common->CodeOf("movement-title"), MXL_MOVEMENT_TITLE);
}

TEST(MusicXMLCommon, NamesOutsideTheListHaveNoCode)
{
    const MusicXMLCommon* common = MusicXMLCommon::GetInstance();
    // Lookup is exact: case counts and a trailing blank is not trimmed, so "note " has no code
    // although "note" has.
    for (const char* name : {"Score-Partwise", "NOTE", "movement-number", "", "note ", "notations2"})
    {
        EXPECT_EQ(common->CodeOf(name), MXL_NO_CODE) << name;
        EXPECT_EQ(common->CodeOfUtf8(name), MXL_NO_CODE) << name;
    }
    // The two indexes just outside the table, one before its start and one past its end, give an
    // empty name.
    EXPECT_TRUE(common->NameOf(-1).empty());
    EXPECT_TRUE(common->NameOf(MXL_CODE_COUNT).empty());
}

struct TextCase {
    const char* text;
    int code;
};

TEST(MusicXMLValues, ReadingTakesWholeTextsAndFallsBack)
{
    // Codes grow with the length of the note, and those shorter than a 64th go below zero, down to
    // -4 for "1024th". Unknown text falls back to 0, which is also the code of "64th", so a caller
    // cannot tell the two apart by the result.
    const TextCase types[] = {{"64th", 0}, {"32nd", 1}, {"16th", 2}, {"eighth", 3}, {"quarter", 4}, {"half", 5},
                              {"whole", 6}, {"breve", 7}, {"long", 8}, {"maxima", 9}, {"128th", -1},
                              {"1024th", -4}, {"2048th", 0}, {"Quarter", 0}, {"", 0}};
    for (const TextCase& c : types)
        EXPECT_EQ(DurationCodeFromText(c.text), c.code) << c.text;
    // Two spellings share code 4; writing that code gives "sharp-sharp", so "double-sharp" does
    // not come back as it was spelled.
    const TextCase accidentals[] = {{"natural", 0}, {"flat", 1}, {"flat-flat", 2}, {"sharp", 3}, {"sharp-sharp", 4},
                                    {"double-sharp", 4}, {"triple-sharp", 5}, {"triple-flat", 6},
                                    {"quarter-sharp", 7}, {"quarter-flat", 8}, {"three-quarters-sharp", 9},
                                    {"three-quarters-flat", 10}, {"slash-flat", 0}, {"double-flat", 0}};
    for (const TextCase& c : accidentals)
        EXPECT_EQ(AccidentalCodeFromText(c.text), c.code) << c.text;
    const TextCase signs[] = {{"G", 0}, {"F", 1}, {"C", 2}, {"percussion", 3}, {"TAB", 4}, {"none", 5},
                              {"g", 0}, {"jianpu", 0}};
    for (const TextCase& c : signs)
        EXPECT_EQ(ClefSignFromText(c.text), c.code) << c.text;
    const TextCase stems[] = {{"down", 1}, {"up", 2}, {"none", 0}, {"double", 0}, {"Up", 0}};
    for (const TextCase& c : stems)
        EXPECT_EQ(StemFromText(c.text), c.code) << c.text;
}

TEST(MusicXMLValues, WritingHasNoTextOutsideTheTables)
{
    EXPECT_EQ(*DurationText(4), "quarter");
    EXPECT_EQ(*DurationText(7), "breve");
    EXPECT_EQ(*DurationText(-4), "1024th");
    // 10 and -5 lie one step beyond the ends of the duration table (9 and -4). The result is a
    // null pointer, so callers must check it before dereferencing.
    EXPECT_EQ(DurationText(10), nullptr);
    EXPECT_EQ(DurationText(-5), nullptr);
    EXPECT_EQ(*AccidentalText(4), "sharp-sharp");
    EXPECT_EQ(*AccidentalText(10), "three-quarters-flat");
    EXPECT_EQ(AccidentalText(11), nullptr);
    EXPECT_EQ(ClefSignText(4), "TAB");
    EXPECT_EQ(ClefSignText(9), "G");
    // Stem code 0 is written as "none" only for notes that would normally have a stem. Whole notes
    // and breves (7) get no text at all.
    EXPECT_EQ(StemText(0, DURATION_WHOLE), nullptr);
    EXPECT_EQ(StemText(0, 7), nullptr);
    EXPECT_EQ(*StemText(0, DURATION_QUARTER), "none");
    EXPECT_EQ(*StemText(0, DURATION_64TH), "none");
    EXPECT_EQ(*StemText(1, DURATION_QUARTER), "down");
    EXPECT_EQ(*StemText(2, DURATION_HALF), "up");
    EXPECT_EQ(*StemText(7, DURATION_EIGHTH), "up");
}

} // namespace
