// Grace notes through an import and an export: each case is a tiny file;
// the test's own reader (wxXml, not the importer) lists every note with
// what makes it a grace note, its pitch, duration, type, accidental, stem,
// beams and ties, in the file and in the export, and the lists must be
// equal. Grace notes take no time: the measure still holds 4/4, and a
// second conversion writes the same bytes.
#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <typeinfo>
#include <string>
#include <vector>

#include <wx/xml/xml.h>

#include "ImportTestSupport.h"
#include "TestXmlNodes.h"
#include "model/ChordScoreElement.h"
#include "model/GraceNotes.h"
#include "model/MeasureScoreElement.h"
#include "model/MusicalTime.h"
#include "model/ScoreDeleter.h"
#include "musicxml/ImportReport.h"
#include "musicxml/MusicXMLImporter.h"
#include "support/ScoreBuilder.h"

namespace {

// Wraps short note snippets into a score of one 4/4 measure, imports it, exports it and compares
// the notes of both files as lines of text. The snippet builders write the input, the table of
// cases combines them, and NoteLine reduces a note element to the parts that must survive. A
// second fixture imports very large or odd groups of grace notes and checks lengths and onsets in
// the model instead. With two divisions per quarter, a full measure is 8.
std::string ScoreWith(const std::string& notes)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<score-partwise version=\"4.0\"><part-list><score-part id=\"P1\"><part-name>M</part-name>"
           "</score-part></part-list><part id=\"P1\"><measure number=\"1\"><attributes><divisions>2</divisions>"
           "<key><fifths>0</fifths></key><time><beats>4</beats><beat-type>4</beat-type></time>"
           "<clef><sign>G</sign><line>2</line></clef></attributes>" +
           notes + "</measure></part></score-partwise>\n";
}

std::string Quarter(const std::string& step = "C")
{
    // The stem is written out because it is among the things compared; a note without one could
    // gain it in the export.
    return "<note><pitch><step>" + step + "</step><octave>5</octave></pitch><duration>2</duration>"
           "<type>quarter</type><stem>down</stem></note>";
}

std::string QuarterRest()
{
    return "<note><rest/><duration>2</duration><type>quarter</type></note>";
}

// A grace note: `grace` is the grace element, `inside` goes after the type.
std::string Grace(const std::string& grace, const std::string& step, const std::string& type = "eighth",
                  const std::string& inside = "", bool chord = false, const std::string& alter = "")
{
    // No duration is written, which is how MusicXML marks a note that takes no time. The grace
    // element comes first, then the chord mark, then the pitch, as the schema orders them; an
    // empty alter leaves that element out.
    return "<note>" + grace + (chord ? "<chord/>" : "") + "<pitch><step>" + step + "</step>" +
           (alter.empty() ? "" : "<alter>" + alter + "</alter>") + "<octave>5</octave></pitch><type>" + type +
           "</type>" + inside + "</note>";
}

// Walks the children in file order, so the line fixes their order as well as their values. A plain
// quarter contributes [duration:2][type:quarter], for example. Elements not named here, such as
// voice, add nothing, and a difference in them goes unnoticed.
std::string NoteLine(const wxXmlNode* note)
{
    std::string line;
    for (const wxXmlNode* n = note->GetChildren(); n; n = n->GetNext()) {
        const std::string name = n->GetName().utf8_string();
        // For these the presence and the attributes count, not the text: slash and the steal-time
        // values of a grace note have to come back as they were.
        if (name == "grace" || name == "chord" || name == "rest" || name == "tie")
            line += "[" + name + SortedAttributes(n) + "]";
        else if (name == "pitch" || name == "duration" || name == "type" || name == "accidental" || name == "stem")
            line += "[" + name + ":" + n->GetNodeContent().Trim().utf8_string() + "]";
        else if (name == "beam")
            line += "[beam" + SortedAttributes(n) + ":" + n->GetNodeContent().Trim().utf8_string() + "]";
        else if (name == "notations")
            for (const wxXmlNode* t = n->GetChildren(); t; t = t->GetNext())
                if (t->GetName() == "tied")
                    line += "[tied" + SortedAttributes(t) + "]";
    }
    return line;
}

std::vector<std::string> NotesOf(const std::string& path)
{
    // The callback fills a line for note elements and turns down everything else.
    return LinesOf(path, [](const wxXmlNode* element, std::string& line) {
        if (element->GetName() != "note")
            return false;
        line = NoteLine(element);
        return true;
    });
}

struct GraceCase {
    // Also used as the name of the test, so it has to be unique and made of letters, digits or
    // underscores.
    const char* name;
    std::string notes;
};

