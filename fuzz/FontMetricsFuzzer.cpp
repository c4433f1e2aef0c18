// Fuzzes the reader of the music font's glyph boxes (FontBoundingBox.xml),
// lays out and draws a score with the boxes read, then writes the table
// back out as the program does after measuring. Every input is read over
// the boxes as measured, so each one meets the same table.
#include <cstdint>

#include "app/MusicFont.h"
#include "app/MusicGlyphs.h"
#include "fuzz/FuzzEnvironment.h"

#include <wx/filefn.h>

namespace {
// The measured boxes, as the file the editor writes on its first start.
const char* const kMeasured = "measured.xml";
} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    FuzzEnvironment::Start(argc, argv);
    FuzzEnvironment::PrepareCatalogueAndFont();
    MusicFont::GetInstance()->Save();
    wxRenameFile(MusicFont::FileName, kMeasured);
    if (FuzzEnvironment::WantsSeeds()) {
        wxCopyFile(kMeasured, MusicFont::FileName);
        FuzzEnvironment::KeepSeed(MusicFont::FileName);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    MusicFont* font = MusicFont::GetInstance();
    wxCopyFile(kMeasured, MusicFont::FileName);
    font->Load();
    FuzzEnvironment::WriteInput(MusicFont::FileName, data, size);
    if (font->Load()) {
        for (int code = 0; code <= 256; ++code)
            font->GetBoundingBoxDifference(code);
        font->GetElementName(font->GetElementCode(font->GetFontName()));
        FuzzEnvironment::DrawPass();
        font->Save();
    }
    return 0;
}
