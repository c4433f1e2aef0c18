// The entry point for drawing the whole score: the pages of the current
// layout, the title block and the score renderer, drawn in that order onto
// any device context (the canvas's, a printer's, an image's).
#pragma once

#include <memory>
#include <vector>

#include <wx/gdicmn.h>

class MusicInformationRenderer;
class ScorePage;
class ScoreRenderer;
class wxDC;

class ScoreDocument {
public:
    // The single instance, created on first use and never destroyed.
    static ScoreDocument* GetInstance();
    virtual ~ScoreDocument();

    // The page with the 1-based number, or none outside 1..page count.
    ScorePage* GetPage(int number) const;
    int GetPageCount() const;
    // Appends a page below the last one (at (50, 50) when there is none),
    // 100 units under the last page's bottom-left corner. Sets pages changed.
    ScorePage* AddPage();
    // Destroys every page and adds a fresh first page.
    void ResetPages();

    // The size of the drawing surface: (0, 0) without pages, otherwise the
    // first page's width + 100 by page count x (first page's height + 100).
    wxSize GetVirtualSize() const;

    // Pages, title block, then one pass of the score renderer.
    void Draw(wxDC& dc);

    bool GetPagesChanged() const { return m_pagesChanged; }
    void SetPagesChanged(bool changed) { m_pagesChanged = changed; }

    ScoreDocument();

private:
    std::unique_ptr<MusicInformationRenderer> m_musicInformationRenderer;
    std::unique_ptr<ScoreRenderer> m_scoreRenderer;
    bool m_pagesChanged = false;
    std::vector<std::unique_ptr<ScorePage>> m_pages;
};