// In each row the timed notes of a voice add up to four quarters. The test checks that length for
// every row, so a new one has to keep to it.
std::vector<GraceCase> Cases()
{
    const std::string up = "<stem>up</stem>";
    return {
        {"Acciaccatura", Grace("<grace slash=\"yes\"/>", "D", "eighth", up) + Quarter() + Quarter() + Quarter() +
                             Quarter()},
        {"Appoggiatura", Quarter() + Grace("<grace steal-time-previous=\"20\"/>", "E", "16th", up) + Quarter() +
                             Grace("<grace slash=\"no\" steal-time-following=\"33.5\"/>", "F", "eighth", up) +
                             Quarter() + Quarter()},
        {"GraceChord", Grace("<grace slash=\"yes\"/>", "E", "eighth", up) +
                           Grace("<grace slash=\"yes\"/>", "G", "eighth", up, true) + Quarter() + Quarter() +
                           Quarter() + Quarter()},
        {"GraceWithAccidental",
         Grace("<grace/>", "F", "eighth", "<accidental>sharp</accidental>" + up, false, "1") + Quarter("G") +
             Quarter() + Quarter() + Quarter()},
        {"BeamedGraces", Quarter() + Grace("<grace/>", "D", "16th", up + "<beam number=\"1\">begin</beam>") +
                             Grace("<grace/>", "E", "16th", up + "<beam number=\"1\">end</beam>") + Quarter() +
                             Quarter() + Quarter()},
        {"GraceBeforeARest", Quarter() + Grace("<grace slash=\"yes\"/>", "A", "eighth", up) + QuarterRest() +
                                 Quarter() + Quarter()},
        {"GraceAtTheMeasureEnd", Quarter() + Quarter() + Quarter() + Quarter() +
                                     Grace("<grace/>", "B", "eighth", up) + Grace("<grace/>", "C", "eighth", up)},
        {"GraceAfterItsNoteInTheFirstVoice",
         [] {
             // Two voices of four quarters each, an octave apart. The grace note follows the last
             // quarter of the first voice, and the backup of 4 * 2 = 8 divisions returns to the
             // start of the measure; since the grace note has no duration, it does not lengthen
             // the backup.
             std::string voice1;
             std::string voice2;
             for (const char* step : {"C", "D", "E", "F"}) {
                 voice1 += "<note><pitch><step>" + std::string(step) + "</step><octave>5</octave></pitch>"
                           "<duration>2</duration><voice>1</voice><type>quarter</type><stem>up</stem></note>";
                 voice2 += "<note><pitch><step>" + std::string(step) + "</step><octave>4</octave></pitch>"
                           "<duration>2</duration><voice>2</voice><type>quarter</type><stem>down</stem></note>";
             }
             return voice1 +
                    "<note><grace steal-time-previous=\"25\"/><pitch><step>G</step><octave>5</octave></pitch>"
                    "<voice>1</voice><type>16th</type><stem>up</stem></note>"
                    "<backup><duration>8</duration></backup>" +
                    voice2;
         }()},
        {"GraceTiedToItsNote",
         std::string("<note><grace/><pitch><step>C</step><octave>5</octave></pitch><tie type=\"start\"/><type>eighth</type>"
         "<stem>up</stem><notations><tied type=\"start\" orientation=\"over\"/></notations></note>") +
             "<note><pitch><step>C</step><octave>5</octave></pitch><duration>2</duration><tie type=\"stop\"/>"
             "<type>quarter</type><stem>down</stem><notations><tied type=\"stop\"/></notations></note>" +
             Quarter() + Quarter() + Quarter()},
    };
}

class GraceRoundTrip : public ::testing::TestWithParam<GraceCase> {
protected:
    void TearDown() override { ScoreDeleter().DeleteAll(); }
};

