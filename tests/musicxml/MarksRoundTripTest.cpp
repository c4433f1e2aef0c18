// Articulations and fermatas through an import and an export: each case is
// a tiny file whose notes carry marks; the test's own reader (wxXml, not the
// importer) lists every note's marks with their attributes in the file and
// in the export, and the lists must be equal.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <wx/xml/xml.h>

#include "ImportTestSupport.h"
#include "TestXmlNodes.h"
#include "musicxml/MusicXMLImporter.h"
#include "model/ChordScoreElement.h"
#include "model/MeasureScoreElement.h"
#include "model/NoteScoreElement.h"
#include "model/DocumentScoreElement.h"
#include "model/RestScoreElement.h"
#include "model/ScoreDeleter.h"
#include "model/StaffScoreElement.h"
#include "support/ScoreBuilder.h"

namespace {

// A one-measure 4/4 part holding `notes` (note elements).
std::string ScoreWith(const std::string& notes)
{
    // The caller supplies the music for the whole measure: with one division to the quarter,
    // durations adding up to 4 fill it. Chord notes add nothing to that sum.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<score-partwise version=\"4.0\"><part-list><score-part id=\"P1\"><part-name>M</part-name>"
           "</score-part></part-list><part id=\"P1\"><measure number=\"1\"><attributes><divisions>1</divisions>"
           "<key><fifths>0</fifths></key><time><beats>4</beats><beat-type>4</beat-type></time>"
           "<clef><sign>G</sign><line>2</line></clef></attributes>" +
           notes + "</measure></part></score-partwise>\n";
}

// A quarter C5 whose notations hold `notations`.
std::string NoteWith(const std::string& notations, const std::string& step = "C", bool chord = false)
{
    // The chord element has to come before the pitch, and it makes the note share the onset of the
    // one before it. The octave is fixed at 5, so a chord is built by changing the step: C, then E
    // and G with chord set.
    return std::string("<note>") + (chord ? "<chord/>" : "") + "<pitch><step>" + step +
           "</step><octave>5</octave></pitch><duration>1</duration><type>quarter</type><stem>down</stem>"
           "<notations>" + notations + "</notations></note>";
}

// Fills up a measure after the notes under test; a count of 0 gives an empty string.
std::string Rests(int count)
{
    std::string rests;
    for (int i = 0; i < count; ++i)
        rests += "<note><rest/><duration>1</duration><type>quarter</type></note>";
    return rests;
}

// A note's marks on one line: "[artic:NAME attrs]" and "[fermata:TEXT
// attrs]" in document order. Other notations are left out.
std::string MarksLine(const wxXmlNode* note)
{
    // Slurs, arpeggios, ornaments and dynamics get brackets of their own as well. Ties are not
    // listed, so a case with ties checks the marks beside them and not the ties themselves. The
    // line is compared as a whole, which makes the order of the marks count.
    std::string line;
    for (const wxXmlNode* n = note->GetChildren(); n; n = n->GetNext()) {
        // A note may have more than one notations element. Their marks are joined into one line,
        // so it makes no difference how the export divides them.
        if (n->GetName() != "notations")
            continue;
        // Group elements such as articulations and ornaments are opened and their children listed
        // one by one, so two marks in one group read the same as two groups with one mark each.
        for (const wxXmlNode* mark = n->GetChildren(); mark; mark = mark->GetNext()) {
            if (mark->GetName() == "articulations")
                for (const wxXmlNode* a = mark->GetChildren(); a; a = a->GetNext())
                    if (a->GetType() == wxXML_ELEMENT_NODE)
                        line += "[artic:" + a->GetName().utf8_string() + Attributes(a) + "]";
            if (mark->GetName() == "slur")
                line += "[slur" + Attributes(mark) + "]";
            // The text names the shape and is kept apart from the attributes. A fermata with the
            // text "normal" and one without text give different lines, so the export must not turn
            // one into the other. Trim removes white space at the end of the text.
            if (mark->GetName() == "fermata")
                line += "[fermata:" + mark->GetNodeContent().Trim().utf8_string() + Attributes(mark) + "]";
            if (mark->GetName() == "arpeggiate")
                line += "[arpeggiate" + Attributes(mark) + "]";
            // The text matters here too: it holds the number of a tremolo and the sign of an
            // accidental-mark. A single tremolo of 3 begins "[orn:tremolo:3", followed by its
            // attributes.
            if (mark->GetName() == "ornaments")
                for (const wxXmlNode* o = mark->GetChildren(); o; o = o->GetNext())
                    if (o->GetType() == wxXML_ELEMENT_NODE)
                        line += "[orn:" + o->GetName().utf8_string() + ":" + o->GetNodeContent().Trim().utf8_string() +
                                Attributes(o) + "]";
            // The attributes come from the dynamics element, and the marks follow by element name.
            // Two marks in one element stay in one bracket, as in "sf other-dynamics", so
            // splitting them over two elements would show.
            if (mark->GetName() == "dynamics") {
                line += "[dynamics" + Attributes(mark);
                for (const wxXmlNode* d = mark->GetChildren(); d; d = d->GetNext())
                    if (d->GetType() == wxXML_ELEMENT_NODE)
                        line += " " + d->GetName().utf8_string();
                line += "]";
            }
        }
    }
    return line;
}

// A direction's dynamics and hairpins on one line, with its placement and
// playback value.
std::string DirectionLine(const wxXmlNode* direction)
{
    // A direction keeps its parts at two depths: sound is its direct child, while wedge and
    // dynamics sit one level lower, inside direction-type. Hence the check on the child itself
    // before the loop over that child's children.
    std::string line = "direction" + Attributes(direction);
    for (const wxXmlNode* type = direction->GetChildren(); type; type = type->GetNext()) {
        if (type->GetName() == "sound")
            line += " [sound" + Attributes(type) + "]";
        for (const wxXmlNode* kind = type->GetChildren(); kind; kind = kind->GetNext()) {
            if (kind->GetName() == "wedge")
                line += " [wedge" + Attributes(kind) + "]";
            // Element name and text are both written: a plain p gives "[p:]" and the
            // other-dynamics of the cases gives "[other-dynamics:subito]".
            if (kind->GetName() == "dynamics")
                for (const wxXmlNode* mark = kind->GetChildren(); mark; mark = mark->GetNext())
                    if (mark->GetType() == wxXML_ELEMENT_NODE)
                        line += " [" + mark->GetName().utf8_string() + ":" + mark->GetNodeContent().utf8_string() + "]";
        }
    }
    return line;
}

// Notes and directions in document order.
void CollectNotes(const wxXmlNode* node, std::vector<std::string>& notes)
{
    // A note without marks still adds an entry, an empty string, so a mark that moves from one
    // note to the next changes the list. Chord notes have entries of their own. Measures and parts
    // are walked through without leaving a sign.
    for (const wxXmlNode* child = node->GetChildren(); child; child = child->GetNext()) {
        if (child->GetName() == "note")
            notes.push_back(MarksLine(child));
        else if (child->GetName() == "direction")
            notes.push_back(DirectionLine(child));
        else
            CollectNotes(child, notes);
    }
}

std::vector<std::string> MarksOf(const std::string& path)
{
    wxXmlDocument document;
    // The single entry "unreadable" differs in number from the lists of these cases, so an export
    // that cannot be parsed fails at the size check.
    if (!document.Load(wxString::FromUTF8(path)))
        return {"unreadable"};
    std::vector<std::string> notes;
    CollectNotes(document.GetRoot(), notes);
    return notes;
}

// The notes may include direction elements, placed between the notes they belong to. The name ends
// up in the test's name and must be unique, without spaces.
struct MarksCase {
    const char* name;
    std::string notes;
};

std::vector<MarksCase> Cases()
{
    // Each case fills the 4/4 measure, with rests where the marks need fewer notes. Several leave
    // attributes or text out on purpose: a strong accent without type or a fermata without shape
    // must come back just as bare, not with a default filled in. In the slur case number 1 spans
    // all four notes while number 2 opens and closes inside it. One wavy line case starts with
    // "continue", as if the line had begun in an earlier measure.
    return {
        {"EachArticulation",
         NoteWith("<articulations><staccato/><tenuto placement=\"above\"/></articulations>") +
             NoteWith("<articulations><staccatissimo placement=\"below\"/><spiccato/></articulations>") +
             NoteWith("<articulations><detached-legato/><accent placement=\"below\"/></articulations>") +
             NoteWith("<articulations><stress/><unstress placement=\"above\"/><breath-mark/><caesura/></articulations>")},
        {"StrongAccentTypes",
         NoteWith("<articulations><strong-accent type=\"up\"/></articulations>") +
             NoteWith("<articulations><strong-accent type=\"down\" placement=\"below\"/></articulations>") +
             NoteWith("<articulations><strong-accent/></articulations>") + Rests(1)},
        {"FermataShapesAndTypes",
         NoteWith("<fermata type=\"upright\"/>") + NoteWith("<fermata type=\"inverted\">angled</fermata>") +
             NoteWith("<fermata>square</fermata>") + NoteWith("<fermata placement=\"below\">normal</fermata>")},
        {"FermataOnARestAndMarksOnChordNotes",
         "<note><rest/><duration>1</duration><type>quarter</type><notations><fermata type=\"upright\"/>"
         "</notations></note>" +
             NoteWith("<articulations><accent/></articulations>") +
             NoteWith("<articulations><staccato/></articulations>", "E", true) +
             NoteWith("<fermata/>", "G", true) + Rests(2)},
        {"NestedSlursAcrossTheMeasure",
         NoteWith("<slur type=\"start\" number=\"1\" placement=\"above\"/>"
                  "<slur type=\"start\" number=\"2\" orientation=\"under\"/>") +
             NoteWith("<slur type=\"stop\" number=\"2\"/>") + NoteWith("<slur type=\"continue\" number=\"1\"/>") +
             NoteWith("<slur type=\"stop\" number=\"1\"/><articulations><staccato/></articulations>")},
        {"DynamicsAtTheirNotes",
         "<direction placement=\"below\"><direction-type><dynamics><p/></dynamics></direction-type>"
         "<sound dynamics=\"54\"/></direction>" +
             NoteWith("<articulations><accent/></articulations>") +
             "<direction placement=\"above\"><direction-type><dynamics><sf/><other-dynamics>subito</other-dynamics>"
             "</dynamics></direction-type></direction>" +
             Rests(1) +
             "<direction><direction-type><dynamics><sffz/><rfz/><n/></dynamics></direction-type></direction>" +
             Rests(2)},
        {"HairpinsWithNumbersAndNiente",
         "<direction placement=\"below\"><direction-type><wedge type=\"crescendo\" number=\"1\" niente=\"yes\"/>"
         "</direction-type></direction>" +
             Rests(2) +
             "<direction placement=\"below\"><direction-type><wedge type=\"stop\" number=\"1\"/></direction-type>"
             "</direction><direction><direction-type><wedge type=\"diminuendo\" number=\"2\"/></direction-type>"
             "</direction>" +
             Rests(2) +
             "<direction><direction-type><wedge type=\"stop\" number=\"2\"/></direction-type></direction>"},
        {"OrnamentsWithTheirAccidentals",
         NoteWith("<ornaments><trill-mark/><accidental-mark>sharp</accidental-mark></ornaments>") +
             NoteWith("<ornaments><mordent placement=\"below\"/><inverted-mordent/></ornaments>") +
             NoteWith("<ornaments><turn/><accidental-mark placement=\"above\">flat</accidental-mark>"
                      "<accidental-mark placement=\"below\">natural</accidental-mark></ornaments>"
                      "<articulations><staccato/></articulations>") +
             NoteWith("<ornaments><inverted-turn/><delayed-turn/><shake/></ornaments><fermata/>")},
        {"TremolosAndWavyLines",
         NoteWith("<ornaments><tremolo type=\"single\">3</tremolo></ornaments>") +
             NoteWith("<ornaments><tremolo type=\"start\">2</tremolo></ornaments>") +
             NoteWith("<ornaments><tremolo type=\"stop\">2</tremolo></ornaments>") +
             NoteWith("<ornaments><trill-mark/><wavy-line type=\"start\" number=\"1\"/></ornaments>")},
        {"WavyLineToTheNextMeasureAndDynamicsInNotations",
         NoteWith("<ornaments><wavy-line type=\"continue\" number=\"2\"/></ornaments>"
                  "<dynamics placement=\"below\"><fp/></dynamics>") +
             NoteWith("<ornaments><wavy-line type=\"stop\" number=\"2\"/></ornaments>") +
             NoteWith("<dynamics><sf/><other-dynamics>molto</other-dynamics></dynamics>") + Rests(1)},
        {"ArpeggiosOnChords",
         NoteWith("<arpeggiate/>") + NoteWith("<arpeggiate/>", "E", true) + NoteWith("<arpeggiate/>", "G", true) +
             NoteWith("<arpeggiate number=\"2\" direction=\"down\"/>") +
             NoteWith("<arpeggiate number=\"2\" direction=\"down\"/>", "E", true) + Rests(2)},
        {"ArticulationsBesideTiesAndFermatas",
         NoteWith("<tied type=\"start\"/><fermata type=\"upright\"/><articulations><accent/></articulations>") +
             "<note><pitch><step>C</step><octave>5</octave></pitch><duration>1</duration><type>quarter</type>"
             "<notations><tied type=\"stop\"/><articulations><staccato/></articulations></notations></note>" +
             Rests(2)},
    };
}

class MarksRoundTrip : public ::testing::TestWithParam<MarksCase> {
protected:
    // Google Test calls this after a failed ASSERT too, so the shared score is emptied however the
    // test ends.
    void TearDown() override { ScoreDeleter().DeleteAll(); }
};

TEST_P(MarksRoundTrip, ExportWritesTheMarksTheFileHad)
{
    TempDir dir;
    const std::string input = dir.File("in.xml");
    WriteWholeFile(input, ScoreWith(GetParam().notes));
    // The error is kept so that a failed import can print its description, which tells more than
    // the bare false.
    const MusicXMLImportError error = ImportInto(input);
    ASSERT_FALSE(error.Failed()) << DescribeImportError(error, input).utf8_string();
    const std::string output = dir.File("out.xml");
    ASSERT_TRUE(ExportTo(output));
    const std::vector<std::string> expected = MarksOf(input);
    const std::vector<std::string> exported = MarksOf(output);
    // Guards against an empty check: if the reader found no marks at all, two lists of empty
    // strings would be equal and the test would pass without having compared anything.
    ASSERT_TRUE(std::any_of(expected.begin(), expected.end(), [](const std::string& l) { return !l.empty(); }));
    // This must stop the test, because the loop below uses the positions of the expected list to
    // index the exported one.
    ASSERT_EQ(exported.size(), expected.size());
    // Comparing entry by entry names the place that differs. The number counts directions as well
    // as notes: in DynamicsAtTheirNotes, entry 1 is the direction and entry 2 the first note.
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(exported[i], expected[i]) << "note " << i + 1;
}

// Without the generator the tests would be called by index, and a new case in the middle would
// rename those after it.
INSTANTIATE_TEST_SUITE_P(Kinds, MarksRoundTrip, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<MarksCase>& param) { return std::string(param.param.name); });

