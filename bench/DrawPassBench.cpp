// One full drawing of the score document, as a paint of the canvas at 100 %
// does it, on a window-sized memory device context: pages, title block and
// the renderer's pass over a generated single-staff score of N measures.
#include <benchmark/benchmark.h>

#include "BenchScore.h"
#include "render/ScoreDocument.h"
#include "support/ScoreBuilder.h"

namespace {

void BM_DrawPass(benchmark::State& state)
{
    BenchScore::PrepareOnce();
    ScoreBuilder::BuildSampleScore(static_cast<int>(state.range(0)));
    BenchScore::Window window;
    ScoreDocument* document = ScoreDocument::GetInstance();
    document->Draw(window.GetDC()); // the first paint measures the glyphs
    for (auto _ : state)
        document->Draw(window.GetDC());
    state.counters["pages"] = document->GetPageCount();
    ScoreBuilder::Clear();
}

BENCHMARK(BM_DrawPass)->Arg(250)->Arg(1000)->Arg(2000)->Arg(4000)->Unit(benchmark::kMillisecond);

} // namespace
