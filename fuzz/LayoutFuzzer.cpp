// Fuzzes the score layout reader (Layout.xml), with the wrong-root report a
// dialog would show, a layout and drawing pass (which reads the file again,
// as every pass does) and the write back.
#include <cstdint>

#include "fuzz/FuzzEnvironment.h"
#include "render/ScoreLayout.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    FuzzEnvironment::Start(argc, argv);
    if (FuzzEnvironment::WantsSeeds()) {
        ScoreLayout().Save();
        FuzzEnvironment::KeepSeed("Layout.xml");
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzEnvironment::WriteInput("Layout.xml", data, size);
    ScoreLayout layout;
    if (layout.Load(true)) {
        FuzzEnvironment::DrawPass();
        layout.Save();
    }
    return 0;
}
