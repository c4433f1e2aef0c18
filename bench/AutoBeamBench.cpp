// The automatic beams every edit's step recomputes over the whole score:
// a generated single-staff score of N measures of 4/4, each eight eighths
// or sixteenths and eighths written as the editor writes them (stems by
// position), beamed by the beat once before the timing starts.
#include <benchmark/benchmark.h>

#include "model/AutoBeam.h"
#include "model/DocumentScoreElement.h"
#include "model/MeasureScoreElement.h"
#include "model/MeterScoreElement.h"
#include "model/PitchRules.h"
#include "model/StemRules.h"
#include "support/ScoreBuilder.h"

namespace {

void BuildBeamedScore(int measures)
{
    using namespace ScoreBuilder;
    NewScore(measures);
    MeasureAt(0)->Add(Meter(4, 4));
    const char steps[] = "CDEFGAB";
    for (int m = 0; m < measures; ++m) {
        const bool sixteenths = m % 2 == 1;
        for (int i = 0; i < (sixteenths ? 12 : 8); ++i) {
            const int type = sixteenths && i < 8 ? DURATION_16TH : DURATION_EIGHTH;
            NoteScoreElement* note = Note(steps[(m + i) % 7], 4 + (i % 3 == 2), type);
            note->SetStem(StemForNote(type, StaffPositionOf(note, CLEF_G)));
            MeasureAt(m)->Add(note);
        }
    }
    AutoBeamScore(DocumentScoreElement::GetInstance());
}

void BM_AutoBeamScore(benchmark::State& state)
{
    BuildBeamedScore(static_cast<int>(state.range(0)));
    for (auto _ : state)
        AutoBeamScore(DocumentScoreElement::GetInstance());
    ScoreBuilder::Clear();
}

BENCHMARK(BM_AutoBeamScore)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond);

} // namespace