TEST_P(GraceRoundTrip, ExportWritesTheGraceNotesTheFileHad)
{
    TempDir dir;
    const std::string input = dir.File("in.xml");
    WriteWholeFile(input, ScoreWith(GetParam().notes));
    {
        // Nothing of it is reported left out.
        MusicXMLImporter importer(input);
        // This reading serves only to look at the report. The document is cleared after it, so
        // that the import below starts from an empty one.
        ASSERT_TRUE(importer.Read());
        EXPECT_TRUE(importer.GetReport().IsEmpty()) << DescribeImportReport(importer.GetReport()).utf8_string();
    }
    ScoreDeleter().DeleteAll();
    const MusicXMLImportError error = ImportInto(input);
    ASSERT_FALSE(error.Failed()) << DescribeImportError(error, input).utf8_string();
    // They take no time: the measure holds its four quarters, no more.
    EXPECT_EQ(FilledLengthOf(ScoreBuilder::MeasureAt(0)), Fraction::Of(4, 4));

    const std::string output = dir.File("out.xml");
    ASSERT_TRUE(ExportTo(output));
    // Both files go through the same reader, so differences in white space or layout between the
    // hand-written input and the export do not matter.
    const std::vector<std::string> expected = NotesOf(input);
    const std::vector<std::string> exported = NotesOf(output);
    // Fatal, because the loop below indexes both lists by the length of the first.
    ASSERT_EQ(exported.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(exported[i], expected[i]) << "note " << i + 1;

    ScoreDeleter().DeleteAll();
    // Reads the export, not the input. The input is laid out differently, so bytes can be compared
    // only from the first export onwards.
    ASSERT_FALSE(ImportInto(output).Failed());
    const std::string again = dir.File("again.xml");
    ASSERT_TRUE(ExportTo(again));
    EXPECT_EQ(ReadWholeFile(again), ReadWholeFile(output));
}

INSTANTIATE_TEST_SUITE_P(Kinds, GraceRoundTrip, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<GraceCase>& param) { return std::string(param.param.name); });

class GraceImport : public ::testing::Test {
protected:
    void TearDown() override { ScoreDeleter().DeleteAll(); }
    // A fatal assertion in here ends only this helper, not the test that called it. The document
    // is not cleared here either; the test does that between imports.
    void Import(const std::string& notes)
    {
        const std::string input = m_dir.File("in.xml");
        WriteWholeFile(input, ScoreWith(notes));
        ASSERT_FALSE(ImportInto(input).Failed());
    }
    TempDir m_dir;
};

// Floods read soundly: a grace chord of 100 notes, 1,000 grace notes
// before one note, grace notes alone in a measure. None takes time.
TEST_F(GraceImport, FloodsOfGraceNotesAreReadSoundly)
{
    std::string chord = Grace("<grace/>", "C", "eighth");
    // Starts at 1 because the first note is written above without a chord mark. The steps repeat
    // every seven notes, so the chord holds many equal pitches, and all 100 have to be kept.
    for (int i = 1; i < 100; ++i)
        chord += Grace("<grace/>", std::string(1, "CDEFGAB"[i % 7]), "eighth", "", true);
    Import(chord + Quarter());
    const ChordScoreElement* graceChord = nullptr;
    // Goes through the children until GetChild returns null and keeps the first chord, passing
    // over the clef and signatures before it.
    for (int i = 0; const ScoreElement* child = ScoreBuilder::MeasureAt(0)->GetChild(i); ++i)
        if (!graceChord)
            graceChord = dynamic_cast<const ChordScoreElement*>(child);
    ASSERT_NE(graceChord, nullptr);
    EXPECT_EQ(graceChord->GetChildCount(), 100);
    EXPECT_TRUE(IsGrace(graceChord));
    // A default Fraction is zero: the chord lasts nothing although its notes are written as
    // eighths.
    EXPECT_EQ(LengthOf(graceChord), Fraction());
    // Only the quarter after the chord counts, one quarter of a whole note.
    EXPECT_EQ(FilledLengthOf(ScoreBuilder::MeasureAt(0)), Fraction::Of(1, 4));
    ScoreDeleter().DeleteAll();

    std::string many;
    for (int i = 0; i < 1000; ++i)
        many += Grace("<grace slash=\"yes\"/>", "D", "16th");
    Import(many + Quarter());
    const MeasureScoreElement* measure = ScoreBuilder::MeasureAt(0);
    int graces = 0;
    // Counts just the slashed grace notes, so the signatures and the main note do not add to the
    // thousand.
    for (int i = 0; const ScoreElement* child = measure->GetChild(i); ++i)
        graces += IsAcciaccatura(child) ? 1 : 0;
    EXPECT_EQ(graces, 1000);
    // The last child is the main note. It still starts at zero, with a thousand grace notes in
    // front of it.
    EXPECT_EQ(OnsetOf(measure->GetChild(measure->GetChildCount() - 1)), Fraction());
    ScoreDeleter().DeleteAll();

    // No main note at all; a grace note holding a duration takes no time
    // either, and a time attribute that is no percentage is passed over.
    Import(Grace("<grace steal-time-previous=\"1e999\" make-time=\"-4\"/>", "E", "eighth", "") +
           "<note><grace/><pitch><step>F</step><octave>5</octave></pitch><duration>8</duration>"
           "<type>half</type></note>");
    // The second note's duration of 8 would fill the whole 4/4 measure if it were counted.
    EXPECT_EQ(FilledLengthOf(ScoreBuilder::MeasureAt(0)), Fraction());
}

} // namespace
