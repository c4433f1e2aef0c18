// Reading texts and numbers out of parsed XML elements: the one way every
// reader of the program's XML files (MusicXML scores, PageSetup.xml,
// Layout.xml, FontBoundingBox.xml) takes them.
#pragma once

#include <string_view>

#include <wx/string.h>

class wxXmlNode;
class XmlNode;

// The text of an element: the content of its first text or CDATA child whose
// content is not empty; an empty string when there is none.
const wxString& ElementText(const wxXmlNode* element);
// The same for the program's own tree (app/XmlNodeTree.h).
wxString ElementText(const XmlNode* element);

// The same text as UTF-8 bytes, straight from the tree (valid as long as
// the tree), for readers that can take a plain text without converting it.
std::string_view ElementBytes(const XmlNode* element);

// The name of an element of the program's own tree.
wxString ElementName(const XmlNode* element);

// The value of the attribute `name` of an element of the program's own
// tree: in `value` (false when there is none), or `fallback`.
bool AttributeText(const XmlNode* element, const wxString& name, wxString* value);
wxString AttributeText(const XmlNode* element, const wxString& name, const wxString& fallback);

// A decimal integer read from the start of `text` as the C library's
// strtoll reads it: leading blanks and a sign are accepted, reading stops at
// the first other character, a text without digits gives 0, and values
// beyond the range of long long saturate (and clear `*inRange` when given).
long long ReadNumber(const wxString& text, bool* inRange = nullptr);

// Whether `text` is nothing but one to eighteen ASCII digits, and its
// value in `value` when it is: such a text reads as that number by every
// reader here, so callers may skip the conversion to wxString for it.
bool ReadPlainDigits(std::string_view text, long long& value);
// ReadNumber(ElementText(element)), with plain digits read straight from
// the tree.
long long ReadElementNumber(const XmlNode* element);

// A text that is a whole decimal integer and nothing else (an optional
// sign, then digits; blanks before it only with `leadingBlanks`) within
// [low, high]: stores it in `value` and returns true; otherwise leaves
// `value` alone.
bool ReadWholeNumber(const wxString& text, long long low, long long high, long long& value,
                     bool leadingBlanks = false);
