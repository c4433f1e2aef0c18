// What the exporter writes: layout, element order, values, chords,
// triplets, ties and attributes.
#include <gtest/gtest.h>

#include "support/EditorScore.h"
#include "support/ModelBuilders.h"
#include "ImportTestSupport.h"
#include "XmlCompact.h"
#include "XsdCheck.h"
#include "model/ChordScoreElement.h"
#include "model/ClefScoreElement.h"
#include "model/DocumentScoreElement.h"
#include "model/KeyScoreElement.h"
#include "model/MeasureScoreElement.h"
#include "model/MeterScoreElement.h"
#include "model/MusicInformation.h"
#include "model/NoteScoreElement.h"
#include "model/RestScoreElement.h"
#include "model/ScoreCodes.h"
#include "model/ScoreDeleter.h"
#include "model/StaffScoreElement.h"
#include "model/TieScoreElement.h"
#include "model/TupletScoreElement.h"

namespace {

// Builds small scores in the shared document, exports them to one file in a scratch folder and
// compares the result with literal text. One form of Exported returns the whole file, the other a
// compact line for each element of a given name. Each call writes the file afresh, so a later look
// at m_file sees the latest export. The fixture empties the document before and after each test,
// because it outlives the test.
class Export : public ::testing::Test {
protected:
    void SetUp() override
    {
        UseCatalogue();
        ScoreDeleter().DeleteAll();
    }
    void TearDown() override { ScoreDeleter().DeleteAll(); }

    // Uses EXPECT because a fatal assertion cannot stand in a function that returns a value; after
    // a failed export the reading still goes ahead.
    std::string Exported()
    {
        EXPECT_TRUE(ExportTo(m_file));
        return ReadWholeFile(m_file);
    }
    // In the compact form attributes stand in brackets, children in braces and text after an
    // equals sign, as in clef{sign=G line=2}. Order is kept, so a comparison also checks the order
    // of the elements.
    std::vector<std::string> Exported(const std::string& name)
    {
        EXPECT_TRUE(ExportTo(m_file));
        return CompactElements(m_file, name);
    }
    // Fetched from the document on each call and not kept, since some tests clear the document and
    // import it again between uses.
    MusicInformation* Information() { return DocumentScoreElement::GetInstance()->GetMusicInformation(); }

