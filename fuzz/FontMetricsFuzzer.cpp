// Fuzzes the reader of the music font's glyph boxes (FontBoundingBox.xml),
// then writes the table back out as the program does after measuring.
#include <cstdint>

#include "app/LanguageManager.h"
#include "app/MusicFont.h"
#include "app/MusicGlyphs.h"
#include "fuzz/FuzzEnvironment.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    FuzzEnvironment::Start(argc, argv);
    if (FuzzEnvironment::WantsSeeds()) {
        // The file the editor writes on its first start.
        const wxString run = FuzzEnvironment::RunDirectory();
        LanguageManager::GetInstance()->LoadFile(run + "/Language.idm");
        MusicFont::RegisterPrivateFont(run + "/" + MusicGlyphs::FontFileName);
        MusicFont font;
        font.Measure(MusicFont::StartUpPointSize);
        font.Save();
        FuzzEnvironment::KeepSeed(MusicFont::FileName);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzEnvironment::WriteInput(MusicFont::FileName, data, size);
    MusicFont font;
    if (font.Load()) {
        for (int code = 0; code <= 256; ++code)
            font.GetBoundingBoxDifference(code);
        font.GetElementName(font.GetElementCode(font.GetFontName()));
        font.Save();
    }
    return 0;
}
