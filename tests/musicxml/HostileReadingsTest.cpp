// Odd values a file may hold, each read into what the score can keep and,
// where something is changed, said in the import report: one reproducer a
// case, imported from a file made here.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include <wx/mstream.h>
#include <wx/zipstrm.h>

#include "model/DocumentScoreElement.h"
#include "model/MeasureScoreElement.h"
#include "model/MusicalTime.h"
#include "model/NoteScoreElement.h"
#include "model/RestScoreElement.h"
#include "model/ScoreCodes.h"
#include "model/MusicInformation.h"
#include "model/ScoreDeleter.h"
#include "model/StaffScoreElement.h"
#include "musicxml/ImportPart.h"
#include "musicxml/MusicXMLExporter.h"
#include "musicxml/ImportReport.h"
#include "musicxml/MusicXMLImporter.h"
#include "support/CaseName.h"
#include "support/ScoreBuilder.h"
#include "ImportTestSupport.h"

namespace {

// Builds a score of one part with one measure. `header` lands before the part-list, where work and
// identification belong; `measure` becomes the whole content of measure 1.
std::string Score(const std::string& header, const std::string& measure)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><score-partwise>" + header +
           "<part-list><score-part id=\"P1\"/></part-list><part id=\"P1\"><measure number=\"1\">" + measure +
           "</measure></part></score-partwise>";
}

// The count is of pieces and not of bytes: a two-byte UTF-8 mark repeated 100,000 times gives
// 200,000 bytes.
std::string Repeated(const std::string& piece, int count)
{
    std::string text;
    for (int i = 0; i < count; ++i)
        text += piece;
    return text;
}

// One row serves both outcomes: `failure` decides whether the import must succeed and also which
// text `check` is handed.
struct ReadingCase {
    const char* name;
    std::string file;
    // Checks the score read; the report line is given (or, for a refused
    // file, the message).
    std::function<void(const std::string& said)> check;
    // Defaults to None so that rows for files that are read can stop after `check`; only the
    // refused ones name a failure.
    ImportFailure failure = ImportFailure::None;
};

// The duration stays 1 whatever the type is, so a row that passes "eighth" checks the written type
// and not the sounding length. `more` goes in after the type.
std::string Note(const std::string& pitch, const std::string& type = "quarter", const std::string& more = "")
{
    return "<note><pitch>" + pitch + "</pitch><duration>1</duration><type>" + type + "</type>" + more + "</note>";
}

// With one division per quarter, durations in the rows count quarter notes directly:
// Forward("1024") is 1024 quarters, or 256 whole notes.
const std::string kDivisions = "<attributes><divisions>1</divisions></attributes>";

// The spacers the first measure holds, and the time they fill together.
struct Spacers {
    int count = 0;
    Fraction length;
};

// Looks at the measure's direct children and passes over rests that are not spacers. Without a
// first measure the loop does not run and the result is a count and length of zero, so the
// caller's comparison fails instead of the test crashing.
Spacers SpacersOfFirstMeasure()
{
    Spacers spacers;
    const MeasureScoreElement* measure = ScoreBuilder::MeasureAt(0);
    for (int i = 0; measure && i < measure->GetChildCount(); ++i)
        if (auto* rest = dynamic_cast<const RestScoreElement*>(measure->GetChild(i)); rest && rest->IsSpacer()) {
            ++spacers.count;
            // Lengths are fractions of a whole note, so a forward of 2 quarters adds 1/2.
            spacers.length += LengthOf(rest);
        }
    return spacers;
}

// The duration is text and not a number, so rows can pass spellings an integer could not carry,
// such as " 2.00 ", ".25" or a value of 23 digits.
std::string Forward(const std::string& duration)
{
    return "<forward><duration>" + duration + "</duration></forward>";
}

