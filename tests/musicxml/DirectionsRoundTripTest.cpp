// Words, tempo and rehearsal marks, segno and coda through an import and an
// export: the test's own reader (wxXml, not the importer) lists every
// direction with its parts, their attributes and texts, and the notes in
// between, in the file and in the export; the lists must be equal. Bad
// input (a text of 10,000 characters, a tempo that is no number, a
// thousand directions at one onset) is read soundly and reported.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <wx/xml/xml.h>

#include "ImportTestSupport.h"
#include "TestXmlNodes.h"
#include "model/MeasureScoreElement.h"
#include "model/ScoreDeleter.h"
#include "model/TimeSpanningScoreElement.h"
#include "musicxml/ImportReport.h"
#include "musicxml/MusicXMLImporter.h"
#include "support/ScoreBuilder.h"

namespace {

// As ImportInto, giving the import's report too.
MusicXMLImportError ImportInto(const std::string& path, ImportReport* report)
{
    // The round trip imports twice in one test, so what the first import built is removed before
    // the second file is read.
    ScoreDeleter().DeleteAll();
    MusicXMLImporter importer(wxString::FromUTF8(path));
    // The result is not returned here: report and error are both fetched from the importer
    // afterwards, so this call has to come first.
    importer.Import();
    *report = importer.GetReport();
    // The report is filled in even when the import failed, so callers check Failed() on this value
    // before they rely on the score.
    return importer.GetError();
}

// Wraps the music in one part with one 4/4 measure. With divisions at 1 a quarter lasts 1, so the
// music has to add up to 4 to fill the measure. The string goes in unescaped right after the
// attributes, so it must be well-formed markup itself.
std::string ScoreWith(const std::string& music)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<score-partwise version=\"4.0\"><part-list><score-part id=\"P1\"><part-name>M</part-name>"
           "</score-part></part-list><part id=\"P1\"><measure number=\"1\"><attributes><divisions>1</divisions>"
           "<key><fifths>0</fifths></key><time><beats>4</beats><beat-type>4</beat-type></time>"
           "<clef><sign>G</sign><line>2</line></clef></attributes>" +
           music + "</measure></part></score-partwise>\n";
}

// Each note is a quarter of duration 1, so directions with Notes(n) between them lie n quarters
// apart. Zero gives an empty string.
std::string Notes(int count)
{
    std::string notes;
    for (int i = 0; i < count; ++i)
        notes += "<note><pitch><step>C</step><octave>5</octave></pitch><duration>1</duration><type>quarter</type>"
                 "</note>";
    return notes;
}

// An element with its attributes, its text and its children, in order.
std::string Tree(const wxXmlNode* element)
{
    // The words element holding rit. opens with "(words", then its attributes, and closes with "
    // 'rit.')". The brackets keep nesting visible, so a child that moved to another parent changes
    // the line.
    std::string line = "(" + element->GetName().utf8_string() + SortedAttributes(element);
    for (const wxXmlNode* child = element->GetChildren(); child; child = child->GetNext()) {
        // Only elements and plain text count. Comments in the XML leave no trace in the line.
        if (child->GetType() == wxXML_ELEMENT_NODE)
            line += " " + Tree(child);
        else if (child->GetType() == wxXML_TEXT_NODE)
            line += " '" + child->GetContent().utf8_string() + "'";
    }
    return line + ")";
}

// Each direction's placement, parts (one per direction-type or several in
// one: the parts are listed flat) and sound; "note" for each note.
void Collect(const wxXmlNode* node, std::vector<std::string>& lines)
{
    // Walks the tree depth first, in file order, and appends to one shared list. It does not go
    // below a note or a direction; every other element is only passed through, so measures leave
    // no mark of their own.
    for (const wxXmlNode* child = node->GetChildren(); child; child = child->GetNext()) {
        if (child->GetName() == "note") {
            // A bare word is enough: it fixes where each direction stands among the notes, while
            // pitch and length are not compared here.
            lines.push_back("note");
        } else if (child->GetName() == "direction") {
            std::string line = "direction" + SortedAttributes(child);
            for (const wxXmlNode* item = child->GetChildren(); item; item = item->GetNext()) {
                if (item->GetName() == "direction-type")
                    for (const wxXmlNode* part = item->GetChildren(); part; part = part->GetNext())
                        if (part->GetType() == wxXML_ELEMENT_NODE)
                            line += " " + Tree(part);
                // The sound is added where it stands among the direction's children, so its place
                // relative to the direction-types matters too. Children of other names add nothing
                // to the line.
                if (item->GetName() == "sound")
                    line += " " + Tree(item);
            }
            lines.push_back(line);
        } else {
            Collect(child, lines);
        }
    }
}

