// The program's own XML tree: what the readers walk, and how it is kept.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "app/XmlNodeTree.h"
#include "support/XmlFloods.h"

namespace {

// Steps along the sibling list from the first child, so index counts from 0 and takes in text,
// comments and instructions as well as elements. Running off the end throws, which fails the test
// at once instead of dereferencing null.
const XmlNode& Child(const XmlNode& node, int index)
{
    const XmlNode* child = node.GetChildren();
    for (int i = 0; child && i < index; ++i)
        child = child->GetNext();
    if (!child)
        throw std::runtime_error("no such child");
    return *child;
}

// Text gathered whole (references and line breaks included), white space
// between elements dropped, CDATA, comments and instructions kept,
// attributes in order, line numbers, texts ending in NUL for the number
// readers.
TEST(XmlNodeTree, HoldsWhatTheFileSays)
{
    const std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!-- before -->\n"
                             "<r b=\"2\" a=\"1\" c=\"&lt;\u00e9\">\n"
                             "  <t>x &amp; y\nz</t>\n  <c><![CDATA[<raw>]]></c><!-- note --><?pi data?>\n</r>\n";
    XmlNodeTree tree;
    XmlParseError error;
    ASSERT_TRUE(ParseXmlNodes(text.data(), text.size(), 8, tree, error)) << error.reason;
    ASSERT_NE(tree.GetTop(), nullptr);
    // GetTop starts at the first node of the document, here the comment ahead of the root; GetRoot
    // passes over it to the element.
    EXPECT_EQ(tree.GetTop()->GetType(), XmlNodeType::Comment);
    const XmlNode* root = tree.GetRoot();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->GetName(), "r");
    std::string attributes;
    for (const XmlAttribute* a = root->AttributesBegin(); a != root->AttributesEnd(); ++a)
        attributes += std::string(a->name) + "=" + std::string(a->value) + ";";
    EXPECT_EQ(attributes, "b=2;a=1;c=<\u00e9;");
    std::string_view value;
    EXPECT_TRUE(root->GetAttribute("a", &value));
    EXPECT_EQ(value, "1");
    EXPECT_FALSE(root->GetAttribute("d", &value));
    EXPECT_EQ(root->GetAttribute("d", "fallback"), "fallback");
    EXPECT_EQ(root->GetAttribute("b", "fallback"), "2");

    const XmlNode& t = Child(*root, 0);
    EXPECT_EQ(t.GetName(), "t");
    EXPECT_EQ(t.GetLineNumber(), 4);
    ASSERT_NE(t.GetChildren(), nullptr);
    EXPECT_EQ(t.GetChildren()->GetType(), XmlNodeType::Text);
    EXPECT_EQ(t.GetChildren()->GetContent(), "x & y\nz");
    // The content is 7 characters long, so index 7 lies one past the view; it can be read only
    // because the tree stores a terminator there.
    EXPECT_EQ(t.GetChildren()->GetContent().data()[7], '\0');
    EXPECT_EQ(Child(Child(*root, 1), 0).GetType(), XmlNodeType::Cdata);
    EXPECT_EQ(Child(Child(*root, 1), 0).GetContent(), "<raw>");
    EXPECT_EQ(Child(*root, 2).GetType(), XmlNodeType::Comment);
    EXPECT_EQ(Child(*root, 2).GetContent(), " note ");
    EXPECT_EQ(Child(*root, 3).GetType(), XmlNodeType::Instruction);
    EXPECT_EQ(Child(*root, 3).GetName(), "pi");
    EXPECT_EQ(Child(*root, 3).GetContent(), "data");
    EXPECT_EQ(Child(*root, 3).GetNext(), nullptr);
    // Only the element names r, t and c are counted: the attribute names a and b and the
    // instruction's name pi add nothing.
    ASSERT_EQ(tree.GetNameCount(), 3u);
    EXPECT_EQ(tree.GetName(root->GetNameId()), "r");
    EXPECT_EQ(tree.GetName(t.GetNameId()), "t");
    EXPECT_EQ(Child(*root, 3).GetNameId(), XmlNode::kNoName);
    EXPECT_EQ(tree.GetVersion(), "1.0");
    EXPECT_EQ(tree.GetEncoding(), "UTF-8");

    // A moved tree keeps its nodes where they were; the source is empty.
    XmlNodeTree moved(std::move(tree));
    // Pointer equality, not equal content: nodes handed out before the move must stay valid, now
    // owned by the new tree.
    EXPECT_EQ(moved.GetRoot(), root);
    EXPECT_EQ(tree.GetRoot(), nullptr);
}

struct Refusal {
    // Becomes the test's name through the lambda below the table, so it must be unique and hold
    // only letters and digits.
    const char* label;
    std::string text;
    XmlParseFailure kind;
    long line;
};

class XmlNodeTreeRefuses : public ::testing::TestWithParam<Refusal> {};

TEST_P(XmlNodeTreeRefuses, WithTheReasonAndLineAndAnEmptyTree)
{
    const Refusal& refusal = GetParam();
    XmlNodeTree tree;
    XmlParseError error;
    const std::string good = "<a><b/></a>";
    // Fills the tree first, so the null GetTop at the end shows that a failed parse drops the
    // earlier nodes instead of leaving them.
    ASSERT_TRUE(ParseXmlNodes(good.data(), good.size(), 8, tree, error));
    EXPECT_FALSE(ParseXmlNodes(refusal.text.data(), refusal.text.size(), 8, tree, error));
    EXPECT_EQ(error.kind, refusal.kind);
    EXPECT_EQ(error.line, refusal.line);
    EXPECT_EQ(tree.GetTop(), nullptr);
}

