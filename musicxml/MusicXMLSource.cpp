#include "musicxml/MusicXMLSource.h"

#include "app/XmlFile.h"

namespace {

wxString Megabytes(long long bytes)
{
    return wxString::Format("%.1f", static_cast<double>(bytes) / (1024.0 * 1024.0));
}

ImportFailure FailureOf(XmlFileFailure kind)
{
    switch (kind) {
    case XmlFileFailure::None: return ImportFailure::None;
    case XmlFileFailure::NotReadable: return ImportFailure::NotReadable;
    case XmlFileFailure::NotRegular: return ImportFailure::NotRegular;
    case XmlFileFailure::Empty: return ImportFailure::Empty;
    case XmlFileFailure::TooLarge: return ImportFailure::TooLarge;
    case XmlFileFailure::TooDeep: return ImportFailure::TooDeep;
    case XmlFileFailure::Entities: return ImportFailure::Entities;
    case XmlFileFailure::NotXml: break;
    }
    return ImportFailure::NotXml;
}

} // namespace

bool LoadXmlFile(const wxString& fileName, wxXmlDocument& document, MusicXMLImportError& error)
{
    error = MusicXMLImportError();
    XmlFileError read;
    if (ReadXmlFile(fileName, {MUSICXML_MAX_FILE_BYTES, MUSICXML_MAX_NESTING}, document, read) &&
        document.GetRoot())
        return true;
    error.kind = FailureOf(read.kind);
    error.name = read.reason;
    error.line = read.line;
    if (read.kind == XmlFileFailure::TooLarge) {
        error.name = Megabytes(read.size);
        error.value = Megabytes(MUSICXML_MAX_FILE_BYTES);
    } else if (read.kind == XmlFileFailure::TooDeep) {
        error.value = wxString::Format("%d", MUSICXML_MAX_NESTING);
    }
    return false;
}
