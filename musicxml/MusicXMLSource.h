// Reading a MusicXML file into an XML document through the program's one
// guarded loader (app/XmlFile.h): regular files only, a bounded size and
// nesting depth, no entity declarations, and the parser's error kept as a
// reason for the importer's message. External DTDs and entities are never
// fetched.
#pragma once

#include <wx/string.h>

#include "musicxml/MusicXMLImportError.h"

class XmlNodeTree;

// Files larger than this are refused (a score of one hundred thousand notes
// takes about twenty megabytes).
constexpr long long MUSICXML_MAX_FILE_BYTES = 32LL * 1024 * 1024;
// Elements nested deeper than this are refused (MusicXML needs about ten
// levels).
constexpr int MUSICXML_MAX_NESTING = 256;

// Reads `fileName` into `document` (the program's own tree). On failure returns false with the
// reason in `error` (NotReadable, NotRegular, Empty, TooLarge, TooDeep,
// Entities or NotXml); the document is then empty.
bool LoadXmlFile(const wxString& fileName, XmlNodeTree& document, MusicXMLImportError& error);
