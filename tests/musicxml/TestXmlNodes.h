// Small steps over a parsed XML document shared by the tests' own MusicXML
// readers (MusicReader, WordsReader), which share no code with the program.
#pragma once

#include <string>

class wxXmlNode;

// The first child element of that name, or nullptr.
const wxXmlNode* Child(const wxXmlNode* element, const char* name);
// The element's text without blanks at its ends; empty for none.
std::string TextOf(const wxXmlNode* element);
// The element's text as a number; `fallback` when it has none.
long long NumberOf(const wxXmlNode* element, long long fallback = 0);
// The element's attributes as " name=value" pairs in name order.
std::string Attributes(const wxXmlNode* element);
