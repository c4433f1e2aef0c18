// The XML tree the exporter builds, kept as UTF-8 text pieces, and its
// writing into one growing buffer.
//
// The text is exactly what the toolkit's XML document writes for the same
// tree with two spaces of indentation (wxXmlDocument::Save): the
// declaration line, every child element on its own line indented two
// spaces per level, an element holding only text on one line, an element
// without content in the empty form, the escapes of the toolkit, and one
// line break at the end. It is made without a node object, a wide string
// and a character conversion for every piece, which is where the toolkit
// spends its time.
#pragma once

#include <deque>
#include <string>
#include <utility>
#include <vector>

#include <wx/string.h>

class XmlOutElement {
public:
    explicit XmlOutElement(const std::string* name) : m_name(name) {}

    // Adds an attribute after the ones already there.
    void AddAttribute(const wxString& name, const wxString& value);
    // The element's text (UTF-8), written before any child element.
    void SetText(std::string text) { m_text = std::move(text); }
    void SetText(const wxString& text);
    // Appends `child` as the last child element.
    void Append(XmlOutElement* child);

    const std::string& GetName() const { return *m_name; }
    const std::string& GetText() const { return m_text; }
    const XmlOutElement* GetChildren() const { return m_first; }
    const XmlOutElement* GetNext() const { return m_next; }
    const std::vector<std::pair<std::string, std::string>>& GetAttributes() const { return m_attributes; }
    // False when a character that UTF-8 cannot encode (a lone surrogate)
    // went into the text or an attribute.
    bool IsWritable() const { return !m_unwritable; }

private:
    const std::string* m_name; // not owned: lives as long as the tree's user
    std::string m_text;
    std::vector<std::pair<std::string, std::string>> m_attributes;
    XmlOutElement* m_first = nullptr;
    XmlOutElement* m_last = nullptr;
    XmlOutElement* m_next = nullptr;
    bool m_unwritable = false;
};

class XmlOutTree {
public:
    // A new element without a parent, owned by the tree; `name` must
    // outlive the tree.
    XmlOutElement* NewElement(const std::string* name);
    // Makes `element` (of this tree) the root.
    void SetRoot(XmlOutElement* element) { m_root = element; }
    const XmlOutElement* GetRoot() const { return m_root; }

    // The whole file's text appended to `text`. False, with `text`
    // unchanged, when there is no root or a text holds a character UTF-8
    // cannot encode (the toolkit then fails the same way).
    bool Write(std::string& text) const;

private:
    std::deque<XmlOutElement> m_elements;
    XmlOutElement* m_root = nullptr;
};

// `text` in UTF-8; false when it holds a code point UTF-8 cannot encode.
bool AppendUtf8(const wxString& text, std::string& out);
