/*
 * Gives the MusicXML tests their file handling and a short way into the importer and exporter. A
 * test writes or zips a small score, imports it into the program's one score, then exports or
 * inspects that score. The score is shared between calls: ImportInto clears it before reading, and
 * ExportTo takes no score argument but writes what the last import left.
 */
#include "ImportTestSupport.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include <wx/dir.h>
#include <wx/filename.h>
#include <wx/mstream.h>
#include <wx/zipstrm.h>

#include "app/LanguageManager.h"
#include "model/ScoreDeleter.h"
#include "musicxml/MusicXMLExporter.h"
#include "musicxml/MusicXMLImporter.h"

void UseCatalogue()
{
    LanguageManager::GetInstance()->LoadFile(ORVANE_SOURCE_DIR "/resources/Language.idm");
}

std::string SharedPath(const std::string& relative)
{
    // A variable that is set but empty counts as unset; otherwise the path would begin at "/".
    const char* configured = std::getenv("ORVANE_SHARED_DIR");
    return std::string(configured && *configured ? configured : ORVANE_SHARED_DIR) + "/" + relative;
}

bool SharedAvailable()
{
    // The schema file stands for the whole folder, so a folder without it counts as absent.
    return wxFileName::FileExists(SharedPath("musicxml/xsd/musicxml-local.xsd"));
}

std::string FixturePath(const std::string& name)
{
    return std::string(ORVANE_SOURCE_DIR) + "/tests/musicxml/fixtures/" + name;
}

MusicXMLImportError ImportInto(const wxString& path, unsigned part, unsigned staff)
{
    ScoreDeleter().DeleteAll();
    MusicXMLImporter importer(path);
    importer.SetPart(part);
    importer.SetStaff(staff);
    importer.Import();
    return importer.GetError();
}

bool ExportTo(const wxString& path)
{
    return MusicXMLExporter(path).Export();
}

std::string ReadWholeFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteWholeFile(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

std::string ZipOf(const std::vector<std::pair<std::string, std::string>>& entries)
{
    wxMemoryOutputStream sink;
    {
        wxZipOutputStream zip(sink);
        for (const auto& entry : entries) {
            zip.PutNextEntry(wxString::FromUTF8(entry.first));
            zip.Write(entry.second.data(), entry.second.size());
        }
        // Close writes the zip's central directory, so it has to run before the sink's bytes are
        // copied out.
        zip.Close();
    }
    std::string bytes(sink.GetSize(), '\0');
    sink.CopyTo(&bytes[0], bytes.size());
    return bytes;
}

std::string MxlOf(const std::string& score)
{
    // The entry name "score.xml" must match full-path in the container, which is how a reader
    // finds the score.
    return ZipOf({{"mimetype", "application/vnd.recordare.musicxml"},
                  {"META-INF/container.xml",
                   "<?xml version=\"1.0\"?><container><rootfiles><rootfile full-path=\"score.xml\" "
                   "media-type=\"application/vnd.recordare.musicxml+xml\"/></rootfiles></container>"},
                  {"score.xml", score}});
}
