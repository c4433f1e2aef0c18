// What every edit runs besides the edit itself, on a generated single staff
// of N measures (no drawing):
// - BM_LinkTies: the tie partners of the whole staff linked anew;
// - BM_InForceQueries: the clef before an element of the last measure and
//   the key and time signature in force there, looked up from the tree.
#include <benchmark/benchmark.h>

#include "model/DocumentScoreElement.h"
#include "model/MeasureScoreElement.h"
#include "model/SignaturesInForce.h"
#include "model/TieLinks.h"
#include "support/ScoreBuilder.h"

namespace {

void BM_LinkTies(benchmark::State& state)
{
    ScoreBuilder::BuildSampleScore(static_cast<int>(state.range(0)));
    for (auto _ : state)
        LinkTies(DocumentScoreElement::GetInstance());
    ScoreBuilder::Clear();
}

void BM_InForceQueries(benchmark::State& state)
{
    const int measures = static_cast<int>(state.range(0));
    ScoreBuilder::BuildSampleScore(measures);
    const MeasureScoreElement* last = ScoreBuilder::MeasureAt(measures - 1);
    for (auto _ : state) {
        benchmark::DoNotOptimize(ClefInForceBefore(last->GetChild(last->GetChildCount() - 1)));
        benchmark::DoNotOptimize(KeyInForce(last));
        benchmark::DoNotOptimize(MeterInForce(last));
    }
    ScoreBuilder::Clear();
}

} // namespace

BENCHMARK(BM_LinkTies)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_InForceQueries)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond);
