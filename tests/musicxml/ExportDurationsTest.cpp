// The divisions and durations the export writes: the exact lengths, in the
// fewest divisions that hold them all and the staff's own, and a file's own
// numbers kept where they disagree with the notation.
#include <gtest/gtest.h>

#include <wx/filefn.h>
#include <wx/mstream.h>
#include <wx/xml/xml.h>

#include "support/EditorScore.h"
#include "ImportTestSupport.h"
#include "model/ChordScoreElement.h"
#include "model/DocumentScoreElement.h"
#include "model/MeasureScoreElement.h"
#include "model/MusicalTime.h"
#include "model/NoteScoreElement.h"
#include "model/PitchRules.h"
#include "model/RestScoreElement.h"
#include "model/ScoreCodes.h"
#include "model/ScoreDeleter.h"
#include "model/StaffScoreElement.h"
#include "model/TupletScoreElement.h"
#include "musicxml/MusicXMLExporter.h"
#include "support/FractionPrint.h"

namespace {

constexpr int EDITOR = -1; // the element lasts what its type, dots and triplet say

struct Element {
    int type;
    int dots;
    bool inTuplet;
    int duration; // EDITOR, or the file's number in the staff's divisions
};

struct DurationCase {
    const char* label;
    int staffDivisions;
    std::vector<Element> elements;
    const char* expected; // "divisions: duration duration ..."
};

// The exported divisions and every duration, in order, as "D: d d d".
std::string ExportedDurations()
{
    MusicXMLExporter exporter("unused.xml");
    std::string text;
    EXPECT_TRUE(exporter.BuildText(text));
    wxMemoryInputStream stream(text.data(), text.size());
    wxXmlDocument document(stream);
    std::string divisions;
    std::string durations;
    std::function<void(const wxXmlNode*)> walk = [&](const wxXmlNode* node) {
        for (; node; node = node->GetNext()) {
            if (node->GetName() == "divisions" && divisions.empty())
                divisions = node->GetNodeContent().utf8_string();
            if (node->GetName() == "duration")
                durations += " " + node->GetNodeContent().utf8_string();
            walk(node->GetChildren());
        }
    };
    walk(document.GetRoot());
    return divisions + ":" + durations;
}

TimeSpanningScoreElement* Make(const Element& e, bool rest, int staffDivisions)
{
    TimeSpanningScoreElement* element = rest ? static_cast<TimeSpanningScoreElement*>(EditorRest(e.type, e.dots))
                                             : EditorNote('C', 4, e.type, e.dots);
    if (e.duration != EDITOR)
        element->SetFileLength(Fraction::Of(e.duration, 4 * staffDivisions));
    return element;
}

// Puts the elements into one measure: runs of triplet members go into a
// triplet.
void Build(const DurationCase& c)
{
    ScoreDeleter().DeleteAll();
    StaffScoreElement* staff = AddEditorStaff(1);
    staff->SetDivisions(c.staffDivisions);
    MeasureScoreElement* measure = MeasureAt(staff, 0);
    TupletScoreElement* tuplet = nullptr;
    for (const Element& e : c.elements) {
        if (!e.inTuplet)
            tuplet = nullptr;
        else if (!tuplet)
            measure->Add(tuplet = new TupletScoreElement());
        ScoreElement* holder = tuplet ? static_cast<ScoreElement*>(tuplet) : measure;
        // Wholes with a number of their own stand for whole-measure rests.
        holder->Add(Make(e, e.type == DURATION_WHOLE && e.duration != EDITOR, c.staffDivisions));
    }
}

const DurationCase kCases[] = {
    {"EditorQuarterInNewStaff", 24, {{DURATION_QUARTER, 0, false, EDITOR}}, "24: 24"},
    {"EditorEveryValue", 24,
     {{DURATION_WHOLE, 0, false, EDITOR}, {DURATION_HALF, 0, false, EDITOR}, {DURATION_EIGHTH, 0, false, EDITOR},
      {DURATION_16TH, 0, false, EDITOR}, {DURATION_32ND, 0, false, EDITOR}, {DURATION_64TH, 0, false, EDITOR}},
     "48: 192 96 24 12 6 3"},
    {"EditorDots", 24,
     {{DURATION_QUARTER, 1, false, EDITOR}, {DURATION_HALF, 2, false, EDITOR}, {DURATION_64TH, 1, false, EDITOR}},
     "96: 144 336 9"},
    {"EditorTriplets", 24,
     {{DURATION_EIGHTH, 0, true, EDITOR}, {DURATION_EIGHTH, 0, true, EDITOR}, {DURATION_EIGHTH, 0, true, EDITOR},
      {DURATION_64TH, 2, true, EDITOR}},
     "96: 32 32 32 7"},
    {"FileLengthZeroIsNone", 24, {{DURATION_HALF, 0, false, 0}}, "24: 48"},
    // A staff read from a file keeps its divisions and numbers.
    {"FileValuesKept", 480, {{DURATION_QUARTER, 0, false, 480}, {DURATION_EIGHTH, 1, true, 480}}, "480: 480 480"},
    {"FileMeasureRestKept", 480, {{DURATION_WHOLE, 0, false, 1440}}, "480: 1440"},
    // An eighth in a staff of one division per quarter: the divisions
    // double and the file's numbers with them.
    {"EditorIntoCoarseFile", 1,
     {{DURATION_QUARTER, 0, false, 1}, {DURATION_EIGHTH, 0, false, EDITOR}, {DURATION_WHOLE, 0, false, 3}},
     "2: 2 1 6"},
    {"EditorQuarterAgreesWithFile", 16, {{DURATION_QUARTER, 0, false, EDITOR}, {DURATION_HALF, 0, false, 32}},
     "16: 16 32"},
};

class ExportDurations : public ::testing::TestWithParam<DurationCase> {
protected:
    void TearDown() override { ScoreDeleter().DeleteAll(); }
};

TEST_P(ExportDurations, WritesTheRhythmShown)
{
    Build(GetParam());
    EXPECT_EQ(ExportedDurations(), GetParam().expected);
}

std::string DurationCaseName(const ::testing::TestParamInfo<DurationCase>& info)
{
    return info.param.label;
}

INSTANTIATE_TEST_SUITE_P(Staves, ExportDurations, ::testing::ValuesIn(kCases), DurationCaseName);

// Notes the editor writes into a tuplet of another ratio (read from a file)
// are written with that ratio: five sixteenths in the time of four last a
// fifth of a quarter each.
TEST(ExportTupletRatio, EditorNotesInAFiveFourTupletTakeItsRatio)
{
    ScoreDeleter().DeleteAll();
    StaffScoreElement* staff = AddEditorStaff(1);
    staff->SetDivisions(24);
    auto* tuplet = new TupletScoreElement();
    tuplet->SetRatio(5, 4);
    MeasureAt(staff, 0)->Add(tuplet);
    for (int i = 0; i < 5; ++i)
        tuplet->Add(EditorNote('C', 4, DURATION_16TH));
    EXPECT_EQ(ExportedDurations(), "120: 24 24 24 24 24");
    MusicXMLExporter exporter("unused.xml");
    std::string text;
    ASSERT_TRUE(exporter.BuildText(text));
    size_t count = 0;
    for (const char* number : {"<actual-notes>5</actual-notes>", "<normal-notes>4</normal-notes>"})
        for (size_t at = text.find(number); at != std::string::npos; at = text.find(number, at + 1))
            ++count;
    EXPECT_EQ(count, 10u) << text;
    ScoreDeleter().DeleteAll();
}

TEST(ExportChordDurations, ChordRetypedByTheEditorIsWrittenAsRetyped)
{
    // A quarter read from a file with a length of its own (400 at 480)
    // turned into a chord of halves by the editor: the new type replaces
    // the file's length, and both notes are written as halves.
    ScoreDeleter().DeleteAll();
    StaffScoreElement* staff = AddEditorStaff(1);
    staff->SetDivisions(480);
    NoteScoreElement* old = EditorNote('C', 4, DURATION_QUARTER);
    old->SetFileLength(Fraction::Of(400, 4 * 480));
    auto* chord = new ChordScoreElement();
    chord->Add(old);
    chord->Add(EditorNote('E', 4, DURATION_HALF));
    SetChordType(chord, DURATION_HALF);
    MeasureAt(staff, 0)->Add(chord);
    EXPECT_EQ(ExportedDurations(), "480: 960 960");
    ScoreDeleter().DeleteAll();
}


// A file whose durations partly disagree with the notes' types, dots and
// tuplets: each note lasts what the file says, and the export writes the
// file's divisions and numbers back unchanged.
TEST(ExportFileLengths, DisagreeingDurationsComeBackAsTheFileWroteThem)
{
    UseCatalogue();
    const auto note = [](const char* step, int duration, const char* type, const char* extra = "") {
        return std::string("<note><pitch><step>") + step + "</step><octave>4</octave></pitch><duration>"
            + std::to_string(duration) + "</duration><type>" + type + "</type>" + extra + "</note>";
    };
    const std::string triplet = "<time-modification><actual-notes>3</actual-notes><normal-notes>2</normal-notes>"
                                "</time-modification>";
    const std::string text =
        "<?xml version=\"1.0\"?><score-partwise version=\"4.0\"><part-list><score-part id=\"P1\"><part-name/>"
        "</score-part></part-list><part id=\"P1\"><measure number=\"1\"><attributes><divisions>6</divisions>"
        "<time><beats>3</beats><beat-type>4</beat-type></time></attributes>"
        + note("C", 6, "quarter") + note("D", 5, "quarter") // a quarter that lasts 5/6 of one
        + note("E", 2, "eighth", triplet.c_str()) + note("F", 2, "eighth", triplet.c_str())
        + note("G", 3, "eighth", triplet.c_str()) // the file's own rounding of the triplet
        + "</measure><measure number=\"2\"><note><rest measure=\"yes\"/><duration>18</duration></note></measure>"
        + "<measure number=\"3\"><note><rest/><duration>18</duration><type>whole</type></note></measure>"
        + "</part></score-partwise>";
    TempDir dir;
    const std::string path = dir.File("lengths.xml");
    WriteWholeFile(path, text);
    ASSERT_FALSE(ImportInto(path).Failed());

    MeasureScoreElement* first = MeasureAt(static_cast<StaffScoreElement*>(DocumentScoreElement::GetInstance()->GetChild(0)), 0);
    // After the time signature and the clef the import gives the staff.
    const auto* shortQuarter = dynamic_cast<NoteScoreElement*>(first->GetChild(3));
    ASSERT_NE(shortQuarter, nullptr);
    EXPECT_TRUE(shortQuarter->HasFileLength());
    EXPECT_EQ(LengthOf(shortQuarter), Fraction::Of(5, 24));
    const ScoreElement* tuplet = first->GetChild(4);
    ASSERT_NE(dynamic_cast<const TupletScoreElement*>(tuplet), nullptr);
    EXPECT_EQ(OnsetOf(tuplet), Fraction::Of(11, 24));
    EXPECT_FALSE(static_cast<const NoteScoreElement*>(tuplet->GetChild(0))->HasFileLength());
    EXPECT_EQ(LengthOf(tuplet), Fraction::Of(7, 24));

    EXPECT_EQ(ExportedDurations(), "6: 6 5 2 2 3 18 18");
    ScoreDeleter().DeleteAll();
}

// Lengths so fine that no divisions a file can hold express them (tuplets
// of large primes nested): the export refuses, saying why, and writes
// nothing.
TEST(ExportFileLengths, LengthsTooFineForAnyDivisionsAreRefused)
{
    UseCatalogue();
    ScoreDeleter().DeleteAll();
    StaffScoreElement* staff = AddEditorStaff(1);
    ScoreElement* holder = MeasureAt(staff, 0);
    for (int actual : {97, 89, 83, 79, 73}) {
        auto* tuplet = new TupletScoreElement();
        tuplet->SetRatio(actual, 1);
        holder->Add(tuplet);
        holder = tuplet;
    }
    holder->Add(EditorNote('C', 4, DURATION_QUARTER));
    TempDir dir;
    const std::string path = dir.File("fine.xml");
    MusicXMLExporter exporter(path);
    EXPECT_FALSE(exporter.Export());
    EXPECT_NE(exporter.GetFailureReason().Find("divisions"), wxNOT_FOUND) << exporter.GetFailureReason();
    EXPECT_FALSE(wxFileExists(path));
    ScoreDeleter().DeleteAll();
}

} // namespace
