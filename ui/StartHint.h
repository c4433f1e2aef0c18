// What the empty window offers before there is a score: New, Import and the
// recent files, each a button to click. A child of the main window lying
// over the canvas, centred, while no document is shown (a child of the
// canvas itself would take the keyboard away from it).
#pragma once

#include <wx/panel.h>
#include <wx/weakref.h>

class OrvaneDocManager;

class StartHint : public wxPanel
{
public:
    StartHint(wxWindow* frame, wxWindow* canvas, OrvaneDocManager* manager);
    ~StartHint() override;

    // Builds the buttons anew from the recent files.
    void Rebuild();
    // Centres the hint on the canvas's visible area.
    void Place();

private:
    void OnButton(wxCommandEvent& event);
    void OnCanvasSize(wxSizeEvent& event);

    wxWeakRef<wxWindow> m_canvas; // a sibling, which may go first
    OrvaneDocManager* m_manager; // not owned
};
