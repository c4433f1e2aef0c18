/*
 * Forwards to the held element, which must not be null when appending.
 */
#include "musicxml/XmlTail.h"

#include "musicxml/XmlOutTree.h"

void XmlTail::Append(XmlOutElement* child)
{
    m_element->Append(child);
}
