/*
 * Loads a score from disk into an XmlNodeTree, choosing the route by the file's first bytes and
 * not by its extension. LoadXmlFile sends zip data to LoadCompressed, which unpacks the score in
 * memory and parses it there; other files go to ReadXmlFile, unless their start is plainly not
 * XML. Both routes use the same size and nesting limits and report through one
 * MusicXMLImportError, whose name and value change meaning with its kind.
 */
#include "musicxml/MusicXMLSource.h"

#include <fstream>
#include <string>
#include <sys/stat.h>

#include "app/FileBytes.h"
#include "app/XmlFile.h"
#include "musicxml/CompressedMusicXML.h"

namespace {

// One decimal, in units of 1024 * 1024 bytes: 33554432 gives 32.0.
wxString Megabytes(long long bytes)
{
    return wxString::Format("%.1f", static_cast<double>(bytes) / (1024.0 * 1024.0));
}

// The switch has no default, so a compiler can warn when a new kind is left out; NotXml leaves it
// for the final return.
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
    case XmlFileFailure::TooManyAttributes: return ImportFailure::TooManyAttributes;
    case XmlFileFailure::MarkupTooLong: return ImportFailure::MarkupTooLong;
    case XmlFileFailure::TooManyNames: return ImportFailure::TooManyNames;
    case XmlFileFailure::NotXml: break;
    }
    return ImportFailure::NotXml;
}

// Returns false so that callers can fail in one statement. It leaves value and line alone, so a
// caller that needs them sets them itself.
bool Fail(MusicXMLImportError& error, ImportFailure kind, const wxString& name)
{
    error.kind = kind;
    error.name = name;
    return false;
}

// Fills `error` for a read or parse of the score that failed with `read`.
bool FailRead(MusicXMLImportError& error, const XmlFileError& read)
{
    error.kind = FailureOf(read.kind);
    error.name = read.reason;
    error.line = read.line;
    switch (read.kind) {
    // Here name carries the file's size in place of the reason, and value the limit; the kinds
    // below keep the reason in name.
    case XmlFileFailure::TooLarge:
        error.name = Megabytes(read.size);
        error.value = Megabytes(MUSICXML_MAX_FILE_BYTES);
        break;
    case XmlFileFailure::TooDeep: error.value = wxString::Format("%d", MUSICXML_MAX_NESTING); break;
    case XmlFileFailure::TooManyAttributes: error.value = wxString::Format("%d", XML_MAX_ATTRIBUTES); break;
    case XmlFileFailure::MarkupTooLong: error.value = wxString::Format("%zu", XML_MAX_MARKUP_BYTES / 1024); break;
    case XmlFileFailure::TooManyNames: error.value = wxString::Format("%d", XML_MAX_NAMES); break;
    default: break;
    }
    return false;
}

// The first bytes of a regular file (nothing for anything else, which the
// guarded loader refuses with its own reason).
std::string FileStart(const wxString& fileName)
{
    struct stat status;
    // Checked before opening, since opening a FIFO for reading can block until something writes to
    // it.
    if (::stat(fileName.fn_str(), &status) != 0 || !S_ISREG(status.st_mode))
        return std::string();
    std::ifstream in(fileName.fn_str(), std::ios::binary);
    std::string start(4096, '\0');
    in.read(&start[0], static_cast<std::streamsize>(start.size()));
    // A file shorter than the buffer makes read() fail, yet gcount() still tells what arrived: 100
    // bytes leave a string of 100, a failed open an empty one.
    start.resize(static_cast<std::size_t>(in.gcount()));
    return start;
}

bool LoadCompressed(const wxString& fileName, XmlNodeTree& document, MusicXMLImportError& error)
{
    FileBytes bytes;
    switch (bytes.Open(fileName, MUSICXML_MAX_FILE_BYTES)) {
    case FileBytes::Status::Ok: break;
    case FileBytes::Status::TooLarge:
        error.value = Megabytes(MUSICXML_MAX_FILE_BYTES);
        return Fail(error, ImportFailure::TooLarge, Megabytes(bytes.FileSize()));
    default: return Fail(error, ImportFailure::NotReadable, bytes.GetReason());
    }
    std::string score;
    wxString scorePath;
    // UnpackMusicXML has been handed error, so its failure is passed on as it stands.
    if (!UnpackMusicXML(bytes.Data(), bytes.Size(), MUSICXML_MAX_FILE_BYTES, score, error, &scorePath))
        return false;
    XmlParseError parse;
    if (ParseXmlNodes(score.data(), score.size(), MUSICXML_MAX_NESTING, document, parse) && document.GetRoot())
        return true;
    // Malformed XML is said of the entry, which is what is malformed.
    if (XmlFileFailureOf(parse.kind) == XmlFileFailure::NotXml) {
        error.kind = ImportFailure::MxlEntryNotXml;
        error.name = scorePath;
        error.value = parse.reason;
        error.line = parse.line;
        return false;
    }
    // Limits the parser hit are put in the form FailRead takes, so a compressed score reports them
    // as a plain one does.
    XmlFileError read;
    read.kind = XmlFileFailureOf(parse.kind);
    read.reason = parse.reason;
    read.line = parse.line;
    return FailRead(error, read);
}

} // namespace

bool LoadXmlFile(const wxString& fileName, XmlNodeTree& document, MusicXMLImportError& error)
{
    // Clears what an earlier load left, as the failure paths don't set every field.
    error = MusicXMLImportError();
    // Compressed MusicXML is unpacked first; anything else that is not XML
    // is named for what it seems to be.
    const std::string start = FileStart(fileName);
    if (LooksLikeZip(start.data(), start.size()))
        return LoadCompressed(fileName, document, error);
    // An empty start (an empty, unreadable or non-regular file) goes on to ReadXmlFile, which
    // gives the exact reason.
    if (!start.empty() && !LooksLikeXml(start.data(), start.size()))
        return Fail(error, ImportFailure::NotScore, DescribeFileKind(start.data(), start.size()));
    XmlFileError read;
    if (ReadXmlFile(fileName, {MUSICXML_MAX_FILE_BYTES, MUSICXML_MAX_NESTING}, document, read) &&
        document.GetRoot())
        return true;
    return FailRead(error, read);
}
