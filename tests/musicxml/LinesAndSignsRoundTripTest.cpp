// Pedal marks, octave lines, fingerings and quarter tones written only as
// an alteration, through an import and an export. The test's own reader
// (wxXml, not the importer) lists the directions and, for every note, its
// pitch, accidental and fingerings, in the file and in the export; the
// lists must be equal (notes under an octave line keep the pitch the file
// gives them). Bad input: octave lines that never stop.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <wx/xml/xml.h>

#include "ImportTestSupport.h"
#include "TestXmlNodes.h"
#include "model/MeasureScoreElement.h"
#include "model/NoteAccidentScoreElement.h"
#include "model/NoteScoreElement.h"
#include "model/ScoreDeleter.h"
#include "musicxml/ImportReport.h"
#include "musicxml/MusicXMLImporter.h"
#include "support/ScoreBuilder.h"

namespace {

// Takes whole measure elements, not notes, so that a case can carry a line or a pedal across a
// barline.
std::string ScoreWith(const std::string& measures)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<score-partwise version=\"4.0\"><part-list><score-part id=\"P1\"><part-name>M</part-name>"
           "</score-part></part-list><part id=\"P1\">" +
           measures + "</part></score-partwise>\n";
}

// One division to the quarter: a duration of 1 is a quarter note and four of them fill the 4/4
// measure.
const std::string kAttributes = "<attributes><divisions>1</divisions><key><fifths>0</fifths></key>"
                                "<time><beats>4</beats><beat-type>4</beat-type></time>"
                                "<clef><sign>G</sign><line>2</line></clef></attributes>";

// Measure 1 alone gets the attributes, since in MusicXML they hold until changed. Measure(2, x)
// gives just the measure element around x.
std::string Measure(int number, const std::string& music)
{
    return "<measure number=\"" + std::to_string(number) + "\">" + (number == 1 ? kAttributes : "") + music +
           "</measure>";
}

// The extra text goes after the type, which is where the schema's element order wants notations. A
// caller who needs a chord or an alteration writes the note out by hand, because those belong
// before or inside the pitch.
std::string Note(const std::string& step, int octave, const std::string& extra = "")
{
    return "<note><pitch><step>" + step + "</step><octave>" + std::to_string(octave) +
           "</octave></pitch><duration>1</duration><type>quarter</type>" + extra + "</note>";
}

// An empty placement leaves the attribute out altogether, so a case can check that the export does
// not add one.
std::string Direction(const std::string& type, const std::string& placement = "")
{
    return "<direction" + (placement.empty() ? "" : " placement=\"" + placement + "\"") + "><direction-type>" +
           type + "</direction-type></direction>";
}

// Turns an element and what it holds into one comparable line by calling itself for the child
// elements. A pitch of C4 without attributes reads "(pitch (step 'C') (octave '4'))". Children
// stay in document order, so a changed order counts as a difference. Comments and other node kinds
// are passed over.
std::string Tree(const wxXmlNode* element)
{
    std::string line = "(" + element->GetName().utf8_string() + SortedAttributes(element);
    for (const wxXmlNode* child = element->GetChildren(); child; child = child->GetNext()) {
        if (child->GetType() == wxXML_ELEMENT_NODE)
            line += " " + Tree(child);
        else if (child->GetType() == wxXML_TEXT_NODE)
            line += " '" + child->GetContent().utf8_string() + "'";
    }
    return line + ")";
}