// Gives the list that the round trip compares. Load drops text nodes of nothing but white space by
// default, so a file written with indentation and one without give the same lines.
std::vector<std::string> DirectionsOf(const std::string& path)
{
    wxXmlDocument document;
    // Collect only makes lines that are "note" or begin with "direction", so this entry can't be
    // mistaken for the content of a file that was read.
    if (!document.Load(wxString::FromUTF8(path)))
        return {"unreadable"};
    std::vector<std::string> lines;
    Collect(document.GetRoot(), lines);
    return lines;
}

// The name becomes part of the test's name, so it must be unique among the cases and hold only
// letters, digits and underscores.
struct DirectionsCase {
    const char* name;
    std::string music;
};

// Every case fills its measure with exactly four quarters, for instance 1 + 2 + 1 around the
// words. Each must also import with an empty report, so music that the importer partly leaves out
// doesn't belong here.
std::vector<DirectionsCase> Cases()
{
    // Some cases keep apart things that are easily merged: "c. 60" is shown while 90 is the tempo
    // in the sound, "rit." has no placement and must not gain one, the rehearsal mark 12 and the
    // segno are two directions at one onset, and the last case has words with no note after them.
    return {
        {"WordsWithTheirStyleAndPlacement",
         "<direction placement=\"below\"><direction-type><words font-style=\"italic\">cresc.</words>"
         "</direction-type></direction>" +
             Notes(1) +
             "<direction placement=\"above\"><direction-type><words font-weight=\"bold\" font-size=\"12\" "
             "relative-x=\"-5\" relative-y=\"10.5\">dolce</words></direction-type></direction>" +
             Notes(2) + "<direction><direction-type><words>rit.</words></direction-type></direction>" + Notes(1)},
        {"TempoWordsWithTheMetronomeInOneDirection",
         "<direction placement=\"above\"><direction-type><words font-weight=\"bold\">Allegro</words>"
         "</direction-type><direction-type><metronome><beat-unit>quarter</beat-unit><per-minute>120</per-minute>"
         "</metronome></direction-type><sound tempo=\"120\"/></direction>" +
             Notes(2) +
             "<direction placement=\"above\"><direction-type><metronome><beat-unit>half</beat-unit>"
             "<beat-unit-dot/><per-minute>c. 60</per-minute></metronome></direction-type><sound tempo=\"90\"/>"
             "</direction>" +
             Notes(2)},
        {"ATempoEquation",
         "<direction placement=\"above\"><direction-type><metronome><beat-unit>quarter</beat-unit>"
         "<beat-unit>eighth</beat-unit><beat-unit-dot/></metronome></direction-type></direction>" +
             Notes(4)},
        {"RehearsalMarksSegnoAndCoda",
         "<direction placement=\"above\"><direction-type><rehearsal enclosure=\"square\">A</rehearsal>"
         "</direction-type></direction>" +
             Notes(1) +
             "<direction placement=\"above\"><direction-type><rehearsal enclosure=\"circle\">12</rehearsal>"
             "</direction-type></direction><direction placement=\"above\"><direction-type><segno/></direction-type>"
             "</direction>" +
             Notes(2) + "<direction placement=\"above\"><direction-type><coda/></direction-type></direction>" +
             Notes(1)},
        {"AMetronomeInParentheses",
         "<direction placement=\"above\"><direction-type><metronome parentheses=\"yes\" default-y=\"30\">"
         "<beat-unit>quarter</beat-unit><per-minute>96</per-minute></metronome></direction-type>"
         "<sound tempo=\"96\"/></direction>" +
             Notes(4)},
        {"AMetronomeNoteByNote",
         "<direction placement=\"above\"><direction-type><metronome><metronome-note>"
         "<metronome-type>eighth</metronome-type><metronome-beam number=\"1\">begin</metronome-beam>"
         "</metronome-note><metronome-note><metronome-type>eighth</metronome-type><metronome-dot/>"
         "<metronome-beam>end</metronome-beam><metronome-tied type=\"start\"/></metronome-note>"
         "<metronome-relation>equals</metronome-relation><metronome-note><metronome-type>quarter</metronome-type>"
         "</metronome-note></metronome></direction-type></direction>" +
             Notes(2) +
             "<direction><direction-type><metronome parentheses=\"yes\"><metronome-note>"
             "<metronome-type>half</metronome-type></metronome-note></metronome></direction-type></direction>" +
             Notes(2)},
        {"WordsWithEnclosuresAndOffsets",
         "<direction placement=\"above\"><direction-type><words enclosure=\"rectangle\" default-x=\"-12.5\" "
         "default-y=\"40\">Solo</words></direction-type></direction>" +
             Notes(1) +
             "<direction placement=\"below\"><direction-type><words enclosure=\"oval\" relative-x=\"20\">"
             "tutti</words></direction-type></direction>" +
             Notes(1) +
             "<direction placement=\"above\"><direction-type><rehearsal default-x=\"-30\" enclosure=\"circle\">"
             "C</rehearsal></direction-type></direction>" +
             Notes(2)},
        {"WordsAtTheEndOfTheMeasure",
         Notes(4) + "<direction placement=\"above\"><direction-type><words>D.C. al Fine</words></direction-type>"
                    "</direction>"},
    };
}

