/*
 * Builds elements as UTF-8 strings and writes them out depth first. Text is converted when it is
 * set on an element, and a failed conversion only marks that element; the failure surfaces when
 * Write reaches it. Children form a singly linked list through the elements themselves, while the
 * tree owns the storage.
 */
#include "musicxml/XmlOutTree.h"

namespace {

enum class Escape { Text, Attribute };

// The toolkit's escapes: markup characters and carriage returns always,
// and in attribute values also quotes, tabs and line feeds.
void AppendEscaped(const std::string& value, Escape mode, std::string& out)
{
    // Going byte by byte is enough, because every byte of a multi-byte UTF-8 sequence is 0x80 or
    // above and cannot match an ASCII case.
    for (const char c : value) {
        switch (c) {
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '&': out += "&amp;"; break;
        case '\r': out += "&#xD;"; break;
        case '"': out += mode == Escape::Attribute ? "&quot;" : "\""; break;
        case '\t': out += mode == Escape::Attribute ? "&#x9;" : "\t"; break;
        case '\n': out += mode == Escape::Attribute ? "&#xA;" : "\n"; break;
        default: out += c;
        }
    }
}

void AppendIndentation(int level, std::string& out)
{
    out += '\n';
    out.append(static_cast<std::size_t>(level) * 2, ' ');
}

} // namespace

bool AppendUtf8(const wxString& text, std::string& out)
{
    bool ok = true;
    for (const wxUniChar c : text) {
        const wxUint32 code = c.GetValue();
        if (code < 0x80) {
            out += static_cast<char>(code);
        } else if (code < 0x800) {
            // The lead byte carries the high bits and each following byte six more: U+00E9 becomes
            // 0xC3 0xA9.
            out += static_cast<char>(0xC0 | (code >> 6));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            // Surrogates are still appended as three bytes, so on a false result the caller must
            // discard what was added to `out`.
            if (code >= 0xD800 && code <= 0xDFFF)
                ok = false;
            out += static_cast<char>(0xE0 | (code >> 12));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else if (code < 0x110000) {
            out += static_cast<char>(0xF0 | (code >> 18));
            out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            ok = false;
        }
    }
    return ok;
}

void XmlOutElement::AddAttribute(const wxString& name, const wxString& value)
{
    m_attributes.emplace_back();
    m_unwritable |= !AppendUtf8(name, m_attributes.back().first);
    m_unwritable |= !AppendUtf8(value, m_attributes.back().second);
}

void XmlOutElement::SetText(const wxString& text)
{
    m_text.clear();
    // The mark is sticky: setting good text later does not make the element writable again.
    m_unwritable |= !AppendUtf8(text, m_text);
}

void XmlOutElement::Append(XmlOutElement* child)
{
    // The link to the next sibling lives in the child, so an element can be in one child list only
    // and must be appended once.
    if (m_last)
        m_last->m_next = child;
    else
        m_first = child;
    m_last = child;
}

XmlOutElement* XmlOutTree::NewElement(const std::string* name)
{
    m_elements.emplace_back(name);
    // A deque keeps its elements in place when it grows at the end, so pointers handed out earlier
    // stay valid.
    return &m_elements.back();
}

namespace {

// Recurses once per nesting level; a false result from any descendant stops the whole walk.
bool WriteElement(const XmlOutElement& element, int level, std::string& out)
{
    if (!element.IsWritable())
        return false;
    out += '<';
    out += element.GetName();
    for (const auto& attribute : element.GetAttributes()) {
        out += ' ';
        out += attribute.first;
        out += "=\"";
        AppendEscaped(attribute.second, Escape::Attribute, out);
        out += '"';
    }
    const XmlOutElement* child = element.GetChildren();
    if (element.GetText().empty() && !child) {
        out += "/>";
        return true;
    }
    out += '>';
    AppendEscaped(element.GetText(), Escape::Text, out);
    for (; child; child = child->GetNext()) {
        AppendIndentation(level + 1, out);
        if (!WriteElement(*child, level + 1, out))
            return false;
    }
    // The closing tag gets its own line only after child elements; a line break after plain text
    // would become part of that text.
    if (element.GetChildren())
        AppendIndentation(level, out);
    out += "</";
    out += element.GetName();
    out += '>';
    return true;
}

} // namespace

bool XmlOutTree::Write(std::string& text) const
{
    if (!m_root)
        return false;
    // The output is collected separately, so a failure halfway leaves the caller's `text` as it
    // was.
    std::string out;
    // About a hundred bytes per element.
    out.reserve(m_elements.size() * 100);
    out += "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n";
    if (!WriteElement(*m_root, 0, out))
        return false;
    out += '\n';
    text += out;
    return true;
}
