// Benchmark entry point: the toolkit is brought up first because drawing
// benchmarks need fonts and device contexts.
//
// The allocator's thresholds are fixed before anything runs. By default
// glibc serves large blocks with fresh mappings and raises that threshold
// each time such a block is freed, so whether a benchmark's multi-megabyte
// buffers cost a page fault per page depended on which benchmarks ran
// before it (the 4 MB text-node row once read faster than the 2 MB one).
// With fixed thresholds, blocks up to 32 MB come from the heap, which is
// kept, and every row measures its own work.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <wx/app.h>
#include <wx/image.h>
#include <wx/init.h>
#include <wx/log.h>

int main(int argc, char** argv)
{
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    benchmark::Initialize(&argc, argv);
    wxApp::SetInstance(new wxApp());
    if (!wxEntryStart(argc, argv)) {
        fprintf(stderr, "cannot initialise the toolkit (is DISPLAY set?)\n");
        return 2;
    }
    wxInitAllImageHandlers();
    delete wxLog::SetActiveTarget(new wxLogStderr);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    wxEntryCleanup();
    return 0;
}
