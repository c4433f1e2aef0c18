// One edit on a long score as the editor runs it: the command goes through
// the document's history (which runs it and keeps it as a step), then the
// drawing pass the canvas's repaint runs, on a window scrolled to the edit.
// On a generated single staff of N measures:
// - BM_EditAndDraw: a quarter note written into the middle measure;
// - BM_EraseAndDraw: the element under a point of the middle measure erased
//   (a note is written back there between the timed runs);
// - BM_SelectAllAndDraw: a rubber band around the whole score;
// - BM_UndoAndDraw, BM_RedoAndDraw: the written note undone, or redone
//   (the other half of the pair runs between the timed runs);
// - BM_SelectionDrags: 10,000 rubber-band motions, which the history must
//   not keep (steps_kept stays 0).
#include <benchmark/benchmark.h>


#include "BenchScore.h"
#include "edit/OrvaneCommand.h"
#include "edit/ScoreHistory.h"
#include "model/Appearance.h"
#include "model/MeasureScoreElement.h"
#include "render/ScoreDocument.h"
#include "support/ScoreBuilder.h"

namespace {

// The score laid out in the window, which shows its middle measure.
class EditedScore {
public:
    explicit EditedScore(int measures) : m_index(measures / 2)
    {
        BenchScore::PrepareOnce();
        ScoreBuilder::BuildSampleScore(measures);
        Draw(); // lays out and measures the glyphs
        const wxRect box = ScoreBuilder::MeasureAt(m_index)->GetAppearance()->GetRect();
        // The third space from the bottom, a quarter into the measure.
        m_point = wxPoint(box.x + box.width / 4, box.y + (box.height + 100) / 2 - 63);
        m_window.ScrollTo(box.GetTopLeft());
        Draw();
    }
    ~EditedScore() { ScoreBuilder::Clear(); }

    void Draw() { ScoreDocument::GetInstance()->Draw(m_window.GetDC()); }
    // Elements in the edited measure (a check that the edits hit it).
    int EditedCount() const { return static_cast<int>(ScoreBuilder::MeasureAt(m_index)->GetChildCount()); }
    void Write()
    {
        auto* command = new OrvaneCommand(OrvaneCommand::Write);
        command->SetPoint(m_point.x, m_point.y);
        command->SetElement(ScoreBuilder::Note('C', 5));
        m_processor.Submit(command);
    }
    void Erase()
    {
        auto* command = new OrvaneCommand(OrvaneCommand::Erase);
        command->SetPoint(m_point.x, m_point.y);
        m_processor.Submit(command);
    }
    void SelectAll()
    {
        auto* command = new OrvaneCommand(OrvaneCommand::Select);
        const wxSize size = ScoreDocument::GetInstance()->GetVirtualSize();
        command->SetRect(0, 0, size.GetWidth(), size.GetHeight());
        m_processor.Submit(command, false);
    }
    void Undo() { m_processor.Undo(); }
    void Redo() { m_processor.Redo(); }
    size_t StepCount() const { return m_processor.GetCommands().GetCount(); }

private:
    BenchScore::Window m_window;
    ScoreHistory m_processor;
    int m_index;
    wxPoint m_point;
};

void BM_EditAndDraw(benchmark::State& state)
{
    EditedScore score(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        score.Write();
        score.Draw();
    }
    state.counters["measure_elements"] = score.EditedCount();
}

void BM_EraseAndDraw(benchmark::State& state)
{
    EditedScore score(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        score.Write();
        score.Draw();
        state.ResumeTiming();
        score.Erase();
        score.Draw();
    }
    state.counters["measure_elements"] = score.EditedCount();
}

void BM_SelectAllAndDraw(benchmark::State& state)
{
    EditedScore score(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        score.SelectAll();
        score.Draw();
    }
}

void BM_UndoAndDraw(benchmark::State& state)
{
    EditedScore score(static_cast<int>(state.range(0)));
    score.Write();
    score.Draw();
    for (auto _ : state) {
        score.Undo();
        score.Draw();
        state.PauseTiming();
        score.Redo();
        score.Draw();
        state.ResumeTiming();
    }
    state.counters["measure_elements"] = score.EditedCount();
}

void BM_RedoAndDraw(benchmark::State& state)
{
    EditedScore score(static_cast<int>(state.range(0)));
    score.Write();
    score.Draw();
    for (auto _ : state) {
        state.PauseTiming();
        score.Undo();
        score.Draw();
        state.ResumeTiming();
        score.Redo();
        score.Draw();
    }
    state.counters["measure_elements"] = score.EditedCount();
}

void BM_SelectionDrags(benchmark::State& state)
{
    EditedScore score(100);
    for (auto _ : state)
        for (int i = 0; i < 10000; ++i)
            score.SelectAll();
    state.counters["steps_kept"] = static_cast<double>(score.StepCount());
}

} // namespace

// A second of timed runs per repetition: a shared machine's hiccups
// then weigh little in each repetition's mean.
BENCHMARK(BM_EditAndDraw)->Arg(1000)->Arg(2000)->Arg(4000)->MinTime(1.0)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EraseAndDraw)->Arg(1000)->Arg(2000)->Arg(4000)->MinTime(1.0)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SelectAllAndDraw)->Arg(1000)->Arg(2000)->Arg(4000)->MinTime(1.0)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UndoAndDraw)->Arg(1000)->Arg(2000)->Arg(4000)->MinTime(1.0)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RedoAndDraw)->Arg(1000)->Arg(2000)->Arg(4000)->MinTime(1.0)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SelectionDrags)->Iterations(1)->Unit(benchmark::kMillisecond);
