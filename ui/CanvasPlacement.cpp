// Where the pages stand in the canvas and how zooming moves them: pages
// side by side when the window has room for two or more, centred while
// they are smaller than the window, and a zoom that keeps the score point
// under the pointer (or the view's centre) where it was.
#include <algorithm>
#include <cmath>

#include <wx/dcclient.h>
#include <wx/settings.h>

#include "ui/OrvaneCanvas.h"
#include "ui/OrvaneFrame.h"
#include "ui/OrvaneView.h"

namespace {

const int kPixelsPerScrollUnit = 20;
const int kMinZoom = 40;
const int kMaxZoom = 400;

// How many pages of `pitch` pixels (a page and its gap) fit in `room`.
int PagesAcross(int room, double pitch)
{
    return pitch > 0 ? std::max(1, static_cast<int>(room / pitch)) : 1;
}

// Where the score's origin lies along one axis, in pixels of the scrolled
// area: in the middle while the score is smaller than the window, else
// `fine` (the part of a pixel-exact scroll that 20-pixel units cannot take).
int ShiftAlong(int content, int client, int fine)
{
    return content <= client ? (client - content) / 2 : fine;
}

// Along one axis: the scroll (whole units) and the fine shift that put a
// point `scrolled` pixels from the pages' origin (less the anchor) back
// under the anchor. Pages that fit the window do not scroll.
void ScrollToHold(double scrolled, int content, int client, int& units, int& fine)
{
    units = 0;
    fine = 0;
    if (content <= client)
        return;
    const int last = std::max(0, (content - client + kPixelsPerScrollUnit - 1) / kPixelsPerScrollUnit);
    units = std::clamp(static_cast<int>(std::ceil(scrolled / kPixelsPerScrollUnit)), 0, last);
    fine = static_cast<int>(std::lround(units * kPixelsPerScrollUnit - scrolled));
    if (fine < 0 || fine >= kPixelsPerScrollUnit)
        fine = 0; // the point would have to leave the pages' edge
}

} // namespace

wxRealPoint OrvaneCanvas::PixelsPerUnit(int zoom) const
{
    wxClientDC dc(const_cast<OrvaneCanvas*>(this));
    dc.SetMapMode(wxMM_LOMETRIC);
    const double scale = std::clamp(zoom, kMinZoom, kMaxZoom) / 100.0;
    dc.SetUserScale(scale, scale);
    const int sample = 1000000;
    return wxRealPoint(dc.LogicalToDeviceXRel(sample) / double(sample), dc.LogicalToDeviceYRel(sample) / double(sample));
}

int OrvaneCanvas::CurrentZoom() const
{
    return static_cast<int>(GetZoomScale(GetFrame()) * 100 + 0.5);
}

wxSize OrvaneCanvas::ContentPixels(const wxRealPoint& perUnit) const
{
    const wxSize pages = m_view ? m_view->GetScoreVirtualSize() : wxSize(0, 0);
    return wxSize(static_cast<int>(pages.GetWidth() * perUnit.x), static_cast<int>(pages.GetHeight() * perUnit.y));
}

bool OrvaneCanvas::PlacePages()
{
    if (!m_view)
        return false;
    const wxRealPoint perUnit = PixelsPerUnit(CurrentZoom());
    const wxSize client = GetClientSize();
    // Side by side as soon as the window holds two whole pages. (A new page
    // size, from the page setup, shows in the pass after it: the number
    // across then changes once more.)
    const int across = PagesAcross(client.GetWidth(), m_view->GetScorePagePitch().GetWidth() * perUnit.x);
    const bool rearranged = across != m_view->GetPagesAcross();
    m_view->SetPagesAcross(across);
    const wxSize content = ContentPixels(perUnit);
    const wxPoint shift(ShiftAlong(content.GetWidth(), client.GetWidth(), m_fine.x),
                        ShiftAlong(content.GetHeight(), client.GetHeight(), m_fine.y));
    if (shift == m_shift && !rearranged)
        return false;
    m_shift = shift;
    m_backBuffer.Invalidate();
    return true;
}

void OrvaneCanvas::UpdateScrollbars()
{
    if (!m_view)
        return;
    const bool moved = PlacePages();
    const wxSize content = ContentPixels(PixelsPerUnit(CurrentZoom()));
    const int width = (content.GetWidth() + m_shift.x) / kPixelsPerScrollUnit;
    const int height = (content.GetHeight() + m_shift.y) / kPixelsPerScrollUnit;
    if (moved)
        Refresh();
    // Called after every paint: leave the scrollbars alone when nothing
    // changed, so that updating them never asks for another paint.
    int unitX = 0, unitY = 0;
    GetScrollPixelsPerUnit(&unitX, &unitY);
    if (unitX == kPixelsPerScrollUnit && unitY == kPixelsPerScrollUnit && m_scrollUnits == wxSize(width, height))
        return;
    m_scrollUnits = wxSize(width, height);
    int x = 0, y = 0;
    GetViewStart(&x, &y);
    SetScrollbars(kPixelsPerScrollUnit, kPixelsPerScrollUnit, width, height, x, y, true);
}

