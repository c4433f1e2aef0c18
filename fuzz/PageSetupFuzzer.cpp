// Fuzzes the page setup reader (PageSetup.xml) and the write that follows a
// change in the page-setup dialog, then lays out and draws a score on the
// paper read.
#include <cstdint>

#include "fuzz/FuzzEnvironment.h"
#include "render/PageSetup.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    FuzzEnvironment::Start(argc, argv);
    if (FuzzEnvironment::WantsSeeds()) {
        PageSetup().Save();
        FuzzEnvironment::KeepSeed("PageSetup.xml");
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzEnvironment::WriteInput("PageSetup.xml", data, size);
    PageSetup* setup = PageSetup::GetInstance();
    setup->SetDefaults();
    if (setup->Load()) {
        FuzzEnvironment::DrawPass();
        setup->Save();
    }
    return 0;
}
