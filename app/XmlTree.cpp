#include "app/XmlTree.h"

#include <expat.h>

#include <algorithm>
#include <string>
#include <vector>

#include <wx/strconv.h>

namespace {

bool IsWhiteOnly(const std::string& text)
{
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
}

wxString FromUtf8(const XML_Char* text)
{
    return wxString::FromUTF8(text);
}

// Gives expat the byte-to-character table of a single-byte encoding it does
// not know itself, converted by the toolkit (bytes the encoding does not
// define are errors).
int UnknownEncoding(void*, const XML_Char* name, XML_Encoding* info)
{
    wxCSConv conversion(FromUtf8(name));
    if (!conversion.IsOk())
        return XML_STATUS_ERROR;
    for (int byte = 0; byte < 256; ++byte) {
        const char in = static_cast<char>(byte);
        wchar_t out[4] = {};
        info->map[byte] = conversion.ToWChar(out, 4, &in, 1) == 1 ? static_cast<int>(out[0]) : -1;
    }
    info->data = nullptr;
    info->convert = nullptr;
    info->release = nullptr;
    return XML_STATUS_OK;
}

// The parser's handlers: builds the tree under a document node, appending
// every node in constant time.
class TreeBuilder {
public:
    TreeBuilder(XML_Parser parser, int maxDepth)
        : m_parser(parser), m_maxDepth(maxDepth), m_document(new wxXmlNode(wxXML_DOCUMENT_NODE, wxString()))
    {
        m_open.push_back({m_document, nullptr});
        XML_SetUserData(parser, this);
        XML_SetElementHandler(parser, &TreeBuilder::OnStart, &TreeBuilder::OnEnd);
        XML_SetCharacterDataHandler(parser, &TreeBuilder::OnText);
        XML_SetCdataSectionHandler(parser, &TreeBuilder::OnCdataStart, &TreeBuilder::OnCdataEnd);
        XML_SetCommentHandler(parser, &TreeBuilder::OnComment);
        XML_SetProcessingInstructionHandler(parser, &TreeBuilder::OnInstruction);
        XML_SetEntityDeclHandler(parser, &TreeBuilder::OnEntityDeclaration);
        XML_SetXmlDeclHandler(parser, &TreeBuilder::OnDeclaration);
        XML_SetUnknownEncodingHandler(parser, &UnknownEncoding, nullptr);
    }
    ~TreeBuilder() { FreeXmlTree(m_document); }
    TreeBuilder(const TreeBuilder&) = delete;
    TreeBuilder& operator=(const TreeBuilder&) = delete;

    XmlParseFailure Failure() const { return m_failure; }
    long FailureLine() const { return m_failureLine; }
    const wxString& Version() const { return m_version; }
    const wxString& Encoding() const { return m_encoding; }
    // The finished tree; the builder no longer owns it.
    wxXmlNode* Release()
    {
        wxXmlNode* document = m_document;
        m_document = nullptr;
        return document;
    }

private:
    struct Level {
        wxXmlNode* element;
        wxXmlNode* last; // its last child, nullptr while it has none
    };

    static TreeBuilder& Of(void* data) { return *static_cast<TreeBuilder*>(data); }
    int Line() const { return static_cast<int>(XML_GetCurrentLineNumber(m_parser)); }
    bool Stopped() const { return m_failure != XmlParseFailure::None; }

    void Stop(XmlParseFailure failure)
    {
        m_failure = failure;
        m_failureLine = Line();
        XML_StopParser(m_parser, XML_FALSE);
    }

    void Append(wxXmlNode* node)
    {
        Level& level = m_open.back();
        level.element->InsertChildAfter(node, level.last);
        level.last = node;
    }

    // Turns the text gathered since the last markup into one text node.
    void FlushText()
    {
        if (!m_text.empty() && m_open.size() > 1 && !IsWhiteOnly(m_text))
            Append(new wxXmlNode(wxXML_TEXT_NODE, "text", wxString::FromUTF8(m_text.data(), m_text.size()),
                                 m_textLine));
        m_text.clear();
    }

    static void OnStart(void* data, const XML_Char* name, const XML_Char** attributes)
    {
        TreeBuilder& builder = Of(data);
        if (builder.Stopped())
            return;
        if (static_cast<int>(builder.m_open.size()) > builder.m_maxDepth)
            return builder.Stop(XmlParseFailure::TooDeep);
        builder.FlushText();
        wxXmlAttribute* first = nullptr;
        wxXmlAttribute* last = nullptr;
        for (const XML_Char** attribute = attributes; *attribute; attribute += 2) {
            auto* added = new wxXmlAttribute(FromUtf8(attribute[0]), FromUtf8(attribute[1]));
            if (last)
                last->SetNext(added);
            else
                first = added;
            last = added;
        }
        auto* element =
            new wxXmlNode(nullptr, wxXML_ELEMENT_NODE, FromUtf8(name), wxString(), first, nullptr, builder.Line());
        builder.Append(element);
        builder.m_open.push_back({element, nullptr});
    }

