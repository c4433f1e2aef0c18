// A quick look at the raw bytes of an XML file before the XML library
// builds its tree, for two things the library does not guard against:
//
// - nesting depth: the library builds and destroys its tree recursively, so
//   a file nested hundreds of thousands of levels deep would overflow the
//   stack;
// - entity declarations: the library drops references to declared entities
//   silently in text (losing it) and expands them in attribute values (the
//   road to "billion laughs" files). MusicXML files declare none.
#pragma once

#include <cstddef>

struct XmlPrescan {
    // The deepest element nesting, or a value above the limit given as soon
    // as the nesting exceeds it.
    int deepest = 0;
    // An <!ENTITY declaration in the document type declaration.
    bool declaresEntities = false;
};

// Reads UTF-8, ISO-8859-1 and UTF-16 (either byte order, with or without a
// byte-order mark); skips comments, CDATA sections, processing instructions
// and quoted attribute values. Malformed input is scanned to its end without
// complaint: the XML parser reports it.
XmlPrescan PrescanXml(const char* data, std::size_t size, int depthLimit);
