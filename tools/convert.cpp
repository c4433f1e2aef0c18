// orvane-convert [--part N] IN.xml OUT.xml
//
// Reads one part of a MusicXML file with the editor's importer and writes
// the score with the editor's exporter. Exit code 0 on success; otherwise a
// one-line message on stderr naming the file and the reason, exit code 1
// (2 for a wrong command line), and OUT is left as it was.
#include <cstdio>
#include <cstdlib>

#include <wx/filename.h>
#include <wx/init.h>
#include <wx/log.h>
#include <wx/stdpaths.h>

#include "app/LanguageManager.h"
#include "musicxml/CatalogueMessage.h"
#include "musicxml/MusicXMLExporter.h"
#include "musicxml/ImportPart.h"

namespace {

int Usage()
{
    std::fprintf(stderr, "usage: orvane-convert [--part N] IN.xml OUT.xml\n");
    return 2;
}

int Fail(const wxString& message)
{
    std::fprintf(stderr, "orvane-convert: %s\n", static_cast<const char*>(message.utf8_str()));
    return 1;
}

// The catalogue next to the executable (the build stages it there).
void LoadCatalogue()
{
    const wxFileName exe(wxStandardPaths::Get().GetExecutablePath());
    LanguageManager::GetInstance()->LoadFile(exe.GetPathWithSep() + "Language.idm");
}

} // namespace

int main(int argc, char** argv)
{
    wxInitializer toolkit(argc, argv);
    if (!toolkit.IsOk())
        return Fail("cannot initialise the toolkit");
    delete wxLog::SetActiveTarget(new wxLogStderr);

    unsigned long part = 1;
    int first = 1;
    if (argc > 1 && wxString(argv[1]) == "--part") {
        char* end = nullptr;
        if (argc < 3 || (part = std::strtoul(argv[2], &end, 10)) == 0 || *end != '\0')
            return Usage();
        first = 3;
    }
    if (argc - first != 2)
        return Usage();
    const wxString in = wxString::FromUTF8(argv[first]);
    const wxString out = wxString::FromUTF8(argv[first + 1]);
    LoadCatalogue();

    wxString message;
    if (!ImportPartOf(in, part, message))
        return Fail(message);

    MusicXMLExporter exporter(out);
    if (!exporter.Export())
        return Fail(CatalogueMessage("MusicXMLExporter", "WriteFailed", {out, exporter.GetFailureReason()}));
    return 0;
}
