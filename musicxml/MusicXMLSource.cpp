#include "musicxml/MusicXMLSource.h"

#include <wx/mstream.h>
#include <wx/regex.h>
#include <wx/xml/xml.h>

#include "musicxml/CompressedMusicXML.h"
#include "musicxml/FileBytes.h"
#include "musicxml/XmlLogCapture.h"
#include "musicxml/XmlPrescan.h"

namespace {

wxString Megabytes(long long bytes)
{
    return wxString::Format("%.1f", static_cast<double>(bytes) / (1024.0 * 1024.0));
}

bool Fail(MusicXMLImportError& error, ImportFailure kind, const wxString& name = wxString(),
          const wxString& value = wxString(), long line = 0)
{
    error.kind = kind;
    error.name = name;
    error.value = value;
    error.line = line;
    return false;
}

// Splits the parser's "XML parsing error: 'REASON' at line N" into its
// reason and line; any other text is kept whole as the reason.
void ParseErrorReason(const wxString& message, MusicXMLImportError& error)
{
    static const wxRegEx pattern("'(.*)' at line ([0-9]+)", wxRE_ADVANCED);
    error.name = message;
    if (pattern.IsValid() && pattern.Matches(message)) {
        error.name = pattern.GetMatch(message, 1);
        pattern.GetMatch(message, 2).ToLong(&error.line);
    }
}

} // namespace

bool LoadXmlFile(const wxString& fileName, wxXmlDocument& document, MusicXMLImportError& error)
{
    error = MusicXMLImportError();
    FileBytes bytes;
    switch (bytes.Open(fileName, MUSICXML_MAX_FILE_BYTES)) {
    case FileBytes::Status::NotReadable: return Fail(error, ImportFailure::NotReadable);
    case FileBytes::Status::TooLarge:
        return Fail(error, ImportFailure::TooLarge, Megabytes(bytes.FileSize()), Megabytes(MUSICXML_MAX_FILE_BYTES));
    case FileBytes::Status::Ok: break;
    }
    if (bytes.Size() == 0)
        return Fail(error, ImportFailure::Empty);
    // Compressed MusicXML is unpacked first; anything else that is not XML
    // is named for what it seems to be.
    const char* data = bytes.Data();
    std::size_t size = bytes.Size();
    std::string unpacked;
    if (LooksLikeZip(data, size)) {
        if (!UnpackMusicXML(data, size, MUSICXML_MAX_FILE_BYTES, unpacked, error))
            return false;
        data = unpacked.data();
        size = unpacked.size();
    } else if (!LooksLikeXml(data, size)) {
        return Fail(error, ImportFailure::NotScore, DescribeFileKind(data, size));
    }
    const XmlPrescan prescan = PrescanXml(data, size, MUSICXML_MAX_NESTING);
    if (prescan.deepest > MUSICXML_MAX_NESTING)
        return Fail(error, ImportFailure::TooDeep, wxString(), wxString::Format("%d", MUSICXML_MAX_NESTING));
    if (prescan.declaresEntities)
        return Fail(error, ImportFailure::Entities);

    wxMemoryInputStream stream(data, size);
    XmlLogCapture capture;
    if (document.Load(stream) && document.GetRoot())
        return true;
    error.kind = ImportFailure::NotXml;
    ParseErrorReason(capture.GetFirstMessage(), error);
    return false;
}