// Imports one measure and looks at the marks in the score itself, for input whose export is not
// meant to equal the file. A test may import more than once, as ImportInto clears the score first.
class MarksImport : public ::testing::Test {
protected:
    void TearDown() override { ScoreDeleter().DeleteAll(); }
    // Finds the first child of the first measure that takes up time, note, chord or rest, and
    // returns its marks. The reference points into the score, so it must not be used after the
    // next import.
    const NoteMarks& MarksOfFirstNote()
    {
        ScoreElement* first = ScoreBuilder::MeasureAt(0)->GetChild(0);
        // Starts from child 0 and looks at child i + 1 next, passing over children that take no
        // time. A null child ends the search.
        for (int i = 0; first && !dynamic_cast<TimeSpanningScoreElement*>(first); ++i)
            first = ScoreBuilder::MeasureAt(0)->GetChild(i + 1);
        // Static, because a reference to it is returned and has to outlive the call. It serves a
        // measure without any timed element, where the caller's checks then fail without a null
        // pointer being followed.
        static const NoteMarks none;
        auto* timed = dynamic_cast<TimeSpanningScoreElement*>(first);
        return timed ? timed->GetMarks() : none;
    }
    // Returns void because ASSERT can be used just in such functions. A failed ASSERT leaves this
    // helper and not the calling test, which goes on and reports its own failures as well.
    void Import(const std::string& notes)
    {
        // A second call overwrites the same file; the earlier one is no longer needed once it has
        // been imported.
        const std::string input = m_dir.File("in.xml");
        WriteWholeFile(input, ScoreWith(notes));
        ASSERT_FALSE(ImportInto(input).Failed());
    }
    TempDir m_dir;
};