// The refused file's message names the element, its text and what is
// wrong with it.
std::function<void(const std::string&)> Says(const std::string& element, const std::string& what)
{
    // Both strings are captured by copy, because the returned function runs long after the
    // arguments of this call are gone. Each EXPECT prints the full message, and a miss on the
    // first does not hide the second.
    return [element, what](const std::string& message) {
        EXPECT_NE(message.find(element), std::string::npos) << message;
        EXPECT_NE(message.find(what), std::string::npos) << message;
    };
}

// A quarter note without a duration, alone in a tuplet of actual:normal.
std::string TupletNote(int actual, int normal)
{
    // With no duration in the note, its length has to come from type and ratio: a quarter in 97:96
    // lasts 96/97 of a quarter and needs 97 divisions. Start and stop sit on the same note, so
    // each one is a complete tuplet and several can follow one another in a measure.
    const std::string ratio = "<time-modification><actual-notes>" + std::to_string(actual) +
                              "</actual-notes><normal-notes>" + std::to_string(normal) +
                              "</normal-notes></time-modification>";
    return "<note><pitch><step>C</step><octave>4</octave></pitch><type>quarter</type>" + ratio +
           "<notations><tuplet type=\"start\"/><tuplet type=\"stop\"/></notations></note>";
}

// Callers chain straight onto the result, so it must not be null. When no note was read, the
// failure is recorded and a default note is handed back; it is static so that the pointer stays
// valid after the return.
const NoteScoreElement* FirstNote()
{
    const MeasureScoreElement* measure = ScoreBuilder::MeasureAt(0);
    for (int i = 0; measure && i < measure->GetChildCount(); ++i)
        if (auto* note = dynamic_cast<const NoteScoreElement*>(measure->GetChild(i)))
            return note;
    ADD_FAILURE() << "no note read";
    static const NoteScoreElement none;
    return &none;
}

