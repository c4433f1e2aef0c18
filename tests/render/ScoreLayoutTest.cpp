/*
 * Checks how ScoreLayout reads, limits, saves and rereads Layout.xml in a scratch directory. A
 * test writes the file, calls Load and compares the getters; Load is given no path, so the
 * ScratchDirectory has to exist first. Repeated calls stand for drawing passes: they pin down when
 * the file is read again, which goes by its time stamp, when the present values are kept, and that
 * trouble is not reported anew on each pass. Message boxes are caught by a recorder and log
 * messages by a counter.
 */
#include <gtest/gtest.h>

#include "support/CaseName.h"

#include <filesystem>

#include <wx/log.h>
#include <wx/xml/xml.h>

#include "support/MessageBoxRecorder.h"
#include "render/ScoreLayout.h"
#include "support/ScratchDirectory.h"

namespace {

// Puts the body between the root tags unescaped, so it has to be markup already. Another root name
// gives a file that parses but is not a layout.
std::string File(const std::string& body, const std::string& root = "layout")
{
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<" + root + ">" + body + "</" + root + ">\n";
}

// The two numbers are what Load should leave; a value the body does not set is expected at its
// default, 30 or 4.
struct ReaderCase {
    const char* name;
    std::string body;
    int lineSpace;
    int measuresPerLine;
};

class ScoreLayoutReader : public ::testing::TestWithParam<ReaderCase> {};

TEST_P(ScoreLayoutReader, LimitsWhatItReads)
{
    ScratchDirectory scratch;
    scratch.Write("Layout.xml", File(GetParam().body));
    ScoreLayout layout;
    EXPECT_TRUE(layout.Load());
    EXPECT_EQ(layout.GetLineSpace(), GetParam().lineSpace);
    EXPECT_EQ(layout.GetMeasuresPerLine(), GetParam().measuresPerLine);
}

// Line space is held to 20 to 100 and measures to 1 to 6. Text that is no number counts as 0 and
// ends at the lower limit, so abc gives 20 and an empty measures-line gives 1; 25mm is read up to
// its unit. A negative number ends at the upper limit instead: -1 gives 100 and 6. Only direct
// children of the root count, and the last of two equal elements wins.
INSTANTIATE_TEST_SUITE_P(
    Table, ScoreLayoutReader,
    ::testing::Values(
        ReaderCase{"InRange", "<line-space>50</line-space><measures-line>2</measures-line>", 50, 2},
        ReaderCase{"LineSpaceTooSmall", "<line-space>5</line-space>", 20, 4},
        ReaderCase{"LineSpaceTooLarge", "<line-space>500</line-space>", 100, 4},
        ReaderCase{"LineSpaceNotANumber", "<line-space>abc</line-space>", 20, 4},
        ReaderCase{"LineSpaceWithUnit", "<line-space>25mm</line-space>", 25, 4},
        ReaderCase{"LineSpaceNegative", "<line-space>-1</line-space>", 100, 4},
        // Out of the conversion's range: it leaves 0.
        ReaderCase{"LineSpaceHuge", "<line-space>99999999999999999999999</line-space>", 20, 4},
        ReaderCase{"MeasuresZero", "<measures-line>0</measures-line>", 30, 1},
        ReaderCase{"MeasuresTooMany", "<measures-line>9</measures-line>", 30, 6},
        ReaderCase{"MeasuresNegative", "<measures-line>-1</measures-line>", 30, 6},
        ReaderCase{"MeasuresEmpty", "<measures-line/>", 30, 1},
        ReaderCase{"NestedIgnored", "<group><measures-line>2</measures-line></group>", 30, 4},
        ReaderCase{"LaterWins", "<line-space>40</line-space><line-space>60</line-space>", 60, 4},
        ReaderCase{"NoChildren", "", 30, 4}),
    CaseName());

class ScoreLayoutTest : public ::testing::Test
{
protected:
    // Rewrites the file and makes sure its time stamp moves on, as a later
    // save would.
    void Rewrite(const std::string& bytes)
    {
        const std::filesystem::path path((scratch.GetPath() + "/Layout.xml").utf8_string());
        // Taken before the write, which sets a new time itself. A file that does not exist yet
        // starts from the clock's epoch, so its first stamp is the epoch plus one second.
        const auto before = std::filesystem::exists(path) ? std::filesystem::last_write_time(path)
                                                          : std::filesystem::file_time_type();
        scratch.Write("Layout.xml", bytes);
        // Two writes in quick succession could carry the same time, and Load would then take the
        // second for unchanged. One second past the previous stamp keeps them apart without
        // waiting.
        std::filesystem::last_write_time(path, before + std::chrono::seconds(1));
    }

