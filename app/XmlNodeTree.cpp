/*
 * Parses XML text with expat into a compact tree whose nodes, attributes and most strings lie in
 * blocks the tree owns. ParseXmlNodes feeds the text in pieces; expat calls the static handlers of
 * XmlNodeBuilder, which gather character data until the next markup, append nodes under the
 * innermost open element and stop the parser when a limit is passed. The open elements and lookup
 * tables last only for the parse, while blocks, names and long texts go straight into the tree.
 * Nodes are therefore valid only as long as that storage, and a failed parse clears it.
 */
#include "app/XmlNodeTree.h"

#include <expat.h>

#include <algorithm>
#include <cstring>
#include <new>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include <wx/strconv.h>

namespace {

// Tests for the four characters XML counts as white space; a no-break space, for one, makes the
// text worth keeping.
bool IsWhiteOnly(const std::string& text)
{
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
}

// Gives expat the byte-to-character table of a single-byte encoding it does
// not know itself, converted by the toolkit (bytes the encoding does not
// define are errors).
int UnknownEncoding(void*, const XML_Char* name, XML_Encoding* info)
{
    wxCSConv conversion(wxString::FromUTF8(name));
    if (!conversion.IsOk())
        return XML_STATUS_ERROR;
    for (int byte = 0; byte < 256; ++byte) {
        const char in = static_cast<char>(byte);
        wchar_t out[4] = {};
        // expat takes -1 for an undefined byte. Lower values would announce multi-byte sequences,
        // which need the convert function left null below, so a byte that does not give exactly
        // one character is marked undefined.
        info->map[byte] = conversion.ToWChar(out, 4, &in, 1) == 1 ? static_cast<int>(out[0]) : -1;
    }
    info->data = nullptr;
    info->convert = nullptr;
    info->release = nullptr;
    return XML_STATUS_OK;
}

// Owns an expat parser.
struct Parser {
    // Without an encoding given here, expat finds it from the document's byte order mark or XML
    // declaration.
    XML_Parser parser = XML_ParserCreate(nullptr);
    ~Parser()
    {
        if (parser)
            XML_ParserFree(parser);
    }
    Parser() = default;
    // A copy would free the same parser twice.
    Parser(const Parser&) = delete;
    Parser& operator=(const Parser&) = delete;
};

} // namespace

// Writes *value only on a match. An attribute that is present but empty returns true, so the
// overload with a fallback gives the empty value and not the fallback.
bool XmlNode::GetAttribute(std::string_view name, std::string_view* value) const
{
    for (const XmlAttribute* attribute = AttributesBegin(); attribute != AttributesEnd(); ++attribute)
        if (attribute->name == name) {
            *value = attribute->value;
            return true;
        }
    return false;
}

std::string_view XmlNode::GetAttribute(std::string_view name, std::string_view fallback) const
{
    std::string_view value;
    return GetAttribute(name, &value) ? value : fallback;
}

XmlNodeTree& XmlNodeTree::operator=(XmlNodeTree&& other) noexcept
{
    // A container moved from is only promised to be valid, not empty, so the source's are cleared
    // outright. Its pointers and views are reset too, because the blocks they point into now
    // belong to this tree.
    m_blocks = std::move(other.m_blocks);
    other.m_blocks.clear();
    m_longTexts = std::move(other.m_longTexts);
    other.m_longTexts.clear();
    m_free = std::exchange(other.m_free, nullptr);
    m_left = std::exchange(other.m_left, 0);
    m_top = std::exchange(other.m_top, nullptr);
    m_names = std::move(other.m_names);
    other.m_names.clear();
    m_version = std::exchange(other.m_version, std::string_view());
    m_encoding = std::exchange(other.m_encoding, std::string_view());
    return *this;
}

const XmlNode* XmlNodeTree::GetRoot() const
{
    // Comments and instructions may stand before the root at the top level, so the first node need
    // not be the element wanted.
    for (const XmlNode* node = m_top; node; node = node->GetNext())
        if (node->IsElement())
            return node;
    return nullptr;
}