// Limits are tested from both sides where that is cheap: a forward of 1024 quarters is read and
// 1025 refused. In the tuplet row the first two ratios need 97 x 89 = 8,633 divisions, still under
// 100,000; the third raises that to 716,539, which is why the message has to name 83:82. The
// backup of 2049 is 1024 + 1024 + 1, back to the start of the measure, leaving a gap of 2048
// quarters, or 512 whole notes.
std::vector<ReadingCase> Cases()
{
    return {
        {"TitleOfCombiningMarks", Score("<work><work-title>a" + Repeated("\xCC\x81", 100000) + "</work-title></work>", ""),
         [](const std::string& report) {
             // Just an upper bound is checked for the title, while the report must count one
             // shortened text, not the number of marks dropped.
             EXPECT_LE(DocumentScoreElement::GetInstance()->GetMusicInformation()->GetTitle().length(), 20u);
             EXPECT_NE(report.find("the end of 1 title text too long to show"), std::string::npos) << report;
         }},
        {"OverlongComposer",
         Score("<identification><creator type=\"composer\">" + std::string(50000, 'x') + "</creator></identification>",
               ""),
         [](const std::string& report) {
             // The exact length is checked: 50,000 characters come back as 2,001, so changing
             // where long texts are cut means changing this number too.
             EXPECT_EQ(DocumentScoreElement::GetInstance()->GetMusicInformation()->GetComposer().length(), 2001u);
             EXPECT_NE(report.find("title text too long"), std::string::npos) << report;
         }},
        {"TypeAndStemWithBlanks",
         Score("", kDivisions + Note("<step> A </step><octave>4</octave>", " eighth ", "<stem>\n down </stem>")),
         [](const std::string& report) {
             // Blanks and line breaks around the type, step and stem must not reach the comparison
             // with known values; " eighth " still has to read as an eighth and "\n down " as a
             // stem down.
             EXPECT_EQ(FirstNote()->GetWrittenType(), DURATION_EIGHTH);
             EXPECT_EQ(FirstNote()->GetStem(), STEM_DOWN);
             EXPECT_EQ(FirstNote()->GetStep(), 'A');
             EXPECT_EQ(report, "");
         }},
        {"UnknownTypeRefused", Score("", kDivisions + Note("<step>C</step><octave>4</octave>", "crotchet")),
         [](const std::string& message) {
             // The message must quote the element as the file wrote it, so that a user can search
             // for it. The same holds for the other refused values in this table.
             EXPECT_NE(message.find("<type>crotchet</type>"), std::string::npos) << message;
         },
         ImportFailure::BadValue},
        {"StepOfMoreThanALetterRefused", Score("", kDivisions + Note("<step>Cflat</step><octave>4</octave>")),
         [](const std::string& message) {
             // The whole text is judged and not its first letter: "Cflat" must not be read as a
             // plain C.
             EXPECT_NE(message.find("<step>Cflat</step>"), std::string::npos) << message;
         },
         ImportFailure::BadValue},
        {"MicrotoneRoundedAndReported",
         Score("", kDivisions + Note("<step>C</step><alter>-0.3</alter><octave>4</octave>") +
                       Note("<step>D</step><alter>1.25</alter><octave>4</octave>")),
         [](const std::string& report) {
             // Quarter tones keep their sign (LinesAndSignsRoundTripTest);
             // other fractions go to the nearest semitone.
             EXPECT_EQ(FirstNote()->GetAlter(), 0);
             // Both notes count: -0.3 goes to 0 and 1.25 to 1. The alteration itself is checked on
             // the first note alone.
             EXPECT_NE(report.find("the microtones of 2 alterations, rounded to semitones"), std::string::npos)
                 << report;
         }},
        {"AlterThatIsNoNumberRefused", Score("", kDivisions + Note("<step>C</step><alter>sharp</alter><octave>4</octave>")),
         [](const std::string& message) {
             EXPECT_NE(message.find("<alter>sharp</alter>"), std::string::npos) << message;
         },
         ImportFailure::BadValue},
        {"EndingRangeReadAsItsPasses",
         Score("", "<barline location=\"left\"><ending number=\"1-3\" type=\"start\"/></barline>"),
         [](const std::string&) { EXPECT_EQ(ScoreBuilder::MeasureAt(0)->GetLeft().endingNumber, "1, 2, 3"); }},
        {"EndingOfANegativeNumberRefused",
         Score("", "<barline location=\"left\"><ending number=\"-1\" type=\"start\"/></barline>"),
         [](const std::string& message) {
             // A range such as "1-3" is read, so the minus sign is legal in an ending number, but
             // with nothing before it the value has to be refused.
             EXPECT_NE(message.find("number=\"-1\""), std::string::npos) << message;
         },
         ImportFailure::BadAttribute},
        // Forwards one after another, each as long as a note may be: the
        // gap they leave is kept whole, in spacers no longer than a note.
        {"GapLongerThanAnyNoteKeptWhole",
         Score("", kDivisions + Forward("1024") + Forward("1024") + Forward("512") +
                       Note("<step>C</step><octave>4</octave>")),
         [](const std::string& report) {
             // 1024 + 1024 + 512 = 2560 quarters, and 2560 / 4 = 640 whole notes. The count of 3
             // shows that the gap was split, since one spacer may not pass 1024 quarters, and the
             // sum shows that nothing was lost in splitting.
             const Spacers spacers = SpacersOfFirstMeasure();
             EXPECT_EQ(spacers.count, 3);
             EXPECT_EQ(spacers.length, Fraction::Whole(640)); // 2,560 quarters
             EXPECT_EQ(report, "");
         }},
        // The exporter writes a voice's return as one backup over the
        // whole measure, however long.
        {"BackupOverAMeasureLongerThanAnyNote",
         Score("", kDivisions + Forward("1024") + Forward("1024") + Note("<step>C</step><octave>4</octave>") +
                       "<backup><duration>2049</duration></backup>" +
                       Note("<step>E</step><octave>4</octave>", "quarter", "<voice>2</voice>")),
         [](const std::string&) { EXPECT_EQ(SpacersOfFirstMeasure().length, Fraction::Whole(512)); }},
        {"ForwardWithBlanksAndZeroDecimals",
         Score("", kDivisions + Forward(" 2.00 ") + Note("<step>C</step><octave>4</octave>")),
         [](const std::string&) { EXPECT_EQ(SpacersOfFirstMeasure().length, Fraction::Of(1, 2)); }},
        {"ForwardLongerThanANoteRefused",
         Score("", kDivisions + Forward("1025") + Note("<step>C</step><octave>4</octave>")),
         Says("<duration>1025</duration>", "longer than 1024 quarter notes"), ImportFailure::DurationTooLong},
        {"ForwardOfAHugeNumberRefused",
         Score("", kDivisions + Forward("99999999999999999999999") + Note("<step>C</step><octave>4</octave>")),
         Says("<duration>99999999999999999999999</duration>", "longer than 1024"), ImportFailure::DurationTooLong},
        {"BackupOfANegativeDurationRefused",
         Score("", kDivisions + Note("<step>C</step><octave>4</octave>") + "<backup><duration>-1</duration></backup>"),
         Says("<duration>-1</duration>", "impossible value"), ImportFailure::BadValue},
        {"FractionalDurationRefused",
         Score("", kDivisions + "<note><pitch><step>C</step><octave>4</octave></pitch><duration>1.5</duration></note>"),
         Says("<duration>1.5</duration>", "a fraction of a division"), ImportFailure::FractionalDuration},
        {"FractionalForwardRefused",
         Score("", kDivisions + Forward(".25") + Note("<step>C</step><octave>4</octave>")),
         Says("<duration>.25</duration>", "whole numbers only"), ImportFailure::FractionalDuration},
        {"FractionalDivisionsRefused",
         Score("", "<attributes><divisions>2.5</divisions></attributes>" + Note("<step>C</step><octave>4</octave>")),
         Says("<divisions>2.5</divisions>", "a fraction of a division"), ImportFailure::FractionalDuration},
        {"DivisionsOfWholeDecimalsRead",
         Score("", std::string("<attributes><divisions>2.0</divisions></attributes>") +
                       "<note><pitch><step>C</step><octave>4</octave></pitch><duration>4</duration></note>"),
         [](const std::string&) { EXPECT_EQ(LengthOf(FirstNote()), Fraction::Of(1, 2)); }},
        {"HugeDivisionsRefused",
         Score("", "<attributes><divisions>1000000</divisions></attributes>" + Note("<step>C</step><octave>4</octave>")),
         Says("<divisions>1000000</divisions>", "more than 100000 divisions"), ImportFailure::DivisionsTooFine},
        {"DivisionsThatCombineTooFineRefused",
         Score("", "<attributes><divisions>99991</divisions></attributes>" + Note("<step>C</step><octave>4</octave>") +
                       "<attributes><divisions>99989</divisions></attributes>"),
         Says("<divisions>99989</divisions>", "together with the divisions before"), ImportFailure::DivisionsCombined},
        // Notes without durations in tuplets whose ratios together need
        // 97 x 89 x 83 divisions per quarter note.
        {"TupletsCombiningTooFineRefused",
         Score("", kDivisions + TupletNote(97, 96) + TupletNote(89, 88) + TupletNote(83, 82)),
         Says("a quarter in a tuplet of 83:82", "more than 100000 divisions"), ImportFailure::TupletsCombined},
        {"NoteLongerThanAnyRefused",
         Score("", kDivisions + "<note><pitch><step>C</step><octave>4</octave></pitch><duration>2000</duration></note>"),
         Says("<duration>2000</duration>", "longer than 1024"), ImportFailure::DurationTooLong},
        {"EndingOfLettersRefused",
         Score("", "<barline location=\"left\"><ending number=\"1a\" type=\"start\"/></barline>"),
         [](const std::string&) {}, ImportFailure::BadAttribute},
    };
}

