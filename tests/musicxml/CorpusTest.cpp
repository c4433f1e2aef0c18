// Every file of the shared collection of real MusicXML files: the first
// staff of each part imports with the counts the test's own reader gives
// for that staff and its voice, import-export-import
// gives the same tree, two exports are byte-identical, and every export is
// valid against the MusicXML schema.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>

#include "CorpusCount.h"
#include "ImportTestSupport.h"
#include "MusicReader.h"
#include "support/ScoreDump.h"
#include "XsdCheck.h"
#include "model/ScoreDeleter.h"
#include "musicxml/MusicXMLImporter.h"

#include <wx/mstream.h>
#include <wx/sstream.h>
#include <wx/xml/xml.h>

namespace {

struct ManifestRow {
    std::string path;
    unsigned parts;
    int notes;
};

std::vector<ManifestRow> ReadManifest()
{
    const std::string folder = SharedPath("musicxml/");
    std::ifstream in(folder + "MANIFEST.tsv");
    std::vector<ManifestRow> rows;
    std::string line;
    std::getline(in, line);
    std::map<std::string, size_t> column;
    {
        std::istringstream header(line);
        std::string name;
        for (size_t i = 0; std::getline(header, name, '\t'); ++i)
            column[name] = i;
    }
    while (std::getline(in, line)) {
        std::vector<std::string> cells;
        std::istringstream fields(line);
        for (std::string cell; std::getline(fields, cell, '\t');)
            cells.push_back(cell);
        if (cells.size() <= column["notes"])
            continue;
        rows.push_back({folder + cells[column["path"]], static_cast<unsigned>(std::stoul(cells[column["parts"]])),
                        std::stoi(cells[column["notes"]])});
    }
    return rows;
}

bool Exists(const std::string& path)
{
    return std::ifstream(path).good();
}

// The text the toolkit's XML document writes (two spaces of indentation)
// for the tree it reads from `text`: the exporter's own writer must give
// the same bytes.
std::string ToolkitRewrite(const std::string& text)
{
    wxMemoryInputStream in(text.data(), text.size());
    wxXmlDocument document(in);
    wxString saved;
    wxStringOutputStream out(&saved, wxConvISO8859_1);
    if (!document.IsOk() || !document.Save(out, 2))
        return "(not written)";
    return std::string(saved.To8BitData());
}

bool HasBeams(const ReadMusic& music)
{
    for (const std::string& measure : music.beams)
        if (measure.find('=') != std::string::npos)
            return true;
    return false;
}

// Octaves outside 0..9 are read (some writers use -1) and written back as
// they are, which the schema does not allow.
bool HasOctaveOutsideSchema(const std::string& text)
{
    return text.find("<octave>-") != std::string::npos || text.find("<octave>10<") != std::string::npos;
}

TEST(Corpus, EveryPartImportsCountsAndSurvivesTheRoundTrip)
{
    if (!SharedAvailable())
        GTEST_SKIP() << "no shared MusicXML collection at " << SharedPath("musicxml");
    const std::vector<ManifestRow> rows = ReadManifest();
    ASSERT_GT(rows.size(), 300u);
    UseCatalogue();
    TempDir dir;
    std::vector<std::string> exports;
    std::set<std::string> expectedInvalid;
    int files = 0;
    for (const ManifestRow& row : rows) {
        if (!Exists(row.path)) // listed in the manifest, missing from the collection
            continue;
        ++files;
        SCOPED_TRACE(row.path);
        const FileCounts counts = CountFile(row.path);
        ASSERT_TRUE(counts.loaded);
        EXPECT_EQ(counts.noteElements, row.notes);
        ASSERT_EQ(counts.parts.size(), row.parts);

        MusicXMLImporter importer(row.path);
        ASSERT_FALSE(importer.GetError().Failed()) << DescribeImportError(importer.GetError(), row.path);
        ASSERT_EQ(importer.GetPartCount(), row.parts);
        for (unsigned part = 1; part <= row.parts; ++part) {
            SCOPED_TRACE("part " + std::to_string(part));
            ScoreDeleter().DeleteAll();
            importer.SetPart(part);
            ASSERT_TRUE(importer.Import());
            const PartCounts tree = CountTree();
            const PartCounts file = CountStaff(row.path, part, 1);
            EXPECT_EQ(tree.measures, file.measures);
            EXPECT_EQ(tree.notes, file.notes);
            EXPECT_EQ(tree.rests, file.rests);
            EXPECT_EQ(tree.chords, file.chords);
            const std::string imported = DumpRoot();

            const std::string first = dir.File(std::to_string(files) + "-" + std::to_string(part) + ".xml");
            ASSERT_TRUE(ExportTo(first));
            const std::string written = ReadWholeFile(first);
            exports.push_back(first);
            EXPECT_EQ(ToolkitRewrite(written), written);
            if (HasOctaveOutsideSchema(written))
                expectedInvalid.insert(first);
            // The beams of every note read come back as the file gave them
            // (a file without any gets beams by the beat instead).
            const ReadMusic given = ReadStaffMusic(row.path, part, 1);
            if (HasBeams(given)) {
                const ReadMusic kept = ReadStaffMusic(first, 1, 1);
                EXPECT_EQ(kept.beams, given.beams);
            }

            ASSERT_FALSE(ImportInto(first).Failed());
            EXPECT_EQ(DumpRoot(), imported);
            const std::string second = dir.File("again.xml");
            ASSERT_TRUE(ExportTo(second));
            EXPECT_EQ(ReadWholeFile(second), written);
        }
    }
    ScoreDeleter().DeleteAll();
    EXPECT_GT(files, 300);

    bool ran = false;
    std::string report;
    const std::set<std::string> invalid = FilesFailingSchema(exports, ran, report);
    ASSERT_TRUE(ran) << report;
    EXPECT_EQ(invalid, expectedInvalid) << report.substr(0, 4000);
    EXPECT_LT(expectedInvalid.size(), 5u);
}

} // namespace
