// Inputs shaped to make a reader or the layout grow faster than the input:
// each row's argument doubles, and its time may at most double with it.
//   BM_ManyParts        a file of N one-measure parts: read, listed and part 1
//                       imported, as orvane-convert does
//   BM_PartChooser      the part chooser's dialog filled with N labels
//   BM_Accidentals      one measure of N notes of one pitch, sharp and natural
//                       by turns: the alterations recomputed (as an edit does)
//                       and the score laid out and drawn by a fresh renderer
//   BM_CombiningMarks   a file whose title is N combining marks on one letter:
//                       imported and its first page drawn
// Files are generated once per size under /tmp.
#include <benchmark/benchmark.h>

#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "model/MeasureScoreElement.h"
#include "model/PitchRules.h"
#include "model/ScoreCodes.h"
#include "model/ScoreDeleter.h"
#include "musicxml/ChoosePartDlg.h"
#include "musicxml/MusicXMLImporter.h"
#include "render/ScoreDocument.h"
#include "render/ScoreRenderer.h"
#include "support/ModelBuilders.h"
#include "support/ScoreBuilder.h"
#include "BenchScore.h"

namespace {

// Writes `text` once under a name made of `shape` and `size`.
const std::string& ShapeFile(const std::string& shape, int size, const std::function<std::string(int)>& make)
{
    static std::map<std::string, std::string> files;
    std::string& path = files[shape + std::to_string(size)];
    if (path.empty()) {
        path = "/tmp/orvane-bench-" + shape + "-" + std::to_string(size) + ".xml";
        std::ofstream(path, std::ios::binary) << make(size);
    }
    return path;
}

std::string ManyParts(int parts)
{
    std::string list = "<part-list>";
    std::string body;
    for (int i = 1; i <= parts; ++i) {
        const std::string id = "P" + std::to_string(i);
        list += "<score-part id=\"" + id + "\"><part-name>Part " + std::to_string(i) + "</part-name></score-part>";
        body += "<part id=\"" + id + "\"><measure number=\"1\"><note><rest/><duration>4</duration></note></measure></part>";
    }
    return "<?xml version=\"1.0\"?><score-partwise>" + list + "</part-list>" + body + "</score-partwise>";
}

void BM_ManyParts(benchmark::State& state)
{
    const std::string& path = ShapeFile("parts", static_cast<int>(state.range(0)), ManyParts);
    for (auto _ : state) {
        MusicXMLImporter importer(path);
        benchmark::DoNotOptimize(importer.GetChoiceLabels().size());
        importer.SetPart(1);
        benchmark::DoNotOptimize(importer.Import());
        state.PauseTiming();
        ScoreDeleter().DeleteAll();
        state.ResumeTiming();
    }
}

void BM_PartChooser(benchmark::State& state)
{
    BenchScore::PrepareOnce();
    std::vector<wxString> labels;
    for (int i = 1; i <= state.range(0); ++i)
        labels.push_back(wxString::Format("%d: Violin %d, staff 1 of 2", i, i));
    for (auto _ : state) {
        ChoosePartDlg dialog(nullptr, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE);
        dialog.SetPartLabels(labels);
        benchmark::DoNotOptimize(dialog.GetSelectedPart());
    }
}

void BM_Accidentals(benchmark::State& state)
{
    BenchScore::PrepareOnce();
    ScoreBuilder::NewScore(1);
    MeasureScoreElement* measure = ScoreBuilder::MeasureAt(0);
    for (int i = 0; i < state.range(0); ++i)
        measure->Add(MakeNote('F', 5, i % 2 ? ACCIDENTAL_NATURAL : ACCIDENTAL_SHARP));
    BenchScore::Window window;
    for (auto _ : state) {
        RecomputeAlters(measure, nullptr);
        ScoreRenderer renderer;
        renderer.Draw(window.GetDC());
    }
    ScoreBuilder::Clear();
}

std::string CombiningTitle(int marks)
{
    std::string title = "a";
    for (int i = 0; i < marks; ++i)
        title += "\xCC\x81"; // U+0301, the combining acute accent
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><score-partwise><work><work-title>" + title +
           "</work-title></work><part-list><score-part id=\"P1\"/></part-list><part id=\"P1\"><measure "
           "number=\"1\"/></part></score-partwise>";
}

void BM_CombiningMarks(benchmark::State& state)
{
    BenchScore::PrepareOnce();
    const std::string& path = ShapeFile("marks", static_cast<int>(state.range(0)), CombiningTitle);
    BenchScore::Window window;
    for (auto _ : state) {
        ScoreDeleter().DeleteAll();
        MusicXMLImporter importer(path);
        benchmark::DoNotOptimize(importer.Import());
        ScoreDocument::GetInstance()->Draw(window.GetDC());
    }
    ScoreDeleter().DeleteAll();
}

} // namespace

BENCHMARK(BM_ManyParts)->Arg(10000)->Arg(20000)->Arg(40000)->Arg(80000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PartChooser)->Arg(2500)->Arg(5000)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Accidentals)->Arg(5000)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CombiningMarks)->Arg(12500)->Arg(25000)->Arg(50000)->Arg(100000)->Unit(benchmark::kMillisecond);