// A flood of marks on one note keeps the first ones and nothing breaks;
// kinds the score does not hold (a scoop, a falloff) and
// fermata texts outside the table are passed over.
TEST_F(MarksImport, FloodsAndUnknownMarksAreReadSoundly)
{
    // The thousand marks sit in one articulations element on one note, followed by three rests to
    // fill the measure. The count must stop exactly at the limit, neither dropping all of them nor
    // growing past it.
    std::string flood = "<articulations>";
    for (int i = 0; i < 1000; ++i)
        flood += "<staccato/>";
    flood += "</articulations>";
    Import(NoteWith(flood) + Rests(3));
    EXPECT_EQ(MarksOfFirstNote().Count(), NoteMarks::MAX_MARKS);

    // Scoop and falloff leave no mark, while the fermata is kept although its type and its text
    // are both unknown. That leaves a count of 1, with shape and direction Unset.
    Import(NoteWith("<articulations><scoop/><falloff/></articulations>"
                    "<fermata type=\"sideways\">double-angled</fermata>") +
           Rests(3));
    // Has to hold before the first mark is taken by index below.
    ASSERT_EQ(MarksOfFirstNote().Count(), 1u);
    const NoteMark& fermata = MarksOfFirstNote().All()[0];
    EXPECT_EQ(fermata.kind, MarkKind::Fermata);
    EXPECT_EQ(fermata.shape, FermataShape::Unset);
    EXPECT_EQ(fermata.direction, MarkDirection::Unset);
}

