// One full drawing of the score document, as a paint of the canvas at 100 %
// does it, on a window-sized memory device context: pages, title block and
// the renderer's pass over a generated single-staff score of N measures.
#include <benchmark/benchmark.h>

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/filefn.h>
#include <wx/filename.h>

#include "app/LanguageManager.h"
#include "app/MusicFont.h"
#include "app/MusicGlyphs.h"
#include "render/ScoreDocument.h"
#include "support/ScoreBuilder.h"

namespace {

// The font, the catalogue and a working directory for the settings files,
// made ready once.
void PrepareOnce()
{
    static bool ready = false;
    if (ready)
        return;
    ready = true;
    const wxString dir = wxFileName::CreateTempFileName("orvane-bench");
    wxRemoveFile(dir);
    wxMkdir(dir);
    wxSetWorkingDirectory(dir);
    LanguageManager::GetInstance()->LoadFile(ORVANE_RUN_DIR "/Language.idm");
    MusicFont::RegisterPrivateFont(ORVANE_RUN_DIR "/" + MusicGlyphs::FontFileName);
    MusicFont::GetInstance()->Measure(MusicFont::StartUpPointSize);
}

void BM_DrawPass(benchmark::State& state)
{
    PrepareOnce();
    ScoreBuilder::BuildSampleScore(static_cast<int>(state.range(0)));
    wxBitmap bitmap(1600, 1000, 24);
    wxMemoryDC dc(bitmap);
    dc.SetMapMode(wxMM_LOMETRIC);
    dc.SetUserScale(1.0, 1.0);
    ScoreDocument* document = ScoreDocument::GetInstance();
    document->Draw(dc); // the first paint measures the glyphs
    for (auto _ : state)
        document->Draw(dc);
    state.counters["pages"] = document->GetPageCount();
    ScoreBuilder::Clear();
}

BENCHMARK(BM_DrawPass)->Arg(250)->Arg(1000)->Arg(2000)->Arg(4000)->Unit(benchmark::kMillisecond);

} // namespace