// The parser's handlers: builds the tree in the tree's blocks, appending
// every node in constant time.
class XmlNodeBuilder {
public:
    XmlNodeBuilder(XML_Parser parser, int maxDepth, XmlNodeTree& tree)
        : m_parser(parser), m_maxDepth(maxDepth), m_tree(tree)
    {
        // A placeholder element for the document lies at the bottom of the stack, so Append treats
        // top-level nodes like any others. The stack's size is thus one more than the number of
        // open elements.
        m_open.push_back({NewNode(XmlNodeType::Element, 0), nullptr});
        XML_SetUserData(parser, this);
        XML_SetElementHandler(parser, &XmlNodeBuilder::OnStart, &XmlNodeBuilder::OnEnd);
        XML_SetCharacterDataHandler(parser, &XmlNodeBuilder::OnText);
        XML_SetCdataSectionHandler(parser, &XmlNodeBuilder::OnCdataStart, &XmlNodeBuilder::OnCdataEnd);
        XML_SetCommentHandler(parser, &XmlNodeBuilder::OnComment);
        XML_SetProcessingInstructionHandler(parser, &XmlNodeBuilder::OnInstruction);
        XML_SetEntityDeclHandler(parser, &XmlNodeBuilder::OnEntityDeclaration);
        XML_SetElementDeclHandler(parser, &XmlNodeBuilder::OnElementDeclaration);
        XML_SetAttlistDeclHandler(parser, &XmlNodeBuilder::OnAttributeDeclaration);
        XML_SetXmlDeclHandler(parser, &XmlNodeBuilder::OnDeclaration);
        XML_SetUnknownEncodingHandler(parser, &UnknownEncoding, nullptr);
    }
    // expat holds this object's address as its user data, so a copy would not be the builder the
    // handlers reach.
    XmlNodeBuilder(const XmlNodeBuilder&) = delete;
    XmlNodeBuilder& operator=(const XmlNodeBuilder&) = delete;

    // None after a failed parse means that expat itself found the fault.
    XmlParseFailure Failure() const { return m_failure; }
    long FailureLine() const { return m_failureLine; }
    // Ends the parse between two pieces of input.
    void Refuse(XmlParseFailure failure)
    {
        // Called while no handler is running, so the parser need not be stopped: the feeding loop
        // just gives it no more input.
        m_failure = failure;
        m_failureLine = Line();
    }
    // Hands the top level over to the tree once the parse is complete.
    void Finish() { m_tree.m_top = m_open.front().element->m_children; }

private:
    // Remembering the last child lets Append link a new one without walking the siblings.
    struct Level {
        XmlNode* element;
        XmlNode* last; // its last child, nullptr while it has none
    };

    // Blocks are at least this large; larger texts get a block of their own.
    static constexpr std::size_t kBlockBytes = 64 * 1024;

    static XmlNodeBuilder& Of(void* data) { return *static_cast<XmlNodeBuilder*>(data); }
    int Line() const { return static_cast<int>(XML_GetCurrentLineNumber(m_parser)); }
    bool Stopped() const { return m_failure != XmlParseFailure::None; }

    void Stop(XmlParseFailure failure)
    {
        m_failure = failure;
        m_failureLine = Line();
        // XML_FALSE makes the stop final. expat may still call some handlers before XML_Parse
        // returns, which is why those that build nodes test Stopped first.
        XML_StopParser(m_parser, XML_FALSE);
    }

    // `bytes` bytes from the tree's blocks, aligned for any of its records.
    void* Allocate(std::size_t bytes)
    {
        constexpr std::size_t kAlign = alignof(std::max_align_t);
        // Rounds up to a multiple of kAlign, so that m_free stays aligned for the next request:
        // with an alignment of 16, 1 byte takes 16 and 17 bytes take 32.
        bytes = (bytes + kAlign - 1) / kAlign * kAlign;
        // Requests over 16 KB get a block of their own and the current block goes on being filled.
        // A smaller one that does not fit starts a new block, so less than 16 KB is left behind.
        if (bytes > kBlockBytes / 4) {
            m_tree.m_blocks.emplace_back(new char[bytes]);
            return m_tree.m_blocks.back().get();
        }
        if (bytes > m_tree.m_left) {
            m_tree.m_blocks.emplace_back(new char[kBlockBytes]);
            m_tree.m_free = m_tree.m_blocks.back().get();
            m_tree.m_left = kBlockBytes;
        }
        void* place = m_tree.m_free;
        m_tree.m_free += bytes;
        m_tree.m_left -= bytes;
        return place;
    }

