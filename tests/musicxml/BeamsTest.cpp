// Beams through import and export: patterns real files write, read and
// written back level by level as they are; broken marks read soundly and
// counted; a file without beams gets them by the beat.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "ImportTestSupport.h"
#include "MusicReader.h"
#include "model/ScoreDeleter.h"
#include "musicxml/MusicXMLImporter.h"

namespace {

// A note of the pattern: "8" an eighth, "16" a sixteenth, "32", "4" a
// quarter, "8." dotted, "r"
// in front a rest, "+" in front a chord member; then its beams as
// "number=text" separated by ",", or "-" for none.
struct Note {
    const char* rhythm;
    const char* beams;
};

std::string NoteXml(const Note& note)
{
    std::string rhythm = note.rhythm;
    const bool rest = rhythm[0] == 'r';
    const bool chord = rhythm[0] == '+';
    if (rest || chord)
        rhythm = rhythm.substr(1);
    const bool dotted = rhythm.back() == '.';
    if (dotted)
        rhythm.pop_back();
    const std::string type = rhythm == "8" ? "eighth" : rhythm == "16" ? "16th" : rhythm == "32" ? "32nd" : "quarter";
    const int duration = (rhythm == "8" ? 4 : rhythm == "16" ? 2 : rhythm == "32" ? 1 : 8) * (dotted ? 3 : 2) / 2;
    std::string xml = "<note>";
    if (chord)
        xml += "<chord/>";
    xml += rest ? "<rest/>" : chord ? "<pitch><step>E</step><octave>5</octave></pitch>"
                                    : "<pitch><step>G</step><octave>4</octave></pitch>";
    xml += "<duration>" + std::to_string(duration) + "</duration><voice>1</voice><type>" + type + "</type>";
    if (dotted)
        xml += "<dot/>";
    if (!rest)
        xml += "<stem>up</stem>";
    std::string beams = note.beams;
    size_t start = 0;
    while (beams != "-" && start < beams.size()) {
        size_t end = beams.find(',', start);
        if (end == std::string::npos)
            end = beams.size();
        const std::string item = beams.substr(start, end - start);
        const size_t equals = item.find('=');
        xml += "<beam number=\"" + item.substr(0, equals) + "\">" + item.substr(equals + 1) + "</beam>";
        start = end + 1;
    }
    return xml + "</note>";
}

std::string Score(const std::vector<Note>& notes)
{
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><score-partwise version=\"4.0\">"
                      "<part-list><score-part id=\"P1\"><part-name>M</part-name></score-part></part-list>"
                      "<part id=\"P1\"><measure number=\"1\"><attributes><divisions>8</divisions>"
                      "<time><beats>4</beats><beat-type>4</beat-type></time>"
                      "<clef><sign>G</sign><line>2</line></clef></attributes>";
    for (const Note& note : notes)
        xml += NoteXml(note);
    return xml + "</measure></part></score-partwise>";
}

std::string Expected(const std::vector<Note>& notes)
{
    std::string line;
    for (const Note& note : notes)
        line += (line.empty() ? "" : " ") + std::string(note.beams);
    return line;
}

struct Pattern {
    const char* name;
    std::vector<Note> notes;
};

class BeamsTest : public ::testing::Test {
protected:
    void SetUp() override { UseCatalogue(); }
    void TearDown() override { ScoreDeleter().DeleteAll(); }

    // Imports the notes, exports them, and answers the beams the test's own
    // reader finds in the export.
    std::string RoundTrip(const std::vector<Note>& notes, ImportReport* report = nullptr)
    {
        const std::string input = m_dir.File("in.xml");
        WriteWholeFile(input, Score(notes));
        ScoreDeleter().DeleteAll();
        MusicXMLImporter importer(input);
        EXPECT_TRUE(importer.Import());
        if (report)
            *report = importer.GetReport();
        const std::string output = m_dir.File("out.xml");
        EXPECT_TRUE(ExportTo(output));
        const ReadMusic music = ReadStaffMusic(output, 1, 1);
        EXPECT_EQ(music.beams.size(), 1u);
        // A second conversion gives the same bytes.
        const std::string again = m_dir.File("again.xml");
        EXPECT_FALSE(ImportInto(output).Failed());
        EXPECT_TRUE(ExportTo(again));
        EXPECT_EQ(ReadWholeFile(again), ReadWholeFile(output));
        return music.beams.empty() ? std::string() : music.beams.front();
    }

