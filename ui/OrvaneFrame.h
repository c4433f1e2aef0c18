#pragma once
#include <cstdint>
#include <utility>

#include <wx/cmndata.h>
#include <wx/docview.h>

class DocumentViewer;
class wxDialog;
class OrvaneCanvas;
class ToolBarHorizontal;
class ToolBarVertical;
class wxComboBox;

// The main window: menus, toolbars, status bar and the score canvas. It routes
// every menu and tool command and holds the editing state the canvas reads.
class OrvaneFrame : public wxDocParentFrame
{
public:
    OrvaneFrame(wxDocManager* manager, wxFrame* parent, wxWindowID id, const wxString& title,
                const wxPoint& pos, const wxSize& size, long style);
    // Takes the Open recent menu back from the document manager.
    ~OrvaneFrame() override;

    OrvaneCanvas* GetCanvas() const { return m_canvas; }
    int GetEditMode() const { return m_editMode; }
    int GetTool() const { return m_tool; }
    uint16_t GetZoom() const { return m_zoom; }
    // Stores the zoom and shows it in the zoom box; SetZoom also redraws.
    void StoreZoom(uint16_t zoom);
    void SetZoom(uint16_t zoom);
    int GetClef() const { return m_clef; }
    std::pair<int, int> GetMeter() const { return {m_meterBeats, m_meterBeatType}; }
    int GetKey() const { return m_key; }
    // The choices of the insert dialogs and the current tool (the dialogs'
    // handlers set them; tests too).
    void SetClef(int clef) { m_clef = clef; }
    void SetMeter(int beats, int beatType)
    {
        m_meterBeats = beats;
        m_meterBeatType = beatType;
    }
    void SetKey(int key) { m_key = key; }
    void SetTool(int tool) { m_tool = tool; }
    // The voice (1 to 4) notes, rests and triplets are written into.
    int GetVoice() const { return m_voice; }
    void SetVoice(int voice) { m_voice = voice < 1 ? 1 : voice > 4 ? 4 : voice; }
    bool AreRestsShown() const { return m_restsShown; }
    ToolBarHorizontal* GetHorizontalToolBar() const { return m_fileViewBar; }
    ToolBarVertical* GetVerticalToolBar() const { return m_editBar; }
    wxPrintDialogData& GetPrintData() { return m_printData; }

    void SetEditMode(int mode);
    // Whether the tool is the one shown pressed (and checked in the Edit
    // menu): the tool in force, while writing.
    bool IsToolShown(int tool) const;
    // Opens a document of the working directory with the desktop's default
    // application, or shows it inside the program when the desktop has none.
    // False when there is no such file. `title` names the program's own
    // window (the file's name when empty).
    bool OpenWithShell(const wxString& name, const wxString& title = wxString());
    // Shows the file in a window of the program (the guide as HTML, the
    // licence as text); the window lives until the user closes it.
    DocumentViewer* ShowDocumentInside(const wxString& path, const wxString& title);

    // The zoom a text of the zoom box asks for: a whole number from 40 to
    // 400, "%" and blanks around it allowed; 0 for any other text.
    static int ParseZoom(const wxString& text);
    // The next zoom step in or out from `zoom`, within 40..400.
    static int NextZoom(int zoom, bool in);
    // Zooms one step in or out about the view's centre (View menu, keys) or
    // a point of the canvas (Ctrl+wheel); nothing without a document.
    void ZoomStep(bool in);
    void ZoomStepAbout(bool in, const wxPoint& anchor);
    // A note duration tool as the rest of that duration (rests true) or back;
    // any other tool unchanged.
    static int ToolOfFamily(int tool, bool rests);