std::string Attributes(int count)
{
    return "<a>\n<b" + NumberedAttributes(0, count) + "/></a>";
}

// `count` elements with names of their own on the second line.
std::string ElementNames(int count)
{
    return "<a>\n" + NumberedElements(count) + "</a>";
}

// `count` distinct attribute names, a thousand to an element.
std::string AttributeNames(int count)
{
    // Each b takes at most 1000 attributes, so the name limit is reached without tripping the one
    // on attributes per element; a count of 2500 gives elements of 1000, 1000 and 500.
    std::string text = "<a>\n";
    for (int i = 0; i < count; i += 1000)
        text += "<b" + NumberedAttributes(i, std::min(1000, count - i)) + "/>";
    return text + "</a>";
}

std::string AttributeDeclarations(int count)
{
    // The names x0, x1 and so on are only declared, never used by an element, so the declarations
    // by themselves have to reach the limit.
    std::string text = "<!DOCTYPE a [\n<!ATTLIST a";
    for (int i = 0; i < count; ++i)
        text += " x" + std::to_string(i) + " CDATA #IMPLIED";
    return text + ">]><a/>";
}

const std::string kOverlong(2 * XML_MAX_MARKUP_BYTES, 'x');

INSTANTIATE_TEST_SUITE_P(Cases, XmlNodeTreeRefuses,
                         ::testing::Values(Refusal{"TooDeep", "<a><a><a><a><a><a><a><a>\n<a>", XmlParseFailure::TooDeep, 2},
                                           Refusal{"Entities", "<!DOCTYPE a [\n<!ENTITY e \"x\">]><a/>",
                                                   XmlParseFailure::Entities, 2},
                                           Refusal{"TooManyAttributes", Attributes(XML_MAX_ATTRIBUTES + 1),
                                                   XmlParseFailure::TooManyAttributes, 2},
                                           Refusal{"LongTag", "<a>\n<b v=\"" + kOverlong + "\"/></a>",
                                                   XmlParseFailure::MarkupTooLong, 2},
                                           Refusal{"LongComment", "<a>\n<!--" + kOverlong + "--></a>",
                                                   XmlParseFailure::MarkupTooLong, 2},
                                           Refusal{"ManyElementNames", ElementNames(XML_MAX_NAMES),
                                                   XmlParseFailure::TooManyNames, 2},
                                           Refusal{"ManyAttributeNames", AttributeNames(XML_MAX_NAMES + 1),
                                                   XmlParseFailure::TooManyNames, 2},
                                           Refusal{"ManyDeclarations", AttributeDeclarations(XML_MAX_NAMES + 1),
                                                   XmlParseFailure::TooManyNames, 2},
                                           Refusal{"NotXml", "<a>\n</b>", XmlParseFailure::NotXml, 2}),
                         [](const ::testing::TestParamInfo<Refusal>& test) { return test.param.label; });

TEST(XmlNodeTree, TakesAsManyAttributesAsTheLimit)
{
    const std::string text = Attributes(XML_MAX_ATTRIBUTES);
    XmlNodeTree tree;
    XmlParseError error;
    ASSERT_TRUE(ParseXmlNodes(text.data(), text.size(), 8, tree, error)) << error.reason;
    const XmlNode* b = tree.GetRoot()->GetChildren();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->AttributesEnd() - b->AttributesBegin(), XML_MAX_ATTRIBUTES);
    EXPECT_EQ(b->GetAttribute("a999", ""), "1");
}

// Texts longer than a storage block, and than the longest markup, are kept
// whole, also once the tree has moved.
TEST(XmlNodeTree, KeepsLongTextsWhole)
{
    const std::string longText(XML_MAX_MARKUP_BYTES + 100000, 'x');
    // The y and z after the long runs would be lost or land in the wrong node if a text were split
    // or cut short.
    const std::string text = "<a><b>" + longText + "y</b><c><![CDATA[" + longText + "]]></c>z</a>";
    XmlNodeTree parsed;
    XmlParseError error;
    ASSERT_TRUE(ParseXmlNodes(text.data(), text.size(), 8, parsed, error)) << error.reason;
    const XmlNodeTree tree(std::move(parsed));
    const XmlNode* root = tree.GetRoot();
    EXPECT_EQ(Child(Child(*root, 0), 0).GetContent(), longText + "y");
    EXPECT_EQ(Child(Child(*root, 1), 0).GetContent(), longText);
    EXPECT_EQ(Child(*root, 2).GetContent(), "z");
    EXPECT_EQ(Child(Child(*root, 0), 0).GetContent().data()[longText.size() + 1], '\0');
}

// Half a million levels are built and freed without recursion, all under
// one stored name.
TEST(XmlNodeTree, HoldsAnyDepth)
{
    constexpr int kDepth = 500000;
    std::string text;
    for (int i = 0; i < kDepth; ++i)
        text += "<a>";
    for (int i = 0; i < kDepth; ++i)
        text += "</a>";
    XmlNodeTree tree;
    XmlParseError error;
    // The limit passed equals the nesting exactly, so the deepest element is still accepted.
    ASSERT_TRUE(ParseXmlNodes(text.data(), text.size(), kDepth, tree, error)) << error.reason;
    int depth = 0;
    // Follows first children down and counts a level only if its name id is 0, the first name
    // stored; a second copy of the name would leave the count short of 500000.
    for (const XmlNode* node = tree.GetRoot(); node; node = node->GetChildren())
        depth += node->GetNameId() == 0 ? 1 : 0;
    EXPECT_EQ(depth, kDepth);
    EXPECT_EQ(tree.GetNameCount(), 1u);
}

} // namespace
