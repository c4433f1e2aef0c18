/*
 * Reads texts, names, attributes and integers out of parsed XML elements. For the program's own
 * tree, lookups work on UTF-8 views into the tree and convert to wxString last. Short runs of
 * plain digits are computed straight from those bytes, while other number texts go through
 * wcstoll, which reports overflow through errno.
 */
#include "app/XmlText.h"

#include <cerrno>
#include <cwchar>
#include <cwctype>

#include <wx/xml/xml.h>

#include "app/XmlNodeTree.h"

namespace {

wxString FromUtf8(std::string_view text)
{
    return wxString::FromUTF8(text.data(), text.size());
}

} // namespace

const wxString& ElementText(const wxXmlNode* element)
{
    // Static because the function returns a reference, which must stay valid after the call.
    static const wxString empty;
    for (const wxXmlNode* child = element->GetChildren(); child; child = child->GetNext()) {
        const wxXmlNodeType type = child->GetType();
        if ((type == wxXML_TEXT_NODE || type == wxXML_CDATA_SECTION_NODE) && !child->GetContent().empty())
            return child->GetContent();
    }
    return empty;
}

std::string_view ElementBytes(const XmlNode* element)
{
    for (const XmlNode* child = element->GetChildren(); child; child = child->GetNext()) {
        const XmlNodeType type = child->GetType();
        if ((type == XmlNodeType::Text || type == XmlNodeType::Cdata) && !child->GetContent().empty())
            return child->GetContent();
    }
    return std::string_view();
}

wxString ElementText(const XmlNode* element)
{
    const std::string_view bytes = ElementBytes(element);
    return bytes.empty() ? wxString() : FromUtf8(bytes);
}

wxString ElementName(const XmlNode* element)
{
    return FromUtf8(element->GetName());
}

bool AttributeText(const XmlNode* element, const wxString& name, wxString* value)
{
    std::string_view found;
    if (!element->GetAttribute(name.utf8_string(), &found))
        return false;
    *value = FromUtf8(found);
    return true;
}

wxString AttributeText(const XmlNode* element, const wxString& name, const wxString& fallback)
{
    wxString value;
    return AttributeText(element, name, &value) ? value : fallback;
}

long long ReadNumber(const wxString& text, bool* inRange)
{
    // wcstoll sets errno on overflow but does not clear it on success, so a leftover ERANGE would
    // look like an overflow here.
    errno = 0;
    const long long value = std::wcstoll(text.wc_str(), nullptr, 10);
    if (inRange)
        *inRange = errno != ERANGE;
    return value;
}

bool ReadPlainDigits(std::string_view text, long long& value)
{
    // Eighteen digits always fit a long long.
    if (text.empty() || text.size() > 18)
        return false;
    // Gathered in a local so that a text such as "12a" fails without touching `value`; "120"
    // builds up as 1, 12, 120.
    long long read = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return false;
        read = read * 10 + (c - '0');
    }
    value = read;
    return true;
}

long long ReadElementNumber(const XmlNode* element)
{
    long long value = 0;
    // Signs, blanks, trailing characters, empty texts and runs over eighteen digits take the
    // slower path, so "-3" still gives -3.
    return ReadPlainDigits(ElementBytes(element), value) ? value : ReadNumber(ElementText(element));
}

bool ReadWholeNumber(const wxString& text, long long low, long long high, long long& value, bool leadingBlanks)
{
    const wchar_t* start = text.wc_str();
    // Must be tested before the conversion, because wcstoll skips leading blanks silently.
    if (!leadingBlanks && std::iswspace(static_cast<wint_t>(*start)))
        return false;
    wchar_t* end = nullptr;
    errno = 0;
    const long long parsed = std::wcstoll(start, &end, 10);
    // `end == start` means no digits were found; a character left at `end` refuses texts such as
    // "12 " or "1.5".
    if (end == start || *end != L'\0' || errno == ERANGE || parsed < low || parsed > high)
        return false;
    value = parsed;
    return true;
}