    std::string_view Copy(const char* text, std::size_t length)
    {
        // The extra byte holds a closing NUL, which the returned view does not count.
        char* copy = static_cast<char*>(Allocate(length + 1));
        std::memcpy(copy, text, length);
        copy[length] = '\0';
        return std::string_view(copy, length);
    }
    std::string_view Copy(const char* text) { return Copy(text, std::strlen(text)); }

    // Gives `element` its name, stored once for all elements of that name;
    // false past XML_MAX_NAMES names.
    bool Name(XmlNode& element, const char* name)
    {
        const std::string_view key(name);
        auto found = m_nameIds.find(key);
        if (found == m_nameIds.end()) {
            if (m_tree.m_names.size() >= static_cast<std::size_t>(XML_MAX_NAMES))
                return false;
            // Ids are positions in m_names, so the first name gets 0 and the next new one 1.
            const auto id = static_cast<std::uint32_t>(m_tree.m_names.size());
            m_tree.m_names.push_back(Copy(name, key.size()));
            // The key must be the tree's copy: the text in `key` belongs to expat and does not
            // outlast the handler.
            found = m_nameIds.emplace(m_tree.m_names.back(), id).first;
        }
        element.m_nameId = found->second;
        element.m_name = m_tree.m_names[found->second];
        return true;
    }

    // The attribute name `name`, stored once for the whole tree; empty past
    // XML_MAX_NAMES names.
    std::string_view AttributeName(const char* name)
    {
        const std::string_view key(name);
        auto found = m_attributeNames.find(key);
        if (found != m_attributeNames.end())
            return *found;
        // Attribute names have a count apart from element names. An empty view can mean failure,
        // since an XML name has at least one character.
        if (m_attributeNames.size() >= static_cast<std::size_t>(XML_MAX_NAMES))
            return std::string_view();
        return *m_attributeNames.insert(Copy(name, key.size())).first;
    }

    XmlNode* NewNode(XmlNodeType type, int line)
    {
        // Built in place inside a block, so a node must not be deleted by itself; its memory goes
        // with the block.
        auto* node = new (Allocate(sizeof(XmlNode))) XmlNode();
        node->m_type = type;
        node->m_line = line;
        return node;
    }

    void Append(XmlNode* node)
    {
        // The first child is hung on the element, each later one on the child before it.
        Level& level = m_open.back();
        (level.last ? level.last->m_next : level.element->m_children) = node;
        level.last = node;
    }

    // Takes whatever m_text holds, even nothing, and dates the node by m_textLine, the line where
    // the text began.
    void AppendText(XmlNodeType type)
    {
        XmlNode* node = NewNode(type, m_textLine);
        if (m_text.size() > kBlockBytes / 4) {
            // A long text stays in the buffer it was gathered in.
            m_tree.m_longTexts.push_back(std::move(m_text));
            // The view is taken after the move, from the string that now owns the characters.
            node->m_content = m_tree.m_longTexts.back();
        } else {
            node->m_content = Copy(m_text.data(), m_text.size());
        }
        Append(node);
        // Needed after the move as well, since a string moved from may still hold something.
        m_text.clear();
    }

    // Turns the text gathered since the last markup into one text node.
    void FlushText()
    {
        // Text outside the root and white space between tags make no node. Text with any other
        // character keeps its surrounding spaces.
        if (!m_text.empty() && m_open.size() > 1 && !IsWhiteOnly(m_text))
            AppendText(XmlNodeType::Text);
        m_text.clear();
    }

