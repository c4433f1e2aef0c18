// MusicXML import and export against a floor: expat parsing the same bytes
// from memory with empty handlers (BM_ExpatParse), which is what any reader
// of the file must at least spend. BM_Import constructs the importer (which
// reads and checks the file and counts the parts), chooses part 1 and
// imports into an emptied score; BM_Export builds the text of the score and
// writes it to a file. The argument is the number of notes; the file is
// generated on first use from the sample score of the tests (chords,
// triplets, ties, dots, accidentals), and importing it then exporting it
// writes the same bytes, so one floor serves both.
#include <benchmark/benchmark.h>

#include <expat.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "model/ScoreDeleter.h"
#include "musicxml/MusicXMLExporter.h"
#include "musicxml/MusicXMLImporter.h"
#include "support/ScoreBuilder.h"

namespace {

// The file of `notes` notes, written by the exporter once per run.
const std::string& ScoreFile(int notes)
{
    static std::map<int, std::string> files;
    std::string& path = files[notes];
    if (path.empty()) {
        path = "/tmp/orvane-bench-" + std::to_string(notes) + ".xml";
        // The sample has 18 notes in every 4 measures.
        ScoreBuilder::BuildSampleScore(notes * 4 / 18);
        MusicXMLExporter(path).Export();
        ScoreDeleter().DeleteAll();
    }
    return path;
}

std::string FileText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void ImportScore(const std::string& path)
{
    MusicXMLImporter importer(path);
    importer.SetPart(1);
    importer.Import();
}

void XMLCALL NoStart(void*, const XML_Char*, const XML_Char**) {}
void XMLCALL NoEnd(void*, const XML_Char*) {}
void XMLCALL NoText(void*, const XML_Char*, int) {}

void BM_ExpatParse(benchmark::State& state)
{
    const std::string text = FileText(ScoreFile(static_cast<int>(state.range(0))));
    for (auto _ : state) {
        XML_Parser parser = XML_ParserCreate(nullptr);
        XML_SetElementHandler(parser, NoStart, NoEnd);
        XML_SetCharacterDataHandler(parser, NoText);
        const XML_Status status = XML_Parse(parser, text.data(), static_cast<int>(text.size()), XML_TRUE);
        benchmark::DoNotOptimize(status);
        XML_ParserFree(parser);
    }
    state.counters["bytes"] = static_cast<double>(text.size());
}

void BM_Import(benchmark::State& state)
{
    const std::string& path = ScoreFile(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        ScoreDeleter().DeleteAll();
        state.ResumeTiming();
        ImportScore(path);
    }
    ScoreDeleter().DeleteAll();
}

void BM_Export(benchmark::State& state)
{
    const std::string& path = ScoreFile(static_cast<int>(state.range(0)));
    ScoreDeleter().DeleteAll();
    ImportScore(path);
    const std::string target = path + ".exported";
    for (auto _ : state)
        benchmark::DoNotOptimize(MusicXMLExporter(target).Export());
    ScoreDeleter().DeleteAll();
    state.counters["bytes"] = static_cast<double>(FileText(target).size());
}

} // namespace

BENCHMARK(BM_ExpatParse)->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Import)->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Export)->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);
