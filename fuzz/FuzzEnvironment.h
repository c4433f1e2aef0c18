// What every fuzz target shares: the toolkit brought up once (the readers
// use fonts, device contexts and print settings, so a display is needed; the
// fuzz script runs the targets under Xvfb), a private working directory for
// the files the readers open by relative name, and no dialogs.
#pragma once
#include <cstddef>
#include <cstdint>

#include <wx/string.h>

namespace FuzzEnvironment {

// Brings up the toolkit, turns message boxes and log messages off, turns a
// failed toolkit assertion into a crash and moves into a fresh scratch
// directory (removed at exit). Call from LLVMFuzzerInitialize; libFuzzer
// reads its inputs afterwards, so give it absolute paths.
void Start(int* argc, char*** argv);

// Writes the input as the named file of the scratch directory.
void WriteInput(const wxString& fileName, const uint8_t* data, size_t size);

// Whether the fuzz script asked for seeds (ORVANE_FUZZ_SEEDS names a
// directory): the targets then write the program's own default files.
bool WantsSeeds();

// Copies the named file of the scratch directory into ORVANE_FUZZ_SEEDS.
void KeepSeed(const wxString& fileName);

// The run directory of the build (catalogue, music font), as an absolute
// path found from the target's own place (<build>/fuzz/ beside <build>/run/).
wxString RunDirectory();

// Loads the build's catalogue and music font and measures the font (once).
void PrepareCatalogueAndFont();

// Runs a layout and drawing pass of the score root as the canvas paints it
// (a small window at 100 %), with the settings and glyph boxes as they
// stand, and a second that takes the lines the first laid out; a score of
// a few lines is made first when the root is empty.
void DrawPass();

} // namespace FuzzEnvironment