    TempDir m_dir;
    // Initialised from m_dir, so it must stay declared after it: members are initialised in the
    // order of their declaration.
    std::string m_file = m_dir.File("out.xml");
};

// Adds the children in the order given and returns the element with its own type, so calls can be
// nested: a chord inside a triplet inside a measure is built in one expression.
template <class T>
T* With(T* element, std::initializer_list<ScoreElement*> children)
{
    for (ScoreElement* child : children)
        element->Add(child);
    return element;
}

// A line of 0 means no line is set, which leaves the choice to the export.
ClefScoreElement* Clef(int sign, int line = 0)
{
    auto* clef = new ClefScoreElement();
    clef->SetSign(sign);
    if (line)
        clef->SetLine(line);
    return clef;
}

// Compares the whole file, so indentation, element order and escaping are all fixed here, and a
// deliberate change of the layout has to change this text too.
TEST_F(Export, WritesTheDocumentedLayout)
{
    Information()->SetTitle("Title & more");
    Information()->SetComposer("Composer");
    Information()->SetCopyright("Copyright <2024>");
    Information()->SetOtherInformation("Other & more");
    StaffScoreElement* staff = AddEditorStaff(1);
    // The clef is added first but written last: attributes take key, time and clef in that order.
    // The key and meter are left at their defaults, which come out as 0 fifths and 4/4.
    With(MeasureAt(staff, 0), {Clef(CLEF_G, 2), new KeyScoreElement(), new MeterScoreElement(),
                               EditorNote('C', 5, DURATION_QUARTER)});
    EXPECT_EQ(Exported(), R"(<?xml version="1.0" encoding="utf-8"?>
<score-partwise>
  <work>
    <work-title>Title &amp; more</work-title>
  </work>
  <identification>
    <creator type="composer">Composer</creator>
    <rights>Copyright &lt;2024&gt;</rights>
    <encoding>
      <software>Orvane</software>
    </encoding>
    <miscellaneous>
      <miscellaneous-field name="other-information">Other &amp; more</miscellaneous-field>
    </miscellaneous>
  </identification>
  <defaults>
    <scaling>
      <millimeters>10.0</millimeters>
      <tenths>40</tenths>
    </scaling>
  </defaults>
  <part-list>
    <score-part id="P1">
      <part-name/>
    </score-part>
  </part-list>
  <part id="P1">
    <measure number="1">
      <attributes>
        <divisions>24</divisions>
        <key>
          <fifths>0</fifths>
        </key>
        <time>
          <beats>4</beats>
          <beat-type>4</beat-type>
        </time>
        <clef>
          <sign>G</sign>
          <line>2</line>
        </clef>
      </attributes>
      <note>
        <pitch>
          <step>C</step>
          <octave>5</octave>
        </pitch>
        <duration>24</duration>
        <type>quarter</type>
        <stem>down</stem>
      </note>
    </measure>
  </part>
</score-partwise>
)");
}

TEST_F(Export, TitleBlockTextsStayReadable)
{
    // The characters 0x01 and 0x1B are not allowed in XML 1.0, and a file holding them could not
    // be read back. They are gone after the round trip, while the umlaut and the sharp sign, both
    // multi-byte in UTF-8, survive.
    Information()->SetTitle(wxString::FromUTF8("Tr\x01\xC3\xA4umerei\x1B \xE2\x99\xAF"));
    // A tab is one of the few control characters XML permits, so it has to come back unchanged.
    Information()->SetCopyright("a\tb");
    AddEditorStaff(1);
    ASSERT_TRUE(ExportTo(m_file));
    ASSERT_FALSE(ImportInto(m_file).Failed());
    EXPECT_EQ(Information()->GetTitle().utf8_string(), "Tr\xC3\xA4umerei \xE2\x99\xAF");
    EXPECT_EQ(Information()->GetCopyright(), "a\tb");
}

// All five texts of the title block come back from the file; the other
// information, which MusicXML has no element for, as a miscellaneous field
// of the identification, where the schema puts it.
TEST_F(Export, TitleBlockRoundTripsWithTheOtherInformation)
{
    Information()->SetTitle("Nocturne");
    Information()->SetComposer("F. Chopin");
    Information()->SetPoet("Nobody");
    Information()->SetCopyright("Public domain");
    Information()->SetOtherInformation(wxString::FromUTF8("Op. 9 no. 2 \xE2\x80\x93 for the spring concert"));
    AddEditorStaff(1);
    // This call also leaves the file that the import below reads.
    const std::vector<std::string> identification = Exported("identification");
    ASSERT_EQ(identification.size(), 1u);
    EXPECT_NE(identification[0].find("encoding{software=Orvane} miscellaneous{miscellaneous-field"
                                     "[name=other-information]=Op. 9 no. 2 \xE2\x80\x93 for the spring concert}"),
              std::string::npos)
        << identification[0];
    // A copy, not a pointer: the texts of the document are cleared and read again before the
    // comparison.
    const MusicInformation written = *Information();
    ScoreDeleter().DeleteAll();
    ASSERT_FALSE(ImportInto(m_file).Failed());
    EXPECT_EQ(Information()->GetTitle(), written.GetTitle());
    EXPECT_EQ(Information()->GetComposer(), written.GetComposer());
    EXPECT_EQ(Information()->GetPoet(), written.GetPoet());
    EXPECT_EQ(Information()->GetCopyright(), written.GetCopyright());
    EXPECT_EQ(Information()->GetOtherInformation(), written.GetOtherInformation());
    // The schema check stands last, so where the schema is not available the round trip has still
    // been tested before the skip.
    if (!SharedAvailable())
        GTEST_SKIP() << "no MusicXML schema at " << SharedPath("musicxml/xsd");
    bool ran = false;
    std::string report;
    EXPECT_TRUE(FilesFailingSchema({m_file}, ran, report).empty()) << report;
    EXPECT_TRUE(ran) << report;
}

TEST_F(Export, EmptyScoreWritesOnlyTheHeader)
{
    // Only the poet is set. The title and rights elements are written even when empty, whereas the
    // composer, also empty, gets no creator element. Without staves there is neither a part list
    // nor a part.
    Information()->SetPoet("Poet");
    EXPECT_EQ(Exported("score-partwise"),
              std::vector<std::string>{"score-partwise{work{work-title} identification{creator[type=poet]=Poet rights "
                                       "encoding{software=Orvane}} defaults{scaling{millimeters=10.0 tenths=40}}}"});
}

TEST_F(Export, StavesShareOnePartListAndRestartMeasureNumbers)
{
    // Two measures, then a staff with none at all. The second still gets one written measure,
    // numbered 1 because each part counts from the start.
    AddEditorStaff(2);
    AddEditorStaff(0);
    EXPECT_EQ(Exported("part-list"),
              std::vector<std::string>{"part-list{score-part[id=P1]{part-name} score-part[id=P2]{part-name}}"});
    EXPECT_EQ(CompactElements(m_file, "part"),
              (std::vector<std::string>{"part[id=P1]{measure[number=1]{attributes{divisions=24}} measure[number=2]}",
                                        // the schema wants a measure in every part
                                        "part[id=P2]{measure[number=1]}"}));
}

TEST_F(Export, SignaturesGoIntoAttributesInSchemaOrderWhereTheyStand)
{
    StaffScoreElement* staff = AddEditorStaff(3);
    auto* key = new KeyScoreElement();
    key->SetFifths(-3);
    // The clef and key stand after a half note, so they get an attributes element of their own at
    // that place, with the key moved before the clef. That element repeats no divisions.
    With(MeasureAt(staff, 0), {EditorNote('C', 4, DURATION_HALF), Clef(CLEF_F, 4), key,
                               EditorNote('D', 4, DURATION_HALF)});
    With(MeasureAt(staff, 1), {Clef(CLEF_C), new MeterScoreElement(), Clef(CLEF_G),
                               EditorRest(DURATION_WHOLE)});
    // A barline alone makes the measure's only content and is written at the left, with no
    // attributes element before it.
    MeasureAt(staff, 2)->SetBarline(1);
    EXPECT_EQ(Exported("measure"),
              (std::vector<std::string>{
                  "measure[number=1]{attributes{divisions=24} note{pitch{step=C octave=4} duration=48 type=half stem=up}"
                  " attributes{key{fifths=-3} clef{sign=F line=4}} note{pitch{step=D octave=4} duration=48 type=half "
                  "stem=up}}",
                  "measure[number=2]{attributes{divisions=24 time{beats=4 beat-type=4} clef{sign=C line=3} clef{sign=G "
                  "line=2}} note{rest duration=96 type=whole}}",
                  "measure[number=3]{barline[location=left]}"}));
}

TEST_F(Export, NoteElementsFollowTheSchemaOrder)
{
    StaffScoreElement* staff = AddEditorStaff(1);
    // A dotted eighth lasts 12 + 6 = 18 at 24 divisions per quarter.
    NoteScoreElement* sharp = WithAccidental(EditorNote('F', 5, DURATION_EIGHTH, 1), ACCIDENTAL_SHARP);
    NoteScoreElement* next = EditorNote('F', 5, DURATION_EIGHTH);
    next->SetAlter(1); // inherited from the sharp before it
    // The tie is written twice on each side: as tie among the note's own elements and as tied
    // within its notations, start on the first note and stop on the second.
    Tie(sharp, next);
    // A second tie, curved below and without a partner note. The note then ends one tie and starts
    // another, and the stop has to come before the start.
    auto* under = new TieScoreElement();
    under->SetOver(false);
    next->Add(under);
    NoteScoreElement* odd = EditorNote('B', 4, DURATION_QUARTER);
    odd->SetStem(STEM_NONE);
    odd->SetType(WRITTEN_TYPE_MAXIMA + 1); // beyond every type a file writes
    // The type code names no length, so the note carries one: 1/4 of a whole note is 24 divisions.
    odd->SetFileLength(Fraction::Of(1, 4));
    With(MeasureAt(staff, 0), {sharp, next, odd});
    EXPECT_EQ(Exported("note"),
              (std::vector<std::string>{
                  // The own accidental decides the alteration the note sounds with.
                  "note{pitch{step=F alter=1 octave=5} duration=18 tie[type=start] type=eighth dot accidental=sharp "
                  "stem=down notations{tied[type=start,orientation=over]}}",
                  "note{pitch{step=F alter=1 octave=5} duration=12 tie[type=stop] tie[type=start] type=eighth "
                  "stem=down notations{tied[type=stop] tied[type=start,orientation=under]}}",
                  // No type for a code outside the table, no stem for stem 0.
                  "note{pitch{step=B octave=4} duration=24}"}));
}

TEST_F(Export, ChordsMarkEveryNoteButTheFirst)
{
    StaffScoreElement* staff = AddEditorStaff(1);
    // In MusicXML the chord mark places a note at the onset of the one before it. Without it the
    // three wholes would be read one after the other and overfill the measure.
    With(MeasureAt(staff, 0), {With(new ChordScoreElement(), {EditorNote('C', 4, DURATION_WHOLE),
                                                              EditorNote('E', 4, DURATION_WHOLE),
                                                              EditorNote('G', 4, DURATION_WHOLE)})});
    EXPECT_EQ(Exported("note"),
              (std::vector<std::string>{"note{pitch{step=C octave=4} duration=96 type=whole}",
                                        "note{chord pitch{step=E octave=4} duration=96 type=whole}",
                                        "note{chord pitch{step=G octave=4} duration=96 type=whole}"}));
}

TEST_F(Export, TripletsStartOnTheirFirstElementAndStopOnTheLast)
{
    StaffScoreElement* staff = AddEditorStaff(1);
    NoteScoreElement* last = EditorNote('E', 4, DURATION_EIGHTH);
    NoteScoreElement* partner = EditorNote('E', 4, DURATION_EIGHTH);
    // The partner stands outside the triplet, so the triplet's last note has both a tuplet stop
    // and a tie start to write.
    Tie(last, partner);
    // Triplet members last two thirds of their written value: an eighth 12 * 2 / 3 = 8, a quarter
    // 24 * 2 / 3 = 16. The partner after them is a plain eighth of 12 again.
    With(MeasureAt(staff, 0),
         {With(new TupletScoreElement(), {EditorRest(DURATION_EIGHTH), EditorNote('D', 4, DURATION_EIGHTH), last}),
          With(new TupletScoreElement(), {EditorNote('F', 4, DURATION_QUARTER)}),
          With(new TupletScoreElement(), {With(new ChordScoreElement(), {EditorNote('G', 4, DURATION_QUARTER),
                                                                         EditorNote('B', 4, DURATION_QUARTER)})}),
          partner});
    const std::string modification = "time-modification{actual-notes=3 normal-notes=2}";
    EXPECT_EQ(Exported("note"),
              (std::vector<std::string>{
                  "note{rest duration=8 type=eighth " + modification +
                      " notations{tuplet[type=start,placement=above,bracket=yes]}}",
                  "note{pitch{step=D octave=4} duration=8 type=eighth " + modification + " stem=up}",
                  // One notations element holds the tuplet stop and the tie.
                  "note{pitch{step=E octave=4} duration=8 tie[type=start] type=eighth " + modification +
                      " stem=up notations{tuplet[type=stop] tied[type=start,orientation=over]}}",
                  // A triplet of one element starts and stops on it.
                  "note{pitch{step=F octave=4} duration=16 type=quarter " + modification +
                      " stem=up notations{tuplet[type=start,placement=above] tuplet[type=stop]}}",
                  // In a chord only the first note starts or stops the triplet.
                  "note{pitch{step=G octave=4} duration=16 type=quarter " + modification +
                      " stem=up notations{tuplet[type=start,placement=above] tuplet[type=stop]}}",
                  "note{chord pitch{step=B octave=4} duration=16 type=quarter " + modification + " stem=down}",
                  "note{pitch{step=E octave=4} duration=12 tie[type=stop] type=eighth stem=up "
                  "notations{tied[type=stop]}}"}));
}

TEST_F(Export, ClefWithoutLineSitsOnItsUsualLine)
{
    StaffScoreElement* staff = AddEditorStaff(1);
    With(MeasureAt(staff, 0), {Clef(CLEF_G), Clef(CLEF_F), Clef(CLEF_C), Clef(CLEF_PERCUSSION), Clef(CLEF_TAB),
                               Clef(CLEF_NONE), Clef(9), Clef(CLEF_C, 1)});
    EXPECT_EQ(Exported("clef"), (std::vector<std::string>{
                                    "clef{sign=G line=2}", "clef{sign=F line=4}", "clef{sign=C line=3}",
                                    "clef{sign=percussion line=3}", "clef{sign=TAB line=5}", "clef{sign=none line=2}",
                                    "clef{sign=G line=2}", "clef{sign=C line=1}"}));
}

TEST_F(Export, TwoExportsAreByteIdentical)
{
    BuildEditorPiece();
    // Kept as a string because the next export overwrites the same file.
    const std::string first = Exported();
    EXPECT_EQ(Exported(), first);
    // Two empty texts would be equal as well, so the comparison counts only if something was
    // written.
    EXPECT_FALSE(first.empty());
}

} // namespace
