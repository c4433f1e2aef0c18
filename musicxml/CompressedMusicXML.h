// Compressed MusicXML (.mxl): a zip archive whose META-INF/container.xml
// names the score inside it. Read and written with the toolkit's zip
// streams; and, for a file that is neither XML nor such an archive, what
// the file seems to be instead.
#pragma once

#include <cstddef>
#include <string>

#include <wx/string.h>

#include "musicxml/MusicXMLImportError.h"

// Whether the bytes begin like a zip archive.
bool LooksLikeZip(const char* data, std::size_t size);

// Whether the bytes begin like an XML document (after a byte-order mark
// and blanks, a "<"; or UTF-16 text).
bool LooksLikeXml(const char* data, std::size_t size);

// Takes the score out of a compressed MusicXML archive into `score`,
// reading at most `limit` uncompressed bytes of it (more is refused as too
// large, however small the archive). On failure returns false with the
// reason in `error` (NotMxl, MxlBadContainer, MxlMissingScore, MxlEncrypted,
// MxlCompression, MxlEntryNotScore, MxlDamaged or MxlTooLarge). The score's
// path in the archive goes to `scorePath` once the container names it.
bool UnpackMusicXML(const char* data, std::size_t size, long long limit, std::string& score,
                    MusicXMLImportError& error, wxString* scorePath = nullptr);

// The catalogue's name for what the bytes seem to be ("a PDF document",
// "a PNG image", ...; "binary data" or "plain text" when nothing more is
// known).
wxString DescribeFileKind(const char* data, std::size_t size);

// Whether an export to `fileName` writes compressed MusicXML (its name ends
// in ".mxl", in any letter case).
bool IsCompressedName(const wxString& fileName);

// Writes the score's text as compressed MusicXML: a "mimetype" entry, the
// container and the score (named after the file, with the extension
// ".musicxml"). Written as SaveXmlFile writes: complete or not at all.
bool SaveCompressedMusicXML(const std::string& score, const wxString& fileName, wxString& reason);
