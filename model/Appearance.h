// Where an element was last laid out and whether it is selected.
#pragma once

#include <wx/gdicmn.h>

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

private:
    wxRect m_rect;
    bool m_selected;
};
