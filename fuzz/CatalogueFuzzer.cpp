// Fuzzes the text catalogue reader (Language.idm): parsing, lookups and the
// conversion of the bytes to displayed text.
#include <cstdint>
#include <string>

#include "app/Language.h"
#include "fuzz/FuzzEnvironment.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    FuzzEnvironment::Start(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    Language language;
    language.Parse(bytes);
    // Groups and keys the program asks for, and names the input may hold.
    language.Lookup("Preferences", "FontName");
    language.Lookup("Menu", "File");
    const size_t cut = size / 2;
    language.LookupBytes(bytes.substr(0, cut), bytes.substr(cut));
    Language::ToDisplay(Language::DecodeEscapes(bytes));
    // The file path: size limit and loading by name.
    FuzzEnvironment::WriteInput("Language.idm", data, size);
    Language fromFile;
    fromFile.Load("Language.idm");
    return 0;
}
