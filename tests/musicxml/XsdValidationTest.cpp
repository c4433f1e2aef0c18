// Exported files are valid MusicXML 4.0 (checked offline with xmllint), and
// a score written in the editor comes out with every measure full.
#include <gtest/gtest.h>

#include <cstdlib>

#include "CorpusCount.h"
#include "MeasureFill.h"
#include "support/EditorScore.h"
#include "ImportTestSupport.h"
#include "XsdCheck.h"
#include "model/ScoreDeleter.h"

namespace {

// Builds the piece, exports it and checks the file in stages: measure times, note and rest counts,
// then the schema. The schema comes last because the skip returns from the test, and the earlier
// checks need no shared files.
TEST(XsdValidation, EditorPieceIsValidAndEveryMeasureFull)
{
    UseCatalogue();
    BuildEditorPiece();
    TempDir dir;
    const std::string path = dir.File("piece.xml");
    ASSERT_TRUE(ExportTo(path));
    // The file for checking by hand with the peer readers.
    if (const char* keep = std::getenv("ORVANE_KEEP_EDITOR_PIECE"))
        WriteWholeFile(keep, ReadWholeFile(path));

    const auto fill = MeasureFill(path);
    // Without this an empty result would pass, as the loop below would compare nothing.
    ASSERT_EQ(fill.size(), static_cast<size_t>(EDITOR_PIECE_MEASURES));
    for (const auto& [measure, time] : fill)
        EXPECT_EQ(time.first, time.second) << "measure " << measure;

    const FileCounts counts = CountFile(path);
    // Fatal, since parts[0] is read next.
    ASSERT_EQ(counts.parts.size(), 1u);
    EXPECT_EQ(counts.parts[0].notes, EDITOR_PIECE_NOTES);
    EXPECT_EQ(counts.parts[0].rests, EDITOR_PIECE_RESTS);

    if (!SharedAvailable())
        GTEST_SKIP() << "no MusicXML schema at " << SharedPath("musicxml/xsd");
    bool ran = false;
    std::string report;
    EXPECT_TRUE(FilesFailingSchema({path}, ran, report).empty()) << report;
    // An empty set also comes back when xmllint could not run, so it proves validity only together
    // with this.
    EXPECT_TRUE(ran) << report;
    ScoreDeleter().DeleteAll();
}

// Imports and exports the fixtures one after another, then validates all the exports in a single
// xmllint call.
TEST(XsdValidation, FixturesReExportedAreValid)
{
    UseCatalogue();
    TempDir dir;
    std::vector<std::string> exports;
    for (const char* name : {"chords.xml", "tuplets.xml", "grace.xml", "values.xml", "header.xml", "parts.xml",
                             "durations.xml", "lookalike.xml", "pickup.xml", "octave-clef.xml", "tenor-clef.xml",
                             "repeats.xml"}) {
        ASSERT_FALSE(ImportInto(FixturePath(name)).Failed()) << name;
        // The export keeps its fixture's name, so a message in the report points to the fixture it
        // came from.
        exports.push_back(dir.File(name));
        ASSERT_TRUE(ExportTo(exports.back()));
    }
    // Done before the skip, which would leave the test without reaching it; the check below needs
    // only the exported files.
    ScoreDeleter().DeleteAll();
    if (!SharedAvailable())
        GTEST_SKIP() << "no MusicXML schema at " << SharedPath("musicxml/xsd");
    bool ran = false;
    std::string report;
    EXPECT_TRUE(FilesFailingSchema(exports, ran, report).empty()) << report;
    EXPECT_TRUE(ran) << report;
}

} // namespace
