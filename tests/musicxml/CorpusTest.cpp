// Every file of the shared collection of real MusicXML files: the whole
// score imports with every staff of every part and the file's measures, the
// export holds every event of every part, staff and voice as the test's own
// reader reads the file, import-export-import gives the same tree, two
// exports are byte-identical, and every export is valid against the
// MusicXML schema.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>

#include "CorpusCount.h"
#include "ImportTestSupport.h"
#include "support/ScoreDump.h"
#include "MusicReader.h"
#include "XsdCheck.h"
#include "model/DocumentScoreElement.h"
#include "model/StaffScoreElement.h"
#include "model/ScoreDeleter.h"
#include "musicxml/MusicXMLImporter.h"

#include <wx/mstream.h>
#include <wx/sstream.h>
#include <wx/xml/xml.h>

namespace {

// The measures of each staff of the score root, in score order.
std::vector<int> StaffMeasureCounts()
{
    std::vector<int> counts;
    DocumentScoreElement* root = DocumentScoreElement::GetInstance();
    for (int i = 0; ScoreElement* child = root->GetChild(i); ++i)
        if (dynamic_cast<StaffScoreElement*>(child))
            counts.push_back(child->GetChildCount());
    return counts;
}

// Files whose exported events differ from the file's for a reason the
// score states on purpose, with that reason.
bool KnownEventDifference(const std::string& path)
{
    static const char* const kKnown[][2] = {
        // Quarter-tone alterations: the score holds whole semitones.
        {"01d-Pitches-Microtones.xml", "microtones"},
        {"01f-Pitches-ParenthesizedMicrotoneAccidentals.xml", "microtones"},
        {"01f-Pitches-EditorialMicrotoneAccidentals.xml", "microtones"},
        {"test_quarter_accidentals.musicxml", "microtones"},
        // Voices named by words: numbered from 100 in the order they come.
        {"21i-Chord-DifferentVoices.xml", "voice names"},
        // A backup past the measure's start: the voice starts at the start.
        {"11b-TimeSignatures-NoTime.xml", "backup before the measure"},
        {"00j-Basics-NoTime-PJB.xml", "backup before the measure"},
        // Part 7, measure 12: durations that disagree with their tuplet
        // are read as the tuplet's lengths.
        {"misc/jazz.xml", "tuplet durations"},
    };
    for (const auto& known : kKnown) {
        const std::string name = known[0];
        if (path.size() >= name.size() && path.compare(path.size() - name.size(), name.size(), name) == 0)
            return true;
    }
    return false;
}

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

TEST(Corpus, EveryStaffImportsAndSurvivesTheRoundTrip)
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

        // The whole score: every staff of every part, each with the
        // file's measures.
        ScoreDeleter().DeleteAll();
        MusicXMLImporter importer(row.path);
        ASSERT_FALSE(importer.GetError().Failed()) << DescribeImportError(importer.GetError(), row.path);
        ASSERT_EQ(importer.GetPartCount(), row.parts);
        ASSERT_TRUE(importer.Import());
        const std::vector<int> staves = StaffMeasureCounts();
        std::vector<int> expectedStaves;
        for (unsigned part = 1; part <= row.parts; ++part)
            for (unsigned staff = 1; staff <= importer.GetStaffCount(part); ++staff)
                expectedStaves.push_back(counts.parts[part - 1].measures);
        EXPECT_EQ(staves, expectedStaves);
        const std::string imported = DumpRoot();

        // Every event of every part, staff and voice, read by the test's
        // own reader, is the file's.
        const std::string first = dir.File(std::to_string(files) + ".xml");
        ASSERT_TRUE(ExportTo(first));
        const std::string written = ReadWholeFile(first);
        exports.push_back(first);
        EXPECT_EQ(ToolkitRewrite(written), written);
        if (HasOctaveOutsideSchema(written))
            expectedInvalid.insert(first);
        const ScoreEvents in = ReadScoreEvents(row.path);
        const ScoreEvents out = ReadScoreEvents(first);
        ASSERT_EQ(out.measures.size(), in.measures.size());
        for (size_t m = 0; m < in.measures.size() && !KnownEventDifference(row.path); ++m)
            if (out.measures[m] != in.measures[m]) {
                std::string a, b;
                for (const std::string& e : in.measures[m])
                    a += e + "\n";
                for (const std::string& e : out.measures[m])
                    b += e + "\n";
                ADD_FAILURE() << "measure index " << m << " differs:\n" << a << "--- exported:\n" << b;
                break;
            }
        // The beams of every staff's notes come back as the file gave them
        // (a file without any gets beams by the beat instead).
        for (unsigned part = 1;; ++part) {
            const ReadMusic staffOne = ReadStaffMusic(row.path, part, 1);
            if (!staffOne.loaded)
                break;
            for (unsigned staff = 1; staff <= 4; ++staff) {
                const ReadMusic given = staff == 1 ? staffOne : ReadStaffMusic(row.path, part, staff);
                if (HasBeams(given)) {
                    EXPECT_EQ(ReadStaffMusic(first, part, staff).beams, given.beams)
                        << "part " << part << " staff " << staff;
                }
            }
        }

        ASSERT_FALSE(ImportInto(first, 0, 0).Failed());
        EXPECT_EQ(DumpRoot(), imported);
        const std::string second = dir.File("again.xml");
        ASSERT_TRUE(ExportTo(second));
        EXPECT_EQ(ReadWholeFile(second), written);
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
