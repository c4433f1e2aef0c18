#include "musicxml/XmlTail.h"

#include <wx/xml/xml.h>

void XmlTail::Append(wxXmlNode* child)
{
    m_element->InsertChildAfter(child, m_last);
    m_last = child;
}
