#pragma once
#include <wx/toolbar.h>

class wxComboBox;

// The file and view toolbar with the zoom box.
class ToolBarHorizontal : public wxToolBar
{
public:
    ToolBarHorizontal(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                      long style, const wxString& name);
    void Build(bool fileTools, bool viewTools);
    void Rebuild(bool fileTools, bool viewTools);
    wxComboBox* GetZoomBox() const { return m_zoomBox; }

private:
    // The articulation and dynamics palettes (ui/MarkCommands).
    void AddMarkPalettes();

    wxComboBox* m_zoomBox = nullptr; // owned by the toolbar as a child window
};

// The editing toolbar: modes, note or rest durations and the element tools.
class ToolBarVertical : public wxToolBar
{
public:
    ToolBarVertical(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                    long style, const wxString& name);
    void Build(bool showRests);
};