    // Declared first, so it is constructed before layout and destroyed after it.
    ScratchDirectory scratch;
    MessageBoxRecorder boxes;
    ScoreLayout layout;
};

TEST_F(ScoreLayoutTest, AbsentFileGivesTheDefaultsAndIsWritten)
{
    EXPECT_TRUE(layout.Load());
    EXPECT_EQ(layout.GetLineSpace(), 30);
    EXPECT_EQ(layout.GetMeasuresPerLine(), 4);
    wxXmlDocument written;
    ASSERT_TRUE(written.Load(scratch.GetPath() + "/Layout.xml"));
    EXPECT_EQ(written.GetRoot()->GetName(), "layout");
    EXPECT_EQ(written.GetRoot()->GetAttribute("xmlns:xsi"), "http://www.w3.org/2001/XMLSchema-instance");
    const wxXmlNode* first = written.GetRoot()->GetChildren();
    // White space between elements can form text nodes of its own, so the walk skips ahead to the
    // next element.
    while (first && first->GetType() != wxXML_ELEMENT_NODE)
        first = first->GetNext();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetName(), "line-space");
    EXPECT_EQ(first->GetNodeContent(), "30");
    const wxXmlNode* second = first->GetNext();
    while (second && second->GetType() != wxXML_ELEMENT_NODE)
        second = second->GetNext();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->GetName(), "measures-line");
    EXPECT_EQ(second->GetNodeContent(), "4");
}

TEST_F(ScoreLayoutTest, LineBreaksAreAutomaticUnlessTheFileSaysFixedOrPredatesTheSetting)
{
    EXPECT_TRUE(layout.GetAutomaticBreaks());
    // Without line-breaks the measures count is taken as fixed. With it, only the word fixed,
    // spaces around it ignored, turns automatic breaks off; an unknown word counts as automatic.
    struct {
        const char* file;
        bool automatic;
    } cases[] = {
        {"<layout><line-space>30</line-space><measures-line>3</measures-line></layout>", false},
        {"<layout><measures-line>3</measures-line><line-breaks>fixed</line-breaks></layout>", false},
        {"<layout><measures-line>3</measures-line><line-breaks> fixed </line-breaks></layout>", false},
        {"<layout><measures-line>3</measures-line><line-breaks>automatic</line-breaks></layout>", true},
        {"<layout><measures-line>3</measures-line><line-breaks>whatever</line-breaks></layout>", true},
    };
    for (const auto& c : cases) {
        scratch.Write("Layout.xml", c.file);
        // A new object for each case carries nothing over from the one before, so a plain Write is
        // enough here.
        ScoreLayout read;
        ASSERT_TRUE(read.Load()) << c.file;
        EXPECT_EQ(read.GetAutomaticBreaks(), c.automatic) << c.file;
        EXPECT_EQ(read.GetMeasuresPerLine(), 3) << c.file;
    }
}

TEST_F(ScoreLayoutTest, SavedValuesReadBack)
{
    layout.SetLineSpace(50);
    layout.SetMeasuresPerLine(2);
    ASSERT_TRUE(layout.Save());
    // A second object, so that the values can only have come through the file.
    ScoreLayout other;
    ASSERT_TRUE(other.Load());
    EXPECT_EQ(other.GetLineSpace(), 50);
    EXPECT_EQ(other.GetMeasuresPerLine(), 2);
}

TEST_F(ScoreLayoutTest, WrongRootKeepsValuesAndIsShownOnlyWhenAsked)
{
    Rewrite(File("<line-space>50</line-space>"));
    ASSERT_TRUE(layout.Load());
    Rewrite(File("<line-space>70</line-space>", "page-settings"));
    for (int pass = 0; pass < 5; ++pass)
        EXPECT_TRUE(layout.Load()); // as every drawing pass does
    EXPECT_EQ(layout.GetLineSpace(), 50);
    EXPECT_TRUE(boxes.GetShown().empty());

    // The file has not changed since the five passes, yet asking for messages still shows the box.
    // A wrong root is not a failure: Load returns true and the 50 read earlier stays.
    EXPECT_TRUE(layout.Load(true)); // as the layout command does
    ASSERT_EQ(boxes.GetShown().size(), 1u);
    EXPECT_EQ(boxes.GetShown()[0].message, "Layout.xml holds <page-settings>, not <layout>: its settings are not used.");
    EXPECT_EQ(boxes.GetShown()[0].caption, "ScoreLayout");
    EXPECT_EQ(layout.GetLineSpace(), 50);
}

