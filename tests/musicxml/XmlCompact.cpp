/*
 * Flattens XML elements into single-line strings. CompactElements loads a file and walks its tree,
 * handing each match to CompactXml, which then descends through that element by itself.
 */
#include "XmlCompact.h"

#include <functional>

#include <wx/xml/xml.h>

std::string CompactXml(const wxXmlNode* element)
{
    std::string text = element->GetName().utf8_string();
    if (const wxXmlAttribute* attribute = element->GetAttributes()) {
        text += "[";
        for (; attribute; attribute = attribute->GetNext())
            text += attribute->GetName().utf8_string() + "=" + attribute->GetValue().utf8_string() +
                (attribute->GetNext() ? "," : "");
        text += "]";
    }
    // Kept apart from text so that the braces come last even when text follows a child: an element
    // a holding x, an empty b, then y gives a=x=y{b}.
    std::string children;
    for (const wxXmlNode* child = element->GetChildren(); child; child = child->GetNext()) {
        if (child->GetType() == wxXML_TEXT_NODE)
            text += "=" + child->GetContent().utf8_string();
        else if (child->GetType() == wxXML_ELEMENT_NODE)
            children += (children.empty() ? "" : " ") + CompactXml(child);
    }
    return children.empty() ? text : text + "{" + children + "}";
}

std::vector<std::string> CompactElements(const std::string& path, const std::string& name)
{
    std::vector<std::string> found;
    wxXmlDocument document;
    // A file that fails to load gives the same empty list as one without a match.
    if (!document.Load(path))
        return found;
    std::function<void(const wxXmlNode*)> walk = [&](const wxXmlNode* node) {
        for (; node; node = node->GetNext()) {
            if (node->GetType() != wxXML_ELEMENT_NODE)
                continue;
            // A match is not searched further: an element of the same name inside it shows up only
            // within the outer one's string.
            if (node->GetName() == name)
                found.push_back(CompactXml(node));
            else
                walk(node->GetChildren());
        }
    };
    walk(document.GetRoot());
    return found;
}
