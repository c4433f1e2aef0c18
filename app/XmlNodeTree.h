// The program's own light XML tree, read from bytes with expat under the
// guards every XML file the program reads gets:
//
// - the nesting depth is counted from the parser's own start-tag events and
//   parsing stops past the limit, so no markup trick (a quote inside a
//   processing instruction in the document type declaration, say) can hide
//   nesting;
// - any entity declaration, reported by the parser itself, stops the parse
//   (declared entities are the road to "billion laughs" files, and scores
//   declare none); external DTDs and entities are never fetched;
// - an element with more than XML_MAX_ATTRIBUTES attributes stops the parse
//   (scores give an element a handful);
// - one piece of markup (a tag with its attributes, a comment, a processing
//   instruction, a declaration) longer than XML_MAX_MARKUP_BYTES stops the
//   parse before the parser has finished reading it: the text is fed in
//   pieces, and once what the parser holds unfinished passes the limit, the
//   parse ends. Texts and CDATA sections reach the tree piece by piece and
//   have no such limit;
// - more than XML_MAX_NAMES distinct element or attribute names, or more
//   declarations of elements and attribute lists, stop the parse (scores use
//   a few hundred; the parser keeps every name in tables whose cost per
//   name grows once they outgrow the processor's caches);
// - encodings: what expat knows itself (UTF-8, UTF-16, ISO-8859-1, ASCII)
//   and every single-byte encoding the toolkit can convert (ISO-8859-2,
//   windows-1250, ...), as the toolkit's reader accepts them.
//
// Every node, name, text and attribute list lives in blocks owned by the
// tree; names and texts are UTF-8, NUL-terminated, and stay valid as long as
// the tree. Element names are stored once each and numbered, so a reader
// can look up what a name means once per name rather than once per
// element. Text and CDATA are gathered in one growing buffer per node and
// attributes are stored in one array per element, so parsing takes time
// linear in the input whatever its shape; freeing the tree frees its blocks,
// with no recursion whatever the depth.
//
// White-space-only text is dropped, comments and processing instructions
// are kept, as the toolkit's reader does by default.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <wx/string.h>

// Elements with more attributes than this are refused.
constexpr int XML_MAX_ATTRIBUTES = 1000;
// A single piece of markup longer than this (in bytes) is refused. The
// check is made between pieces of 64 KB, so markup up to one piece longer
// may still be read; anything refused is longer than the limit.
constexpr std::size_t XML_MAX_MARKUP_BYTES = 256 * 1024;
// Documents with more distinct element names, more distinct attribute
// names, or more element and attribute-list declarations are refused.
constexpr int XML_MAX_NAMES = 10000;

// Why a parse stopped.
enum class XmlParseFailure { None, TooDeep, Entities, TooManyAttributes, MarkupTooLong, TooManyNames, NotXml };

struct XmlParseError {
    XmlParseFailure kind = XmlParseFailure::None;
    wxString reason; // the parser's reason (NotXml)
    long line = 0;   // where the parse stopped
};

enum class XmlNodeType { Element, Text, Cdata, Comment, Instruction };

struct XmlAttribute {
    std::string_view name;
    std::string_view value;
};

class XmlNode {
public:
    XmlNodeType GetType() const { return m_type; }
    bool IsElement() const { return m_type == XmlNodeType::Element; }
    // The element's name or the instruction's target; empty for others.
    std::string_view GetName() const { return m_name; }
    // The number of the element's name in its tree (XmlNodeTree::GetName);
    // XmlNode::kNoName for other nodes.
    static constexpr std::uint32_t kNoName = UINT32_MAX;
    std::uint32_t GetNameId() const { return m_nameId; }
    // The text, CDATA, comment or instruction text; empty for elements.
    std::string_view GetContent() const { return m_content; }
    const XmlNode* GetChildren() const { return m_children; }
    const XmlNode* GetNext() const { return m_next; }
    int GetLineNumber() const { return m_line; }

    const XmlAttribute* AttributesBegin() const { return m_attributes; }
    const XmlAttribute* AttributesEnd() const { return m_attributes + m_attributeCount; }
    // The value of attribute `name` in `value`; false when there is none.
    bool GetAttribute(std::string_view name, std::string_view* value) const;
    // The value of attribute `name`, or `fallback` when there is none.
    std::string_view GetAttribute(std::string_view name, std::string_view fallback) const;

private:
    friend class XmlNodeBuilder;

    XmlNodeType m_type = XmlNodeType::Element;
    int m_line = 0;
    std::uint32_t m_nameId = kNoName;
    std::size_t m_attributeCount = 0;
    const XmlAttribute* m_attributes = nullptr;
    std::string_view m_name;
    std::string_view m_content;
    XmlNode* m_children = nullptr;
    XmlNode* m_next = nullptr;
};

class XmlNodeTree {
public:
    XmlNodeTree() = default;
    // Moving hands the blocks over and leaves the source empty.
    XmlNodeTree(XmlNodeTree&& other) noexcept { *this = std::move(other); }
    XmlNodeTree& operator=(XmlNodeTree&& other) noexcept;
    XmlNodeTree(const XmlNodeTree&) = delete;
    XmlNodeTree& operator=(const XmlNodeTree&) = delete;

    // The root element; nullptr for an empty tree.
    const XmlNode* GetRoot() const;
    // The first node of the document's top level (comments and processing
    // instructions around the root, and the root); nullptr when empty.
    const XmlNode* GetTop() const { return m_top; }
    // The distinct element names, numbered from 0 in the order they first
    // appear.
    std::size_t GetNameCount() const { return m_names.size(); }
    std::string_view GetName(std::uint32_t id) const { return m_names[id]; }
    // The XML declaration's version and encoding ("" when not given).
    std::string_view GetVersion() const { return m_version; }
    std::string_view GetEncoding() const { return m_encoding; }
    void Clear() { *this = XmlNodeTree(); }

private:
    friend class XmlNodeBuilder;

    std::vector<std::unique_ptr<char[]>> m_blocks;
    std::deque<std::string> m_longTexts; // texts kept in the buffer they were gathered in
    char* m_free = nullptr;     // next free byte of the last block
    std::size_t m_left = 0;     // bytes left after m_free
    XmlNode* m_top = nullptr;
    std::vector<std::string_view> m_names;
    std::string_view m_version;
    std::string_view m_encoding;
};

// Parses `size` bytes into `tree` (emptied first). Elements nested deeper
// than `maxDepth` levels, entity declarations, elements with too many
// attributes, overlong markup and too many names stop the parse. On failure returns false with the reason in
// `error`, and the tree is empty.
bool ParseXmlNodes(const char* data, std::size_t size, int maxDepth, XmlNodeTree& tree, XmlParseError& error);
