/*
 * Checks how catalogue text is split into groups and rows, how lookups, escapes and display
 * conversion behave, and how loading copes with missing, binary and oversized files. The table
 * tests hand text straight to a local Language, while the file tests write a temporary file and
 * load it. One of those goes through LanguageManager, which the whole test program shares, so the
 * fixture loads the project's catalogue again after each test. A lookup that finds nothing gives
 * an empty string, so a missing row and a row with an empty value look alike here.
 */
#include <gtest/gtest.h>

#include "support/CaseName.h"

#include <fstream>

#include <sys/stat.h>

#include <wx/filename.h>

#include "app/Language.h"
#include "app/LanguageManager.h"

namespace {

struct LookupCase {
    const char* name;
    // Holds the catalogue's whole text, not a path: the test passes it to Parse without touching
    // the disk.
    std::string file;
    std::string group;
    std::string key;
    // An empty string stands for "no such row" as well as for a row whose value is empty.
    std::string expected;
};

class CatalogueLookup : public ::testing::TestWithParam<LookupCase> {};

TEST_P(CatalogueLookup, FindsTheFirstMatchingRow)
{
    Language language;
    language.Parse(GetParam().file);
    EXPECT_EQ(language.LookupBytes(GetParam().group, GetParam().key), GetParam().expected);
}

// Builds groups G0 to G10 in which two rows collide once a group's ordinal and its key are run
// together: 1 with "0Title" and 10 with "Title" both read "10Title". The OrdinalCollision case
// asks for Title in G10 and expects the earlier row, "from one".
std::string ElevenGroups()
{
    std::string text;
    for (int i = 0; i < 11; ++i)
        text += "[G" + std::to_string(i) + "]\n" + (i == 1 ? "0Title=from one\n" : "") +
                (i == 10 ? "Title=from ten\n" : "");
    return text;
}

// Headers match by exact line: a leading blank, a trailing blank or the three bytes of a byte
// order mark before "[A]" leave that group without rows. A repeated group adds nothing, so L in
// the second [A] is not found. A body runs until a line that starts with a bracket and has more
// after it, so "[x" hides K=1 while a lone "[" does not. Keys and values keep their blanks, and
// the first equals sign splits the row: "K=a=b" gives "a=b".
INSTANTIATE_TEST_SUITE_P(
    Rules, CatalogueLookup,
    ::testing::Values(
        LookupCase{"Simple", "[A]\nKey=Value\n", "A", "Key", "Value"},
        LookupCase{"CrLfAndLoneCr", "[A]\r\nX=1\r\n[B]\rY=2", "B", "Y", "2"},
        LookupCase{"MissingGroup", "[A]\nKey=Value\n", "B", "Key", ""},
        LookupCase{"MissingKey", "[A]\nKey=Value\n", "A", "Other", ""},
        LookupCase{"CaseSensitive", "[A]\nKey=Value\n", "a", "Key", ""},
        LookupCase{"DuplicateGroupFirstWins", "[A]\nK=1\n[A]\nK=2\nL=3\n", "A", "L", ""},
        LookupCase{"DuplicateKeyFirstWins", "[A]\nK=1\nK=2\n", "A", "K", "1"},
        LookupCase{"HeaderWithBlank", " [A]\nK=1\n", "A", "K", ""},
        LookupCase{"HeaderTrailingBlank", "[A] \nK=1\n", "A", "K", ""},
        LookupCase{"BomHidesFirstGroup", "\xEF\xBB\xBF[A]\nK=1\n[B]\nK=2\n", "A", "K", ""},
        LookupCase{"BomLeavesOthers", "\xEF\xBB\xBF[A]\nK=1\n[B]\nK=2\n", "B", "K", "2"},
        LookupCase{"KeyKeepsBlanks", "[A]\nTitle = X\n", "A", "Title ", " X"},
        LookupCase{"EmptyValue", "[A]\nK=\n", "A", "K", ""},
        LookupCase{"NoEqualsIgnored", "[A]\n;comment\nK=1\n", "A", "K", "1"},
        LookupCase{"LeadingEqualsIgnored", "[A]\n=x\nK=1\n", "A", "K", "1"},
        LookupCase{"LoneBracketDoesNotEndBody", "[A]\n[\nK=1\n", "A", "K", "1"},
        LookupCase{"BracketLineEndsBody", "[A]\n[x\nK=1\n", "A", "K", ""},
        LookupCase{"ValueKeepsLaterEquals", "[A]\nK=a=b\n", "A", "K", "a=b"},
        LookupCase{"LastLineWithoutTerminator", "[A]\nK=1", "A", "K", "1"},
        LookupCase{"OrdinalCollision", ElevenGroups(), "G10", "Title", "from one"}),
    CaseName());

struct EscapeCase {
    std::string in;
    std::string out;
};

class CatalogueEscapes : public ::testing::TestWithParam<EscapeCase> {};

TEST_P(CatalogueEscapes, Decode)
{
    EXPECT_EQ(Language::DecodeEscapes(GetParam().in), GetParam().out);
}

// Unknown escapes such as \x41 and a backslash at the end of the text come through unchanged. In
// the last case two backslashes and an n decode to one backslash and an n, because the pair is
// consumed first and the n is left as plain text. The expected text with a NUL is given its length
// of 3, since a plain literal would end after "a".
INSTANTIATE_TEST_SUITE_P(
    Table, CatalogueEscapes,
    ::testing::Values(EscapeCase{"A\\tB", "A\tB"}, EscapeCase{"A\\", "A\\"},
                      EscapeCase{"\\x41", "\\x41"}, EscapeCase{"\\n\\r\\v\\f\\a\\b", "\n\r\v\f\a\b"},
                      EscapeCase{"\\\"\\'\\?\\\\", "\"'?\\"},
                      EscapeCase{"a\\0b", std::string("a\0b", 3)}, EscapeCase{"\\\\n", "\\n"}));

TEST(CatalogueDisplay, DecodesUtf8ElseWindows1252AndCutsAtNul)
{
    // The literal is split before the "e" because e is a hex digit and would otherwise be read as
    // part of the \x9F escape.
    EXPECT_EQ(Language::ToDisplay("Gr\xC3\xB6\xC3\x9F" "e"), wxString::FromUTF8("Gr\xC3\xB6\xC3\x9F" "e"));
    // A lone E9 followed by a blank is not valid UTF-8, so the whole text is read as Windows-1252,
    // where 80 is the euro sign.
    EXPECT_EQ(Language::ToDisplay("caf\xE9 \x80"), wxString(L"caf\u00e9 \u20ac"));
    EXPECT_EQ(Language::ToDisplay(std::string("ab\0cd", 5)), wxString("ab"));
}

// Gives each test its own temporary file and restores the shared manager afterwards.
class CatalogueFile : public ::testing::Test
{
protected:
    // CreateTempFileName also creates the file, so the removal in TearDown has a target even if a
    // test writes nothing.
    void SetUp() override { m_path = wxFileName::CreateTempFileName("orvane-idm"); }
    void TearDown() override
    {
        wxRemoveFile(m_path);
        // The tests load their own catalogues into the program's one manager;
        // the next test finds the editor's catalogue again.
        LanguageManager::GetInstance()->LoadFile(ORVANE_SOURCE_DIR "/resources/Language.idm");
    }
    void Write(const std::string& bytes)
    {
        // The stream is a temporary that closes at the end of this statement, so the bytes are on
        // disk before the test calls Load. Binary mode keeps line ends as given, and an earlier
        // content is replaced.
        std::ofstream(m_path.ToStdString(), std::ios::binary) << bytes;
    }
    wxString m_path;
};

TEST_F(CatalogueFile, MissingFileFailsAndKeepsThePreviousCatalogue)
{
    Write("[Orvane]\nTitle=Orvane\n");
    LanguageManager* manager = LanguageManager::GetInstance();
    ASSERT_TRUE(manager->LoadFile(m_path));
    EXPECT_FALSE(manager->LoadFile(m_path + ".missing"));
    EXPECT_FALSE(manager->LoadFile(wxFileName::GetTempDir()));
    // A FIFO is no file either: refused at once, never waited on.
    const wxString fifo = m_path + ".fifo";
    // Opening a FIFO for reading normally blocks until some process opens it for writing, so a
    // loader that tried would hang the test instead of failing it.
    ASSERT_EQ(mkfifo(fifo.fn_str(), 0600), 0);
    EXPECT_FALSE(manager->LoadFile(fifo));
    wxRemoveFile(fifo);
    // Three refused loads have come in between, and the text from the first one must still be
    // there.
    EXPECT_EQ(manager->GetText("Orvane", "Title"), "Orvane");
}

TEST_F(CatalogueFile, NameIsFileNameWithoutExtension)
{
    Write("[A]\nK=1\n");
    Language language;
    ASSERT_TRUE(language.Load(m_path));
    EXPECT_EQ(language.GetName(), wxFileName(m_path).GetName());
}

TEST_F(CatalogueFile, BinaryAndHugeFilesLoadWithoutHarm)
{
    // The step 7919 is odd, so the low byte runs through all 256 values before it repeats, NUL and
    // line ends included.
    std::string binary;
    for (int i = 0; i < 100000; ++i)
        binary += static_cast<char>((i * 7919) & 0xFF);
    Write(binary);
    Language language;
    EXPECT_TRUE(language.Load(m_path));

    // The row K=1 stands before the padding, yet no row is expected: a file over the limit counts
    // as loaded but empty, and is not cut off at the limit. The rows of the binary file loaded
    // before must be gone too.
    Write("[A]\nK=1\n" + std::string(Language::kMaxFileBytes + 10, 'x'));
    EXPECT_TRUE(language.Load(m_path));
    EXPECT_EQ(language.GetRowCount(), 0u);
}

TEST(CatalogueDegenerate, ManyGroupsSharingOneBodyStayBounded)
{
    // With 2000 rows in the body and 2001 groups sharing it, full expansion would make about four
    // million rows. The limit has to stop that while the rows of the first group stay reachable.
    std::string text = "[a]\n";
    for (int i = 0; i < 2000; ++i)
        text += "k" + std::to_string(i) + "=v\n";
    for (int i = 0; i < 2000; ++i)
        text += "[a] \n"; // each is a group named "a" reusing the first body
    Language language;
    language.Parse(text);
    EXPECT_LE(language.GetRowCount(), Language::kMaxRows);
    EXPECT_EQ(language.LookupBytes("a", "k5"), "v");
}

TEST(ShippedCatalogue, HasEveryPairTheProgramAsksFor)
{
    Language language;
    ASSERT_TRUE(language.Load(ORVANE_SOURCE_DIR "/resources/Language.idm"));
    // This list is kept by hand. A pair the program starts to use is checked here once it has been
    // added.
    const std::vector<std::pair<std::string, std::vector<std::string>>> pairs = {
        {"Preferences", {"FontName"}},
        {"Orvane", {"Title", "Icon", "ArgumentMissing", "ArgumentIsFolder"}},
        {"OrvaneDocument", {"SaveChanges", "WouldLoseContent", "SaveAsButton", "OverwriteButton", "SaveAsTitle",
                            "ExportTitle", "ReplaceFile", "FileFilter"}},
        {"Common", {"OK", "Cancel"}},
        {"MenuFile", {"File", "New", "Import", "OpenRecent", "Save", "SaveAs", "Export", "Information",
                      "PrintPreview", "Print", "FileExit"}},
        {"MenuEdit", {"Edit", "SelectionMode", "InsertionMode", "DeletionMode", "EditMeasure", "AddMeasure",
                      "RemoveMeasure", "Insert", "Note", "Rest", "Whole", "Half", "Quarter", "Eighth",
                      "Sixteenth", "ThirtySecond", "SixtyFourth", "Key", "Clef", "Meter", "Apply",
                      "Accidental", "AccidentalFlat", "AccidentalDoubleFlat", "AccidentalNatural",
                      "AccidentalSharp", "AccidentalDoubleSharp", "Triplet", "Dot", "Tie"}},
        {"MenuView", {"View", "FileBar", "EditBar", "ViewBar", "PageSettings", "Layout", "ZoomIn", "ZoomOut"}},
        {"MenuHelpAbout",
         {"Help", "Index", "License", "About", "HelpFile", "LicenseFile", "HelpErrorMsg", "Title", "Version"}},
        {"PageSetup", {"Title", "MarginsTooLarge"}},
        {"FileBar", {"New", "Import", "Export", "Information", "Print", "Preview"}},
        {"ViewBar", {"PageSettings", "Layout"}},
        {"EditBar", {"Select", "Write", "Erase", "Notes", "Rests", "Whole", "Half", "Quarter", "Eighth",
                     "Sixteenth", "ThirtySecond", "SixtyFourth", "Dot", "Triplet", "Tie", "Clef", "Meter", "Key"}},
        {"PrintDlg", {"Title", "PrinterError", "PrintCancel"}},
        {"PreviewDlg", {"Title", "PreviewError"}},
        {"MusicInformationDlg", {"Title", "lblTitle", "lblComposer", "lblPoet", "lblCopyright", "lblOtherInfo", "lblSubtitle"}},
        {"AddMeasureDlg", {"Title", "lblMeasureCount"}},
        {"RemoveMeasureDlg", {"Title", "lblMeasureCount", "RemoveNumMeasures", "LoseMeasureInformation"}},
        {"InsertKeyDlg", {"Title", "Tone", "C", "G", "D", "A", "E", "B", "F_Sharp", "C_Sharp", "F", "B_Flat",
                          "E_Flat", "A_Flat", "D_Flat", "G_Flat", "C_Flat", "Sharps", "Flats"}},
        {"InsertClefDlg", {"Title", "TrebleClef", "BassClef"}},
        {"InsertMeterDlg", {"Title", "Numerator", "Denominator"}},
        {"LayoutEditDlg", {"Title", "lblMeasure", "lblSpace"}},
        {"ChoosePartDlg", {"Title", "Part", "NamedPart", "UnnamedPart"}},
    };
    // A key that is present with an empty value fails as well, because the lookup cannot tell it
    // from a missing one.
    for (const auto& group : pairs)
        for (const auto& key : group.second)
            EXPECT_FALSE(language.LookupBytes(group.first, key).empty()) << group.first << "/" << key;
}

} // namespace
