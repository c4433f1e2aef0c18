// Where an element was last laid out and whether it is selected.
#pragma once

#include <memory>

#include <wx/gdicmn.h>

class MarkAppearance;

class Appearance {
public:
    Appearance();
    virtual ~Appearance();

    // The box of the last layout pass, in logical units (0.1 mm); all four
    // values are -1 until the element has been laid out.
    const wxRect& GetRect() const { return m_rect; }
    void SetRect(const wxRect& rect) { m_rect = rect; }

    bool IsSelected() const { return m_selected; }
    void SetSelected(bool selected) { m_selected = selected; }

    // Where its marks were drawn and which are selected
    // (model/MarkAppearance.h); null for an element drawn with none.
    MarkAppearance* GetMarks() const { return m_marks.get(); }
    // Made on first use.
    MarkAppearance& MarksToWrite();
    void DropMarks();

private:
    wxRect m_rect;
    bool m_selected;
    std::unique_ptr<MarkAppearance> m_marks;
};
