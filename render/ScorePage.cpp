/*
 * Turns the page setup's paper and margins, in millimetres, into a sheet and a content box in
 * drawing units, and paints the sheet and its footer. Draw runs in a fixed order: it recomputes
 * the geometry, paints the sheet on a screen paint, then draws the footer, which shortens the
 * content box. Code that reads the content box after Draw therefore gets the area left for music,
 * until SetContentRect or the next UpdateGeometry replaces it.
 */
#include "render/ScorePage.h"

#include <algorithm>
#include <cstdint>

#include <wx/dc.h>
#include <wx/dcbuffer.h>
#include <wx/dcclient.h>

#include "model/DocumentScoreElement.h"
#include "model/MusicInformation.h"
#include "render/PageSetup.h"
#include "render/ScreenPaint.h"
#include "render/TextFont.h"

namespace {

// Paper and margins are taken as the page setup holds them, within limits
// that keep every page drawable: the page setup's paper limits, no negative
// margin, and at least 10 mm of content between opposite margins.
const int kMinContentMm = 10;

const int kFooterHeight = 100;
const int kCopyrightPoints = 30;
const int kOtherInformationPoints = 25;

// The margins before and after the content along one axis, in whole millimetres.
struct Span {
    int before;
    int after;
};

// Margins on both sides of a paper side, shrunk in proportion when they
// leave less than the minimum content between them.
Span FitMargins(int side, int before, int after)
{
    // The side must be at least kMinContentMm, since std::clamp needs an upper bound not below 0.
    const int room = side - kMinContentMm;
    before = std::clamp(before, 0, room);
    after = std::clamp(after, 0, room);
    if (before + after > room) {
        // With a side of 100 and margins of 80 and 40, room is 90: the first becomes 80 * 90 / 120
        // = 60 and the second takes the remaining 30, so rounding never eats into the minimum
        // content.
        const int shrunk = static_cast<int>(static_cast<int64_t>(before) * room / (before + after));
        after = room - shrunk;
        before = shrunk;
    }
    return Span{before, after};
}

} // namespace

ScorePage::ScorePage(int originX, int originY) : m_originX(originX), m_originY(originY)
{
    UpdateGeometry();
}

ScorePage::~ScorePage() = default;

void ScorePage::UpdateGeometry()
{
    const PageSetup* setup = PageSetup::GetInstance();
    const wxSize paper = setup->GetUsablePaperSize();
    const int width = paper.GetWidth();
    const int height = paper.GetHeight();
    const Span horizontal = FitMargins(width, setup->GetLeftMargin(), setup->GetRightMargin());
    const Span vertical = FitMargins(height, setup->GetTopMargin(), setup->GetBottomMargin());

    m_pageLeft = m_originX;
    m_pageTop = m_originY;
    m_pageWidth = width * 10;
    m_pageHeight = height * 10;
    m_contentLeft = m_pageLeft + horizontal.before * 10;
    m_contentTop = m_pageTop + vertical.before * 10;
    m_contentWidth = m_pageWidth - (horizontal.before + horizontal.after) * 10;
    m_contentHeight = m_pageHeight - (vertical.before + vertical.after) * 10;
}

wxRect ScorePage::GetPageRect() const
{
    return wxRect(m_pageLeft, m_pageTop, m_pageWidth, m_pageHeight);
}

wxRect ScorePage::GetContentRect() const
{
    return wxRect(m_contentLeft, m_contentTop, m_contentWidth, m_contentHeight);
}

void ScorePage::SetContentRect(const wxRect& rect)
{
    m_contentLeft = rect.x;
    m_contentTop = rect.y;
    m_contentWidth = rect.width;
    m_contentHeight = rect.height;
}

wxPoint ScorePage::GetBottomLeft() const
{
    return wxPoint(m_pageLeft, m_pageTop + m_pageHeight - 1);
}

wxRect ScorePage::GetFooterRect() const
{
    // Ends one unit above the content's last row: content top 100 and height 2770 give a footer
    // from 2769 to 2868.
    return wxRect(m_contentLeft, m_contentTop + m_contentHeight - kFooterHeight - 1, m_contentWidth,
                  kFooterHeight);
}

void ScorePage::Draw(wxDC& dc)
{
    // Restores the height the previous footer took; without this every pass would shorten the
    // content by another 100 units.
    UpdateGeometry();
    if (IsScreenPaint(dc))
        DrawSheet(dc);
    DrawFooter(dc);
}

void ScorePage::DrawSheet(wxDC& dc) const
{
    // Five device pixels in drawing units, so the shadow keeps its thickness on screen at any
    // zoom.
    const int shadow = dc.DeviceToLogicalXRel(5);
    wxRect clip;
    dc.GetClippingBox(clip);
    const wxRect outline(m_pageLeft, m_pageTop, m_pageWidth + shadow, m_pageHeight + shadow);
    // An empty clipping box rules nothing out, so the sheet is then drawn.
    if (!clip.IsEmpty() && !clip.Intersects(outline))
        return;
    dc.SetPen(*wxBLACK_PEN);
    dc.SetBrush(*wxWHITE_BRUSH);
    dc.DrawRectangle(m_pageLeft, m_pageTop, m_pageWidth, m_pageHeight);
    dc.SetBrush(*wxBLACK_BRUSH);
    dc.DrawRectangle(m_pageLeft + shadow, m_pageTop + m_pageHeight, m_pageWidth, shadow);
    dc.DrawRectangle(m_pageLeft + m_pageWidth, m_pageTop + shadow, shadow, m_pageHeight);
}

void ScorePage::DrawFooter(wxDC& dc)
{
    const MusicInformation* information = DocumentScoreElement::GetInstance()->GetMusicInformation();
    if (information->GetCopyright().empty() && information->GetOtherInformation().empty())
        return;
    // Taken before the height shrinks, because GetFooterRect measures from the content's current
    // bottom.
    const wxRect footer = GetFooterRect();
    m_contentHeight -= kFooterHeight;
    TextFont::DrawLabel(dc, kCopyrightPoints, information->GetCopyright(), footer, wxALIGN_CENTRE_HORIZONTAL);
    TextFont::DrawLabel(dc, kOtherInformationPoints, information->GetOtherInformation(), footer,
                        wxALIGN_CENTRE_HORIZONTAL | wxALIGN_BOTTOM);
}
