// Measures a staff leaves empty are written with a whole-measure rest, so
// that other programs read the file without filling in rests of their own;
// the file reads back to the same file.
#include <gtest/gtest.h>

#include <cstdlib>
#include <regex>

#include <wx/filefn.h>

#include "ImportTestSupport.h"
#include "XsdCheck.h"
#include "model/DocumentScoreElement.h"
#include "model/NewScore.h"
#include "model/ScoreDeleter.h"
#include "musicxml/MusicXMLImporter.h"
#include "support/InstrumentsFixture.h"
#include "support/ScoreBuilder.h"

namespace {

// Builds new scores from instrument templates, exports them and counts the whole-measure rests in
// the written text. Each table row then runs the file through the schema check, imports it and
// exports it again, and the two files must hold the same bytes. All of this goes through one
// shared document, so it is emptied between the first export and the import.
class EmptyMeasureRests : public InstrumentsFixture {};

size_t Count(const std::string& text, const std::string& what)
{
    size_t count = 0;
    // The search resumes one character after each hit, so overlapping matches would count as well;
    // text without a match gives 0.
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++count;
    return count;
}

TEST_F(EmptyMeasureRests, ANewScoreWritesAMeasureRestInEveryEmptyStaffAndReadsBackTheSame)
{
    // The durations in the rest column follow from 24 divisions per quarter: 4/4 is 4 * 24 = 96,
    // 6/8 is 6 * 12 = 72 and 3/4 is 3 * 24 = 72.
    struct Case {
        const char* score;
        int beats;
        int beatType;
        int pickupBeats;
        int staves;
        const char* rest; // the first staff's rest
        bool noteInFirstMeasure;
    };
    const Case cases[] = {
        {"string-quartet", 4, 4, 0, 4, "<note><rest measure=\"yes\"/><duration>96</duration></note>", false},
        {"string-quartet", 6, 8, 0, 4, "<note><rest measure=\"yes\"/><duration>72</duration></note>", false},
        // The pickup holds its beats in rests; the full measures get one.
        {"string-quartet", 3, 4, 1, 4, "<note><rest measure=\"yes\"/><duration>72</duration></note>", false},
        // Two staves of a part: the second staff's rest after a backup.
        {"piano", 4, 4, 0, 2, "<note><rest measure=\"yes\"/><duration>96</duration><voice>1</voice><staff>1</staff></note>", true},
    };
    // Counts full measures only; a pickup comes on top and adds nothing to the expected number of
    // measure rests.
    const int measures = 3;
    for (const Case& c : cases) {
        NewScore::Setup setup;
        setup.parts = InstrumentList::GetInstance()->PartsOf(Template(c.score));
        setup.beats = c.beats;
        setup.beatType = c.beatType;
        setup.pickupBeats = c.pickupBeats;
        setup.measures = measures;
        NewScore::Build(setup);
        // With a pickup the staff's child 0 is the short measure, so the first full one is child
        // 1.
        ScoreElement* first = DocumentScoreElement::GetInstance()->GetChild(0)->GetChild(c.pickupBeats ? 1 : 0);
        // A whole note fills the 4/4 measure of the first staff, which then needs no rest; the
        // second staff's measure stays empty.
        if (c.noteInFirstMeasure)
            first->Add(ScoreBuilder::Note('C', 5, DURATION_WHOLE));
        TempDir dir;
        const std::string file = dir.Path() + "/empty.musicxml";
        const std::string again = dir.Path() + "/again.musicxml";
        ASSERT_TRUE(ExportTo(file)) << c.score;
        const std::string text = ReadWholeFile(file);
        // Strips the white space between tags, so that a search string can span elements the
        // export puts on separate lines. The text itself stays as written for the byte comparison
        // below.
        const std::string compact = std::regex_replace(text, std::regex(">\\s+<"), "><");
        // The quartet rows expect 3 * 4 = 12 rests, the piano row 3 * 2 - 1 = 5.
        EXPECT_EQ(Count(text, "<rest measure=\"yes\"/>"), size_t(measures * c.staves - (c.noteInFirstMeasure ? 1 : 0)))
            << c.score << " " << c.beats << "/" << c.beatType;
        EXPECT_NE(compact.find(c.rest), std::string::npos) << c.score << " " << c.beats << "/" << c.beatType;
        EXPECT_EQ(compact.find("<measure number=\"2\"></measure>"), std::string::npos);
        // The backup of 96 goes back over a full 4/4 measure, so the second staff's rest starts
        // where the first staff did.
        if (c.staves == 2) {
            EXPECT_NE(compact.find("<backup><duration>96</duration></backup><note><rest measure=\"yes\"/>"
                                   "<duration>96</duration><voice>1</voice><staff>2</staff></note>"),
                      std::string::npos);
        }
        // An empty list of failures proves nothing if the checker never started, so that is tested
        // separately.
        bool ran = false;
        std::string report;
        EXPECT_TRUE(FilesFailingSchema({file}, ran, report).empty()) << report;
        EXPECT_TRUE(ran) << "xmllint could not be run";
        // The variable's value is a path prefix: the piano row is kept as prefix-piano4.musicxml.
        // The beats keep the three quartet rows from overwriting each other.
        if (const char* keep = std::getenv("ORVANE_KEEP_EXPORT"))
            wxCopyFile(file, wxString(keep) + "-" + c.score + std::to_string(c.beats) + ".musicxml");

        // With the document emptied, the second export can hold only what the importer read from
        // the file.
        ScoreDeleter().DeleteAll();
        MusicXMLImporter importer(file);
        ASSERT_TRUE(importer.Import()) << c.score;
        ASSERT_TRUE(ExportTo(again));
        EXPECT_EQ(ReadWholeFile(again), text) << c.score << " " << c.beats << "/" << c.beatType;
    }
}

} // namespace