    static void OnEnd(void* data, const XML_Char*)
    {
        TreeBuilder& builder = Of(data);
        if (builder.Stopped())
            return;
        builder.FlushText();
        builder.m_open.pop_back();
    }

    static void OnText(void* data, const XML_Char* text, int length)
    {
        TreeBuilder& builder = Of(data);
        if (builder.Stopped())
            return;
        if (builder.m_text.empty())
            builder.m_textLine = builder.Line();
        builder.m_text.append(text, static_cast<std::size_t>(length));
    }

    static void OnCdataStart(void* data)
    {
        TreeBuilder& builder = Of(data);
        if (builder.Stopped())
            return;
        builder.FlushText();
        builder.m_textLine = builder.Line();
    }

    static void OnCdataEnd(void* data)
    {
        TreeBuilder& builder = Of(data);
        if (builder.Stopped())
            return;
        const std::string& text = builder.m_text;
        builder.Append(new wxXmlNode(wxXML_CDATA_SECTION_NODE, "cdata", wxString::FromUTF8(text.data(), text.size()),
                                     builder.m_textLine));
        builder.m_text.clear();
    }

    static void OnComment(void* data, const XML_Char* text)
    {
        TreeBuilder& builder = Of(data);
        if (builder.Stopped())
            return;
        builder.FlushText();
        builder.Append(new wxXmlNode(wxXML_COMMENT_NODE, "comment", FromUtf8(text), builder.Line()));
    }

    static void OnInstruction(void* data, const XML_Char* target, const XML_Char* text)
    {
        TreeBuilder& builder = Of(data);
        if (builder.Stopped())
            return;
        builder.FlushText();
        builder.Append(new wxXmlNode(wxXML_PI_NODE, FromUtf8(target), FromUtf8(text), builder.Line()));
    }

    static void OnEntityDeclaration(void* data, const XML_Char*, int, const XML_Char*, int, const XML_Char*,
                                    const XML_Char*, const XML_Char*, const XML_Char*)
    {
        TreeBuilder& builder = Of(data);
        if (!builder.Stopped())
            builder.Stop(XmlParseFailure::Entities);
    }

    static void OnDeclaration(void* data, const XML_Char* version, const XML_Char* encoding, int)
    {
        TreeBuilder& builder = Of(data);
        if (version)
            builder.m_version = FromUtf8(version);
        if (encoding)
            builder.m_encoding = FromUtf8(encoding);
    }

    XML_Parser m_parser;
    int m_maxDepth;
    wxXmlNode* m_document; // owned until Release
    std::vector<Level> m_open;
    std::string m_text; // UTF-8 text gathered since the last markup
    int m_textLine = 0;
    XmlParseFailure m_failure = XmlParseFailure::None;
    long m_failureLine = 0;
    wxString m_version;
    wxString m_encoding;
};

// Owns an expat parser.
struct Parser {
    XML_Parser parser = XML_ParserCreate(nullptr);
    ~Parser()
    {
        if (parser)
            XML_ParserFree(parser);
    }
};

} // namespace

void FreeXmlTree(wxXmlNode* node)
{
    std::vector<wxXmlNode*> pending;
    if (node)
        pending.push_back(node);
    while (!pending.empty()) {
        wxXmlNode* current = pending.back();
        pending.pop_back();
        for (wxXmlNode* child = current->GetChildren(); child; child = child->GetNext())
            pending.push_back(child);
        current->SetChildren(nullptr); // its destructor now frees only itself and its attributes
        delete current;
    }
}

void ClearXmlDocument(wxXmlDocument& document)
{
    FreeXmlTree(document.DetachDocumentNode());
}

XmlDocument::~XmlDocument()
{
    ClearXmlDocument(*this);
}

bool ParseXml(const char* data, std::size_t size, int maxDepth, wxXmlDocument& document, XmlParseError& error)
{
    error = XmlParseError();
    ClearXmlDocument(document);
    Parser owner;
    if (!owner.parser) {
        error.kind = XmlParseFailure::NotXml;
        error.reason = "out of memory";
        return false;
    }
    TreeBuilder builder(owner.parser, maxDepth);
    // One call for the whole text: expat then never scans a long token
    // again from its start, as it does when the text comes in pieces.
    XML_Status status = XML_STATUS_OK;
    constexpr std::size_t kLargestCall = 1u << 30;
    do {
        const std::size_t piece = std::min(size, kLargestCall);
        status = XML_Parse(owner.parser, data, static_cast<int>(piece), piece == size);
        data += piece;
        size -= piece;
    } while (status == XML_STATUS_OK && size > 0);
    if (status != XML_STATUS_OK) {
        error.kind = builder.Failure();
        error.line = builder.FailureLine();
        if (error.kind == XmlParseFailure::None) {
            error.kind = XmlParseFailure::NotXml;
            error.reason = FromUtf8(XML_ErrorString(XML_GetErrorCode(owner.parser)));
            error.line = static_cast<long>(XML_GetCurrentLineNumber(owner.parser));
        }
        return false; // the builder frees what it built
    }
    document.SetDocumentNode(builder.Release());
    document.SetVersion(builder.Version());
    document.SetFileEncoding(builder.Encoding());
    return true;
}