// The catalogue is set up before each case because the checks match the wording of messages and
// reports.
class HostileReading : public ::testing::TestWithParam<ReadingCase> {
protected:
    void SetUp() override { UseCatalogue(); }
    void TearDown() override { ScoreDeleter().DeleteAll(); }
};

TEST_P(HostileReading, KeepsWhatTheScoreHoldsAndSaysWhatChanged)
{
    TempDir dir;
    const std::string path = dir.Path() + "/score.xml";
    WriteWholeFile(path, GetParam().file);
    ScoreDeleter().DeleteAll();
    // The importer is kept in a variable, because the error and the report are asked of it after
    // Import has returned.
    MusicXMLImporter importer(path);
    const bool imported = importer.Import();
    // The kind of failure is compared before the branch, so a file refused for another reason is
    // reported with its message even if the later text check would happen to match.
    EXPECT_EQ(importer.GetError().kind, GetParam().failure) << DescribeImportError(importer.GetError(), path);
    if (GetParam().failure == ImportFailure::None) {
        // Must be an ASSERT: `check` goes on to read the score, which is only worth looking at
        // after a successful import.
        ASSERT_TRUE(imported);
        GetParam().check(DescribeImportReport(importer.GetReport()).utf8_string());
    } else {
        EXPECT_FALSE(imported);
        // A refused file has its error text checked, not its report. `check` runs here too, so in
        // these rows it must not expect notes in the score.
        GetParam().check(DescribeImportError(importer.GetError(), path).utf8_string());
    }
}

