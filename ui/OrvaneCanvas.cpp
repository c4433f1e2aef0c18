#include "ui/OrvaneCanvas.h"

#include <algorithm>

#include <wx/dcclient.h>
#include <wx/settings.h>

#include "app/OrvaneApp.h"
#include "render/ScoreLayout.h"
#include "ui/OrvaneFrame.h"
#include "ui/OrvaneView.h"

wxIMPLEMENT_CLASS(OrvaneCanvas, wxScrolledWindow);

namespace {
const int kMinZoom = 40;
const int kMaxZoom = 400;
// How far the kept picture reaches above and below the visible area: a
// wheel notch scrolls a few scroll units, so most only copy.
const wxSize kBackBufferMargin(0, 400);
} // namespace

wxBEGIN_EVENT_TABLE(OrvaneCanvas, wxScrolledWindow)
    EVT_PAINT(OrvaneCanvas::OnPaint)
    EVT_ERASE_BACKGROUND(OrvaneCanvas::OnEraseBackground)
    EVT_SIZE(OrvaneCanvas::OnSize)
wxEND_EVENT_TABLE()

OrvaneCanvas::OrvaneCanvas(wxWindow* parent, const wxPoint& pos, const wxSize& size, long style)
    : wxScrolledWindow(parent, wxID_ANY, pos, size, style | wxFULL_REPAINT_ON_RESIZE, "panel"),
      m_backBuffer(kBackBufferMargin)
{
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    BindGestures();
}

OrvaneCanvas::~OrvaneCanvas() = default;

OrvaneFrame* OrvaneCanvas::GetFrame() const
{
    return m_view ? m_view->GetMainFrame() : nullptr;
}

double OrvaneCanvas::GetZoomScale(const OrvaneFrame* frame)
{
    const int zoom = frame ? frame->GetZoom() : 100;
    return std::clamp(zoom, kMinZoom, kMaxZoom) / 100.0;
}

void OrvaneCanvas::PrepareZoomedDC(wxDC& dc)
{
    DoPrepareDC(dc);
    if (dc.GetMapMode() != wxMM_LOMETRIC)
        dc.SetMapMode(wxMM_LOMETRIC);
    // In the music's units: the staff size scales the music on the page.
    const double scale = GetZoomScale(GetFrame()) * ScoreLayout::GetInstance()->GetStaffScale();
    dc.SetUserScale(scale, scale);
    dc.SetDeviceOrigin(dc.GetDeviceOrigin().x + m_shift.x, dc.GetDeviceOrigin().y + m_shift.y);
}

void OrvaneCanvas::DrawBackground(wxDC& dc, const wxRect& area)
{
    wxColour colour = GetBackgroundColour();
    if (!colour.IsOk())
        colour = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE);
    dc.SetBrush(wxBrush(colour));
    dc.SetPen(wxPen(colour, 1));
    dc.DrawRectangle(area);
}

void OrvaneCanvas::OnPaint(wxPaintEvent& /*event*/)
{
    wxPaintDC dc(this);
    const wxRect visible(CalcUnscrolledPosition(wxPoint(0, 0)), GetClientSize());
    if (!m_view) {
        m_backBuffer.Invalidate();
        DoPrepareDC(dc);
        DrawBackground(dc, visible);
        return;
    }
    PlacePages();
    // GTK repaints the whole window after a scroll; the back buffer keeps
    // what was drawn, so a scroll draws only the strips that are new.
    const int zoom = static_cast<int>(GetZoomScale(GetFrame()) * 100 + 0.5);
    m_backBuffer.Paint(dc, visible, zoom, [this](wxDC& buffer, const wxRect& area) {
        DrawBackground(buffer, area);
        OnDraw(buffer);
    });
}

void OrvaneCanvas::Refresh(bool eraseBackground, const wxRect* rect)
{
    m_backBuffer.Invalidate();
    wxScrolledWindow::Refresh(eraseBackground, rect);
}

void OrvaneCanvas::OnDraw(wxDC& dc)
{
    if (!m_view)
        return;
    dc.SetDeviceOrigin(dc.GetDeviceOrigin().x + m_shift.x, dc.GetDeviceOrigin().y + m_shift.y);
    m_view->OnDraw(&dc);
}

void OrvaneCanvas::OnEraseBackground(wxEraseEvent& /*event*/) {}

void OrvaneCanvas::OnSize(wxSizeEvent& event)
{
    // The scrolled window adjusts its scrollbars itself.
    event.Skip();
}

void OrvaneCanvas::ShowStartHint()
{
    if (!m_startHint)
        return;
    m_startHint->Show(!m_view);
    // The score takes the keyboard from the hint's buttons (which would
    // keep it hidden).
    if (m_view && m_startHint->IsDescendant(FindFocus()))
        SetFocus();
}

void OrvaneCanvas::ClearView()
{
    m_view = nullptr;
    ShowStartHint();
    m_pressPoint = wxPoint(-1, -1);
    m_tiePending = false;
    m_scrollUnits = wxSize(-1, -1);
    m_shift = wxPoint(0, 0);
    m_fine = wxPoint(0, 0);
    SetScrollbars(0, 0, 0, 0, 0, 0, false);
    Refresh();
}
