// orvane-convert [--part N] [--staff S] IN.xml OUT.xml
//
// Reads one staff of one part of a MusicXML file with the editor's importer
// and writes the score with the editor's exporter. Exit code 0 on success,
// with a line on stderr saying what the import left out, if anything; otherwise a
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
    std::fprintf(stderr, "usage: orvane-convert [--part N] [--staff S] IN.xml OUT.xml\n");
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
    unsigned long staff = 1;
    int first = 1;
    while (argc > first + 1 && (wxString(argv[first]) == "--part" || wxString(argv[first]) == "--staff")) {
        char* end = nullptr;
        unsigned long& value = wxString(argv[first]) == "--part" ? part : staff;
        if ((value = std::strtoul(argv[first + 1], &end, 10)) == 0 || *end != '\0')
            return Usage();
        first += 2;
    }
    if (argc - first != 2)
        return Usage();
    const wxString in = wxString::FromUTF8(argv[first]);
    const wxString out = wxString::FromUTF8(argv[first + 1]);
    LoadCatalogue();

    wxString message;
    wxString leftOut;
    if (!ImportPartOf(in, part, staff, message, leftOut))
        return Fail(message);
    if (!leftOut.empty())
        std::fprintf(stderr, "orvane-convert: %s\n", static_cast<const char*>(leftOut.utf8_str()));

    MusicXMLExporter exporter(out);
    if (!exporter.Export())
        return Fail(CatalogueMessage("MusicXMLExporter", "WriteFailed", {out, exporter.GetFailureReason()}));
    return 0;
}
