// Appends children to one XML element in constant time. (The toolkit's
// AddChild walks the whole child list first, which makes building a part of
// thousands of measures quadratic.)
#pragma once

class wxXmlNode;

class XmlTail {
public:
    // `element` must have no children yet, or only children added through
    // this tail.
    explicit XmlTail(wxXmlNode* element = nullptr) : m_element(element), m_last(nullptr) {}

    wxXmlNode* GetElement() const { return m_element; }
    // Appends `child` (which has no parent yet) as the last child.
    void Append(wxXmlNode* child);

private:
    wxXmlNode* m_element;
    wxXmlNode* m_last;
};