// What the score keeps is no longer reported as left out; what it does not
// (a scoop, a schleifer) still is, one count each.
TEST_F(MarksImport, TheReportCountsOnlyWhatIsLeftOut)
{
    // Works with the importer directly, because ImportInto hands back the error alone and its
    // importer, with the report, is gone by then. The reference to the report likewise needs the
    // importer to stay alive.
    const std::string input = m_dir.File("kept.xml");
    WriteWholeFile(input,
                   ScoreWith("<direction><direction-type><dynamics><p/></dynamics></direction-type></direction>"
                             "<direction><direction-type><wedge type=\"crescendo\"/></direction-type></direction>" +
                             NoteWith("<slur type=\"start\"/><fermata/><articulations><staccato/><scoop/>"
                                      "</articulations><ornaments><trill-mark/><accidental-mark>sharp</accidental-mark>"
                                      "<wavy-line type=\"start\"/><schleifer/></ornaments><dynamics><sf/></dynamics>") +
                             NoteWith("<slur type=\"stop\"/><ornaments><wavy-line type=\"stop\"/>"
                                      "<tremolo type=\"single\">3</tremolo></ornaments>") +
                             "<direction><direction-type><wedge type=\"stop\"/></direction-type></direction>" +
                             Rests(2)));
    MusicXMLImporter importer(input);
    ASSERT_TRUE(importer.Read());
    const ImportReport& report = importer.GetReport();
    // The two are the scoop on the first note and the schleifer among its ornaments. The slur, the
    // sf and the p, the hairpin, the fermata, the trill with its sharp, the wavy line and the
    // tremolo must not be counted.
    EXPECT_EQ(report.marks, 2);
    EXPECT_EQ(report.slurs + report.dynamics + report.directions, 0);
}

