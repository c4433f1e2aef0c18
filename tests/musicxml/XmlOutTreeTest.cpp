// The exporter's text writer gives, byte for byte, what the toolkit's XML
// document writes for the same tree with two spaces of indentation.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <wx/sstream.h>
#include <wx/xml/xml.h>

#include "musicxml/XmlOutTree.h"

namespace {

// One element of a small tree, built both ways: text (none when empty),
// attributes, children.
struct Shape {
    std::string name;
    wxString text;
    std::vector<std::pair<wxString, wxString>> attributes;
    std::vector<Shape> children;
};

wxXmlNode* ToolkitElement(const Shape& shape)
{
    auto* node = new wxXmlNode(wxXML_ELEMENT_NODE, wxString::FromUTF8(shape.name));
    if (!shape.text.empty())
        node->AddChild(new wxXmlNode(wxXML_TEXT_NODE, wxString(), shape.text));
    for (const auto& attribute : shape.attributes)
        node->AddAttribute(attribute.first, attribute.second);
    for (const Shape& child : shape.children)
        node->AddChild(ToolkitElement(child));
    return node;
}

// False when the toolkit refuses to write the tree.
bool ToolkitText(const Shape& root, std::string& text)
{
    wxXmlDocument document;
    document.SetRoot(ToolkitElement(root));
    document.SetVersion("1.0");
    document.SetFileEncoding("utf-8");
    wxString saved;
    wxStringOutputStream stream(&saved, wxConvISO8859_1);
    if (!document.Save(stream, 2))
        return false;
    text = std::string(saved.To8BitData());
    return true;
}

XmlOutElement* OwnElement(const Shape& shape, XmlOutTree& tree)
{
    XmlOutElement* element = tree.NewElement(&shape.name);
    if (!shape.text.empty())
        element->SetText(shape.text);
    for (const auto& attribute : shape.attributes)
        element->AddAttribute(attribute.first, attribute.second);
    for (const Shape& child : shape.children)
        element->Append(OwnElement(child, tree));
    return element;
}

bool OwnText(const Shape& root, std::string& text)
{
    XmlOutTree tree;
    tree.SetRoot(OwnElement(root, tree));
    return tree.Write(text);
}

struct TreeCase {
    const char* label;
    Shape root;
};

TEST(XmlOutTree, WritesWhatTheToolkitWrites)
{
    const wxString markup = "a<b>c&d\"e'f\tg\nh\ri";
    const wxString accents = wxString::FromUTF8("Dvo\xC5\x99\xC3\xA1k \xE2\x99\xAD \xF0\x9D\x84\x9E");
    const std::vector<TreeCase> cases = {
        {"empty root", {"score-partwise", "", {}, {}}},
        {"text only", {"step", "C", {}, {}}},
        {"attributes, escapes in values",
         {"tied", "", {{"type", "start"}, {"orientation", ""}, {"note", markup}}, {}}},
        {"escapes and characters beyond ASCII in text",
         {"work", "", {}, {{"work-title", markup, {}, {}}, {"creator", accents, {{"type", "composer"}}, {}}}}},
        {"nesting and empty elements",
         {"note", "", {}, {{"pitch", "", {}, {{"step", "G", {}, {}}, {"octave", "4", {}, {}}}}, {"dot", "", {}, {}},
                            {"notations", "", {}, {{"tuplet", "", {{"type", "stop"}}, {}}}}}}},
        {"text before child elements", {"mixed", "lead", {}, {{"child", "x", {}, {}}, {"empty", "", {}, {}}}}},
        {"blanks kept", {"rights", "  two  spaces ", {}, {}}},
    };
    for (const TreeCase& c : cases) {
        SCOPED_TRACE(c.label);
        std::string expected, written;
        ASSERT_TRUE(ToolkitText(c.root, expected));
        ASSERT_TRUE(OwnText(c.root, written));
        EXPECT_EQ(written, expected);
    }
}

// A lone surrogate in a text: the toolkit refuses to write the file; in an
// attribute value it would write a broken one. Both are refused here.
TEST(XmlOutTree, RefusesWhatUtf8CannotHold)
{
    wxString lone;
    lone += wxUniChar(0xD800);
    const Shape inText{"title", lone, {}, {}};
    std::string expected;
    EXPECT_FALSE(ToolkitText(inText, expected));
    for (const Shape& root : {inText, Shape{"part", "", {{"id", lone}}, {}}}) {
        std::string written = "kept";
        EXPECT_FALSE(OwnText(root, written));
        EXPECT_EQ(written, "kept");
    }
}

} // namespace
