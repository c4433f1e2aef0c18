/*
 * Turns a file into a parsed XML document or one classified failure. Both ReadXmlFile overloads
 * empty their target and pass a parse callback to ReadAndParse, which opens the bytes under the
 * limits, sorts out the failures of the file itself and only then runs the parser. The resulting
 * XmlFileError carries the limits, size and line that DescribeXmlFileError later needs for its
 * message. The settings functions add fixed limits and logging to reading, and write through a
 * memory buffer and an atomic replacement.
 */
#include "app/XmlFile.h"

#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/xml/xml.h>

#include "app/AtomicFile.h"
#include "app/FileBytes.h"

namespace {

// Returns false in every case, so a caller can record a failure and leave in one statement; line,
// size and limits stay as the caller set them.
bool Fail(XmlFileError& error, XmlFileFailure kind, const wxString& reason = wxString())
{
    error.kind = kind;
    error.reason = reason;
    return false;
}

} // namespace

XmlFileFailure XmlFileFailureOf(XmlParseFailure failure)
{
    switch (failure) {
    case XmlParseFailure::TooDeep: return XmlFileFailure::TooDeep;
    case XmlParseFailure::Entities: return XmlFileFailure::Entities;
    case XmlParseFailure::TooManyAttributes: return XmlFileFailure::TooManyAttributes;
    case XmlParseFailure::MarkupTooLong: return XmlFileFailure::MarkupTooLong;
    case XmlParseFailure::TooManyNames: return XmlFileFailure::TooManyNames;
    // None shares the NotXml result, so a parse that failed without naming a kind still gives an
    // error whose Failed() is true.
    case XmlParseFailure::NotXml:
    case XmlParseFailure::None: break;
    }
    return XmlFileFailure::NotXml;
}

namespace {

// Reads the file's bytes under `limits` and hands them to `parse`
// (data, size, maxDepth, XmlParseError&).
template <class Parse>
bool ReadAndParse(const wxString& fileName, const XmlLimits& limits, XmlFileError& error, Parse parse)
{
    error = XmlFileError();
    // Set before the file is opened, since the messages for TooLarge and TooDeep quote these caps.
    error.limits = limits;
    // The callback parses straight from this object's data, so it has to live until parse returns.
    FileBytes bytes;
    switch (bytes.Open(fileName, limits.maxBytes)) {
    case FileBytes::Status::NotReadable: return Fail(error, XmlFileFailure::NotReadable, bytes.GetReason());
    case FileBytes::Status::NotRegular: return Fail(error, XmlFileFailure::NotRegular, bytes.GetReason());
    case FileBytes::Status::TooLarge: error.size = bytes.FileSize(); return Fail(error, XmlFileFailure::TooLarge);
    case FileBytes::Status::Ok: break;
    }
    // Caught before the parser, which would call a file of no bytes badly formed instead of empty.
    if (bytes.Size() == 0)
        return Fail(error, XmlFileFailure::Empty);
    XmlParseError failure;
    if (parse(bytes.Data(), bytes.Size(), limits.maxDepth, failure))
        return true;
    error.line = failure.line;
    return Fail(error, XmlFileFailureOf(failure.kind), failure.reason);
}

} // namespace

bool ReadXmlFile(const wxString& fileName, const XmlLimits& limits, wxXmlDocument& document, XmlFileError& error)
{
    ClearXmlDocument(document);
    return ReadAndParse(fileName, limits, error,
                        [&document](const char* data, std::size_t size, int maxDepth, XmlParseError& failure) {
                            return ParseXml(data, size, maxDepth, document, failure);
                        });
}

bool ReadXmlFile(const wxString& fileName, const XmlLimits& limits, XmlNodeTree& tree, XmlFileError& error)
{
    tree.Clear();
    return ReadAndParse(fileName, limits, error,
                        [&tree](const char* data, std::size_t size, int maxDepth, XmlParseError& failure) {
                            return ParseXmlNodes(data, size, maxDepth, tree, failure);
                        });
}

wxString DescribeXmlFileError(const XmlFileError& error, const wxString& fileName)
{
    const wxString& name = fileName;
    switch (error.kind) {
    case XmlFileFailure::None: break;
    case XmlFileFailure::NotReadable: return wxString::Format("Cannot read %s: %s.", name, error.reason);
    case XmlFileFailure::NotRegular:
        return wxString::Format("Cannot read %s: it is %s, not a regular file.", name, error.reason);
    case XmlFileFailure::Empty: return wxString::Format("%s is empty.", name);
    // With SETTINGS_XML_LIMITS a file of 2000000 bytes is told as "2000000 bytes; at most 1048576
    // are read", the cap being 1 << 20.
    case XmlFileFailure::TooLarge:
        return wxString::Format("%s is too large (%lld bytes; at most %lld are read).", name, error.size,
                                error.limits.maxBytes);
    case XmlFileFailure::TooDeep:
        return wxString::Format("%s nests its elements more than %d levels deep.", name, error.limits.maxDepth);
    case XmlFileFailure::Entities:
        return wxString::Format("%s declares entities of its own (<!ENTITY ...>); it is not read.", name);
    case XmlFileFailure::TooManyAttributes:
        return wxString::Format("%s gives an element more than %d attributes (line %ld); it is not read.", name,
                                XML_MAX_ATTRIBUTES, error.line);
    case XmlFileFailure::MarkupTooLong:
        return wxString::Format("%s has one tag, comment or declaration longer than %zu KB (line %ld); it is not read.",
                                name, XML_MAX_MARKUP_BYTES / 1024, error.line);
    case XmlFileFailure::TooManyNames:
        return wxString::Format("%s uses more than %d different element or attribute names (line %ld); it is not read.",
                                name, XML_MAX_NAMES, error.line);
    case XmlFileFailure::NotXml:
        return wxString::Format("%s is not well-formed XML: %s (line %ld).", name, error.reason, error.line);
    }
    // Reached for None, since every other kind returns inside the switch: no failure gives an
    // empty text.
    return wxString();
}

wxString WrongRootMessage(const wxString& fileName, const wxString& found, const wxString& wanted)
{
    return wxString::Format("%s holds <%s>, not <%s>: its settings are not used.", fileName, found, wanted);
}

bool ReadSettingsXml(const wxString& fileName, wxXmlDocument& document)
{
    XmlFileError error;
    if (ReadXmlFile(fileName, SETTINGS_XML_LIMITS, document, error))
        return true;
    wxLogError("%s", DescribeXmlFileError(error, fileName));
    return false;
}

bool SaveSettingsXml(const wxXmlDocument& document, const wxString& fileName, int indent)
{
    // The whole text is made in memory first, so a document that cannot be written out returns
    // before the target file is touched.
    wxMemoryOutputStream text;
    if (!document.Save(text, indent))
        return false;
    const wxStreamBuffer* buffer = text.GetOutputStreamBuffer();
    AtomicFile file(fileName);
    // Each step runs only if the one before succeeded, so Commit never follows a failed Write.
    // GetIntPosition gives the bytes written so far, where the buffer's own size could include
    // unused room.
    return file.Open() && file.Write(buffer->GetBufferStart(), buffer->GetIntPosition()) && file.Commit();
}