    TempDir m_dir;
};

TEST_F(BeamsTest, RealPatternsComeBackLevelByLevel)
{
    const Pattern patterns[] = {
        {"eighths by the half bar",
         {{"8", "1=begin"}, {"8", "1=continue"}, {"8", "1=continue"}, {"8", "1=end"},
          {"8", "1=begin"}, {"8", "1=continue"}, {"8", "1=continue"}, {"8", "1=end"}}},
        {"dotted eighth and sixteenth, sixteenth and dotted eighth",
         {{"8.", "1=begin"}, {"16", "1=end,2=backward hook"}, {"16", "1=begin,2=forward hook"}, {"8.", "1=end"},
          {"4", "-"}, {"4", "-"}}},
        {"sixteenths and thirty-seconds",
         {{"16", "1=begin,2=begin"}, {"16", "1=continue,2=end"}, {"32", "1=continue,2=begin,3=begin"},
          {"32", "1=continue,2=continue,3=end"}, {"16", "1=end,2=end"}, {"4", "-"}, {"4", "-"}, {"8", "-"},
          {"16", "-"}, {"16", "-"}}},
        {"a beamed chord, each member marked, and a beam across a rest",
         {{"8", "1=begin"}, {"+8", "1=begin"}, {"8", "1=end"}, {"+8", "1=end"}, {"8", "1=begin"},
          {"r8", "1=continue"}, {"8", "1=end"}, {"4", "-"}, {"8", "-"}}},
    };
    for (const Pattern& pattern : patterns) {
        SCOPED_TRACE(pattern.name);
        EXPECT_EQ(RoundTrip(pattern.notes), Expected(pattern.notes));
    }
}

TEST_F(BeamsTest, BrokenMarksAreReadSoundlyAndCounted)
{
    ImportReport report;
    // A begin without an end, an end without a begin, numbers 0 and 99 and
    // a text that is no beam value: the readable marks stay, the others are
    // counted.
    const std::string beams = RoundTrip({{"8", "1=begin"}, {"8", "0=end"}, {"8", "99=begin"}, {"8", "1=sideways"},
                                         {"8", "1=end"}, {"4", "-"}, {"8", "-"}},
                                        &report);
    EXPECT_EQ(beams, "1=begin - - - 1=end - -");
    EXPECT_EQ(report.beams, 3);
}

TEST_F(BeamsTest, AFileWithoutBeamsGetsThemByTheBeat)
{
    EXPECT_EQ(RoundTrip({{"8", "-"}, {"8", "-"}, {"8", "-"}, {"8", "-"}, {"r8", "-"}, {"8", "-"}, {"8", "-"},
                         {"8", "-"}}),
              "1=begin 1=continue 1=continue 1=end 1=begin 1=continue 1=end");
}

// The stems of an exported file in order, "^" up and "v" down.
std::string ExportedStems(const std::string& path)
{
    const std::string xml = ReadWholeFile(path);
    std::string stems;
    const std::regex stem("<stem>(up|down)</stem>");
    for (auto it = std::sregex_iterator(xml.begin(), xml.end(), stem); it != std::sregex_iterator(); ++it)
        stems += (*it)[1] == "up" ? '^' : 'v';
    return stems;
}

TEST_F(BeamsTest, ABeamedGroupsStemsGoOneWayAndAreExportedSo)
{
    // 3/4, a file that beams its eighths and gives one stem: each group
    // follows its head farthest from the middle line, or the stem the file
    // gives; the last group runs over the barline.
    auto note = [](const char* step, int octave, const char* stem, const char* beam) {
        return std::string("<note><pitch><step>") + step + "</step><octave>" + std::to_string(octave) +
               "</octave></pitch><duration>1</duration><voice>1</voice><type>eighth</type>" +
               (*stem ? std::string("<stem>") + stem + "</stem>" : std::string()) + "<beam number=\"1\">" + beam +
               "</beam></note>";
    };
    const std::string quarter = "<note><pitch><step>B</step><octave>4</octave></pitch><duration>2</duration>"
                                "<voice>1</voice><type>quarter</type><stem>down</stem></note>";
    const std::string xml =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><score-partwise version=\"4.0\">"
        "<part-list><score-part id=\"P1\"><part-name>M</part-name></score-part></part-list>"
        "<part id=\"P1\"><measure number=\"1\"><attributes><divisions>2</divisions>"
        "<time><beats>3</beats><beat-type>4</beat-type></time><clef><sign>G</sign><line>2</line></clef></attributes>" +
        note("C", 4, "", "begin") + note("A", 5, "", "end") + note("G", 4, "up", "begin") + note("B", 5, "", "end") +
        note("E", 4, "", "begin") + note("F", 4, "", "continue") + "</measure><measure number=\"2\">" +
        note("A", 5, "", "end") + quarter + quarter + "</measure></part></score-partwise>";
    const std::string input = m_dir.File("stems.xml");
    WriteWholeFile(input, xml);
    ASSERT_FALSE(ImportInto(input).Failed());
    const std::string output = m_dir.File("stems-out.xml");
    ASSERT_TRUE(ExportTo(output));
    EXPECT_EQ(ExportedStems(output), "vv^^vvvvv");
}

} // namespace
