// Fuzzes the MusicXML importer as File > Import uses it (plain or
// compressed: a zip archive is unpacked first), then draws the imported
// score once, as the canvas would, and exports it again, plain and
// compressed.
#include <cstdint>

#include "fuzz/FuzzEnvironment.h"
#include "model/ScoreDeleter.h"
#include "musicxml/MusicXMLExporter.h"
#include "musicxml/MusicXMLImporter.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    FuzzEnvironment::Start(argc, argv);
    FuzzEnvironment::PrepareCatalogueAndFont();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzEnvironment::WriteInput("input.xml", data, size);
    ScoreDeleter().DeleteAll();
    MusicXMLImporter importer("input.xml");
    // Any part of a file with several (the last byte picks one).
    if (importer.GetPartCount() > 1 && size > 0)
        importer.SetPart(1 + data[size - 1] % importer.GetPartCount());
    if (importer.Import()) {
        FuzzEnvironment::DrawPass();
        MusicXMLExporter("output.xml").Export();
        MusicXMLExporter("output.mxl").Export();
    }
    ScoreDeleter().DeleteAll();
    return 0;
}
