/*
 * Reads parsed XML for the tests: single steps to a child, its text, number or attributes, and a
 * walk that turns a whole file into lines. In the walk the caller's function decides at each node
 * whether it yields a line.
 */
#include "TestXmlNodes.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include <wx/xml/xml.h>

const wxXmlNode* Child(const wxXmlNode* element, const char* name)
{
    for (const wxXmlNode* child = element->GetChildren(); child; child = child->GetNext())
        if (child->GetType() == wxXML_ELEMENT_NODE && child->GetName() == name)
            return child;
    return nullptr;
}

std::string TextOf(const wxXmlNode* element)
{
    // Null is accepted, so the result of Child() can be passed on unchecked.
    if (!element)
        return std::string();
    return element->GetNodeContent().Strip(wxString::both).utf8_string();
}

long long NumberOf(const wxXmlNode* element, long long fallback)
{
    const std::string text = TextOf(element);
    return text.empty() ? fallback : std::atoll(text.c_str());
}

std::string SortedAttributes(const wxXmlNode* element)
{
    std::vector<std::string> pairs;
    for (const wxXmlAttribute* a = element->GetAttributes(); a; a = a->GetNext())
        pairs.push_back(a->GetName().utf8_string() + "=" + a->GetValue().utf8_string());
    std::sort(pairs.begin(), pairs.end());
    std::string text;
    for (const std::string& pair : pairs)
        text += " " + pair;
    return text;
}

namespace {

void CollectLines(const wxXmlNode* node, const LineTaker& take, std::vector<std::string>& lines)
{
    for (const wxXmlNode* child = node->GetChildren(); child; child = child->GetNext()) {
        std::string line;
        // A node that is taken is not searched further, so its function must put everything wanted
        // from its children into the line.
        if (take(child, line))
            lines.push_back(line);
        else
            CollectLines(child, take, lines);
    }
}

} // namespace

std::vector<std::string> LinesOf(const std::string& path, const LineTaker& take)
{
    wxXmlDocument document;
    // An unreadable file gives this one line, while an empty list means that no node was taken.
    if (!document.Load(wxString::FromUTF8(path)))
        return {"unreadable"};
    std::vector<std::string> lines;
    CollectLines(document.GetRoot(), take, lines);
    return lines;
}
