// Exported files are valid MusicXML 4.0 (checked offline with xmllint), and
// a score written in the editor comes out with every measure full.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>

#include <wx/xml/xml.h>

#include "CorpusCount.h"
#include "EditorScore.h"
#include "ImportTestSupport.h"
#include "XsdCheck.h"
#include "model/ScoreDeleter.h"

namespace {

long ChildNumber(const wxXmlNode* element, const char* name)
{
    for (const wxXmlNode* child = element->GetChildren(); child; child = child->GetNext())
        if (child->GetName() == name)
            return std::strtol(child->GetNodeContent().utf8_str(), nullptr, 10);
    return 0;
}

bool HasChild(const wxXmlNode* element, const char* name)
{
    for (const wxXmlNode* child = element->GetChildren(); child; child = child->GetNext())
        if (child->GetName() == name)
            return true;
    return false;
}

// For every measure of the file's first part: the time its notes and rests
// take (chord notes after the first do not advance), in quarters times the
// divisions, against what its time signature holds.
std::map<int, std::pair<long, long>> MeasureFill(const std::string& path)
{
    std::map<int, std::pair<long, long>> fill;
    wxXmlDocument document;
    if (!document.Load(path))
        return fill;
    long divisions = 1, beats = 4, beatType = 4;
    int number = 0;
    for (const wxXmlNode* part = document.GetRoot()->GetChildren(); part; part = part->GetNext()) {
        if (part->GetName() != "part")
            continue;
        for (const wxXmlNode* measure = part->GetChildren(); measure; measure = measure->GetNext()) {
            long used = 0;
            for (const wxXmlNode* item = measure->GetChildren(); item; item = item->GetNext()) {
                if (item->GetName() == "attributes") {
                    for (const wxXmlNode* a = item->GetChildren(); a; a = a->GetNext()) {
                        if (a->GetName() == "divisions")
                            divisions = std::strtol(a->GetNodeContent().utf8_str(), nullptr, 10);
                        if (a->GetName() == "time") {
                            beats = ChildNumber(a, "beats");
                            beatType = ChildNumber(a, "beat-type");
                        }
                    }
                } else if (item->GetName() == "note" && !HasChild(item, "chord")) {
                    used += ChildNumber(item, "duration");
                }
            }
            fill[++number] = {used, divisions * 4 * beats / beatType};
        }
        break;
    }
    return fill;
}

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
    ASSERT_EQ(fill.size(), static_cast<size_t>(EDITOR_PIECE_MEASURES));
    for (const auto& [measure, time] : fill)
        EXPECT_EQ(time.first, time.second) << "measure " << measure;

    const FileCounts counts = CountFile(path);
    ASSERT_EQ(counts.parts.size(), 1u);
    EXPECT_EQ(counts.parts[0].notes, EDITOR_PIECE_NOTES);
    EXPECT_EQ(counts.parts[0].rests, EDITOR_PIECE_RESTS);

    if (!SharedAvailable())
        GTEST_SKIP() << "no MusicXML schema at " << SharedPath("musicxml/xsd");
    bool ran = false;
    std::string report;
    EXPECT_TRUE(FilesFailingSchema({path}, ran, report).empty()) << report;
    EXPECT_TRUE(ran) << report;
    ScoreDeleter().DeleteAll();
}

TEST(XsdValidation, FixturesReExportedAreValid)
{
    UseCatalogue();
    TempDir dir;
    std::vector<std::string> exports;
    for (const char* name : {"chords.xml", "tuplets.xml", "grace.xml", "values.xml", "header.xml", "parts.xml",
                             "durations.xml", "lookalike.xml"}) {
        ASSERT_FALSE(ImportInto(FixturePath(name)).Failed()) << name;
        exports.push_back(dir.File(name));
        ASSERT_TRUE(ExportTo(exports.back()));
    }
    ScoreDeleter().DeleteAll();
    if (!SharedAvailable())
        GTEST_SKIP() << "no MusicXML schema at " << SharedPath("musicxml/xsd");
    bool ran = false;
    std::string report;
    EXPECT_TRUE(FilesFailingSchema(exports, ran, report).empty()) << report;
    EXPECT_TRUE(ran) << report;
}

} // namespace
