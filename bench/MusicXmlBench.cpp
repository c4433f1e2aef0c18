// MusicXML import and export against the bare XML library on the same
// files: BM_Import (construct the importer, which parses and counts the
// parts, SetPart, Import into an emptied score) against BM_XmlLoad
// (wxXmlDocument::Load), and BM_Export (build and write the file) against
// BM_XmlSave (wxXmlDocument::Save of the same document). The argument is
// the number of notes; the files are generated on first use from the
// sample score of the tests (chords, triplets, ties, dots, accidentals).
#include <benchmark/benchmark.h>

#include <map>
#include <string>

#include <wx/xml/xml.h>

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

void ImportScore(const std::string& path)
{
    MusicXMLImporter importer(path);
    importer.SetPart(1);
    importer.Import();
}

void BM_XmlLoad(benchmark::State& state)
{
    const std::string& path = ScoreFile(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        wxXmlDocument document;
        benchmark::DoNotOptimize(document.Load(path));
    }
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

void BM_XmlSave(benchmark::State& state)
{
    const std::string& path = ScoreFile(static_cast<int>(state.range(0)));
    wxXmlDocument document;
    document.Load(path);
    const std::string target = path + ".saved";
    for (auto _ : state)
        benchmark::DoNotOptimize(document.Save(target, 2));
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
}

} // namespace

BENCHMARK(BM_XmlLoad)->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Import)->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_XmlSave)->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Export)->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);
