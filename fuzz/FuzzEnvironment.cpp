/*
 * Sets up a process in which the program's readers and drawing code can run over and over without
 * dialogs. Start comes first: it brings up the toolkit and moves into the scratch directory, where
 * the relative names given to WriteInput and KeepSeed then lead. The catalogue and font are loaded
 * on first need, by a target or by DrawPass. The score root outlives a single input, so what one
 * pass leaves there is what the next one draws.
 */
#include "fuzz/FuzzEnvironment.h"

#include <cstdio>
#include <cstdlib>

#include <wx/app.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/dir.h>
#include <wx/ffile.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/init.h>
#include <wx/log.h>
#include <wx/stdpaths.h>

#include "app/LanguageManager.h"
#include "app/MessageBox.h"
#include "app/MusicFont.h"
#include "app/MusicGlyphs.h"
#include "model/DocumentScoreElement.h"
#include "model/NewScore.h"
#include "model/NoteScoreElement.h"
#include "model/ScoreCodes.h"
#include "render/ScoreDocument.h"

namespace {

// Empty until Start has made the directory; RemoveScratch then does nothing.
wxString g_scratch;

// A toolkit assertion is a bug like any other: stop so the fuzzer keeps the input.
void AbortOnAssert(const wxString& file, int line, const wxString& func, const wxString& cond, const wxString& msg)
{
    std::fprintf(stderr, "wx assertion %s failed in %s (%s:%d): %s\n", static_cast<const char*>(cond.utf8_str()),
                 static_cast<const char*>(func.utf8_str()), static_cast<const char*>(file.utf8_str()), line,
                 static_cast<const char*>(msg.utf8_str()));
    std::abort();
}

void RemoveScratch()
{
    if (!g_scratch.empty()) {
        // The process stands inside the directory, and some systems refuse to remove a current
        // directory, so it steps out first. This runs at a normal exit only: abort skips atexit
        // handlers and leaves the directory behind.
        wxSetWorkingDirectory(wxFileName::GetTempDir());
        wxFileName::Rmdir(g_scratch, wxPATH_RMDIR_RECURSIVE);
    }
}

} // namespace

namespace FuzzEnvironment {

void Start(int* argc, char*** argv)
{
    // The toolkit sees only the program name: the options are libFuzzer's.
    int toolkitArgc = *argc > 0 ? 1 : 0;
    // The application object must be set before wxEntryStart, which otherwise makes one of its
    // own.
    wxApp::SetInstance(new wxApp());
    if (!wxEntryStart(toolkitArgc, *argv)) {
        std::fprintf(stderr, "cannot initialise the toolkit (is DISPLAY set?)\n");
        std::exit(2);
    }
    wxInitAllImageHandlers();
    wxSetAssertHandler(AbortOnAssert);
    wxLog::EnableLogging(false);
    // Every message box answers OK at once, so a reader that reports an error does not wait for a
    // click.
    SetMessageBoxHook([](const wxString&, const wxString&, long) { return static_cast<int>(wxOK); });
    const wxString base = wxDirExists("/dev/shm") ? wxString("/dev/shm") : wxFileName::GetTempDir();
    // Creating a temporary file yields a name no other process holds; the file is then replaced by
    // a directory of that name.
    g_scratch = wxFileName::CreateTempFileName(base + "/orvane-fuzz");
    wxRemoveFile(g_scratch);
    wxMkdir(g_scratch);
    wxSetWorkingDirectory(g_scratch);
    std::atexit(RemoveScratch);
}

void WriteInput(const wxString& fileName, const uint8_t* data, size_t size)
{
    wxFFile file(fileName, "wb");
    // Empty input is valid and leaves an empty file. A failed write stops the run, since the
    // reader would otherwise be tested on something other than the input.
    if (!file.IsOpened() || (size > 0 && file.Write(data, size) != size)) {
        std::fprintf(stderr, "cannot write %s in the scratch directory\n", static_cast<const char*>(fileName.utf8_str()));
        std::abort();
    }
}

bool WantsSeeds()
{
    return std::getenv("ORVANE_FUZZ_SEEDS") != nullptr;
}

void KeepSeed(const wxString& fileName)
{
    // Call only when WantsSeeds has answered true: the variable is taken as set here.
    const wxString target = wxString::FromUTF8(std::getenv("ORVANE_FUZZ_SEEDS")) + "/" + fileName;
    if (!wxCopyFile(fileName, target)) {
        std::fprintf(stderr, "cannot keep %s as a seed\n", static_cast<const char*>(fileName.utf8_str()));
        std::exit(1);
    }
}

wxString RunDirectory()
{
    wxFileName run(wxStandardPaths::Get().GetExecutablePath());
    // From /b/fuzz/target the path becomes /b/fuzz/../run/target, is normalised to /b/run/target,
    // and GetPath drops the file name.
    run.AppendDir("..");
    run.AppendDir("run");
    run.Normalize(wxPATH_NORM_DOTS | wxPATH_NORM_ABSOLUTE);
    return run.GetPath();
}

void PrepareCatalogueAndFont()
{
    static bool ready = false;
    if (ready)
        return;
    // Set before the loading, so the work is tried once per process whatever its outcome.
    ready = true;
    const wxString run = RunDirectory();
    LanguageManager::GetInstance()->LoadFile(run + "/Language.idm");
    MusicFont::RegisterPrivateFont(run + "/" + MusicGlyphs::FontFileName);
    MusicFont::GetInstance()->Measure(MusicFont::StartUpPointSize);
}

void DrawPass()
{
    PrepareCatalogueAndFont();
    DocumentScoreElement* root = DocumentScoreElement::GetInstance();
    // A score already under the root, such as an imported one, is drawn as it is.
    if (root->GetChildCount() == 0) {
        NewScore::Build();
        // A few notes of every duration in the first measures.
        ScoreElement* staff = root->GetChild(0);
        for (int measure = 0; measure < 8 && measure < staff->GetChildCount(); ++measure)
            for (int type = DURATION_64TH; type <= DURATION_WHOLE; ++type) {
                auto* note = new NoteScoreElement();
                // The remainder keeps the step within A to G: a sum of 8 gives B.
                note->SetStep(static_cast<char>('A' + (measure + type) % 7));
                note->SetOctave(4 + type % 2);
                note->SetWrittenType(type);
                staff->GetChild(measure)->Add(note);
            }
    }
    wxBitmap bitmap(400, 300, 24);
    wxMemoryDC dc(bitmap);
    // One logical unit is 0.1 mm, the unit of the layout boxes.
    dc.SetMapMode(wxMM_LOMETRIC);
    // The second pass takes the lines the first laid out, as a repaint
    // does (the ties waiting over them among what it checks).
    ScoreDocument::GetInstance()->Draw(dc);
    ScoreDocument::GetInstance()->Draw(dc);
}

} // namespace FuzzEnvironment