    // Handlers (public so tests can drive them with synthetic events).
    void OnZoom(wxCommandEvent& event);
    void OnToolBars(wxCommandEvent& event);
    void OnEditBar(wxCommandEvent& event);
    void OnEditMode(wxCommandEvent& event);
    void OnNotesRests(wxCommandEvent& event);
    void OnTool(wxCommandEvent& event);
    void OnZoomStep(wxCommandEvent& event);
    void OnSelectAll(wxCommandEvent& event);
    void OnFit(wxCommandEvent& event);
    void OnConcertPitch(wxCommandEvent& event);
    void OnUpdateConcertPitch(wxUpdateUIEvent& event);

private:
    // The mode's own changes: the selection cleared, the cursor.
    void ChangeEditMode(int mode);
    void RefreshDocument();
    bool HasView() const;
    // Places the editing toolbar at the left edge and gives the canvas the
    // rest of the client area (all of it without the toolbar).
    void LayoutEditBar();
    // Shows the note or the rest durations on the editing toolbar (rebuilt in
    // place), keeping the chosen duration.
    void ShowDurationFamily(bool rests);
    // Brings the editing toolbar's pressed tools in step with mode and tool.
    void ShowToolsInForce();
    ToolBarHorizontal* CreateFileViewBar(bool fileTools, bool viewTools);
    ToolBarVertical* CreateEditBar(bool showRests);

    void OnUpdateNeedsView(wxUpdateUIEvent& event);
    void OnUpdateEditMode(wxUpdateUIEvent& event);
    void OnUpdateTool(wxUpdateUIEvent& event);
    void OnSize(wxSizeEvent& event);

    // Dialog, document and printer commands.
    void OnAddMeasure(wxCommandEvent& event);
    void OnRemoveMeasure(wxCommandEvent& event);
    void OnHelpIndex(wxCommandEvent& event);
    void OnAbout(wxCommandEvent& event);
    void OnLicense(wxCommandEvent& event);
    void OnInformation(wxCommandEvent& event);
    void OnPrintPreview(wxCommandEvent& event);
    void OnPrint(wxCommandEvent& event);
    void OnLayout(wxCommandEvent& event);
    // Edit › Parts: the Parts dialog, its plan applied as one step
    // (FrameParts.cpp).
    void OnParts(wxCommandEvent& event);
    void OnPageSettings(wxCommandEvent& event);
    void OnClef(wxCommandEvent& event);
    void OnMeter(wxCommandEvent& event);
    void OnKey(wxCommandEvent& event);
    // Edit › Beam › Join, Break before, Automatic on the selection, as one
    // step (FrameBeams.cpp).
    void OnBeam(wxCommandEvent& event);
    // The editing toolbar's Beams tool: the beam edits as a menu under it.
    void OnBeamTool(wxCommandEvent& event);
    // The editing toolbar's Voice 1 to 4 (FrameVoices.cpp).
    void OnVoice(wxCommandEvent& event);
    void OnUpdateVoice(wxUpdateUIEvent& event);
    // Edit › Marks and Edit › Dynamics on the selection (FrameMarks.cpp).
    void OnMark(wxCommandEvent& event);
    void OnMarkPalette(wxCommandEvent& event);
    // Edit › Grace note › Acciaccatura and Appoggiatura before the
    // selection, one step (FrameGrace.cpp).
    void OnGrace(wxCommandEvent& event);
    // Edit › Chord symbol and Lyric: the words of the selected note, typed
    // (FrameWords.cpp).
    void OnWords(wxCommandEvent& event);
    // Edit › Lines: slurs and hairpins on the selection (FrameLines.cpp).
    void OnLine(wxCommandEvent& event);
    // The editing toolbar's Lines tool: Edit › Lines as a menu under it.
    void OnLinesTool(wxCommandEvent& event);
    void OpenDocumentOrComplain(const char* fileKey, const char* menuKey);
    // Shows an add or remove measures dialog; marks the document modified
    // when the score changed.
    void RunMeasureDialog(wxDialog& dialog);
    // Gives the print data the page setup's paper and orientation.
    void ApplyPageSetupToPrinter();

    OrvaneCanvas* m_canvas = nullptr;
    int m_editMode;
    int m_clef = -1;
    int m_meterBeats = 0;
    int m_meterBeatType = 0;
    int m_key = 0;
    wxMenuBar* m_menuBar = nullptr;
    wxMenu* m_recentMenu = nullptr; // in the menu bar; the document manager lists the recent files in it
    ToolBarHorizontal* m_fileViewBar = nullptr;
    ToolBarVertical* m_editBar = nullptr;
    wxStatusBar* m_statusBar = nullptr;
    bool m_restsShown = false;
    uint16_t m_zoom = 100;
    int m_tool;
    int m_voice = 1;
    wxPrintDialogData m_printData;

    wxDECLARE_CLASS(OrvaneFrame);
    wxDECLARE_EVENT_TABLE();
};