INSTANTIATE_TEST_SUITE_P(Table, HostileReading, ::testing::ValuesIn(Cases()), CaseName());

// A gap longer than any note, written back, reads back the same.
TEST(LongGaps, ExportedAndReadAgainKeepTheirTime)
{
    UseCatalogue();
    TempDir dir;
    const std::string path = dir.Path() + "/gap.xml";
    // The backup of 2561 is the three forwards plus the note, 1024 + 1024 + 512 + 1, so the second
    // voice starts at the beginning of the measure.
    WriteWholeFile(path, Score("", kDivisions + Forward("1024") + Forward("1024") + Forward("512") +
                                       Note("<step>C</step><octave>4</octave>") +
                                       "<backup><duration>2561</duration></backup>" +
                                       Note("<step>E</step><octave>4</octave>", "quarter", "<voice>2</voice>")));
    ScoreDeleter().DeleteAll();
    ASSERT_TRUE(MusicXMLImporter(path).Import());
    const std::string again = dir.Path() + "/again.xml";
    ASSERT_TRUE(MusicXMLExporter(again).Export());
    // The score is emptied between export and second import; otherwise the spacers counted below
    // could be those of the first reading.
    ScoreDeleter().DeleteAll();
    MusicXMLImporter importer(again);
    ASSERT_TRUE(importer.Import()) << DescribeImportError(importer.GetError(), again);
    EXPECT_EQ(SpacersOfFirstMeasure().length, Fraction::Whole(640));
    ScoreDeleter().DeleteAll();
}

// A count of one reads as one: "holds 1 part", "has 1 staff".
TEST(ImportMessages, CountsOfOneAreSingular)
{
    UseCatalogue();
    TempDir dir;
    const std::string path = dir.Path() + "/one.xml";
    WriteWholeFile(path, Score("", kDivisions + Note("<step>C</step><octave>4</octave>")));
    // Each row asks for something just outside a score of one part and one staff. The first asks
    // for part 2; the second asks for part 1, which exists, so that the staff is what fails.
    const struct {
        unsigned long part, staff;
        const char* said;
    } cases[] = {{2, 1, "holds 1 part; there is no part 2."}, {1, 3, "has 1 staff; there is no staff 3."}};
    for (const auto& c : cases) {
        wxString message;
        wxString leftOut;
        // The refusal comes back as false with its text in `message`, an output argument;
        // `leftOut` is required by the call but not looked at. Fresh strings are made for each row
        // so no text carries over.
        EXPECT_FALSE(ImportPartOf(path, c.part, c.staff, message, leftOut));
        EXPECT_NE(message.Find(c.said), wxNOT_FOUND) << message;
    }
    ScoreDeleter().DeleteAll();
}

} // namespace

