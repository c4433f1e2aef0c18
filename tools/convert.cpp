// orvane-convert [--part N] [--staff S] IN.xml OUT.xml
//
// Reads a MusicXML file (every part and staff; --part N only part N, --staff
// S only staff S of it or of the first part) with the editor's importer
// and writes the score with the editor's exporter. Exit code 0 on success,
// with a line on stderr saying what the import left out, if anything; otherwise a
// one-line message on stderr naming the file and the reason, exit code 1
// (2 for a wrong command line: --part and --staff must be positive whole
// numbers), and
// OUT is left as it was. OUT is written through a temporary file beside it;
// through a symbolic link, the link's target is written.
#include <cstdio>
#include <string>

#include <wx/filename.h>
#include <wx/init.h>
#include <wx/log.h>
#include <wx/stdpaths.h>

#include "app/FileNames.h"
#include "app/LanguageManager.h"
#include "musicxml/CatalogueMessage.h"
#include "musicxml/MusicXMLExporter.h"
#include "musicxml/ImportPart.h"
#include "render/StaffSize.h"
#include "ToolArguments.h"
#include "ToolStartup.h"

namespace {

const char* const kTool = "orvane-convert";

int Usage()
{
    std::fprintf(stderr, "usage: orvane-convert [--part N] [--staff S] IN.xml OUT.xml\n");
    return 2;
}

int Fail(const wxString& message)
{
    std::fprintf(stderr, "orvane-convert: %s\n", static_cast<const char*>(message.utf8_str()));
    return 1;
}

// The catalogue next to the executable (the build stages it there); the
// built-in texts when it is missing there.
void LoadCatalogue()
{
    LanguageManager::GetInstance()->LoadOrFallBack(ExecutableFolder() + "/Language.idm");
}

} // namespace

int main(int argc, char** argv)
{
    if (!StartToolkit(kTool))
        return Fail("cannot initialise the toolkit");
    struct Cleanup {
        ~Cleanup() { wxEntryCleanup(); }
    } cleanup;
    KeepFileNameBytes();

    unsigned long part = 0; // every part
    unsigned long staff = 0; // every staff
    int first = 1;
    while (argc > first + 1 && (std::string(argv[first]) == "--part" || std::string(argv[first]) == "--staff")) {
        const std::string option = argv[first];
        if (!ReadCountOption(kTool, option.c_str(), argv[first + 1], option == "--part" ? part : staff))
            return Usage();
        first += 2;
    }
    if (argc - first != 2)
        return Usage();
    const wxString in = FileNameFromBytes(argv[first]);
    const wxString out = FileNameFromBytes(argv[first + 1]);
    LoadCatalogue();

    wxString message;
    wxString leftOut;
    wxString staffMillimetres;
    if (!ImportPartOf(in, part, staff, message, leftOut, &staffMillimetres))
        return Fail(message);
    if (!leftOut.empty())
        std::fprintf(stderr, "orvane-convert: %s\n", static_cast<const char*>(leftOut.utf8_str()));

    // The file's staff size goes on to the written one (10 mm when it has
    // none, or one that cannot be, which is said).
    int staffSize = StaffSize::kDefault;
    if (!staffMillimetres.empty() && !StaffSize::Parse(staffMillimetres, staffSize))
        std::fprintf(stderr, "orvane-convert: %s\n",
                     static_cast<const char*>(
                         StaffSize::RefusalMessage(ShownFileName(in), staffMillimetres, staffSize).utf8_str()));
    MusicXMLExporter exporter(out);
    exporter.SetStaffSize(staffSize);
    if (!exporter.Export())
        return Fail(CatalogueMessage("MusicXMLExporter", "WriteFailed", {ShownFileName(out), exporter.GetFailureReason()}));
    return 0;
}