// A piano part of two staves and two voices on the upper one, read staff by
// staff: every dynamic and hairpin goes to the element of its own staff
// (and voice, when it names one) at its onset, wherever it stands among the
// part's notes, `backup`s and `forward`s.
std::string PianoScore()
{
    // Writes the voice before the type and the staff after it, in the schema's order. A duration
    // of 2 is a half note and any other value is written as a quarter, so pass just 1 or 2.
    const auto note = [](const char* step, int octave, int staff, int voice, int duration = 1) {
        return std::string("<note><pitch><step>") + step + "</step><octave>" + std::to_string(octave) +
               "</octave></pitch><duration>" + std::to_string(duration) + "</duration><voice>" +
               std::to_string(voice) + "</voice><type>" + (duration == 2 ? "half" : "quarter") +
               "</type><staff>" + std::to_string(staff) + "</staff></note>";
    };
    // The extra text stands between direction-type and staff, the place the schema gives to offset
    // and voice.
    const auto direction = [](const std::string& type, int staff, const std::string& extra = "") {
        return "<direction><direction-type>" + type + "</direction-type>" + extra + "<staff>" +
               std::to_string(staff) + "</staff></direction>";
    };
    const std::string p = "<dynamics><p/></dynamics>";
    const std::string f = "<dynamics><f/></dynamics>";
    const std::string mf = "<dynamics><mf/></dynamics>";
    // The wedges have no number although the two hairpins overlap in time, so the staff of each
    // direction is what tells them apart.
    const std::string cresc = "<wedge type=\"crescendo\"/>";
    const std::string stop = "<wedge type=\"stop\"/>";
    // In quarters from the start of the measure: voice 1 runs from 0 to 4, where the mf stands,
    // and its offset of -4 moves it to 0. After the first backup voice 2 has halves at 0 and 2,
    // with its crescendo at 2. After the second, staff 2 has notes at 0 and 1, its crescendo at 1,
    // the forward from 2 to 3 and a last note at 3. Both stops stand at 4, where no element
    // starts, so they are expected at the end of the last one.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<score-partwise version=\"4.0\"><part-list><score-part id=\"P1\"><part-name>Piano</part-name>"
           "</score-part></part-list><part id=\"P1\"><measure number=\"1\"><attributes><divisions>1</divisions>"
           "<time><beats>4</beats><beat-type>4</beat-type></time><staves>2</staves>"
           "<clef number=\"1\"><sign>G</sign><line>2</line></clef>"
           "<clef number=\"2\"><sign>F</sign><line>4</line></clef></attributes>" +
           // Staff 1, voice 1: p at its first note, f at its third.
           direction(p, 1) + note("E", 5, 1, 1) + note("F", 5, 1, 1) + direction(f, 1) + note("G", 5, 1, 1) +
           note("A", 5, 1, 1) +
           // Staff 2 at 0 (before the backup, moved back by its offset)
           // and at 2, where a half note of the upper voice 2 starts too.
           direction(mf, 2, "<offset>-4</offset>") + "<backup><duration>4</duration></backup>" +
           note("C", 4, 1, 2, 2) + direction(cresc, 1, "<voice>2</voice>") + note("D", 4, 1, 2, 2) +
           "<backup><duration>4</duration></backup>" + note("C", 3, 2, 5) +
           direction(cresc, 2) + note("D", 3, 2, 5) + "<forward><duration>1</duration><voice>5</voice><staff>2"
           "</staff></forward>" + note("F", 3, 2, 5) + direction(stop, 2) + direction(stop, 1) +
           "</measure></part></score-partwise>\n";
}

