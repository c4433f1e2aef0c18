// Building the toolkit's XML tree (wxXmlDocument, wxXmlNode) from bytes with
// expat, the parser under the toolkit's own reader, but guarded and in time
// linear in the input:
//
// - the nesting depth is counted from the parser's own start-tag events and
//   parsing stops past the limit, so no markup trick (a quote inside a
//   processing instruction in the document type declaration, say) can hide
//   nesting;
// - any entity declaration, reported by the parser itself, stops the parse
//   (declared entities are the road to "billion laughs" files, and scores
//   declare none); external DTDs and entities are never fetched;
// - text, CDATA and attribute lists are gathered in buffers that grow by
//   doubling and become one node each, so one huge text node, a huge
//   attribute value or a hundred thousand attributes take linear time (the
//   toolkit's reader copies the gathered text for every chunk and walks the
//   attribute list for every attribute);
// - encodings: what expat knows itself (UTF-8, UTF-16, ISO-8859-1, ASCII)
//   and every single-byte encoding the toolkit can convert (ISO-8859-2,
//   windows-1250, ...), as the toolkit's reader accepts them;
// - trees are freed without recursion, so no depth overflows the stack.
//
// White-space-only text is dropped, comments and processing instructions
// inside the root are kept, as the toolkit's reader does by default.
#pragma once

#include <cstddef>

#include <wx/string.h>
#include <wx/xml/xml.h>

// Why a parse stopped.
enum class XmlParseFailure { None, TooDeep, Entities, NotXml };

struct XmlParseError {
    XmlParseFailure kind = XmlParseFailure::None;
    wxString reason; // the parser's reason (NotXml)
    long line = 0;   // where the parse stopped
};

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

// Parses `size` bytes into `document` (emptied first). Elements nested
// deeper than `maxDepth` levels and entity declarations stop the parse. On
// failure returns false with the reason in `error`; the document is then
// empty and every node built so far is freed.
bool ParseXml(const char* data, std::size_t size, int maxDepth, wxXmlDocument& document, XmlParseError& error);
