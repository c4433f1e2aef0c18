// One sheet of paper of the laid-out score: where it stands in the drawing
// plane, its size, the content area inside the margins and its footer.
// All values are drawing units (0.1 mm).
#pragma once

#include <wx/gdicmn.h>

class wxDC;

class ScorePage {
public:
    // Places the page with its top-left corner at the origin and takes its
    // size and margins from the page setup.
    ScorePage(int originX, int originY);
    virtual ~ScorePage();

    // Recomputes the sheet and the content box from the origin and the page
    // setup. Called at construction and at the start of every Draw.
    void UpdateGeometry();

    wxRect GetPageRect() const;
    wxRect GetContentRect() const;
    // Replaces the content box (the title block narrows page 1's).
    void SetContentRect(const wxRect& rect);
    // The sheet's bottom-left corner: (left, top + height - 1).
    wxPoint GetBottomLeft() const;

    // The box the footer texts are drawn in, the last 10 mm of the content
    // area as UpdateGeometry computes it.
    wxRect GetFooterRect() const;

    // The sheet and its shadow (on a screen paint only) and the footer with
    // the copyright and the other information. When there is a footer the
    // content box loses its last 10 mm.
    void Draw(wxDC& dc);

private:
    void DrawSheet(wxDC& dc) const;
    void DrawFooter(wxDC& dc);

    int m_originX;
    int m_originY;
    int m_pageLeft = 0;
    int m_pageTop = 0;
    int m_pageWidth = 0;
    int m_pageHeight = 0;
    int m_contentLeft = 0;
    int m_contentTop = 0;
    int m_contentWidth = 0;
    int m_contentHeight = 0;
};