TEST_F(ScoreLayoutTest, AStaffSizeOutsideItsRangeIsRefusedWithTheFilesNameAndTheSizeKept)
{
    struct Case {
        const char* text;
        // The expected size in tenths of a millimetre: 7.5 gives 75. Sizes of 5 and 10 are
        // accepted, 4.9 and 12 are not; unlike line space, a size outside the range is not moved
        // to the limit.
        int tenths; // 0: refused
    };
    const Case cases[] = {{"7.5", 75}, {"5", 50}, {" 10 ", 100}, {"7", 70}, {"0", 0},       {"-3", 0},
                          {"12", 0},   {"4.9", 0}, {"abc", 0},   {"1e308", 0}, {"nan", 0}, {"", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Undoes what the case before loaded, so that a refused text has a known size to leave in
        // place.
        layout.SetStaffSize(70);
        Rewrite(File(std::string("<staff-size>") + c.text + "</staff-size>"));
        boxes.Clear();
        EXPECT_TRUE(layout.Load()); // a drawing pass: never a box
        EXPECT_TRUE(boxes.GetShown().empty());
        EXPECT_EQ(layout.GetStaffSize(), c.tenths ? c.tenths : 70);
        EXPECT_TRUE(layout.Load(true)); // the layout command shows why
        if (c.tenths) {
            EXPECT_TRUE(boxes.GetShown().empty());
        } else {
            ASSERT_EQ(boxes.GetShown().size(), 1u);
            EXPECT_NE(boxes.GetShown()[0].message.Find("Layout.xml"), wxNOT_FOUND);
            // The message also names the size that is kept, 70 tenths.
            EXPECT_NE(boxes.GetShown()[0].message.Find("7 mm"), wxNOT_FOUND) << boxes.GetShown()[0].message;
        }
    }
    // Written and read back in millimetres.
    layout.SetStaffSize(75);
    ASSERT_TRUE(layout.Save());
    // Changed in memory only, so finding 75 afterwards shows that Load read the saved file.
    layout.SetStaffSize(100);
    ASSERT_TRUE(layout.Load());
    EXPECT_EQ(layout.GetStaffSize(), 75);
}

// Counts the messages logged while it lives.
class LogCounter : public wxLog
{
public:
    // SetActiveTarget hands back the previous target without deleting it, so the destructor can
    // put it back. count is declared earlier and is already 0 when messages start to arrive.
    LogCounter() : m_previous(wxLog::SetActiveTarget(this)) {}
    ~LogCounter() override { wxLog::SetActiveTarget(m_previous); }
    int count = 0;

protected:
    void DoLogRecord(wxLogLevel, const wxString&, const wxLogRecordInfo&) override { ++count; }

private:
    wxLog* m_previous;
};

TEST_F(ScoreLayoutTest, UnparsableFileKeepsValuesAndIsReportedOncePerChange)
{
    Rewrite(File("<line-space>50</line-space><measures-line>3</measures-line>"));
    ASSERT_TRUE(layout.Load());
    // The length is passed because the data holds zero bytes; without it the string would end at
    // the first one.
    const std::string binary("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\xff\xfe", 18);
    // An empty file, bytes that are no XML, and a document cut off in the middle. Each Rewrite
    // moves the time stamp, so each file is tried and logged afresh, while its five passes
    // together give at most two messages.
    for (const std::string& bytes : {std::string(), binary, std::string("<layout><line-space>")}) {
        Rewrite(bytes);
        LogCounter log;
        for (int pass = 0; pass < 5; ++pass)
            EXPECT_FALSE(layout.Load());
        EXPECT_GE(log.count, 1);
        EXPECT_LE(log.count, 2); // the toolkit's parse error, once for this file
        EXPECT_EQ(layout.GetLineSpace(), 50);
        EXPECT_EQ(layout.GetMeasuresPerLine(), 3);
    }
    EXPECT_TRUE(boxes.GetShown().empty());
}

TEST_F(ScoreLayoutTest, ChangedFileIsReadAgainUnchangedIsNot)
{
    Rewrite(File("<line-space>40</line-space>"));
    ASSERT_TRUE(layout.Load());
    EXPECT_EQ(layout.GetLineSpace(), 40);
    // Same size, later time: read again.
    Rewrite(File("<line-space>60</line-space>"));
    ASSERT_TRUE(layout.Load());
    EXPECT_EQ(layout.GetLineSpace(), 60);
    // Unchanged on disk: the values stay what the program made them.
    layout.SetLineSpace(25);
    ASSERT_TRUE(layout.Load());
    EXPECT_EQ(layout.GetLineSpace(), 25);
}

TEST_F(ScoreLayoutTest, UnwritableDirectoryReportsOnce)
{
    // A directory in the file's place: it can be neither written nor read.
    std::filesystem::create_directory((scratch.GetPath() + "/Layout.xml").utf8_string());
    LogCounter log;
    for (int pass = 0; pass < 5; ++pass)
        EXPECT_FALSE(layout.Load());
    // Five failed passes must not give five messages. Load still returns false each time, unlike
    // for an absent file, and the line space stays at its default.
    EXPECT_LE(log.count, 2);
    EXPECT_EQ(layout.GetLineSpace(), 30);
}

} // namespace
