// Small steps over a parsed XML document shared by the tests' own MusicXML
// readers (MusicReader, WordsReader), which share no code with the program.
#pragma once

#include <functional>
#include <string>
#include <vector>

class wxXmlNode;

// The first child element of that name, or nullptr.
const wxXmlNode* Child(const wxXmlNode* element, const char* name);
// The element's text without blanks at its ends; empty for none.
std::string TextOf(const wxXmlNode* element);
// The element's text as a number; `fallback` when it has none.
long long NumberOf(const wxXmlNode* element, long long fallback = 0);
// The element's attributes as " name=value" pairs in name order.
std::string SortedAttributes(const wxXmlNode* element);
// The lines `take` gives the elements of the file at `path` in document
// order: it returns true for an element it wrote a line for (its content is
// not searched further), false to search inside it. {"unreadable"} when
// the file cannot be read.
using LineTaker = std::function<bool(const wxXmlNode* element, std::string& line)>;
std::vector<std::string> LinesOf(const std::string& path, const LineTaker& take);