namespace {

// Archives whose trouble is not damage: each message names the entry or
// the container rule, never just "damaged" or "not well-formed".
struct ArchiveCase {
    const char* name;
    // A function and not the bytes themselves, so each archive is built when its own test runs and
    // not while the table is put together.
    std::function<std::string()> bytes;
    ImportFailure failure;
    // A part of the message and not the whole, so wording around it can change without touching
    // the row.
    const char* said;
};

// The full-path here must stay equal to the entry name used in Archive and ArchiveWithLink, or the
// rows would fail on a score that cannot be found instead of on the trouble they set up.
const std::string kContainer =
    "<container><rootfiles><rootfile full-path=\"score.xml\"/></rootfiles></container>";

// The container comes first and the score second, under fixed names; rows spoil one of the two and
// leave the other in order, so just one thing can be at fault.
std::string Archive(const std::string& container, const std::string& score)
{
    return ZipOf({{"META-INF/container.xml", container}, {"score.xml", score}});
}

// The archive with every entry's header changed by `change`(bytes, offset
// of its flags field).
std::string EveryHeader(std::string zip, const std::function<void(std::string&, std::size_t)>& change)
{
    // A zip keeps flags and method twice: in the local header before the data, with flags at
    // offset 6, and in the central directory, with flags at offset 8. Both copies are changed so
    // that they agree, whichever one a reader uses. The signatures hold no zero byte, so searching
    // for them as C strings sees all four bytes. `change` must overwrite in place: adding or
    // removing bytes would shift the offsets the directory stores.
    for (const auto& [signature, flags] : {std::pair<const char*, std::size_t>{"PK\x03\x04", 6}, {"PK\x01\x02", 8}})
        for (std::size_t at = zip.find(signature); at != std::string::npos; at = zip.find(signature, at + 4))
            change(zip, at + flags);
    return zip;
}

// Has to stay below kDivisions: globals in one file are initialised in the order they are defined,
// and this one is built from that one.
const std::string kMusic = Score("", kDivisions + Note("<step>C</step><octave>4</octave>"));

// The Encrypted row sets bit 0 of the flags, the zip mark for an encrypted entry, and leaves the
// data as it was, so the refusal must come from the header. The container rows go just past their
// limits: 70,000 bytes of comment against 64 KB, and 20 nested elements inside the root, 21
// levels, against 16.
std::vector<ArchiveCase> ArchiveCases()
{
    return {
        {"ScoreThatIsAPdf", [] { return Archive(kContainer, "%PDF-1.4 not a score"); },
         ImportFailure::MxlEntryNotScore, "The score score.xml in the compressed MusicXML file"},
        {"ScoreThatIsAnotherArchive", [] { return Archive(kContainer, MxlOf(kMusic)); },
         ImportFailure::MxlEntryNotScore, "is not MusicXML: it is a zip archive"},
        {"ScoreOfBrokenXml", [] { return Archive(kContainer, "<score-partwise><part></score-partwise>"); },
         ImportFailure::MxlEntryNotXml, "The score score.xml in the compressed MusicXML file"},
        {"Encrypted",
         [] { return EveryHeader(Archive(kContainer, kMusic), [](std::string& z, std::size_t at) { z[at] |= 1; }); },
         ImportFailure::MxlEncrypted, "is encrypted"},
        {"PackedWithBzip2",
         [] {
             // The method field follows the flags.
             return EveryHeader(Archive(kContainer, kMusic), [](std::string& z, std::size_t at) {
                 // The method is a two-byte little-endian number right after the two flag bytes,
                 // hence +2 and +3; 12 is bzip2 in the zip format. Only the header says so, the
                 // data is not repacked.
                 z[at + 2] = 12;
                 z[at + 3] = 0;
             });
         },
         ImportFailure::MxlCompression, "is packed with bzip2"},
        {"ContainerOverItsSize", [] { return Archive(kContainer + "<!--" + std::string(70000, 'x') + "-->", kMusic); },
         ImportFailure::MxlBadContainer, "its META-INF/container.xml is larger than 64 KB"},
        {"ContainerTooDeep", [] { return Archive("<container>" + Repeated("<a>", 20) + Repeated("</a>", 20) + "</container>", kMusic); },
         ImportFailure::MxlBadContainer, "nests elements deeper than 16 levels"},
        {"ContainerDeclaringEntities", [] { return Archive("<!DOCTYPE c [<!ENTITY e \"x\">]>" + kContainer, kMusic); },
         ImportFailure::MxlBadContainer, "declares entities"},
        {"ContainerWithoutFullPath",
         [] { return Archive("<container><rootfiles><rootfile/></rootfiles></container>", kMusic); },
         ImportFailure::MxlBadContainer, "names no score"},
        {"ContainerOfAnotherRoot", [] { return Archive("<manifest/>", kMusic); }, ImportFailure::MxlBadContainer,
         "has the root element <manifest>"},
        {"LongestArchiveCommentIsRead",
         [] {
             // An archive without a comment ends with the two-byte length of that comment. Setting
             // both bytes to FF declares 65,535, the most the field can hold, and exactly that
             // many bytes are then appended. The end record now lies as far from the end of the
             // file as the format allows, so a reader that searches back less far would not find
             // it.
             std::string zip = Archive(kContainer, kMusic);
             zip[zip.size() - 2] = '\xFF';
             zip[zip.size() - 1] = '\xFF';
             return zip + std::string(0xFFFF, 'c');
         },
         ImportFailure::None, ""},
    };
}

// TearDown leaves the shared score empty for the next case, since the test body does not clear it
// before importing.
class HostileArchive : public ::testing::TestWithParam<ArchiveCase> {
protected:
    void SetUp() override { UseCatalogue(); }
    void TearDown() override { ScoreDeleter().DeleteAll(); }
};

TEST_P(HostileArchive, SaysWhatStandsInTheWay)
{
    TempDir dir;
    const std::string path = dir.Path() + "/score.mxl";
    WriteWholeFile(path, GetParam().bytes());
    MusicXMLImporter importer(path);
    // One comparison covers both outcomes: Import must return true for the row with None and false
    // for all the others.
    EXPECT_EQ(importer.Import(), GetParam().failure == ImportFailure::None);
    EXPECT_EQ(importer.GetError().kind, GetParam().failure);
    const std::string message = DescribeImportError(importer.GetError(), path).utf8_string();
    EXPECT_NE(message.find(GetParam().said), std::string::npos) << message;
}

INSTANTIATE_TEST_SUITE_P(Table, HostileArchive, ::testing::ValuesIn(ArchiveCases()), CaseName());

// An archive whose entry `linked` is stored as a Unix zip tool stores a
// symbolic link: its bytes are the path it points to.
std::string ArchiveWithLink(const std::string& linked, const std::string& target)
{
    wxMemoryOutputStream sink;
    {
        wxZipOutputStream zip(sink);
        const std::pair<std::string, std::string> entries[] = {
            {"META-INF/container.xml", kContainer}, {"score.xml", kMusic}};
        for (const auto& [name, bytes] : entries) {
            // Made with new because PutNextEntry takes over the entry; it must not be deleted
            // here. Its attributes have to be set before that call, which writes the header.
            auto* entry = new wxZipEntry(name);
            const bool link = name == linked;
            if (link) {
                entry->SetSystemMadeBy(wxZIP_SYSTEM_UNIX);
                // Unix archives keep the file mode in the upper 16 bits of the external
                // attributes. Octal 0120000 is the type of a symbolic link and 0777 its
                // permissions. The system has to be set to Unix as well, or those bits need not be
                // read as a mode.
                entry->SetExternalAttributes(0120777u << 16);
            }
            zip.PutNextEntry(entry);
            const std::string& written = link ? target : bytes;
            zip.Write(written.data(), written.size());
        }
        // Close writes the central directory, so the bytes in the sink are a complete archive only
        // after it; the sink is not copied before the zip stream has also gone out of scope.
        zip.Close();
    }
    // The string gets its full size first, because CopyTo fills memory that is already there and
    // does not grow it.
    std::string bytes(sink.GetSize(), '\0');
    sink.CopyTo(&bytes[0], bytes.size());
    return bytes;
}

// A link in an archive is never followed: not to a score beside the
// archive, however readable, nor anywhere else.
TEST(ArchiveLinks, ALinkedEntryIsRefusedNamingWhereItPoints)
{
    UseCatalogue();
    TempDir dir;
    const std::string outside = dir.Path() + "/outside.xml";
    // The link's target is a score that can be read, so following the link would make the import
    // succeed and the test fail. A missing target would be refused either way and prove nothing.
    WriteWholeFile(outside, kMusic);
    const struct {
        const char* linked;
        std::string target;
        ImportFailure failure;
        // A std::string, unlike in the archive table, because the first row's text holds the path
        // of the temporary directory, known only at run time.
        std::string said;
    } cases[] = {
        {"score.xml", outside, ImportFailure::MxlEntryLink, "is a symbolic link (to " + outside + ")"},
        {"score.xml", "../outside.xml", ImportFailure::MxlEntryLink, "(to ../outside.xml)"},
        {"META-INF/container.xml", dir.Path() + "/container.xml", ImportFailure::MxlBadContainer,
         "its META-INF/container.xml is a symbolic link"},
    };
    // The container the third row points to is a good one too, for the same reason as the outside
    // score.
    WriteWholeFile(dir.Path() + "/container.xml", kContainer);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.target);
        const std::string path = dir.Path() + "/linked.mxl";
        WriteWholeFile(path, ArchiveWithLink(c.linked, c.target));
        // Cleared for each row so that the child count of 0 at the end shows that the refused
        // import itself added nothing.
        ScoreDeleter().DeleteAll();
        MusicXMLImporter importer(path);
        EXPECT_FALSE(importer.Import());
        EXPECT_EQ(importer.GetError().kind, c.failure);
        const std::string message = DescribeImportError(importer.GetError(), path).utf8_string();
        EXPECT_NE(message.find(c.said), std::string::npos) << message;
        EXPECT_EQ(DocumentScoreElement::GetInstance()->GetChildCount(), 0);
    }
}

} // namespace

