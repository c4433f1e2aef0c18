// What an import leaves out, counted, and the status-bar line that says so.
#include <gtest/gtest.h>

#include "ImportTestSupport.h"
#include "musicxml/ImportReport.h"
#include "musicxml/MusicXMLImporter.h"

namespace {

TEST(ImportReportLine, CountsInTheirOrderWithOneOrMany)
{
    ImportReport nothing;
    EXPECT_EQ(DescribeImportReport(nothing), "");

    ImportReport one;
    one.otherStaves = 1;
    one.slurs = 1;
    one.chordSymbols = 1;
    EXPECT_EQ(DescribeImportReport(one),
              "Left out of the import: 1 note on another staff, 1 slur, 1 chord symbol.");

    ImportReport many;
    many.otherParts = 5;
    many.otherVoices = 12;
    many.lyrics = 2;
    many.marks = 1;
    many.directions = 3;
    many.chordSymbols = 40;
    many.figuredBass = 2;
    EXPECT_EQ(DescribeImportReport(many), "Left out of the import: 5 notes in other parts, 12 notes in other voices, "
                                          "2 lyrics, 1 articulation or ornament, 3 other directions, "
                                          "40 chord symbols, 2 figured bass figures.");
}

// A lead sheet's chord symbols the score cannot hold (given by their
// function, without a root), figured bass, notations the score does not
// hold (an arpeggio, a glissando, a slide), and the notes of the part not
// chosen are all counted; what is read (ties, tuplets) is not. Chord
// symbols of another staff count with that staff's notes, not twice.
TEST(ImportReportCounts, EveryDroppedElementIsCounted)
{
    UseCatalogue();
    TempDir dir;
    const std::string path = dir.File("lead-sheet.xml");
    const char* note = "<note><pitch><step>C</step><octave>4</octave></pitch><duration>1</duration><type>quarter</type>";
    std::string measure = "<measure number=\"1\"><attributes><divisions>1</divisions><staves>2</staves></attributes>"
                          "<harmony><function>I</function><kind>major</kind></harmony>"
                          "<harmony><function>IV</function><kind>major</kind><staff>2</staff></harmony>"
                          "<figured-bass><figure><figure-number>6</figure-number></figure></figured-bass>";
    measure += std::string(note) + "<notations><non-arpeggiate/><tied type=\"start\"/></notations></note>";
    measure += std::string(note) + "<notations><glissando type=\"start\"/><slide type=\"stop\"/></notations></note>";
    measure += std::string(note) + "<notations><tuplet type=\"start\"/></notations>"
                                   "<time-modification><actual-notes>3</actual-notes><normal-notes>2</normal-notes>"
                                   "</time-modification></note>";
    measure += "</measure>";
    const std::string other = std::string("<measure number=\"1\">") + note + "</note>" + note + "</note></measure>";
    WriteWholeFile(path, "<score-partwise><part-list><score-part id=\"P1\"><part-name>Lead</part-name></score-part>"
                         "<score-part id=\"P2\"><part-name>Bass</part-name></score-part></part-list>"
                         "<part id=\"P1\">" + measure + "</part><part id=\"P2\">" + other +
                         "</part></score-partwise>");
    // The whole score: the chord symbols of both staves.
    MusicXMLImporter importer(path);
    ASSERT_TRUE(importer.Read()) << DescribeImportError(importer.GetError(), path);
    EXPECT_EQ(importer.GetReport().chordSymbols, 2);
    EXPECT_EQ(importer.GetReport().figuredBass, 1);
    EXPECT_EQ(importer.GetReport().marks, 3);
    EXPECT_EQ(importer.GetReport().otherParts + importer.GetReport().otherStaves, 0);
    // One staff of one part: the other part's notes are left out too.
    importer.SetPart(1);
    importer.SetStaff(1);
    ASSERT_TRUE(importer.Read()) << DescribeImportError(importer.GetError(), path);
    const ImportReport& report = importer.GetReport();
    EXPECT_EQ(report.chordSymbols, 1);
    EXPECT_EQ(report.figuredBass, 1);
    EXPECT_EQ(report.marks, 3);
    EXPECT_EQ(report.otherParts, 2);
    EXPECT_EQ(report.slurs + report.dynamics + report.directions + report.otherStaves, 0);
}

} // namespace
