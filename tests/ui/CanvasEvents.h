// Synthetic mouse and key events for the score canvas, given in score units
// and converted to window pixels the way the canvas converts them back.
#pragma once

#include <wx/cmdproc.h>
#include <wx/dcclient.h>
#include <wx/docview.h>
#include <wx/app.h>
#include <wx/event.h>

#include "edit/OrvaneCommand.h"
#include "ui/OrvaneCanvas.h"
#include "ui/OrvaneView.h"

namespace CanvasEvents {

inline wxPoint ToPixels(OrvaneCanvas* canvas, const wxPoint& score)
{
    wxClientDC dc(canvas);
    canvas->PrepareZoomedDC(dc);
    return wxPoint(dc.LogicalToDeviceX(score.x), dc.LogicalToDeviceY(score.y));
}

// Sends a mouse event at a score point through the canvas's event handling.
inline void Mouse(OrvaneCanvas* canvas, wxEventType type, const wxPoint& score, bool leftDown = false,
                  bool ctrl = false, bool rightDown = false)
{
    wxMouseEvent event(type);
    const wxPoint pixels = ToPixels(canvas, score);
    event.m_x = pixels.x;
    event.m_y = pixels.y;
    event.m_leftDown = leftDown;
    event.m_rightDown = rightDown;
    event.SetControlDown(ctrl);
    event.SetEventObject(canvas);
    canvas->ProcessWindowEvent(event);
}

inline void Click(OrvaneCanvas* canvas, const wxPoint& score, bool ctrl = false)
{
    Mouse(canvas, wxEVT_LEFT_DOWN, score, true, ctrl);
    Mouse(canvas, wxEVT_LEFT_UP, score);
}

// Press at `from`, one drag motion to `to`, release there.
inline void Drag(OrvaneCanvas* canvas, const wxPoint& from, const wxPoint& to)
{
    Mouse(canvas, wxEVT_LEFT_DOWN, from, true);
    Mouse(canvas, wxEVT_MOTION, to, true);
    Mouse(canvas, wxEVT_LEFT_UP, to);
}

// Sends a key press to the canvas; true when the canvas kept it (did not
// pass it on).
inline bool Key(OrvaneCanvas* canvas, int code, int modifiers = wxMOD_NONE)
{
    wxKeyEvent event(wxEVT_KEY_DOWN);
    event.m_keyCode = code;
    event.SetControlDown(modifiers & wxMOD_CONTROL);
    event.SetEventObject(canvas);
    return canvas->ProcessWindowEvent(event);
}

inline wxDocument* Document(OrvaneCanvas* canvas)
{
    return canvas->GetView() ? canvas->GetView()->GetDocument() : nullptr;
}

// Commands the canvas submitted so far.
inline size_t CommandCount(OrvaneCanvas* canvas)
{
    return canvas->GetSubmissionCount();
}

// The command submitted `back` places before the last one (0: the last).
inline const OrvaneCanvas::Submission* LastCommand(OrvaneCanvas* canvas, int back = 0)
{
    return canvas->GetSubmission(back);
}

// Steps the document's history holds.
inline size_t StepCount(OrvaneCanvas* canvas)
{
    wxDocument* document = Document(canvas);
    return document ? document->GetCommandProcessor()->GetCommands().GetCount() : 0;
}

} // namespace CanvasEvents