class DirectionsRoundTrip : public ::testing::TestWithParam<DirectionsCase> {
protected:
    // The score is shared by the whole program, not owned by the fixture, so it is emptied here to
    // keep it from reaching the next test.
    void TearDown() override { ScoreDeleter().DeleteAll(); }
};

TEST_P(DirectionsRoundTrip, ExportWritesTheDirectionsTheFileHad)
{
    TempDir dir;
    const std::string input = dir.File("in.xml");
    WriteWholeFile(input, ScoreWith(GetParam().music));
    ImportReport report;
    const MusicXMLImportError error = ImportInto(input, &report);
    // Stops here on failure, since the export below writes whatever score the import left in
    // place.
    ASSERT_FALSE(error.Failed()) << DescribeImportError(error, input).utf8_string();
    EXPECT_TRUE(report.IsEmpty()) << DescribeImportReport(report).utf8_string();
    const std::string output = dir.File("out.xml");
    ASSERT_TRUE(ExportTo(output));
    // Both files go through the same reader, so this compares the files themselves and not the
    // importer's view of them.
    EXPECT_EQ(DirectionsOf(output), DirectionsOf(input));
    // A second conversion writes the same bytes.
    ASSERT_FALSE(ImportInto(output, &report).Failed());
    // A third file, because the first export is still needed for the comparison. Comparing bytes
    // also covers what Collect passes over, such as pitches and layout.
    const std::string again = dir.File("again.xml");
    ASSERT_TRUE(ExportTo(again));
    EXPECT_EQ(ReadWholeFile(again), ReadWholeFile(output));
}

INSTANTIATE_TEST_SUITE_P(Kinds, DirectionsRoundTrip, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<DirectionsCase>& param) { return std::string(param.param.name); });

// Import leaves the score in place, so a test can look at both the returned report and the marks
// on the first note. The folder is a member and lasts for the whole test.
class DirectionsBadInput : public ::testing::Test {
protected:
    void TearDown() override { ScoreDeleter().DeleteAll(); }
    ImportReport Import(const std::string& music)
    {
        const std::string input = m_dir.File("in.xml");
        WriteWholeFile(input, ScoreWith(music));
        ImportReport report;
        // Bad directions may cost their own content but never the whole import. EXPECT is used
        // because ASSERT can't stand in a function that returns a value.
        EXPECT_FALSE(ImportInto(input, &report).Failed());
        return report;
    }
    // The reference points into the score and holds only until the score is deleted or imported
    // anew. The first measure must exist.
    const NoteMarks& MarksOfFirst()
    {
        // Static, so that a reference to it can be returned when the measure holds no element with
        // marks.
        static const NoteMarks none;
        // Children of other types are skipped; the loop ends at the first null child.
        for (int i = 0; ScoreElement* child = ScoreBuilder::MeasureAt(0)->GetChild(i); ++i)
            if (auto* timed = dynamic_cast<TimeSpanningScoreElement*>(child))
                return timed->GetMarks();
        return none;
    }
    TempDir m_dir;
};

