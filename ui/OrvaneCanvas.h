#pragma once
#include <deque>

#include <wx/scrolwin.h>

#include "ui/CanvasBackBuffer.h"

class OrvaneCommand;
class OrvaneView;
class OrvaneFrame;
class ScoreElement;

// The scrolled window in which the score is shown and edited.
class OrvaneCanvas : public wxScrolledWindow
{
public:
    OrvaneCanvas(wxWindow* parent, const wxPoint& pos, const wxSize& size, long style);
    ~OrvaneCanvas() override;

    void SetView(OrvaneView* view)
    {
        m_view = view;
        ShowStartHint();
    }
    // The window shown over the canvas while no document is (the frame's
    // start hint); not owned (the frame's child).
    void SetStartHint(wxWindow* hint)
    {
        m_startHint = hint;
        ShowStartHint();
    }
    // The document is gone: forgets the view, drops the scroll area and
    // paints the bare background at once, so no stale page stays behind.
    void ClearView();
    OrvaneView* GetView() const { return m_view; }

    // Places the pages for the window's width and sizes the scroll area
    // (20 pixels a unit) from them at the zoom (ui/CanvasPlacement.cpp).
    void UpdateScrollbars();
    // Applies the scroll position, the pages' shift, 0.1 mm units and the
    // frame's zoom, in the units the music is laid out in (the staff
    // size's scale of them): a click's logical point meets the boxes of
    // the score's elements.
    void PrepareZoomedDC(wxDC& dc);

    // Zooming and placing (ui/CanvasPlacement.cpp). The zoom changes to
    // `zoom` percent (kept within 40..400) and the score point under
    // `anchor` (client pixels) stays there, to the pixel, wherever the
    // scroll range allows.
    void ZoomAbout(int zoom, const wxPoint& anchor);
    // The middle of the visible area, in client pixels.
    wxPoint GetViewCentre() const;
    // The score point (score units, unrounded) under a client pixel, and
    // the client pixel of a score point.
    wxRealPoint ScorePointAt(const wxPoint& pixel) const;
    wxRealPoint PixelOf(const wxRealPoint& score) const;
    // The zoom at which one page's width (wholePage false) or a whole page
    // fits in the window.
    int FitZoom(bool wholePage) const;
    // View > Fit page: the page at the view's centre, whole, at its top.
    void FitPage();
    // View > Fit width: a page's width fills the window.
    void FitWidth();
    // Pixels between the scrolled area's origin and the score's: centres
    // pages smaller than the window.
    wxPoint GetShift() const { return m_shift; }
    // The user scale for the frame's zoom, kept within 40..400 % (100 %
    // without a frame).
    static double GetZoomScale(const OrvaneFrame* frame);
    void OnDraw(wxDC& dc) override;
    // Every repaint the program asks for also drops the picture kept for
    // scrolling: what it shows may have changed.
    void Refresh(bool eraseBackground = true, const wxRect* rect = nullptr) override;
    const CanvasBackBuffer& GetBackBuffer() const { return m_backBuffer; }

    // Editing gestures (ui/CanvasGestures.cpp).
    void ClearSelection();
    // Selects everything on the pages (Edit > Select all). Selecting is no
    // edit: the document's modified state stays as it was.
    void SelectAll();
    wxPoint GetPressPoint() const { return m_pressPoint; }
    bool IsTiePending() const { return m_tiePending; }
    // A new element for the frame's current tool, owned by the caller; none
    // for the tie tool and when no tool is chosen.
    ScoreElement* CreateElementForTool() const;
    void OnLeftDown(wxMouseEvent& event);
    void OnMotion(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    void OnMouseWheel(wxMouseEvent& event);

    // The main window, reached through the view (none without a view).
    OrvaneFrame* GetFrame() const;

    // What a gesture asked for: the parameters of a command as it was
    // submitted (the command itself is gone once it ran, unless it became
    // a step of the history).
    struct Submission {
        int type;
        wxPoint point;
        wxRect rect;
        bool additive;
        bool selectedOnly;
        // The step changed the score and the history kept it.
        bool kept;
        int GetType() const { return type; }
        const wxPoint& GetPoint() const { return point; }
        const wxRect& GetRect() const { return rect; }
        bool IsAdditive() const { return additive; }
        bool IsSelectedOnly() const { return selectedOnly; }
        // A submitted write has handed its element on.
        const ScoreElement* GetElement() const { return nullptr; }
    };
    // Commands submitted since the canvas was made, and the last few of them
    // (`back` places before the last one; none beyond those kept).
    size_t GetSubmissionCount() const { return m_submissionCount; }
    const Submission* GetSubmission(int back = 0) const;

private:
    // Shows the start hint without a view; hides it with one, and the
    // keyboard goes to the canvas if the hint had it.
    void ShowStartHint();
    // Pixels per score unit on this screen at `zoom`.
    wxRealPoint PixelsPerUnit(int zoom) const;
    int CurrentZoom() const;
    // The pages' size in pixels.
    wxSize ContentPixels(const wxRealPoint& perUnit) const;
    // Sets how many pages stand side by side and the shift for the window;
    // true when either changed (what was painted has moved).
    bool PlacePages();
    // Puts the line about a measure too long or too short under the
    // pointer in the status bar, or takes it away (ui/CanvasGestures.cpp).
    void NoticeMeasureFill(OrvaneFrame* frame, wxMouseEvent& event);
    // Connects the gesture handlers (ui/CanvasGestures.cpp).
    void BindGestures();
    // Submits the command to the view's document (none without one).
    void Submit(OrvaneCommand* command);
    // Fills `area` (pixels of the scrolled area) with the background colour.
    void DrawBackground(wxDC& dc, const wxRect& area);
    void OnPaint(wxPaintEvent& event);
    void OnEraseBackground(wxEraseEvent& event);
    void OnSize(wxSizeEvent& event);

    OrvaneView* m_view = nullptr; // not owned
    wxWindow* m_startHint = nullptr; // the frame's child
    wxPoint m_pressPoint{-1, -1};
    wxRect m_tieRect{0, 0, 0, 0};
    bool m_tiePending = false;
    wxSize m_scrollUnits{-1, -1}; // what the scrollbars were last sized to
    wxPoint m_shift{0, 0};        // the score's origin in the scrolled area
    wxPoint m_fine{0, 0};         // the last zoom's part of a scroll unit
    CanvasBackBuffer m_backBuffer; // the visible area as last painted
    std::deque<Submission> m_submissions; // the last few, newest last
    size_t m_submissionCount = 0;
    wxString m_fillNotice; // the status line the pointer's measure gave

    wxDECLARE_CLASS(OrvaneCanvas);
    wxDECLARE_EVENT_TABLE();
};
