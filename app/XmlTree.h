// The toolkit's XML tree (wxXmlDocument, wxXmlNode) for the readers that
// walk it (the settings files): read by the guarded parser of the program's
// own tree (app/XmlNodeTree.h), with its limits and in time linear in the
// input, then copied node for node; trees are freed without recursion, so
// no depth overflows the stack.
#pragma once

#include <cstddef>

#include <wx/string.h>
#include <wx/xml/xml.h>

#include "app/XmlNodeTree.h"

// Deletes `node`, its attributes and everything below it, walking the tree
// with a work list instead of the toolkit's recursive destructor.
void FreeXmlTree(wxXmlNode* node);

// Empties `document`, freeing its tree without recursion.
void ClearXmlDocument(wxXmlDocument& document);

// A toolkit XML document whose tree is freed without recursion when it is
// destroyed. Use it wherever a tree read from outside is kept.
class XmlDocument : public wxXmlDocument {
public:
    XmlDocument() = default;
    ~XmlDocument() override;
    XmlDocument(const XmlDocument&) = delete;
    XmlDocument& operator=(const XmlDocument&) = delete;
};

// Parses `size` bytes into `document` (emptied first), under the limits of
// ParseXmlNodes. On
// failure returns false with the reason in `error`; the document is then
// empty and every node built so far is freed.
bool ParseXml(const char* data, std::size_t size, int maxDepth, wxXmlDocument& document, XmlParseError& error);