// "staff:element:marks" for every element that has dynamics or hairpins, in
// the staves' and measures' order; elements are numbered in their measure.
std::vector<std::string> DirectionsByElement()
{
    // Reads the score and not an XML file, so it shows where the importer has put each direction.
    // It looks at the first measure of each staff, which is all PianoScore has.
    std::vector<std::string> found;
    DocumentScoreElement* root = DocumentScoreElement::GetInstance();
    int staffIndex = 0;
    for (int s = 0; ScoreElement* staff = root->GetChild(s); ++s) {
        // Other children of the document are passed over without being counted, so staves are
        // numbered from 1 whatever stands between them.
        if (!dynamic_cast<StaffScoreElement*>(staff))
            continue;
        ++staffIndex;
        ScoreElement* measure = staff->GetChild(0);
        int index = 0;
        for (int i = 0; measure && i < measure->GetChildCount(); ++i) {
            auto* timed = dynamic_cast<TimeSpanningScoreElement*>(measure->GetChild(i));
            if (!timed)
                continue;
            // Counted before looking for marks, so elements without any leave gaps: on staff 1 the
            // p is at 1 and the f at 3. Children that take no time do not count.
            ++index;
            std::string marks;
            // Dynamics come first and hairpins after them, whatever their order in the file.
            // "@end" follows a mark that belongs to the end of its element and not to its onset.
            for (const NoteDynamic& dynamic : timed->GetMarks().Dynamics())
                for (const std::string& mark : dynamic.marks)
                    marks += mark + (dynamic.afterElement ? "@end" : "");
            // Two types are told apart, a stop and anything else, which is enough here because
            // PianoScore has no diminuendo.
            for (const NoteWedge& wedge : timed->GetMarks().Wedges())
                marks += (wedge.type == WedgeType::Stop ? "<stop>" : "<cresc>") +
                         std::string(wedge.afterElement ? "@end" : "");
            if (!marks.empty())
                found.push_back(std::to_string(staffIndex) + ":" + std::to_string(index) + ":" + marks);
        }
    }
    return found;
}

