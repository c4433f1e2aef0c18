// The element the exporter appends children to, kept as a value the
// exporter can hold for a part, a measure or an `attributes` element.
#pragma once

class XmlOutElement;

class XmlTail {
public:
    explicit XmlTail(XmlOutElement* element = nullptr) : m_element(element) {}

    XmlOutElement* GetElement() const { return m_element; }
    // Appends `child` (which has no parent yet) as the last child.
    void Append(XmlOutElement* child);

private:
    XmlOutElement* m_element;
};
