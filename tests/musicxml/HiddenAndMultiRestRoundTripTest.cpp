// What a file hides and its multi-measure rests through an import and an
// export: notes and rests written with print-object="no" come back hidden
// (and the others not), a measure style's multiple-rest comes back on its
// measure, by the test's own reading of both files (wxXml, not the
// importer); a second conversion writes the same bytes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <wx/xml/xml.h>

#include "ImportTestSupport.h"
#include "TestXmlNodes.h"
#include "model/NoteScoreElement.h"
#include "model/RestScoreElement.h"
#include "model/MeasureScoreElement.h"
#include "model/ScoreDeleter.h"
#include "musicxml/MusicXMLImporter.h"
#include "support/ScoreBuilder.h"

namespace {

// Declares one division per quarter, so in the measures below a duration of 1 is a quarter and 4
// fills the 4/4 bar. `more` goes in after the clef and before the closing tag, which is where
// MusicXML's element order wants a measure-style.
std::string Attributes(const std::string& more = "")
{
    return "<attributes><divisions>1</divisions><key><fifths>0</fifths></key><time><beats>4</beats>"
           "<beat-type>4</beat-type></time><clef><sign>G</sign><line>2</line></clef>" +
           more + "</attributes>";
}

// Measures are numbered from 1 in the file, while ScoreBuilder::MeasureAt counts from 0:
// measures[0] becomes number="1". The strings go in unescaped, so each must already be well-formed
// XML.
std::string ScoreOf(const std::vector<std::string>& measures)
{
    std::string body;
    for (size_t i = 0; i < measures.size(); ++i)
        body += "<measure number=\"" + std::to_string(i + 1) + "\">" + measures[i] + "</measure>";
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<score-partwise version=\"4.0\"><part-list><score-part id=\"P1\"><part-name>M</part-name>"
           "</score-part></part-list><part id=\"P1\">" +
           body + "</part></score-partwise>\n";
}

// The duration of 4 fills the bar just as long as the divisions stay at 1 and the time at 4/4. No
// type is written; measure="yes" marks it as a whole-measure rest.
std::string MeasureRest(bool hidden = false)
{
    return std::string("<note") + (hidden ? " print-object=\"no\"" : "") +
           "><rest measure=\"yes\"/><duration>4</duration></note>";
}

// The octave is fixed, so the step alone tells notes apart, and that is all LinesIn reads of a
// pitch.
std::string Quarter(const std::string& step, bool hidden = false)
{
    return std::string("<note") + (hidden ? " print-object=\"no\"" : "") + "><pitch><step>" + step +
           "</step><octave>4</octave></pitch><duration>1</duration><type>quarter</type></note>";
}

std::string QuarterRest(bool hidden)
{
    return std::string("<note") + (hidden ? " print-object=\"no\"" : "") +
           "><rest/><duration>1</duration><type>quarter</type></note>";
}

// Every note as "rest" or its step, with "(hidden)" when the file hides
// it, and every measure style's multiple-rest as "multi N", in file order.
std::vector<std::string> LinesIn(const std::string& path)
{
    // The callback returns true for an element that gives a line and false for all others, so
    // attributes and the rest of the file stay out of the comparison. The first case, for example,
    // reads as C, D (hidden), rest (hidden), rest, rest (hidden).
    return LinesOf(path, [](const wxXmlNode* element, std::string& line) {
        if (element->GetName() == "note") {
            const wxXmlNode* pitch = Child(element, "pitch");
            line = pitch ? TextOf(Child(pitch, "step")) : "rest";
            // A missing print-object counts as "yes", MusicXML's own default, so a file that
            // leaves the attribute out and one that spells out "yes" compare equal.
            if (element->GetAttribute("print-object", "yes") == "no")
                line += " (hidden)";
            return true;
        }
        if (element->GetName() == "multiple-rest") {
            line = "multi " + std::to_string(NumberOf(element));
            return true;
        }
        return false;
    });
}

struct Case {
    const char* name;
    std::vector<std::string> measures;
};

class HiddenAndMultiRestRoundTrip : public ::testing::TestWithParam<Case> {
protected:
    // The score is shared by the whole program, so it is cleared here, which also happens when an
    // ASSERT leaves the test body early.
    void TearDown() override { ScoreDeleter().DeleteAll(); }
};

TEST_P(HiddenAndMultiRestRoundTrip, ExportSaysWhatTheFileSaid)
{
    TempDir dir;
    const std::string input = dir.File("in.xml");
    WriteWholeFile(input, ScoreOf(GetParam().measures));
    ScoreDeleter().DeleteAll();
    ASSERT_FALSE(ImportInto(input).Failed());
    const std::string output = dir.File("out.xml");
    ASSERT_TRUE(ExportTo(output));
    // The expected lines are read from the input with the same function as the output, so a new
    // case needs only its measures and no hand-written result.
    const std::vector<std::string> expected = LinesIn(input);
    EXPECT_EQ(LinesIn(output), expected);

    // The second round starts from the exported file in an emptied score. Its bytes are compared
    // with that first export and not with the input, because the hand-made input need not share
    // the exporter's layout.
    ScoreDeleter().DeleteAll();
    ASSERT_FALSE(ImportInto(output).Failed());
    const std::string again = dir.File("again.xml");
    ASSERT_TRUE(ExportTo(again));
    EXPECT_EQ(ReadWholeFile(again), ReadWholeFile(output));
}

// The lambda turns each case's name into part of the test name, so names must be unique and hold
// just letters, digits or underscores, or GoogleTest rejects them.
INSTANTIATE_TEST_SUITE_P(
    Cases, HiddenAndMultiRestRoundTrip,
    ::testing::Values(
        Case{"HiddenNotesAndRests",
             {Attributes() + Quarter("C") + Quarter("D", true) + QuarterRest(true) + QuarterRest(false),
              MeasureRest(true)}},
        Case{"MultipleRestOnTheFirstMeasure",
             {Attributes("<measure-style><multiple-rest>3</multiple-rest></measure-style>") + MeasureRest(),
              MeasureRest(), MeasureRest(), Attributes() + Quarter("E") + Quarter("F") + Quarter("G") + Quarter("A")}},
        Case{"MultipleRestLaterOn",
             {Attributes() + Quarter("C") + Quarter("D") + Quarter("E") + Quarter("F"),
              "<attributes><measure-style><multiple-rest>2</multiple-rest></measure-style></attributes>" +
                  MeasureRest(),
              MeasureRest()}}),
    [](const ::testing::TestParamInfo<Case>& param) { return std::string(param.param.name); });

// Looks at the model straight after the import, with no export, so a value that is read wrongly
// shows up here even if the exporter would write it back unchanged.
TEST(HiddenAndMultiRestImport, TheModelKnowsWhatIsHiddenAndTheMultiRestCount)
{
    TempDir dir;
    const std::string input = dir.File("in.xml");
    WriteWholeFile(input,
                   ScoreOf({"<attributes><divisions>1</divisions><measure-style><multiple-rest>0</multiple-rest>"
                            "</measure-style></attributes>" +
                                Quarter("C", true) + QuarterRest(false) + QuarterRest(true) + Quarter("D"),
                            "<attributes><measure-style><multiple-rest>7</multiple-rest></measure-style>"
                            "</attributes>" +
                                MeasureRest()}));
    ScoreDeleter().DeleteAll();
    ASSERT_FALSE(ImportInto(input).Failed());
    std::vector<bool> printed;
    MeasureScoreElement* first = ScoreBuilder::MeasureAt(0);
    ASSERT_NE(first, nullptr);
    // GetChild gives null past the last child, which ends the loop. The cast skips children that
    // take no time, so `printed` holds one flag for each note or rest in order: hidden C, rest,
    // hidden rest, D.
    for (int i = 0; ScoreElement* child = first->GetChild(i); ++i)
        if (auto* element = dynamic_cast<TimeSpanningScoreElement*>(child))
            printed.push_back(element->IsPrinted());
    EXPECT_EQ(printed, (std::vector<bool>{false, true, false, true}));
    // A count of 0 is no multi-measure rest.
    EXPECT_EQ(first->GetMultipleRest(), 0);
    ASSERT_NE(ScoreBuilder::MeasureAt(1), nullptr);
    // The count is kept as written, although the score ends with this measure: 7 is not cut down
    // to the measures present.
    EXPECT_EQ(ScoreBuilder::MeasureAt(1)->GetMultipleRest(), 7);
    ScoreDeleter().DeleteAll();
}

} // namespace
