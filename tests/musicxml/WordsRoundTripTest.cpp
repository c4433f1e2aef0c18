// Lyrics and chord symbols through import and export: what the test's own
// reader (WordsReader, not the importer) reads in the exported file equals
// what it reads in the input; a second conversion writes the same bytes;
// and the bad inputs (a syllable of ten thousand characters, a hundred
// verses, a chord of a kind outside the list) read soundly and are told.
#include <gtest/gtest.h>

#include <algorithm>

#include "ImportTestSupport.h"
#include "WordsReader.h"
#include "model/ChordSymbol.h"
#include "model/DocumentScoreElement.h"
#include "model/EditRecord.h"
#include "model/MeasureScoreElement.h"
#include "model/NoteScoreElement.h"
#include "model/ScoreDeleter.h"
#include "model/StaffScoreElement.h"
#include "model/Traversal.h"
#include "musicxml/ImportReport.h"
#include "musicxml/MusicXMLExporter.h"
#include "musicxml/MusicXMLImporter.h"

namespace {

class Words : public ::testing::Test {
protected:
    void SetUp() override { UseCatalogue(); }
    void TearDown() override { ScoreDeleter().DeleteAll(); }

    // The whole score of the file into the score root; its report.
    static ImportReport ImportWhole(const std::string& path)
    {
        ScoreDeleter().DeleteAll();
        MusicXMLImporter importer(path);
        EXPECT_TRUE(importer.Import()) << DescribeImportError(importer.GetError(), path).utf8_string();
        return importer.GetReport();
    }
    // Imports `in` whole and exports it to `out`.
    static ImportReport Convert(const std::string& in, const std::string& out)
    {
        const ImportReport report = ImportWhole(in);
        EXPECT_TRUE(ExportTo(out));
        return report;
    }
};

std::vector<NoteScoreElement*> NotesOf(ScoreElement* element)
{
    std::vector<NoteScoreElement*> notes;
    if (auto* note = dynamic_cast<NoteScoreElement*>(element))
        notes.push_back(note);
    ForEachChildForward(element, [&notes](ScoreElement* child) {
        const std::vector<NoteScoreElement*> inner = NotesOf(child);
        notes.insert(notes.end(), inner.begin(), inner.end());
    });
    return notes;
}

MeasureScoreElement* MeasureAt(int index)
{
    auto* staff = dynamic_cast<StaffScoreElement*>(DocumentScoreElement::GetInstance()->GetChild(0));
    return staff ? dynamic_cast<MeasureScoreElement*>(staff->GetChild(index)) : nullptr;
}

TEST_F(Words, FixtureKeepsEveryLyricAndChordSymbol)
{
    const std::string input = FixturePath("roundtrip/words.xml");
    const ReadWords expected = ReadFileWords(input);
    ASSERT_TRUE(expected.loaded);
    ASSERT_EQ(expected.lyrics.size(), 9u);
    ASSERT_EQ(expected.harmonies.size(), 5u);
    TempDir dir;
    const ImportReport report = Convert(input, dir.File("once.xml"));
    EXPECT_EQ(report.lyrics + report.chordSymbols, 0) << DescribeImportReport(report).utf8_string();
    const ReadWords exported = ReadFileWords(dir.File("once.xml"));
    EXPECT_EQ(exported.lyrics, expected.lyrics);
    // A kind outside MusicXML's list is kept as "other" with its text.
    std::vector<std::string> harmonies = expected.harmonies;
    for (std::string& line : harmonies)
        if (const size_t at = line.find(" shouting "); at != std::string::npos)
            line.replace(at, 10, " other ");
    std::sort(harmonies.begin(), harmonies.end());
    EXPECT_EQ(exported.harmonies, harmonies);

    // The second conversion writes what the first wrote, byte for byte.
    Convert(dir.File("once.xml"), dir.File("twice.xml"));
    EXPECT_EQ(ReadWholeFile(dir.File("twice.xml")), ReadWholeFile(dir.File("once.xml")));
}

TEST_F(Words, ModelHoldsVersesAndSymbolsAsTheFileSays)
{
    ImportWhole(FixturePath("roundtrip/words.xml"));
    const std::vector<NoteScoreElement*> notes = NotesOf(MeasureAt(0));
    ASSERT_GE(notes.size(), 4u);
    ASSERT_EQ(notes[0]->GetLyrics().size(), 2u);
    EXPECT_EQ(notes[0]->GetLyrics()[1].number, "2");
    EXPECT_TRUE(notes[0]->GetLyrics()[1].WantsHyphen());
    EXPECT_TRUE(notes[2]->GetLyrics()[0].StartsExtender());
    EXPECT_EQ(notes[3]->GetLyrics()[0].extend, LyricExtend::Stop);
    const std::vector<NoteScoreElement*> second = NotesOf(MeasureAt(1));
    ASSERT_FALSE(second.empty());
    ASSERT_EQ(second[0]->GetLyrics().size(), 1u);
    EXPECT_EQ(second[0]->GetLyrics()[0].ShownText(), wxString(L"me\u203Fand"));
    EXPECT_EQ(second[0]->GetLyrics()[0].name, "chorus");

    const ChordSymbols& first = MeasureAt(0)->GetChordSymbols();
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(first[1].onset, Fraction::Of(3, 8)); // a quarter and an eighth in
    EXPECT_EQ(first[1].ShownText(), "Am7/G");
    const ChordSymbols& symbols = MeasureAt(1)->GetChordSymbols();
    ASSERT_EQ(symbols.size(), 3u);
    EXPECT_EQ(symbols[0].ShownText(), "Bb7(#9,b5)");
    EXPECT_EQ(symbols[1].ShownText(), wxString(L"F#\u00F8"));
    EXPECT_EQ(symbols[2].ShownText(), "Eblues");
    EXPECT_TRUE(symbols[2].below);
}

// Lyrics and chord symbols change as any field does: undone and redone.
TEST_F(Words, ChangesAreUndone)
{
    ImportWhole(FixturePath("roundtrip/words.xml"));
    NoteScoreElement* note = NotesOf(MeasureAt(0))[0];
    MeasureScoreElement* measure = MeasureAt(0);
    const NoteLyrics lyricsBefore = note->GetLyrics();
    const ChordSymbols symbolsBefore = measure->GetChordSymbols();
    EditRecord record;
    {
        EditRecord::Recording recording(record);
        NoteLyrics lyrics = lyricsBefore;
        lyrics[0].syllables[0].text = "Hate";
        note->SetLyrics(lyrics);
        ChordSymbols symbols;
        ChordSymbol symbol;
        ASSERT_TRUE(ParseChordSymbol("F#dim", symbol));
        symbols.push_back(symbol);
        measure->SetChordSymbols(symbols);
    }
    EXPECT_EQ(record.GetChangeCount(), 2u);
    ASSERT_TRUE(record.Undo());
    EXPECT_EQ(note->GetLyrics(), lyricsBefore);
    EXPECT_EQ(measure->GetChordSymbols(), symbolsBefore);
    ASSERT_TRUE(record.Redo());
    EXPECT_EQ(note->GetLyrics()[0].syllables[0].text, "Hate");
    EXPECT_EQ(measure->GetChordSymbols()[0].ShownText(), "F#dim");
}

// Lead sheets and songs of the shared collection: every lyric and chord
// symbol the reader finds comes back, and the second conversion is the
// first one's bytes.
TEST_F(Words, SharedSongsAndLeadSheetsKeepTheirWords)
{
    if (!SharedAvailable())
        GTEST_SKIP() << "the shared MusicXML collection is not here";
    const char* files[] = {
        "lilypond/input/regression/musicxml/71a-Chordnames.xml",
        "lilypond/input/regression/musicxml/71g-MultipleChordnames.xml",
        "lilypond/input/regression/musicxml/61b-MultipleLyrics.xml",
        "lilypond/input/regression/musicxml/61d-Lyrics-Melisma.xml",
        "lilypond/input/regression/musicxml/61g-Lyrics-NameNumber.xml",
        "music21/music21/musicxml/testChordOffset.xml",
        "libmusicxml/files/samples/musicxml/harmonies/HarmonyWithNegativeOffset.xml",
        "osmd/test/data/test_lyrics_overlap_pickup_anacrusis_dash_minden_m1.musicxml",
    };
    for (const char* file : files) {
        SCOPED_TRACE(file);
        const std::string input = SharedPath(std::string("musicxml/") + file);
        const ReadWords expected = ReadFileWords(input);
        if (!expected.loaded)
            continue;
        TempDir dir;
        Convert(input, dir.File("once.xml"));
        const ReadWords exported = ReadFileWords(dir.File("once.xml"));
        EXPECT_EQ(exported.lyrics.size(), expected.lyrics.size());
        EXPECT_EQ(exported.harmonies.size(), expected.harmonies.size());
        Convert(dir.File("once.xml"), dir.File("twice.xml"));
        EXPECT_EQ(ReadWholeFile(dir.File("twice.xml")), ReadWholeFile(dir.File("once.xml")));
    }
}

std::string Song(const std::string& measureContent)
{
    return "<score-partwise><part-list><score-part id=\"P1\"><part-name>S</part-name></score-part></part-list>"
           "<part id=\"P1\"><measure number=\"1\"><attributes><divisions>1</divisions></attributes>" +
           measureContent + "</measure></part></score-partwise>";
}

const char* kNote = "<note><pitch><step>C</step><octave>5</octave></pitch><duration>4</duration><type>whole</type>";

TEST_F(Words, HostileWordsReadSoundlyAndAreTold)
{
    TempDir dir;
    // A syllable of ten thousand characters is cut, and the cut is told.
    const std::string path = dir.File("long.xml");
    WriteWholeFile(path, Song(std::string(kNote) + "<lyric><text>" + std::string(10000, 'a') + "</text></lyric></note>"));
    ImportReport report = ImportWhole(path);
    NoteScoreElement* note = NotesOf(MeasureAt(0)).at(0);
    ASSERT_EQ(note->GetLyrics().size(), 1u);
    EXPECT_LE(note->GetLyrics()[0].ShownText().length(), MAX_SYLLABLE_CHARACTERS);
    EXPECT_EQ(report.cutTexts, 1);
    EXPECT_NE(DescribeImportReport(report), "");

    // A hundred verses: the first rows are kept, the rest counted.
    std::string verses = kNote;
    for (int v = 1; v <= 100; ++v)
        verses += "<lyric number=\"" + std::to_string(v) + "\"><text>v" + std::to_string(v) + "</text></lyric>";
    WriteWholeFile(path, Song(verses + "</note>"));
    report = ImportWhole(path);
    EXPECT_EQ(NotesOf(MeasureAt(0)).at(0)->GetLyrics().size(), MAX_LYRIC_VERSES);
    EXPECT_EQ(report.lyrics, 100 - static_cast<int>(MAX_LYRIC_VERSES));
    EXPECT_NE(DescribeImportReport(report).Find("lyrics"), wxNOT_FOUND);

    // A kind outside the list: drawn from its text when it has one, else
    // left out and told; a harmony without a root (a function) likewise.
    WriteWholeFile(path, Song("<harmony><root><root-step>D</root-step></root><kind text=\"7alt\">altered</kind></harmony>"
                              "<harmony><root><root-step>G</root-step></root><kind>zzz</kind></harmony>"
                              "<harmony><function>V</function><kind>major</kind></harmony>" +
                              std::string(kNote) + "</note>"));
    report = ImportWhole(path);
    ASSERT_EQ(MeasureAt(0)->GetChordSymbols().size(), 1u);
    EXPECT_EQ(MeasureAt(0)->GetChordSymbols()[0].ShownText(), "D7alt");
    EXPECT_EQ(MeasureAt(0)->GetChordSymbols()[0].kind, "other");
    EXPECT_EQ(report.chordSymbols, 2);
    EXPECT_NE(DescribeImportReport(report).Find("2 chord symbols"), wxNOT_FOUND);
    TempDir out;
    EXPECT_TRUE(ExportTo(out.File("out.xml")));
    EXPECT_EQ(ReadFileWords(out.File("out.xml")).harmonies.size(), 1u);
}

// Typed chord symbols: what the lead sheet writer types, read into root,
// kind, degrees and bass; texts that are none are refused.
TEST(ChordSymbolText, TypedSymbolsAreReadOrRefused)
{
    const struct {
        const char* typed;
        const char* kind; // nullptr: refused
        const char* shown;
    } cases[] = {
        {"C", "major", "C"},
        {"Cm7/G", "minor-seventh", "Cm7/G"},
        {"F#dim", "diminished", "F#dim"},
        {"Bb13(#11)", "dominant-13th", "Bb13(#11)"},
        {"Ebmaj7", "major-seventh", "Ebmaj7"},
        {"Dm(maj7)", "major-minor", "Dm(maj7)"},
        {"G7(b9,add13)", "dominant", "G7(b9,add13)"},
        {"Asus4", "suspended-fourth", "Asus4"},
        {"N.C.", "none", "N.C."},
        {"H7", nullptr, ""},
        {"Cxyz", nullptr, ""},
        {"C/", nullptr, ""},
        {"C7(#11", nullptr, ""},
        {"", nullptr, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        ChordSymbol symbol;
        const bool read = ParseChordSymbol(wxString::FromUTF8(c.typed), symbol);
        EXPECT_EQ(read, c.kind != nullptr);
        if (!read)
            continue;
        EXPECT_EQ(symbol.kind, c.kind);
        EXPECT_EQ(symbol.ShownText(), wxString::FromUTF8(c.shown));
    }
}

} // namespace