TEST(MarksOfWholeScores, DirectionsGoToTheirStaffAndOnsetAndComeBack)
{
    TempDir dir;
    const std::string input = dir.File("piano.xml");
    WriteWholeFile(input, PianoScore());
    // Part 0 and staff 0 bring in both staves, which the expected list needs; the default
    // arguments ask for one staff of one part.
    ASSERT_FALSE(ImportInto(input, 0, 0).Failed());
    // Staff 1 holds voice 1 (elements 1-4), then voice 2 (5, 6); staff 2
    // its three quarters with the spacer of the forward between.
    const std::vector<std::string> expected{"1:1:p", "1:3:f", "1:6:<cresc><stop>@end", "2:1:mf",
                                            "2:2:<cresc>", "2:4:<stop>@end"};
    EXPECT_EQ(DirectionsByElement(), expected);
    const std::string output = dir.File("out.xml");
    ASSERT_TRUE(ExportTo(output));
    ASSERT_FALSE(ImportInto(output, 0, 0).Failed());
    // The second check compares the scores and not the files. The exporter may therefore write a
    // direction at another place, or with another offset, as long as it comes back to the same
    // element. The exported text is printed on failure, since the wrong place can be seen there.
    EXPECT_EQ(DirectionsByElement(), expected) << ReadWholeFile(output);
    // A plain TEST has no TearDown to empty the shared score, so it is done here.
    ScoreDeleter().DeleteAll();
}

} // namespace
