/*
 * Gets text from an element's direct children only, and numbers from the start of a string.
 */
#include "musicxml/XmlText.h"

#include <cwchar>

#include <wx/xml/xml.h>

const wxString& ElementText(const wxXmlNode* element)
{
    // Static, so the returned reference outlives the call.
    static const wxString empty;
    for (const wxXmlNode* child = element->GetChildren(); child; child = child->GetNext()) {
        const wxXmlNodeType type = child->GetType();
        if ((type == wxXML_TEXT_NODE || type == wxXML_CDATA_SECTION_NODE) && !child->GetContent().empty())
            return child->GetContent();
    }
    return empty;
}

long long ReadNumber(const wxString& text)
{
    return std::wcstoll(text.wc_str(), nullptr, 10);
}
