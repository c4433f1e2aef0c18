// Reading a MusicXML file into an XML document, with the checks that keep
// the XML library safe: the file's size is bounded, its nesting depth is
// looked at before the library builds its tree, files that declare
// entities are refused (XmlPrescan.h), and the library's parse error comes
// back as a reason instead of a message box. External DTDs and entities are
// never fetched: the parser has no handler for them.
#pragma once

#include <wx/string.h>

#include "musicxml/MusicXMLImportError.h"

class wxXmlDocument;

// Files larger than this are refused (a score of one hundred thousand notes
// takes about twenty megabytes).
constexpr long long MUSICXML_MAX_FILE_BYTES = 32LL * 1024 * 1024;
// Elements nested deeper than this are refused (MusicXML needs about ten
// levels).
constexpr int MUSICXML_MAX_NESTING = 256;

// Reads `fileName` into `document`. On failure returns false with the
// reason in `error` (NotReadable, Empty, TooLarge, TooDeep, Entities or
// NotXml); the
// document is then empty.
bool LoadXmlFile(const wxString& fileName, wxXmlDocument& document, MusicXMLImportError& error);
