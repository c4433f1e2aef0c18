// File names that are not valid UTF-8: kept byte for byte, shown escaped.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "app/FileBytes.h"
#include "app/FileNames.h"
#include "support/ScratchDirectory.h"

namespace {

struct Shown {
    const char* bytes;
    const char* shown;
};

class ShownBytesTable : public ::testing::TestWithParam<Shown> {};

// Valid sequences must come back byte for byte, while each byte outside one becomes a backslash,
// an x and two hex digits. The cut-off pair E2 82 thus turns into eight characters.
TEST_P(ShownBytesTable, EscapesOnlyWhatIsNotUtf8)
{
    EXPECT_EQ(ShownBytes(GetParam().bytes), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Table, ShownBytesTable,
                         ::testing::Values(Shown{"score.xml", "score.xml"},
                                           Shown{"Dvo\xC5\x99\xC3\xA1k.xml", "Dvo\xC5\x99\xC3\xA1k.xml"},
                                           Shown{"sc\xFFore.xml", "sc\\xFFore.xml"},
                                           // Latin-1 "é", a lone continuation byte, a cut-off sequence.
                                           Shown{"caf\xE9", "caf\\xE9"}, Shown{"\x80x", "\\x80x"},
                                           Shown{"\xE2\x82", "\\xE2\\x82"}, Shown{"", ""}));

TEST(FileNames, NameThatIsNotUtf8IsOpenedAndShownEscaped)
{
    ScratchDirectory scratch;
    const char* const bytes = "sc\xFFore.xml";
    {
        // The stream closes at the end of this block, so all four bytes are written before the
        // file is opened for reading.
        std::ofstream out(bytes, std::ios::binary); // the name as the system has it
        out << "<a/>";
    }
    KeepFileNameBytes();
    const wxString name = FileNameFromBytes(bytes);
    // Stops here if the conversion lost the name, as the checks below all build on it.
    ASSERT_FALSE(name.empty());
    FileBytes file;
    ASSERT_EQ(file.Open(name, 1024), FileBytes::Status::Ok) << file.GetReason();
    EXPECT_EQ(std::string(file.Data(), file.Size()), "<a/>");
    // The same name that just opened the file is shown with its FF byte escaped, so showing does
    // not alter what is used for opening.
    EXPECT_EQ(ShownFileName(name), "sc\\xFFore.xml");
    EXPECT_EQ(ShownFileName(FileNameFromBytes("score.xml")), "score.xml");
}

} // namespace
