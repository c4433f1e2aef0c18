// Whole scores, import and export against the expat floor of the same bytes
// (as MusicXmlBench does for one staff): a 4-staff score (two piano parts,
// each with two voices on its lower staff, chords, backups) of 500 and
// 1,000 measures, and a 20-part score (one staff each, a bracketed group)
// of 100 and 200 measures; the two sizes of each show the growth. The file
// is generated as text, the same for every run.
#include <benchmark/benchmark.h>

#include <expat.h>

#include <fstream>
#include <map>
#include <string>

#include "model/ScoreDeleter.h"
#include "musicxml/MusicXMLExporter.h"
#include "musicxml/MusicXMLImporter.h"

namespace {

// Builds one note element, its children in the order MusicXML prescribes. A `staff` of 0 leaves
// the staff element out, as the one-staff parts need; `duration` counts in the divisions the
// caller's first measure declares, and must agree with `type`.
std::string Note(const char* step, int octave, int duration, const char* type, int voice, int staff, bool chord = false)
{
    std::string note = "<note>";
    if (chord)
        note += "<chord/>";
    note += std::string("<pitch><step>") + step + "</step><octave>" + std::to_string(octave) + "</octave></pitch>";
    note += "<duration>" + std::to_string(duration) + "</duration><voice>" + std::to_string(voice) + "</voice>";
    note += std::string("<type>") + type + "</type>";
    if (staff > 0)
        note += "<staff>" + std::to_string(staff) + "</staff>";
    return note + "</note>";
}

std::string PianoMeasure(int number)
{
    std::string m = "<measure number=\"" + std::to_string(number) + "\">";
    // Attributes stay in force until changed, so the first measure alone carries them. With 2
    // divisions to a quarter, an eighth lasts 1, a quarter 2 and a half 4.
    if (number == 1)
        m += "<attributes><divisions>2</divisions><key><fifths>0</fifths></key><time><beats>4</beats>"
             "<beat-type>4</beat-type></time><staves>2</staves><clef number=\"1\"><sign>G</sign><line>2</line></clef>"
             "<clef number=\"2\"><sign>F</sign><line>4</line></clef></attributes>";
    static const char* const steps[] = {"C", "D", "E", "F", "G", "A", "B", "C"};
    for (int i = 0; i < 8; ++i)
        m += Note(steps[(number + i) % 8], 5, 1, "eighth", 1, 1);
    // The eight eighths advanced the position by 8 * 1 = 8, so going back 8 returns to the start
    // of the measure for the lower staff.
    m += "<backup><duration>8</duration></backup>";
    // The second and third notes are chord notes, which start with the first and do not move the
    // position: the three halves advance it by 4, not 12.
    m += Note("C", 4, 4, "half", 5, 2) + Note("E", 4, 4, "half", 5, 2, true) + Note("G", 4, 4, "half", 5, 2, true);
    m += "<backup><duration>4</duration></backup>";
    m += Note("G", 3, 2, "quarter", 5, 2);
    m += "<backup><duration>6</duration></backup>";
    m += Note("C", 3, 4, "half", 6, 2) + Note("G", 2, 4, "half", 6, 2);
    return m + "</measure>";
}

// A measure of four quarters, each lasting 1 at 1 division to the quarter. The pitches shift by
// one step with each measure and part: measure 1 of part 1 starts at index (1 + 0 + 1) % 7 = 2 and
// runs E, F, G, A.
std::string SingleMeasure(int number, int part)
{
    std::string m = "<measure number=\"" + std::to_string(number) + "\">";
    if (number == 1)
        m += "<attributes><divisions>1</divisions><time><beats>4</beats><beat-type>4</beat-type></time>"
             "<clef><sign>G</sign><line>2</line></clef></attributes>";
    static const char* const steps[] = {"C", "D", "E", "F", "G", "A", "B"};
    for (int i = 0; i < 4; ++i)
        m += Note(steps[(number + i + part) % 7], 4, 1, "quarter", 1, 0);
    return m + "</measure>";
}

// kind 0: two piano parts; kind 1: 20 parts in a group.
std::string ScoreText(int kind, int measures)
{
    const int parts = kind == 0 ? 2 : 20;
    std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><score-partwise version=\"4.0\"><part-list>";
    if (kind == 1)
        text += "<part-group type=\"start\" number=\"1\"><group-symbol>bracket</group-symbol></part-group>";
    for (int p = 1; p <= parts; ++p)
        text += "<score-part id=\"P" + std::to_string(p) + "\"><part-name>Part " + std::to_string(p) +
                "</part-name></score-part>";
    if (kind == 1)
        text += "<part-group type=\"stop\" number=\"1\"/>";
    text += "</part-list>";
    // The ids must match those in the part list, so both loops run over the same P1 to P`parts`.
    // Both piano parts hold the same music, since `PianoMeasure` takes no part number.
    for (int p = 1; p <= parts; ++p) {
        text += "<part id=\"P" + std::to_string(p) + "\">";
        for (int m = 1; m <= measures; ++m)
            text += kind == 0 ? PianoMeasure(m) : SingleMeasure(m, p);
        text += "</part>";
    }
    return text + "</score-partwise>";
}

// Returns the path of the file for this kind and size, writing it on the first request in the
// process. References into a std::map survive later insertions, so callers may keep the result.
const std::string& ScoreFile(int kind, int measures)
{
    static std::map<std::pair<int, int>, std::string> files;
    std::string& path = files[{kind, measures}];
    if (path.empty()) {
        path = "/tmp/orvane-bench-whole-" + std::to_string(kind) + "-" + std::to_string(measures) + ".xml";
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the file before its path is handed out.
        std::ofstream(path, std::ios::binary) << ScoreText(kind, measures);
    }
    return path;
}

void XMLCALL NoStart(void*, const XML_Char*, const XML_Char**) {}
void XMLCALL NoEnd(void*, const XML_Char*) {}
void XMLCALL NoText(void*, const XML_Char*, int) {}

// One complete expat pass, the unit both floors time. A parser that has finished a document takes
// no further input, so each pass creates and frees its own. The size is passed as an int, which
// bounds the text below 2 GB.
void Parse(const std::string& text)
{
    XML_Parser parser = XML_ParserCreate(nullptr);
    XML_SetElementHandler(parser, NoStart, NoEnd);
    XML_SetCharacterDataHandler(parser, NoText);
    const XML_Status status = XML_Parse(parser, text.data(), static_cast<int>(text.size()), XML_TRUE);
    benchmark::DoNotOptimize(status);
    XML_ParserFree(parser);
}

void BM_WholeExpatParse(benchmark::State& state)
{
    const std::string text = ScoreText(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    for (auto _ : state)
        Parse(text);
    state.counters["bytes"] = static_cast<double>(text.size());
}

void BM_WholeImport(benchmark::State& state)
{
    const std::string& path = ScoreFile(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    for (auto _ : state) {
        state.PauseTiming();
        // Emptying the score is kept out of the timing; each import then starts from an empty
        // score instead of adding to the previous one.
        ScoreDeleter().DeleteAll();
        state.ResumeTiming();
        MusicXMLImporter importer(path);
        benchmark::DoNotOptimize(importer.Import());
    }
    ScoreDeleter().DeleteAll();
}

// The floor of the export: expat over the bytes the export writes.
void BM_WholeExportExpatParse(benchmark::State& state)
{
    const std::string& path = ScoreFile(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    ScoreDeleter().DeleteAll();
    MusicXMLImporter(path).Import();
    std::string text;
    MusicXMLExporter(path + ".exported").BuildText(text);
    // Only the text is needed from here on, so the score is freed before the timed loop.
    ScoreDeleter().DeleteAll();
    for (auto _ : state)
        Parse(text);
    state.counters["bytes"] = static_cast<double>(text.size());
}

void BM_WholeExport(benchmark::State& state)
{
    const std::string& path = ScoreFile(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    ScoreDeleter().DeleteAll();
    // Imported once, untimed; the score must stay loaded until the loop ends, because every
    // iteration exports it anew to the same target.
    MusicXMLImporter(path).Import();
    const std::string target = path + ".exported";
    for (auto _ : state)
        benchmark::DoNotOptimize(MusicXMLExporter(target).Export());
    ScoreDeleter().DeleteAll();
}

void Sizes(benchmark::internal::Benchmark* bench)
{
    // Each pair is the kind, read as range(0), and the measure count, read as range(1). Within a
    // kind the count doubles, so linear work should take about twice as long in the second row.
    bench->Args({0, 500})->Args({0, 1000})->Args({1, 100})->Args({1, 200})->Unit(benchmark::kMillisecond);
}

} // namespace

BENCHMARK(BM_WholeExpatParse)->Apply(Sizes);
BENCHMARK(BM_WholeImport)->Apply(Sizes);
BENCHMARK(BM_WholeExportExpatParse)->Apply(Sizes);
BENCHMARK(BM_WholeExport)->Apply(Sizes);