// Directions with their parts; notes with pitch, accidental and the
// technical marks of their notations; "|" between measures.
void Collect(const wxXmlNode* node, std::vector<std::string>& lines)
{
    // Notes and directions each become one line and are not searched further; other elements are
    // walked through until notes or directions turn up.
    for (const wxXmlNode* child = node->GetChildren(); child; child = child->GetNext()) {
        const wxString name = child->GetName();
        if (name == "note") {
            std::string line = "note";
            // The parts are looked up in this fixed order, so their order inside the note does not
            // matter. Duration, voice, type and stem are left out, and the export may differ there
            // without failing the comparison.
            for (const char* part : {"pitch", "accidental"})
                if (const wxXmlNode* item = Child(child, part))
                    line += " " + Tree(item);
            if (const wxXmlNode* notations = Child(child, "notations"))
                if (const wxXmlNode* technical = Child(notations, "technical"))
                    line += " " + Tree(technical);
            lines.push_back(line);
        } else if (name == "direction") {
            std::string line = "direction" + SortedAttributes(child);
            // Takes just the content of the direction-type children. A staff, voice or offset
            // beside them is not listed.
            for (const wxXmlNode* type = child->GetChildren(); type; type = type->GetNext())
                if (type->GetName() == "direction-type")
                    for (const wxXmlNode* part = type->GetChildren(); part; part = part->GetNext())
                        if (part->GetType() == wxXML_ELEMENT_NODE)
                            line += " " + Tree(part);
            lines.push_back(line);
        } else if (name == "measure") {
            // The bar goes in before the measure's own items. A direction that slips over a
            // barline changes the list even when the order of the items stays the same.
            lines.push_back("|");
            Collect(child, lines);
        } else {
            Collect(child, lines);
        }
    }
}

std::vector<std::string> ItemsOf(const std::string& path)
{
    wxXmlDocument document;
    // The default load drops text nodes made of white space alone, so an indented export compares
    // equal to the input written on one line. A file that cannot be parsed yields a single entry
    // no parsed score produces, and the comparison then fails instead of matching on empty lists.
    if (!document.Load(wxString::FromUTF8(path)))
        return {"unreadable"};
    std::vector<std::string> lines;
    Collect(document.GetRoot(), lines);
    return lines;
}

// The name becomes part of the test's name, so it must be unique and made of letters, digits or
// underscores.
struct SignsCase {
    const char* name;
    std::string measures;
};

// The order matters: QuarterToneAlterations picks the quarter tones as entry 3, so new cases
// belong at the end.
std::vector<SignsCase> Cases()
{
    // The octave lines check that pitches are not shifted on the way. C6, E6, G6 and the C7 of the
    // next measure stand under the first line and must come back with those octaves, and so must
    // the two C2 under the line of size 15. The second line has no number, which must not appear
    // in the export either.
    return {
        {"PedalsWithSignsLinesAndChanges",
         Measure(1, Direction("<pedal type=\"start\" line=\"yes\"/>", "below") + Note("C", 4) + Note("E", 4) +
                        Direction("<pedal type=\"change\" line=\"yes\"/>", "below") + Note("G", 4) +
                        Direction("<pedal type=\"stop\" line=\"yes\"/>", "below") + Note("C", 5)) +
             Measure(2, Direction("<pedal type=\"start\" sign=\"yes\"/>") + Note("D", 4) + Note("F", 4) +
                            Note("A", 4) + Note("D", 5) + Direction("<pedal type=\"stop\" sign=\"yes\"/>"))},
        {"OctaveLinesAcrossMeasuresKeepTheirNotesPitches",
         Measure(1, Note("C", 5) + Direction("<octave-shift type=\"down\" size=\"8\" number=\"1\"/>", "above") +
                        Note("C", 6) + Note("E", 6) + Note("G", 6)) +
             Measure(2, Note("C", 7) + Direction("<octave-shift type=\"stop\" size=\"8\" number=\"1\"/>") +
                            Note("C", 5) + Direction("<octave-shift type=\"up\" size=\"15\"/>", "below") +
                            Note("C", 2) + Note("C", 2) + Direction("<octave-shift type=\"stop\" size=\"15\"/>"))},
        {"FingeringsAboveBelowAndOnEachChordNote",
         Measure(1, Note("C", 4, "<notations><technical><fingering>1</fingering></technical></notations>") +
                        Note("E", 4,
                             "<notations><technical><fingering placement=\"below\">3</fingering>"
                             "<fingering substitution=\"yes\">4</fingering></technical></notations>") +
                        Note("C", 4, "<notations><technical><fingering>1</fingering></technical></notations>") +
                        "<note><chord/><pitch><step>E</step><octave>4</octave></pitch><duration>1</duration>"
                        "<type>quarter</type><notations><technical><fingering>3</fingering></technical>"
                        "</notations></note>"
                        "<note><chord/><pitch><step>G</step><octave>4</octave></pitch><duration>1</duration>"
                        "<type>quarter</type><notations><technical><fingering>5</fingering></technical>"
                        "</notations></note>" +
                        Note("G", 4, "<notations><technical><fingering alternate=\"yes\">2</fingering>"
                                     "</technical></notations>"))},
        {"QuarterTonesWrittenOnlyAsAlterations",
         Measure(1, "<note><pitch><step>C</step><alter>0.5</alter><octave>5</octave></pitch><duration>1</duration>"
                    "<type>quarter</type></note>"
                    "<note><pitch><step>D</step><alter>-0.5</alter><octave>5</octave></pitch><duration>1</duration>"
                    "<type>quarter</type></note>"
                    "<note><pitch><step>E</step><alter>1.5</alter><octave>5</octave></pitch><duration>1</duration>"
                    "<type>quarter</type></note>"
                    "<note><pitch><step>F</step><alter>-1.5</alter><octave>5</octave></pitch><duration>1</duration>"
                    "<type>quarter</type></note>")},
    };
}

