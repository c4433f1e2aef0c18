// The status-bar line that says what an import left out.
#include <gtest/gtest.h>

#include "musicxml/ImportReport.h"

namespace {

TEST(ImportReportLine, CountsInTheirOrderWithOneOrMany)
{
    ImportReport nothing;
    EXPECT_EQ(DescribeImportReport(nothing), "");

    ImportReport one;
    one.otherStaves = 1;
    one.graceNotes = 1;
    one.slurs = 1;
    EXPECT_EQ(DescribeImportReport(one), "Left out of the import: 1 note on another staff, 1 grace note, 1 slur.");

    ImportReport many;
    many.otherVoices = 12;
    many.lyrics = 2;
    many.marks = 1;
    many.directions = 3;
    EXPECT_EQ(DescribeImportReport(many), "Left out of the import: 12 notes in other voices, 2 lyrics, "
                                          "1 articulation or ornament, 3 other directions.");
}

} // namespace
