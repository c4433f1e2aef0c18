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
    // Appends a page: the first at (50, 50); the others row by row, as many
    // to a row as SetPagesAcross says, 100 units apart (in one column each
    // page lies 100 units under the previous one's bottom-left corner).
    // Sets pages changed.
    ScorePage* AddPage();
    // Destroys every page and adds a fresh first page.
    void ResetPages();

    // How many pages stand side by side in a row (at least 1, 1 at start);
    // pages added from now on follow it (the next pass places them all).
    void SetPagesAcross(int pages);
    int GetPagesAcross() const { return m_pagesAcross; }
    // From one page's top-left corner to the next one's in a row (x) and
    // in a column (y); (0, 0) without pages.
    wxSize GetPagePitch() const;
    // Where page `index` (0-based) stands when pages stand `across` to a row.
    wxPoint PageOrigin(int index, int across) const;
    // The point at the same place of the same page once pages stand
    // `across` to a row instead of as now.
    wxRealPoint FollowPage(const wxRealPoint& point, int across) const;

    // The size of the drawing surface: (0, 0) without pages, otherwise
    // (first page's width + 100) x the pages of the widest row by
    // (first page's height + 100) x the rows.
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
    int m_pagesAcross = 1;
    std::vector<std::unique_ptr<ScorePage>> m_pages;
};