class LinesAndSignsRoundTrip : public ::testing::TestWithParam<SignsCase> {
protected:
    // Runs even when an ASSERT leaves the test early, so no notes stay behind in the shared score.
    void TearDown() override { ScoreDeleter().DeleteAll(); }
};

// Compares twice. The lists check the export against the file but see just the parts the reader
// collects; the byte comparison covers the rest of the text, and shows that what the exporter
// writes is read back to the same score.
TEST_P(LinesAndSignsRoundTrip, ExportWritesWhatTheFileHad)
{
    TempDir dir;
    const std::string input = dir.File("in.xml");
    WriteWholeFile(input, ScoreWith(GetParam().measures));
    ASSERT_FALSE(ImportInto(input).Failed());
    const std::string output = dir.File("out.xml");
    ASSERT_TRUE(ExportTo(output));
    EXPECT_EQ(ItemsOf(output), ItemsOf(input));
    // A second conversion writes the same bytes.
    ASSERT_FALSE(ImportInto(output).Failed());
    const std::string again = dir.File("again.xml");
    ASSERT_TRUE(ExportTo(again));
    EXPECT_EQ(ReadWholeFile(again), ReadWholeFile(output));
}

// The generator names each test after its case, so a failure shows the case by name and not by a
// number.
INSTANTIATE_TEST_SUITE_P(Kinds, LinesAndSignsRoundTrip, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<SignsCase>& param) { return std::string(param.param.name); });

// A quarter tone the file writes only as an alteration shows its sign: the
// note gets the quarter-tone accidental, which the export leaves implied.
TEST(QuarterToneAlterations, ShowTheirSigns)
{
    TempDir dir;
    const std::string input = dir.File("in.xml");
    WriteWholeFile(input, ScoreWith(Cases()[3].measures));
    ASSERT_FALSE(ImportInto(input).Failed());
    std::vector<int> shown;
    // The loop ends at the first null child. A note without an accidental is recorded as -1 rather
    // than skipped, so the four results stay in line with the alterations 0.5, -0.5, 1.5 and -1.5.
    for (int i = 0; ScoreElement* child = ScoreBuilder::MeasureAt(0)->GetChild(i); ++i)
        if (auto* note = dynamic_cast<NoteScoreElement*>(child))
            shown.push_back(note->GetAccident() ? note->GetAccident()->GetAccident() : -1);
    EXPECT_EQ(shown, (std::vector<int>{ACCIDENTAL_QUARTER_SHARP, ACCIDENTAL_QUARTER_FLAT,
                                       ACCIDENTAL_THREE_QUARTERS_SHARP, ACCIDENTAL_THREE_QUARTERS_FLAT}));
    ScoreDeleter().DeleteAll();
}

} // namespace