namespace {

// What the exporter writes the importer must take back: a score whose text
// would pass the importer's limit is refused, saying so, and the file
// already there stays.
TEST(ExportLimit, AScorePastWhatTheImporterReadsIsRefused)
{
    UseCatalogue();
    TempDir dir;
    const std::string path = dir.Path() + "/big.xml";
    // A short known content stands at the target path, so that any write to it, even an emptied
    // file, can be seen at the end.
    WriteWholeFile(path, "old");
    StaffScoreElement* staff = ScoreBuilder::NewScore(0);
    // About 130 bytes a note: 300,000 notes pass 32 MB.
    for (int m = 0; m < 37500; ++m) {
        // Measures and notes are handed to the score through Add and not deleted here; DeleteAll
        // at the end clears them together.
        auto* measure = new MeasureScoreElement();
        for (int n = 0; n < 8; ++n)
            measure->Add(ScoreBuilder::Note('C', 5, DURATION_EIGHTH));
        staff->Add(measure);
    }
    MusicXMLExporter exporter(path);
    EXPECT_FALSE(exporter.Export());
    EXPECT_NE(exporter.GetFailureReason().Find("more than the 32 MB Orvane reads back"), wxNOT_FOUND)
        << exporter.GetFailureReason();
    // The refusal must come without touching the target: an exporter that opened the file for
    // writing before knowing the size would already have emptied it.
    EXPECT_EQ(ReadWholeFile(path), "old");
    ScoreDeleter().DeleteAll();
}

} // namespace
