// Memory per note: the heap the score tree holds after building a generated
// single staff (chords, accidentals, dots, ties, triplets, rests), divided
// by the notes in it. Measures the model only: no drawing has run.
#include <malloc.h>

#include <benchmark/benchmark.h>

#include "model/DocumentScoreElement.h"
#include "model/NoteScoreElement.h"
#include "model/Traversal.h"
#include "support/ScoreBuilder.h"

namespace {

int CountNotes(ScoreElement* parent)
{
    int notes = 0;
    ForEachChildForward(parent, [&notes](ScoreElement* child) {
        notes += dynamic_cast<NoteScoreElement*>(child) ? 1 : CountNotes(child);
    });
    return notes;
}

size_t HeapInUse()
{
    return mallinfo2().uordblks;
}

void BM_MemoryPerNote(benchmark::State& state)
{
    ScoreBuilder::Clear();
    double bytesPerNote = 0;
    int notes = 0;
    for (auto _ : state) {
        const size_t before = HeapInUse();
        ScoreBuilder::BuildSampleScore(static_cast<int>(state.range(0)));
        const size_t after = HeapInUse();
        state.PauseTiming();
        notes = CountNotes(DocumentScoreElement::GetInstance());
        bytesPerNote = notes > 0 ? static_cast<double>(after - before) / notes : 0;
        ScoreBuilder::Clear();
        state.ResumeTiming();
    }
    state.counters["notes"] = notes;
    state.counters["bytes_per_note"] = bytesPerNote;
}

BENCHMARK(BM_MemoryPerNote)->Arg(250)->Arg(2500)->Unit(benchmark::kMillisecond);

} // namespace
