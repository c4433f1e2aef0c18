/*
 * Keeps the pages in rows and draws the score on them. Positions are worked out from page 1's
 * rectangle, so the first page is placed at a fixed origin and the others are measured from it.
 * Draw paints the pages, then the title block, then the music; the title block must come before
 * the music because it moves page 1's content down.
 */
#include "render/ScoreDocument.h"

#include <algorithm>
#include <cmath>

#include "render/MusicInformationRenderer.h"
#include "render/ScorePage.h"
#include "render/ScoreRenderer.h"

namespace {
const int kFirstPageOrigin = 50;
const int kPageGap = 100;
const size_t kReservedPages = 3;
} // namespace

ScoreDocument* ScoreDocument::GetInstance()
{
    // Lives until the process ends; never destroyed.
    static ScoreDocument* const instance = new ScoreDocument();
    return instance;
}

ScoreDocument::ScoreDocument()
{
    m_pages.reserve(kReservedPages);
    AddPage();
    m_musicInformationRenderer = std::make_unique<MusicInformationRenderer>(*this);
    m_scoreRenderer = std::make_unique<ScoreRenderer>();
    // AddPage has just set this flag; a new document starts without a change to report.
    m_pagesChanged = false;
}

ScoreDocument::~ScoreDocument() = default;

ScorePage* ScoreDocument::GetPage(int number) const
{
    if (number < 1 || number > GetPageCount())
        return nullptr;
    return m_pages[number - 1].get();
}

int ScoreDocument::GetPageCount() const
{
    return static_cast<int>(m_pages.size());
}

ScorePage* ScoreDocument::AddPage()
{
    // Worked out before the page is added, while the page count still equals the new page's
    // 0-based index.
    const wxPoint origin = PageOrigin(GetPageCount(), m_pagesAcross);
    m_pages.push_back(std::make_unique<ScorePage>(origin.x, origin.y));
    m_pagesChanged = true;
    return m_pages.back().get();
}

void ScoreDocument::ResetPages()
{
    // Pointers obtained earlier from GetPage or AddPage are invalid from here on.
    m_pages.clear();
    AddPage();
}

wxSize ScoreDocument::GetPagePitch() const
{
    if (m_pages.empty())
        return wxSize(0, 0);
    // In one column each page lies 100 units under the previous one's
    // bottom-left corner; in a row, 100 units right of its right edge.
    const wxRect first = m_pages.front()->GetPageRect();
    return wxSize(first.width + kPageGap, first.height - 1 + kPageGap);
}

wxPoint ScoreDocument::PageOrigin(int index, int across) const
{
    if (m_pages.empty() || across < 1)
        return wxPoint(kFirstPageOrigin, kFirstPageOrigin);
    // Row by row, `across` to a row.
    const wxRect first = m_pages.front()->GetPageRect();
    const wxSize pitch = GetPagePitch();
    return wxPoint(first.x + (index % across) * pitch.GetWidth(), first.y + (index / across) * pitch.GetHeight());
}

wxRealPoint ScoreDocument::FollowPage(const wxRealPoint& point, int across) const
{
    if (m_pages.empty() || across < 1 || across == m_pagesAcross)
        return point;
    const wxRect first = m_pages.front()->GetPageRect();
    const double pitchX = GetPagePitch().GetWidth();
    const double pitchY = GetPagePitch().GetHeight();
    // Half the gap is added so that the space between two pages is shared: with a pitch of 900, a
    // point 849 from page 1's left edge belongs to column 0 and one at 850 to column 1. Points
    // beyond the outer columns go to the nearest one.
    const int column = std::clamp(static_cast<int>(std::floor((point.x - first.x + kPageGap / 2) / pitchX)), 0,
                                  m_pagesAcross - 1);
    const int row = std::max(0, static_cast<int>(std::floor((point.y - first.y + kPageGap / 2) / pitchY)));
    const int index = row * m_pagesAcross + column;
    const wxPoint from = PageOrigin(index, m_pagesAcross);
    const wxPoint to = PageOrigin(index, across);
    return wxRealPoint(point.x + to.x - from.x, point.y + to.y - from.y);
}

void ScoreDocument::SetPagesAcross(int pages)
{
    // The lower limit of 1 also keeps the divisions by this value from dividing by zero.
    m_pagesAcross = std::max(1, pages);
}

wxSize ScoreDocument::GetVirtualSize() const
{
    if (m_pages.empty())
        return wxSize(0, 0);
    const wxRect first = m_pages.front()->GetPageRect();
    const int across = std::min(m_pagesAcross, GetPageCount());
    // Rounds up: 5 pages at 2 to a row make (5 + 1) / 2 = 3 rows.
    const int rows = (GetPageCount() + m_pagesAcross - 1) / m_pagesAcross;
    return wxSize(across * (first.width + kPageGap), rows * (first.height + kPageGap));
}

void ScoreDocument::Draw(wxDC& dc)
{
    for (const auto& page : m_pages)
        page->Draw(dc);
    m_musicInformationRenderer->Draw(dc);
    m_scoreRenderer->Draw(dc);
}