    static void XMLCALL OnStart(void* data, const XML_Char* name, const XML_Char** attributes)
    {
        XmlNodeBuilder& builder = Of(data);
        if (builder.Stopped())
            return;
        // The stack counts the document too, so its size is the depth the new element would have.
        // With a maximum of 64 and 64 elements open the size is 65, and the next element is
        // refused.
        if (static_cast<int>(builder.m_open.size()) > builder.m_maxDepth)
            return builder.Stop(XmlParseFailure::TooDeep);
        // expat passes names and values in turn, closed by a null name: two attributes fill slots
        // 0 to 3, and slot 4 ends the count.
        std::size_t count = 0;
        while (attributes[2 * count])
            ++count;
        if (count > static_cast<std::size_t>(XML_MAX_ATTRIBUTES))
            return builder.Stop(XmlParseFailure::TooManyAttributes);
        // The text before this tag belongs to the parent, so it is flushed before the new element
        // is appended and opened.
        builder.FlushText();
        XmlNode* element = builder.NewNode(XmlNodeType::Element, builder.Line());
        if (!builder.Name(*element, name))
            return builder.Stop(XmlParseFailure::TooManyNames);
        if (count > 0) {
            // One array for the whole element, because GetAttribute walks the attributes by
            // pointer. The memory is raw, so each record is constructed in place.
            auto* list = static_cast<XmlAttribute*>(builder.Allocate(count * sizeof(XmlAttribute)));
            for (std::size_t i = 0; i < count; ++i) {
                const std::string_view attributeName = builder.AttributeName(attributes[2 * i]);
                if (attributeName.empty())
                    return builder.Stop(XmlParseFailure::TooManyNames);
                new (list + i) XmlAttribute{attributeName, builder.Copy(attributes[2 * i + 1])};
            }
            element->m_attributes = list;
            element->m_attributeCount = count;
        }
        builder.Append(element);
        builder.m_open.push_back({element, nullptr});
    }

    static void XMLCALL OnEnd(void* data, const XML_Char*)
    {
        XmlNodeBuilder& builder = Of(data);
        if (builder.Stopped())
            return;
        // Flushed before the pop, so that the last text goes to the element being closed and not
        // to its parent.
        builder.FlushText();
        builder.m_open.pop_back();
    }

    static void XMLCALL OnText(void* data, const XML_Char* text, int length)
    {
        XmlNodeBuilder& builder = Of(data);
        if (builder.Stopped())
            return;
        // expat may deliver one run of text in several calls; only the first sets the line.
        if (builder.m_text.empty())
            builder.m_textLine = builder.Line();
        builder.m_text.append(text, static_cast<std::size_t>(length));
    }

    static void XMLCALL OnCdataStart(void* data)
    {
        XmlNodeBuilder& builder = Of(data);
        if (builder.Stopped())
            return;
        // Ends the text before the section as a node of its own, so the two are not joined.
        builder.FlushText();
        // Gives an empty section its line, as no OnText call will.
        builder.m_textLine = builder.Line();
    }

    static void XMLCALL OnCdataEnd(void* data)
    {
        XmlNodeBuilder& builder = Of(data);
        // Unlike plain text, a section is kept even when it is empty or holds only white space.
        if (!builder.Stopped())
            builder.AppendText(XmlNodeType::Cdata);
    }

    static void XMLCALL OnComment(void* data, const XML_Char* text)
    {
        XmlNodeBuilder& builder = Of(data);
        if (builder.Stopped())
            return;
        // A comment thus splits the text around it into two nodes.
        builder.FlushText();
        XmlNode* node = builder.NewNode(XmlNodeType::Comment, builder.Line());
        node->m_content = builder.Copy(text);
        builder.Append(node);
    }

    static void XMLCALL OnInstruction(void* data, const XML_Char* target, const XML_Char* text)
    {
        XmlNodeBuilder& builder = Of(data);
        if (builder.Stopped())
            return;
        builder.FlushText();
        XmlNode* node = builder.NewNode(XmlNodeType::Instruction, builder.Line());
        // Copied without the name table, so instruction targets do not count towards
        // XML_MAX_NAMES.
        node->m_name = builder.Copy(target);
        node->m_content = builder.Copy(text);
        builder.Append(node);
    }

    static void XMLCALL OnEntityDeclaration(void* data, const XML_Char*, int, const XML_Char*, int, const XML_Char*,
                                            const XML_Char*, const XML_Char*, const XML_Char*)
    {
        XmlNodeBuilder& builder = Of(data);
        // The parse ends at the declaration, before a reference could expand it. The entities XML
        // predefines need no declaration and still work.
        if (!builder.Stopped())
            builder.Stop(XmlParseFailure::Entities);
    }

    // Each declaration of an element or of one attribute in the document
    // type declaration names something the parser keeps.
    void CountDeclaration()
    {
        // Element and attribute declarations share this count. XML_MAX_NAMES of them are accepted
        // and the next one stops the parse.
        if (!Stopped() && ++m_declarations > XML_MAX_NAMES)
            Stop(XmlParseFailure::TooManyNames);
    }

