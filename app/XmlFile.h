// The one guarded loader for every XML file the program reads (MusicXML
// scores, PageSetup.xml, Layout.xml, FontBoundingBox.xml): regular files
// only (a FIFO, device, socket or folder is refused at once), a size cap,
// a nesting cap and no entity declarations (XmlTree.h), in time linear in
// the file.
#pragma once

#include <wx/string.h>

#include "app/XmlTree.h"

class wxXmlDocument;

struct XmlLimits {
    long long maxBytes; // larger files are refused unread
    int maxDepth;       // deeper nesting stops the parse
};

// Limits for the small settings files the program writes itself (a few
// hundred bytes to 35 KB, four levels deep).
constexpr XmlLimits SETTINGS_XML_LIMITS{1 << 20, 64};

enum class XmlFileFailure {
    None,
    NotReadable, // cannot be opened or read (reason: the system's)
    NotRegular,  // a folder, FIFO, device or socket (reason: which)
    Empty,       // holds no bytes
    TooLarge,    // over the size cap
    TooDeep,     // nested over the depth cap
    Entities,    // declares entities
    TooManyAttributes, // an element with more than XML_MAX_ATTRIBUTES
    MarkupTooLong, // one tag, comment or declaration over XML_MAX_MARKUP_BYTES
    TooManyNames,  // more than XML_MAX_NAMES element or attribute names
    NotXml       // not well-formed (reason: the parser's)
};

struct XmlFileError {
    XmlFileFailure kind = XmlFileFailure::None;
    wxString reason;
    long line = 0;          // where the parser stopped (failures of the parse)
    long long size = 0;     // TooLarge: the size found
    XmlLimits limits{0, 0}; // the limits applied

    bool Failed() const { return kind != XmlFileFailure::None; }
};

// The file failure for a parse that stopped for `failure`.
XmlFileFailure XmlFileFailureOf(XmlParseFailure failure);

// Reads `fileName` into `document` (emptied first). On failure returns
// false with the reason in `error`; the document is then empty.
bool ReadXmlFile(const wxString& fileName, const XmlLimits& limits, wxXmlDocument& document, XmlFileError& error);
// The same into the program's own tree.
bool ReadXmlFile(const wxString& fileName, const XmlLimits& limits, XmlNodeTree& tree, XmlFileError& error);

// The failure in words, naming the file ("PageSetup.xml is not well-formed
// XML: mismatched tag (line 3)."), for the settings files, whose readers
// report through the toolkit's log.
wxString DescribeXmlFileError(const XmlFileError& error, const wxString& fileName);


// What a settings file with the wrong root element is told with: the file,
// the root found and the one wanted ("Layout.xml holds <spacing>, not
// <layout>: its settings are not used.").
wxString WrongRootMessage(const wxString& fileName, const wxString& found, const wxString& wanted);

// Reads one of the program's settings files (SETTINGS_XML_LIMITS) into
// `document`; a failure is logged with the toolkit's log, naming the file.
bool ReadSettingsXml(const wxString& fileName, wxXmlDocument& document);

// Writes one of the program's settings files from `document` (indentation
// step `indent`) through a temporary file renamed over it when complete
// (app/AtomicFile.h): a failure keeps the old file, and a FIFO or device
// put in its place is left alone, never waited on. False when it cannot be
// written.
bool SaveSettingsXml(const wxXmlDocument& document, const wxString& fileName, int indent);
