// The layout's growth with shapes that once made it grow faster than the
// score: each row's argument doubles, and its time (and the memory the
// renderer keeps between passes) may at most double with it.
//   BM_TieStartsNeverStopped  N measures, each a whole note whose tie
//                             starts and never stops
//   BM_TiesStoppedLate        N measures: in the first half every note's
//                             tie starts, in the second half they stop in
//                             turn, so that up to N / 2 ties wait at once
//                             on every line between
//   BM_PaperSize              a 400-measure score on square paper of the
//                             side given (mm, up to the largest the page
//                             setup takes), laid out and drawn in the
//                             window; "pages" counts its pages
// The tie rows time two passes of one renderer (the first lays out every
// line, the second takes them as the first left them, as a repaint after
// a selection does) and count the heap the renderer still holds after them
// per measure ("bytes_per_measure", flat when the kept lines are linear).
#include <malloc.h>

#include <benchmark/benchmark.h>

#include <wx/cmndata.h>

#include "model/DocumentScoreElement.h"
#include "model/MeasureScoreElement.h"
#include "model/ScoreCodes.h"
#include "model/TieLinks.h"
#include "render/PageSetup.h"
#include "render/ScoreDocument.h"
#include "render/ScoreRenderer.h"
#include "support/ScoreBuilder.h"
#include "BenchScore.h"

namespace {

size_t HeapInUse()
{
    return mallinfo2().uordblks;
}

// N measures of one whole note each; a tie starts on each of the first
// `starts` and stops on each of the rest.
void BuildTies(int measures, int starts)
{
    ScoreBuilder::NewScore(measures);
    for (int m = 0; m < measures; ++m) {
        NoteScoreElement* note = ScoreBuilder::Note('C', 5, DURATION_WHOLE);
        auto* tie = new TieScoreElement();
        tie->SetStart(m < starts);
        note->Add(tie);
        ScoreBuilder::MeasureAt(m)->Add(note);
    }
    LinkTies(DocumentScoreElement::GetInstance());
}

void RunTies(benchmark::State& state, int starts)
{
    BenchScore::PrepareOnce();
    const int measures = static_cast<int>(state.range(0));
    BuildTies(measures, starts);
    BenchScore::Window window;
    double held = 0;
    int taken = 0;
    for (auto _ : state) {
        const size_t before = HeapInUse();
        ScoreRenderer renderer;
        renderer.Draw(window.GetDC());
        renderer.Draw(window.GetDC());
        state.PauseTiming();
        held = static_cast<double>(HeapInUse()) - static_cast<double>(before);
        taken = renderer.GetTakenLines();
        state.ResumeTiming();
    }
    state.counters["bytes_per_measure"] = held / measures;
    state.counters["lines_taken"] = taken;
    ScoreBuilder::Clear();
}

void BM_TieStartsNeverStopped(benchmark::State& state)
{
    RunTies(state, static_cast<int>(state.range(0)));
}

void BM_TiesStoppedLate(benchmark::State& state)
{
    RunTies(state, static_cast<int>(state.range(0)) / 2);
}

void SetPaper(const wxPageSetupDialogData& data)
{
    PageSetup::GetInstance()->SetPageSetupData(data);
    PageSetup::GetInstance()->Save();
}

void BM_PaperSize(benchmark::State& state)
{
    BenchScore::PrepareOnce();
    const wxPageSetupDialogData before(*PageSetup::GetInstance()->GetPageSetupData());
    wxPageSetupDialogData square(before);
    square.GetPrintData().SetPaperId(wxPAPER_NONE);
    square.SetPaperSize(wxSize(static_cast<int>(state.range(0)), static_cast<int>(state.range(0))));
    SetPaper(square);
    ScoreBuilder::BuildSampleScore(400);
    BenchScore::Window window;
    for (auto _ : state) {
        ScoreRenderer renderer;
        renderer.Draw(window.GetDC());
    }
    state.counters["pages"] = ScoreDocument::GetInstance()->GetPageCount();
    ScoreBuilder::Clear();
    SetPaper(before);
}

} // namespace

BENCHMARK(BM_TieStartsNeverStopped)->Arg(1000)->Arg(2000)->Arg(4000)->Arg(8000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TiesStoppedLate)->Arg(1000)->Arg(2000)->Arg(4000)->Arg(8000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaperSize)->Arg(313)->Arg(625)->Arg(1250)->Arg(2500)->Arg(5000)->Unit(benchmark::kMillisecond);