    static void XMLCALL OnElementDeclaration(void* data, const XML_Char*, XML_Content* model)
    {
        XmlNodeBuilder& builder = Of(data);
        // expat leaves the model for the handler to free, so this comes before any test for a
        // stopped parse.
        XML_FreeContentModel(builder.m_parser, model);
        builder.CountDeclaration();
    }

    // Called once for each attribute, so a list declaring three counts as three.
    static void XMLCALL OnAttributeDeclaration(void* data, const XML_Char*, const XML_Char*, const XML_Char*,
                                               const XML_Char*, int)
    {
        Of(data).CountDeclaration();
    }

    static void XMLCALL OnDeclaration(void* data, const XML_Char* version, const XML_Char* encoding, int)
    {
        XmlNodeBuilder& builder = Of(data);
        if (version)
            builder.m_tree.m_version = builder.Copy(version);
        // An XML declaration may leave the encoding out; m_encoding is then not touched.
        if (encoding)
            builder.m_tree.m_encoding = builder.Copy(encoding);
    }

    XML_Parser m_parser;
    int m_maxDepth;
    XmlNodeTree& m_tree;
    std::vector<Level> m_open; // the document, then every open element
    std::unordered_map<std::string_view, std::uint32_t> m_nameIds; // keys are the tree's names
    std::unordered_set<std::string_view> m_attributeNames;          // kept in the tree's blocks
    int m_declarations = 0;    // element and attribute-list declarations
    std::string m_text;        // UTF-8 text gathered since the last markup
    int m_textLine = 0;
    XmlParseFailure m_failure = XmlParseFailure::None;
    long m_failureLine = 0;
};

bool ParseXmlNodes(const char* data, std::size_t size, int maxDepth, XmlNodeTree& tree, XmlParseError& error)
{
    error = XmlParseError();
    tree.Clear();
    Parser owner;
    if (!owner.parser) {
        error.kind = XmlParseFailure::NotXml;
        error.reason = "out of memory";
        return false;
    }
    XmlNodeBuilder builder(owner.parser, maxDepth, tree);
    // The text goes in in pieces. Between two pieces, what the parser holds
    // unfinished is the one piece of markup it is reading: past
    // XML_MAX_MARKUP_BYTES the parse ends, before the parser has stored
    // anything of it. (The parser reads an unfinished token again from its
    // start with each new piece, so this also bounds that rereading.)
    constexpr std::size_t kPiece = 64 * 1024;
    XML_Status status = XML_STATUS_OK;
    std::size_t fed = 0;
    for (;;) {
        // 150000 bytes go in as 65536, 65536 and 18928. Empty input still makes one call, of
        // length 0 and marked as last, so that expat can report the missing root.
        const std::size_t piece = std::min(size - fed, kPiece);
        const bool last = fed + piece == size;
        status = XML_Parse(owner.parser, data + fed, static_cast<int>(piece), last);
        fed += piece;
        if (status != XML_STATUS_OK || last)
            break;
        // The position is that of the token expat has not finished, or -1 when it has none, which
        // counts as 0. With 196608 bytes fed and a position of 190000, 6608 bytes are waiting.
        const XML_Index done = XML_GetCurrentByteIndex(owner.parser);
        if (fed - static_cast<std::size_t>(std::max<XML_Index>(done, 0)) > XML_MAX_MARKUP_BYTES) {
            builder.Refuse(XmlParseFailure::MarkupTooLong);
            // expat has reported no error here, so the status is set by hand to take the failure
            // path below.
            status = XML_STATUS_ERROR;
            break;
        }
    }
    if (status == XML_STATUS_OK) {
        // Only a complete parse gives the tree its top level: the placeholder's children, without
        // the placeholder.
        builder.Finish();
        return true;
    }
    error.kind = builder.Failure();
    error.line = builder.FailureLine();
    // No limit stopped the parse, so expat's own error and line are used. After a Stop, expat
    // would only say that parsing was aborted.
    if (error.kind == XmlParseFailure::None) {
        error.kind = XmlParseFailure::NotXml;
        error.reason = wxString::FromUTF8(XML_ErrorString(XML_GetErrorCode(owner.parser)));
        error.line = static_cast<long>(XML_GetCurrentLineNumber(owner.parser));
    }
    // Drops the blocks, names and texts that were filled before the failure.
    tree.Clear();
    return false;
}