wxRealPoint OrvaneCanvas::ScorePointAt(const wxPoint& pixel) const
{
    const wxRealPoint perUnit = PixelsPerUnit(CurrentZoom());
    const wxPoint scrolled = CalcUnscrolledPosition(pixel) - m_shift;
    return wxRealPoint(scrolled.x / perUnit.x, scrolled.y / perUnit.y);
}

wxRealPoint OrvaneCanvas::PixelOf(const wxRealPoint& score) const
{
    const wxRealPoint perUnit = PixelsPerUnit(CurrentZoom());
    const wxPoint origin = CalcScrolledPosition(wxPoint(0, 0)) + m_shift;
    return wxRealPoint(origin.x + score.x * perUnit.x, origin.y + score.y * perUnit.y);
}

wxPoint OrvaneCanvas::GetViewCentre() const
{
    const wxSize client = GetClientSize();
    return wxPoint(client.GetWidth() / 2, client.GetHeight() / 2);
}

void OrvaneCanvas::ZoomAbout(int zoom, const wxPoint& anchor)
{
    OrvaneFrame* frame = GetFrame();
    if (!frame || !m_view)
        return;
    zoom = std::clamp(zoom, kMinZoom, kMaxZoom);
    const wxRealPoint before = ScorePointAt(anchor);
    frame->StoreZoom(static_cast<uint16_t>(zoom));

    // The pages at the new zoom: how many across, and their size. When that
    // changes, the held point moves with its page.
    const wxRealPoint perUnit = PixelsPerUnit(zoom);
    const wxSize client = GetClientSize();
    const int across = PagesAcross(client.GetWidth(), m_view->GetScorePagePitch().GetWidth() * perUnit.x);
    const wxRealPoint held = m_view->FollowPage(before, across);
    m_view->SetPagesAcross(across);
    const wxSize content = ContentPixels(perUnit);

    // Along each axis that scrolls, the scroll and the fine shift that
    // bring the held point back under the anchor.
    wxPoint units;
    ScrollToHold(held.x * perUnit.x - anchor.x, content.GetWidth(), client.GetWidth(), units.x, m_fine.x);
    ScrollToHold(held.y * perUnit.y - anchor.y, content.GetHeight(), client.GetHeight(), units.y, m_fine.y);
    m_shift = wxPoint(ShiftAlong(content.GetWidth(), client.GetWidth(), m_fine.x),
                      ShiftAlong(content.GetHeight(), client.GetHeight(), m_fine.y));
    m_scrollUnits = wxSize((content.GetWidth() + m_shift.x) / kPixelsPerScrollUnit,
                           (content.GetHeight() + m_shift.y) / kPixelsPerScrollUnit);
    SetScrollbars(kPixelsPerScrollUnit, kPixelsPerScrollUnit, m_scrollUnits.GetWidth(), m_scrollUnits.GetHeight(),
                  units.x, units.y, true);
    m_backBuffer.Invalidate();
    if (wxDocument* document = m_view->GetDocument())
        document->UpdateAllViews();
}

int OrvaneCanvas::FitZoom(bool wholePage) const
{
    if (!m_view)
        return CurrentZoom();
    const wxSize page = m_view->GetScorePagePitch();
    const wxRealPoint at100 = PixelsPerUnit(100);
    if (page.GetWidth() <= 0 || page.GetHeight() <= 0 || at100.x <= 0 || at100.y <= 0)
        return CurrentZoom();
    // The room a vertical scrollbar takes is kept free: at these zooms the
    // pages usually reach below the window.
    const wxSize client = GetClientSize();
    const int scrollbar = wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, this);
    const int room = client.GetWidth() - (HasScrollbar(wxVERTICAL) ? 0 : std::max(0, scrollbar));
    double zoom = 100.0 * room / (page.GetWidth() * at100.x);
    if (wholePage)
        zoom = std::min(zoom, 100.0 * client.GetHeight() / (page.GetHeight() * at100.y));
    return std::clamp(static_cast<int>(zoom), kMinZoom, kMaxZoom);
}

void OrvaneCanvas::FitPage()
{
    if (!m_view)
        return;
    // The page at the view's centre fills the window, its top at the top.
    const wxSize pitch = m_view->GetScorePagePitch();
    if (pitch.GetWidth() <= 0 || pitch.GetHeight() <= 0)
        return;
    const wxRealPoint centre = ScorePointAt(GetViewCentre());
    const int across = m_view->GetPagesAcross();
    const int column = std::clamp(static_cast<int>(centre.x / pitch.GetWidth()), 0, across - 1);
    const int page = std::max(0, static_cast<int>(centre.y / pitch.GetHeight())) * across + column;
    ZoomAbout(FitZoom(true), GetViewCentre());
    const int row = page / m_view->GetPagesAcross();
    m_fine.y = 0;
    Scroll(-1, static_cast<int>(row * pitch.GetHeight() * PixelsPerUnit(CurrentZoom()).y) / kPixelsPerScrollUnit);
    PlacePages();
    Refresh();
}

void OrvaneCanvas::FitWidth()
{
    ZoomAbout(FitZoom(false), GetViewCentre());
}
