/*
 * Builds a toolkit document from the program's own light tree, and frees toolkit trees. Parsing
 * fills a temporary XmlNodeTree, whose nodes are then copied one by one under a new document node,
 * so the result does not depend on the light tree. Both copying and freeing keep their pending
 * nodes in a vector instead of recursing, so deep nesting does not use up the call stack.
 */
#include "app/XmlTree.h"

#include <string_view>
#include <utility>
#include <vector>

namespace {

wxString FromUtf8(std::string_view text)
{
    return wxString::FromUTF8(text.data(), text.size());
}

// A toolkit node for `node` (its attributes included, its children not),
// as the toolkit's own reader names them.
wxXmlNode* ToolkitNode(const XmlNode& node)
{
    switch (node.GetType()) {
    // Only elements go on to the attribute list below; the other types return at once.
    case XmlNodeType::Element: break;
    case XmlNodeType::Text:
        return new wxXmlNode(wxXML_TEXT_NODE, "text", FromUtf8(node.GetContent()), node.GetLineNumber());
    case XmlNodeType::Cdata:
        return new wxXmlNode(wxXML_CDATA_SECTION_NODE, "cdata", FromUtf8(node.GetContent()), node.GetLineNumber());
    case XmlNodeType::Comment:
        return new wxXmlNode(wxXML_COMMENT_NODE, "comment", FromUtf8(node.GetContent()), node.GetLineNumber());
    case XmlNodeType::Instruction:
        return new wxXmlNode(wxXML_PI_NODE, FromUtf8(node.GetName()), FromUtf8(node.GetContent()),
                             node.GetLineNumber());
    }
    wxXmlAttribute* first = nullptr;
    wxXmlAttribute* last = nullptr;
    // Keeping the tail of the chain preserves the attributes' order and spares a walk along the
    // list for each one added.
    for (const XmlAttribute* attribute = node.AttributesBegin(); attribute != node.AttributesEnd(); ++attribute) {
        auto* added = new wxXmlAttribute(FromUtf8(attribute->name), FromUtf8(attribute->value));
        if (last)
            last->SetNext(added);
        else
            first = added;
        last = added;
    }
    // The new node takes over the attribute chain. Its parent stays null here because CopyNodes
    // links it in.
    return new wxXmlNode(nullptr, wxXML_ELEMENT_NODE, FromUtf8(node.GetName()), wxString(), first, nullptr,
                         node.GetLineNumber());
}

// Copies the nodes from `first` on (and everything below them) under
// `parent`, walking with a work list, appending in constant time.
void CopyNodes(const XmlNode* first, wxXmlNode* parent)
{
    struct Pending {
        const XmlNode* node; // the next node to copy
        wxXmlNode* parent;   // where it goes
        wxXmlNode* last;     // the parent's last child so far
    };
    std::vector<Pending> pending;
    if (first)
        pending.push_back({first, parent, nullptr});
    while (!pending.empty()) {
        Pending& level = pending.back();
        const XmlNode* node = level.node;
        wxXmlNode* copy = ToolkitNode(*node);
        // With a null `last` the copy becomes the first child.
        level.parent->InsertChildAfter(copy, level.last);
        level.last = copy;
        // `level` refers into the vector, so it must be updated before the pop or push below
        // invalidates it. Dropping a finished level before adding the children keeps a chain of
        // only children at one entry. For a root a holding b and c, a is popped, then b's entry
        // moves on to c, with b as `last`.
        level.node = node->GetNext();
        if (!level.node)
            pending.pop_back();
        if (node->GetChildren())
            pending.push_back({node->GetChildren(), copy, nullptr});
    }
}

} // namespace

void FreeXmlTree(wxXmlNode* node)
{
    std::vector<wxXmlNode*> pending;
    if (node)
        pending.push_back(node);
    while (!pending.empty()) {
        wxXmlNode* current = pending.back();
        pending.pop_back();
        // The children must be queued before the link to them is cut, or they would be lost.
        for (wxXmlNode* child = current->GetChildren(); child; child = child->GetNext())
            pending.push_back(child);
        current->SetChildren(nullptr); // its destructor now frees only itself and its attributes
        delete current;
    }
}

void ClearXmlDocument(wxXmlDocument& document)
{
    // Detaching first leaves the document without a node, so it will not delete the same tree
    // again; an empty document gives null, which is accepted.
    FreeXmlTree(document.DetachDocumentNode());
}

XmlDocument::~XmlDocument()
{
    // Runs before the base destructor, which then finds no tree to free recursively.
    ClearXmlDocument(*this);
}

bool ParseXml(const char* data, std::size_t size, int maxDepth, wxXmlDocument& document, XmlParseError& error)
{
    // Done before parsing, so a failed parse leaves no old nodes behind.
    ClearXmlDocument(document);
    XmlNodeTree tree;
    if (!ParseXmlNodes(data, size, maxDepth, tree, error))
        return false;
    auto* top = new wxXmlNode(wxXML_DOCUMENT_NODE, wxString());
    document.SetDocumentNode(top);
    CopyNodes(tree.GetTop(), top);
    document.SetVersion(FromUtf8(tree.GetVersion()));
    document.SetFileEncoding(FromUtf8(tree.GetEncoding()));
    return true;
}