TEST_F(DirectionsBadInput, ALongTextIsCutAndReported)
{
    const ImportReport report =
        Import("<direction><direction-type><words>" + std::string(10000, 'w') + "</words></direction-type></direction>" +
               Notes(4));
    ASSERT_EQ(MarksOfFirst().Texts().size(), 1u);
    // Decoded first, so that the limit is counted in characters: the ellipsis is one character but
    // three bytes in UTF-8.
    const wxString kept = wxString::FromUTF8(MarksOfFirst().Texts()[0].parts[0].text);
    // The ellipsis counts towards the limit, so one character less than the maximum is left of the
    // text itself.
    EXPECT_EQ(kept.length(), MAX_DIRECTION_CHARACTERS);
    EXPECT_TRUE(kept.EndsWith(L"\u2026"));
    // Counts texts that were cut, not the characters lost.
    EXPECT_EQ(report.cutTexts, 1);
}

TEST_F(DirectionsBadInput, TemposThatAreNoNumbersAreNotPlayedButShown)
{
    // Both directions precede the first note and so share its marks, in file order. The second has
    // a count too large for a 64-bit integer and a tempo that does parse as a floating-point
    // number, yet must still be dropped.
    Import("<direction><direction-type><metronome><beat-unit>quarter</beat-unit><per-minute>fast</per-minute>"
           "</metronome></direction-type><sound tempo=\"fast\"/></direction>"
           "<direction><direction-type><metronome><beat-unit>quarter</beat-unit>"
           "<per-minute>99999999999999999999999</per-minute></metronome></direction-type>"
           "<sound tempo=\"1e300\"/></direction>" +
           Notes(4));
    const auto& texts = MarksOfFirst().Texts();
    ASSERT_EQ(texts.size(), 2u);
    // The shown count is kept as text, which is why a word survives here while the tempo for
    // playing stays empty.
    EXPECT_EQ(texts[0].parts[0].perMinute, "fast");
    EXPECT_TRUE(texts[0].soundTempo.empty());
    EXPECT_TRUE(texts[1].soundTempo.empty());
    EXPECT_LE(wxString::FromUTF8(texts[1].parts[0].perMinute).length(), 32u);
}

TEST_F(DirectionsBadInput, AMetronomeWithoutBeatUnitIsReported)
{
    const ImportReport report =
        Import("<direction><direction-type><metronome><per-minute>60</per-minute></metronome></direction-type>"
               "</direction>" +
               Notes(4));
    // The count of 60 alone is not kept: the whole direction goes, and it is reported as a
    // direction left out, not as a cut text.
    EXPECT_TRUE(MarksOfFirst().Texts().empty());
    EXPECT_EQ(report.directions, 1);
}

TEST_F(DirectionsBadInput, AMetronomeOfAThousandNotesKeepsTheFirstOnes)
{
    std::string notes;
    for (int i = 0; i < 1000; ++i)
        notes += "<metronome-note><metronome-type>eighth</metronome-type></metronome-note>";
    // The relation splits the notes into a left and a right side of 1000 each, and the limit holds
    // for each side separately.
    const ImportReport report = Import("<direction><direction-type><metronome>" + notes +
                                       "<metronome-relation>equals</metronome-relation>" + notes +
                                       "</metronome></direction-type></direction>" + Notes(4));
    ASSERT_EQ(MarksOfFirst().Texts().size(), 1u);
    const DirectionPart& part = MarksOfFirst().Texts()[0].parts[0];
    EXPECT_EQ(part.leftNotes.size(), MAX_METRONOME_NOTES);
    EXPECT_EQ(part.rightNotes.size(), MAX_METRONOME_NOTES);
    // Both sides were cut, but they belong to one metronome, so the report counts one.
    EXPECT_EQ(report.cutTexts, 1);
}

TEST_F(DirectionsBadInput, AThousandDirectionsAtOneOnsetKeepTheFirstOnes)
{
    // No note stands between these directions, so all 1000 fall on the onset of the first note.
    std::string flood;
    for (int i = 0; i < 1000; ++i)
        flood += "<direction><direction-type><words>w" + std::to_string(i) + "</words></direction-type></direction>";
    const ImportReport report = Import(flood + Notes(4));
    EXPECT_EQ(MarksOfFirst().Texts().size(), NoteMarks::MAX_TEXTS);
    // Each direction past the limit is counted, so those kept and those reported add up to 1000.
    EXPECT_EQ(report.directions, 1000 - static_cast<int>(NoteMarks::MAX_TEXTS));
    const std::string output = m_dir.File("out.xml");
    // The score that remains after the cut must still be one that can be exported.
    EXPECT_TRUE(ExportTo(output));
}

} // namespace
