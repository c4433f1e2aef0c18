/*
 * Builds the main window and turns menu, toolbar and key commands into changes of the editing
 * state or calls on the canvas. The event table sends each command id to a handler, and the
 * matching update handlers enable and check the same ids from whether a view exists, the edit mode
 * and the current tool. Mode and tool are separate: choosing a tool switches to insertion, while
 * leaving insertion keeps the tool for later. The file and view toolbar is managed by the frame,
 * but the editing toolbar is an ordinary child, so LayoutEditBar must run whenever it or the
 * client area changes.
 */
#include "ui/OrvaneFrame.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>

#include <wx/accel.h>
#include <wx/combobox.h>
#include <wx/icon.h>
#include <wx/log.h>
#include <wx/menu.h>
#include <wx/settings.h>
#include <wx/statusbr.h>

#include "app/LanguageManager.h"
#include "model/ConcertPitch.h"
#include "ui/CommandIds.h"
#include "ui/Menus.h"
#include "ui/OrvaneCanvas.h"
#include "ui/OrvaneDocManager.h"
#include "ui/OrvaneView.h"
#include "ui/StartHint.h"
#include "ui/ToolBars.h"

// Registers run-time class information without a factory, since the class has no default
// constructor.
wxIMPLEMENT_CLASS(OrvaneFrame, wxDocParentFrame);

// clang-format off
wxBEGIN_EVENT_TABLE(OrvaneFrame, wxDocParentFrame)
    EVT_MENU(CommandId::AddMeasure, OrvaneFrame::OnAddMeasure)
    EVT_MENU_RANGE(CommandId::BeamJoin, CommandId::BeamAutomatic, OrvaneFrame::OnBeam)
    EVT_UPDATE_UI_RANGE(CommandId::BeamJoin, CommandId::BeamTool, OrvaneFrame::OnUpdateNeedsView)
    EVT_MENU(CommandId::BeamTool, OrvaneFrame::OnBeamTool)
    EVT_MENU_RANGE(CommandId::Voice1, CommandId::Voice4, OrvaneFrame::OnVoice)
    EVT_UPDATE_UI_RANGE(CommandId::Voice1, CommandId::Voice4, OrvaneFrame::OnUpdateVoice)
    EVT_MENU_RANGE(CommandId::MarkFirst, CommandId::DynamicLast, OrvaneFrame::OnMark)
    EVT_MENU_RANGE(CommandId::GraceAcciaccatura, CommandId::GraceAppoggiatura, OrvaneFrame::OnGrace)
    EVT_UPDATE_UI_RANGE(CommandId::GraceAcciaccatura, CommandId::GraceAppoggiatura, OrvaneFrame::OnUpdateNeedsView)
    EVT_UPDATE_UI_RANGE(CommandId::MarkFirst, CommandId::DynamicLast, OrvaneFrame::OnUpdateNeedsView)
    EVT_MENU_RANGE(CommandId::MarksPalette, CommandId::DynamicsPalette, OrvaneFrame::OnMarkPalette)
    EVT_UPDATE_UI_RANGE(CommandId::MarksPalette, CommandId::DynamicsPalette, OrvaneFrame::OnUpdateNeedsView)
    EVT_MENU_RANGE(CommandId::ChordSymbol, CommandId::Lyric, OrvaneFrame::OnWords)
    EVT_UPDATE_UI_RANGE(CommandId::ChordSymbol, CommandId::Lyric, OrvaneFrame::OnUpdateNeedsView)
    EVT_MENU(CommandId::RemoveMeasure, OrvaneFrame::OnRemoveMeasure)
    EVT_MENU_RANGE(CommandId::LineSlur, CommandId::LineRemove, OrvaneFrame::OnLine)
    EVT_UPDATE_UI_RANGE(CommandId::LineSlur, CommandId::LineRemove, OrvaneFrame::OnUpdateNeedsView)
    EVT_MENU_RANGE(CommandId::LineSlurTool, CommandId::LineDiminuendoTool, OrvaneFrame::OnTool)
    EVT_UPDATE_UI_RANGE(CommandId::LineSlurTool, CommandId::LineDiminuendoTool, OrvaneFrame::OnUpdateTool)
    EVT_MENU(CommandId::LinesTool, OrvaneFrame::OnLinesTool)
    EVT_UPDATE_UI(CommandId::LinesTool, OrvaneFrame::OnUpdateNeedsView)
    EVT_UPDATE_UI_RANGE(6040, CommandId::RemoveMeasure, OrvaneFrame::OnUpdateNeedsView)
    EVT_MENU(CommandId::FileBar, OrvaneFrame::OnToolBars)
    EVT_MENU(CommandId::EditBar, OrvaneFrame::OnEditBar)
    EVT_MENU(CommandId::ViewBar, OrvaneFrame::OnToolBars)
    EVT_MENU(wxID_HELP, OrvaneFrame::OnHelpIndex)
    EVT_MENU(wxID_ABOUT, OrvaneFrame::OnAbout)
    EVT_MENU(CommandId::License, OrvaneFrame::OnLicense)
    EVT_MENU(CommandId::Information, OrvaneFrame::OnInformation)
    EVT_MENU(CommandId::Parts, OrvaneFrame::OnParts)
    EVT_UPDATE_UI(CommandId::Parts, OrvaneFrame::OnUpdateNeedsView)
    EVT_MENU(CommandId::PrintPreview, OrvaneFrame::OnPrintPreview)
    EVT_MENU(CommandId::Print, OrvaneFrame::OnPrint)
    EVT_UPDATE_UI_RANGE(CommandId::Information, CommandId::PrintPreview, OrvaneFrame::OnUpdateNeedsView)
    EVT_MENU(CommandId::Layout, OrvaneFrame::OnLayout)
    EVT_MENU(CommandId::PageSettings, OrvaneFrame::OnPageSettings)
    EVT_COMBOBOX(CommandId::ZoomCombo, OrvaneFrame::OnZoom)
    EVT_TEXT_ENTER(CommandId::ZoomCombo, OrvaneFrame::OnZoom)
    EVT_UPDATE_UI_RANGE(CommandId::PageSettings, CommandId::ZoomCombo, OrvaneFrame::OnUpdateNeedsView)
    EVT_MENU_RANGE(CommandId::SelectionMode, CommandId::DeletionMode, OrvaneFrame::OnEditMode)
    EVT_UPDATE_UI_RANGE(CommandId::SelectionMode, CommandId::DeletionMode, OrvaneFrame::OnUpdateEditMode)
    EVT_MENU(CommandId::NotesRests, OrvaneFrame::OnNotesRests)
    EVT_UPDATE_UI(CommandId::NotesRests, OrvaneFrame::OnUpdateNeedsView)
    EVT_MENU_RANGE(CommandId::NoteWhole, CommandId::Tie, OrvaneFrame::OnTool)
    EVT_MENU(CommandId::Clef, OrvaneFrame::OnClef)
    EVT_MENU(CommandId::Meter, OrvaneFrame::OnMeter)
    EVT_MENU(CommandId::Key, OrvaneFrame::OnKey)
    EVT_UPDATE_UI_RANGE(CommandId::NoteWhole, CommandId::Key, OrvaneFrame::OnUpdateTool)
    EVT_SIZE(OrvaneFrame::OnSize)
    EVT_MENU(wxID_ZOOM_IN, OrvaneFrame::OnZoomStep)
    EVT_MENU(wxID_ZOOM_OUT, OrvaneFrame::OnZoomStep)
    EVT_UPDATE_UI(wxID_ZOOM_IN, OrvaneFrame::OnUpdateNeedsView)
    EVT_UPDATE_UI(wxID_ZOOM_OUT, OrvaneFrame::OnUpdateNeedsView)
    EVT_MENU(CommandId::FitPage, OrvaneFrame::OnFit)
    EVT_MENU(CommandId::FitWidth, OrvaneFrame::OnFit)
    EVT_MENU(CommandId::ConcertPitch, OrvaneFrame::OnConcertPitch)
    EVT_UPDATE_UI(CommandId::ConcertPitch, OrvaneFrame::OnUpdateConcertPitch)
    EVT_UPDATE_UI(CommandId::FitPage, OrvaneFrame::OnUpdateNeedsView)
    EVT_UPDATE_UI(CommandId::FitWidth, OrvaneFrame::OnUpdateNeedsView)
    EVT_MENU(CommandId::SelectAll, OrvaneFrame::OnSelectAll)
    EVT_UPDATE_UI(CommandId::SelectAll, OrvaneFrame::OnUpdateNeedsView)
wxEND_EVENT_TABLE()
// clang-format on

OrvaneFrame::OrvaneFrame(wxDocManager* manager, wxFrame* parent, wxWindowID id, const wxString& title,
                         const wxPoint& pos, const wxSize& size, long style)
    : wxDocParentFrame(manager, parent, id, title, pos, size, style, "frame"),
      m_editMode(CommandId::SelectionMode),
      m_tool(CommandId::NoteWhole)
{
    SetTitle(CatalogueText("Orvane", "Title"));

    const wxString iconFile = CatalogueText("Orvane", "Icon");
    if (!iconFile.empty() && wxFileExists(iconFile)) {
        // Silences the log while the icon is loaded: an unreadable file leaves the window with its
        // default icon and brings no message.
        wxLogNull quiet;
        wxIcon icon(iconFile, wxBITMAP_TYPE_BMP);
        if (icon.IsOk())
            SetIcons(wxIconBundle(icon));
    }

    // Created before the bars because LayoutEditBar, which OnSize also runs, sizes the canvas
    // without checking that it exists.
    m_canvas = new OrvaneCanvas(this, wxDefaultPosition, wxDefaultSize, wxSUNKEN_BORDER | wxCLIP_CHILDREN);
    wxColour workspace = wxSystemSettings::GetColour(wxSYS_COLOUR_APPWORKSPACE);
    // GTK themes report a white workspace, on which white pages would vanish.
    if (!workspace.IsOk() || workspace.GetLuminance() > 0.9)
        workspace = wxColour(0x8c, 0x8f, 0x94);
    m_canvas->SetBackgroundColour(workspace);
    m_canvas->ClearBackground();

    m_menuBar = new wxMenuBar;
    MenuFile* file = new MenuFile(m_menuBar);
    MenuEdit* edit = new MenuEdit(m_menuBar);
    MenuView* view = new MenuView(m_menuBar);
    MenuHelpAbout* help = new MenuHelpAbout(m_menuBar);
    file->Build();
    edit->Build();
    view->Build();
    help->Build();
    SetMenuBar(m_menuBar);
    auto* documents = dynamic_cast<OrvaneDocManager*>(manager);
    // The menu bar is searched only after the menus are built. Without the item, or with another
    // kind of document manager, m_recentMenu stays null and the destructor has nothing to hand
    // back.
    if (wxMenuItem* recent = m_menuBar->FindItem(CommandId::OpenRecent); recent && documents) {
        m_recentMenu = recent->GetSubMenu();
        // The history first adopts the submenu, so that files opened later appear in it, and then
        // lists the files it already knows.
        documents->FileHistoryUseMenu(m_recentMenu);
        documents->FileHistoryAddFilesToMenu(m_recentMenu);
    }
    m_canvas->SetStartHint(new StartHint(this, m_canvas, documents));

    m_fileViewBar = CreateFileViewBar(true, true);
    SetToolBar(m_fileViewBar);
    // Not passed to SetToolBar: a frame manages one toolbar, so this one is placed by hand in
    // LayoutEditBar.
    m_editBar = CreateEditBar(false);

    m_statusBar = new wxStatusBar(this, CommandId::StatusBar, wxSTB_SIZEGRIP, "statusBar");
    SetStatusBar(m_statusBar);

    // The zoom keys as keyboards give them besides the menus' Ctrl++ and
    // Ctrl+-: Ctrl+= (plus without Shift) and the keypad's plus and minus.
    wxAcceleratorEntry zoomKeys[] = {
        {wxACCEL_CTRL, '=', wxID_ZOOM_IN},
        {wxACCEL_CTRL, WXK_NUMPAD_ADD, wxID_ZOOM_IN},
        {wxACCEL_CTRL, WXK_NUMPAD_SUBTRACT, wxID_ZOOM_OUT},
    };
    // These keys arrive as menu commands with the zoom ids, so they end in OnZoomStep just as the
    // menu items do.
    SetAcceleratorTable(wxAcceleratorTable(WXSIZEOF(zoomKeys), zoomKeys));
    // Comes last, when toolbar and status bar have taken their share of the client area.
    LayoutEditBar();
}

OrvaneFrame::~OrvaneFrame()
{
    // The menu dies with the menu bar, so the file history must let go of it first or it would
    // later update a deleted menu.
    if (m_recentMenu && GetDocumentManager())
        GetDocumentManager()->FileHistoryRemoveMenu(m_recentMenu);
}

// The caller stores the result in m_fileViewBar and passes it to SetToolBar; until then the frame
// does not place it.
ToolBarHorizontal* OrvaneFrame::CreateFileViewBar(bool fileTools, bool viewTools)
{
    auto* bar = new ToolBarHorizontal(this, CommandId::HorizontalToolBar, wxDefaultPosition, wxDefaultSize,
                                      wxTB_HORIZONTAL | wxTB_FLAT, "panel");
    bar->Build(fileTools, viewTools);
    return bar;
}

// The caller stores the result in m_editBar and then calls LayoutEditBar, which gives the bar its
// real size.
ToolBarVertical* OrvaneFrame::CreateEditBar(bool showRests)
{
    auto* bar = new ToolBarVertical(this, CommandId::VerticalToolBar, wxPoint(0, 0), wxDefaultSize,
                                    wxTB_VERTICAL | wxTB_FLAT, "panel");
    bar->Build(showRests);
    return bar;
}

bool OrvaneFrame::HasView() const
{
    return m_canvas && m_canvas->GetView();
}

void OrvaneFrame::RefreshDocument()
{
    // Goes through the document rather than repainting the canvas, so that other views of the same
    // document are updated too.
    if (HasView() && m_canvas->GetView()->GetDocument())
        m_canvas->GetView()->GetDocument()->UpdateAllViews();
}

void OrvaneFrame::StoreZoom(uint16_t zoom)
{
    m_zoom = zoom;
    // The box is looked up on each call because its toolbar can be rebuilt or destroyed; when
    // there is none, only m_zoom changes. A zoom of 150 is shown as "150%".
    if (auto* box = wxDynamicCast(FindWindow(CommandId::ZoomCombo), wxComboBox))
        box->SetValue(wxString::Format("%u%%", static_cast<unsigned>(zoom)));
}

// Takes the value as it is: the limits of 40 to 400 are applied in ParseZoom and NextZoom, not
// here.
void OrvaneFrame::SetZoom(uint16_t zoom)
{
    StoreZoom(zoom);
    RefreshDocument();
}

int OrvaneFrame::ParseZoom(const wxString& text)
{
    // A whole number, blanks and a percent sign around it allowed.
    wxString number = text;
    // Traced for " 150 % ": the outer blanks go, then the percent sign, then the blank before it,
    // leaving "150". Just one sign is removed, so "50%%" is refused.
    number.Trim(true).Trim(false);
    if (number.EndsWith("%"))
        number.RemoveLast().Trim(true);
    long value = 0;
    // IsNumber admits digits and a leading sign, so "12.5" fails there and "-50" at the lower
    // limit. A number too large for a long fails in ToLong. Both 40 and 400 are accepted.
    if (number.empty() || !number.IsNumber() || !number.ToLong(&value) || value < 40 || value > 400)
        return 0;
    return static_cast<int>(value);
}

void OrvaneFrame::OnZoom(wxCommandEvent& event)
{
    const int zoom = ParseZoom(event.GetString());
    if (zoom == 0 || !HasView()) {
        // Anything but a zoom the editor offers puts the current one back.
        StoreZoom(m_zoom);
        return;
    }
    m_canvas->ZoomAbout(zoom, m_canvas->GetViewCentre());
}

int OrvaneFrame::NextZoom(int zoom, bool in)
{
    // The zoom box's choices, widened to its limits.
    static const int kSteps[] = {40, 50, 75, 100, 150, 200, 300, 400};
    // The starting zoom need not be a step itself: from 120, in gives 150 and out gives 100. At
    // the ends the loops find nothing and the limit is returned.
    if (in) {
        for (int step : kSteps)
            if (step > zoom)
                return step;
        return 400;
    }
    // Walks from the largest step down, so the first one below the zoom is the nearest.
    for (auto it = std::rbegin(kSteps); it != std::rend(kSteps); ++it)
        if (*it < zoom)
            return *it;
    return 40;
}

void OrvaneFrame::ZoomStep(bool in)
{
    ZoomStepAbout(in, m_canvas->GetViewCentre());
}

void OrvaneFrame::ZoomStepAbout(bool in, const wxPoint& anchor)
{
    if (HasView())
        m_canvas->ZoomAbout(NextZoom(m_zoom, in), anchor);
}

void OrvaneFrame::OnFit(wxCommandEvent& event)
{
    if (!HasView())
        return;
    // Both fit commands share this handler; an id other than FitWidth fits the page.
    if (event.GetId() == CommandId::FitWidth)
        m_canvas->FitWidth();
    else
        m_canvas->FitPage();
}

void OrvaneFrame::OnConcertPitch(wxCommandEvent& event)
{
    // Only the view changes: the score keeps its written pitch.
    SetShowsConcertPitch(event.IsChecked());
    RefreshDocument();
}

void OrvaneFrame::OnUpdateConcertPitch(wxUpdateUIEvent& event)
{
    // One choice for every window.
    event.Check(ShowsConcertPitch());
}

void OrvaneFrame::OnZoomStep(wxCommandEvent& event)
{
    ZoomStep(event.GetId() == wxID_ZOOM_IN);
}

void OrvaneFrame::SetEditMode(int mode)
{
    // Choosing the mode already in force skips the change, so selection and cursor stay. The
    // toolbar is still refreshed, because the click itself may have toggled a button.
    if (mode != m_editMode)
        ChangeEditMode(mode);
    ShowToolsInForce();
}

void OrvaneFrame::ChangeEditMode(int mode)
{
    m_editMode = mode;
    // The tool stays chosen in every mode: it is the one shown pressed, and
    // writing takes it up again.
    if (mode != CommandId::SelectionMode && HasView()) {
        m_canvas->ClearSelection();
        RefreshDocument();
    }
    switch (mode) {
    case CommandId::InsertionMode:
        m_canvas->SetCursor(wxCursor(wxCURSOR_PENCIL));
        break;
    case CommandId::DeletionMode:
        m_canvas->SetCursor(wxCursor(wxCURSOR_BULLSEYE));
        break;
    default:
        m_canvas->SetCursor(wxCursor(wxCURSOR_ARROW));
        break;
    }
}

void OrvaneFrame::LayoutEditBar()
{
    int clientWidth = 0, clientHeight = 0;
    GetClientSize(&clientWidth, &clientHeight);
    int barWidth = 0;
    if (m_editBar) {
        // Its own width, the full height.
        m_editBar->SetSize(0, 0, m_editBar->GetBestSize().GetWidth(), clientHeight);
        // Reads back the width the bar really got, so the canvas starts exactly at its right edge.
        barWidth = m_editBar->GetSize().GetWidth();
    }
    // Without the editing toolbar the canvas takes the whole client area.
    m_canvas->SetSize(barWidth, 0, std::max(0, clientWidth - barWidth), clientHeight);
}

void OrvaneFrame::OnUpdateNeedsView(wxUpdateUIEvent& event)
{
    event.Enable(HasView());
}

void OrvaneFrame::OnUpdateEditMode(wxUpdateUIEvent& event)
{
    // The command ids double as the mode values, so the id can be compared with the mode directly.
    event.Check(event.GetId() == m_editMode);
    event.Enable(HasView());
}

void OrvaneFrame::OnUpdateTool(wxUpdateUIEvent& event)
{
    event.Enable(HasView());
    // The Edit menu's Key, Clef and Time signature open dialogs and carry no
    // check box; everything else shows the tool a click writes with, and
    // nothing while the mode does not write.
    const auto* menu = dynamic_cast<const wxMenu*>(event.GetEventObject());
    if (menu) {
        const wxMenuItem* item = menu->FindItem(event.GetId());
        // The toolkit asserts when a menu item that is not checkable gets checked, so such items
        // are only enabled or disabled.
        if (!item || !item->IsCheckable())
            return;
    }
    event.Check(IsToolShown(event.GetId()));
}

bool OrvaneFrame::IsToolShown(int tool) const
{
    // Outside insertion mode this is false for every tool, though m_tool still holds the last
    // choice.
    return m_editMode == CommandId::InsertionMode && tool == m_tool;
}

void OrvaneFrame::OnSelectAll(wxCommandEvent& /*event*/)
{
    if (HasView())
        m_canvas->SelectAll();
}

void OrvaneFrame::OnEditMode(wxCommandEvent& event)
{
    SetEditMode(event.GetId());
}

void OrvaneFrame::OnTool(wxCommandEvent& event)
{
    m_tool = event.GetId();
    // A rest chosen from the Edit menu while the toolbar shows notes (or the
    // other way round) brings its family onto the toolbar, pressed.
    const bool isRest = m_tool >= CommandId::RestWhole && m_tool <= CommandId::RestSixtyFourth;
    const bool isNote = m_tool >= CommandId::NoteWhole && m_tool <= CommandId::NoteSixtyFourth;
    // A tool that is neither note nor rest, such as the tie, leaves the family shown as it is.
    if ((isRest && !m_restsShown) || (isNote && m_restsShown))
        ShowDurationFamily(isRest);
    // Comes after any rebuilding, so the toolbar refreshed at the end of SetEditMode is the new
    // one.
    SetEditMode(CommandId::InsertionMode);
}

void OrvaneFrame::ShowToolsInForce()
{
    // The element tools are toggles: the click that chose one may have
    // released it (or left the previous one pressed) until the next update.
    if (m_editBar)
        m_editBar->UpdateWindowUI();
}

void OrvaneFrame::ShowDurationFamily(bool rests)
{
    m_restsShown = rests;
    // A duration tool becomes the same duration of the other family, so the
    // tool shown pressed is still the one in force.
    m_tool = ToolOfFamily(m_tool, m_restsShown);
    // With the toolbar hidden only the two fields change, and OnEditBar builds the right family
    // when it is shown again.
    if (m_editBar) {
        m_editBar->Destroy();
        m_editBar = CreateEditBar(m_restsShown);
        LayoutEditBar();
        UpdateWindowUI(wxUPDATE_UI_RECURSE);
    }
}

int OrvaneFrame::ToolOfFamily(int tool, bool rests)
{
    const bool isNote = tool >= CommandId::NoteWhole && tool <= CommandId::NoteSixtyFourth;
    const bool isRest = tool >= CommandId::RestWhole && tool <= CommandId::RestSixtyFourth;
    // One offset serves all durations, which requires both families to list them in the same
    // order. For NoteWhole it gives NoteWhole + (RestWhole - NoteWhole), that is RestWhole.
    const int offset = CommandId::RestWhole - CommandId::NoteWhole;
    if (rests && isNote)
        return tool + offset;
    if (!rests && isRest)
        return tool - offset;
    return tool;
}

void OrvaneFrame::OnToolBars(wxCommandEvent& /*event*/)
{
    // Both check marks are read, whichever item was clicked, because one toolbar carries both
    // groups.
    const bool fileTools = m_menuBar->IsChecked(CommandId::FileBar);
    const bool viewTools = m_menuBar->IsChecked(CommandId::ViewBar);
    if (!fileTools && !viewTools) {
        if (m_fileViewBar) {
            // The frame is detached from the bar before the bar is destroyed, so it does not keep
            // a pointer to a deleted window. The client area then grows, hence the new layout.
            SetToolBar(nullptr);
            m_fileViewBar->Destroy();
            m_fileViewBar = nullptr;
            LayoutEditBar();
        }
        return;
    }
    // A bar that exists changes its contents in place; a new one is made only after both groups
    // had been hidden.
    if (m_fileViewBar) {
        m_fileViewBar->Rebuild(fileTools, viewTools);
        return;
    }
    m_fileViewBar = CreateFileViewBar(fileTools, viewTools);
    SetToolBar(m_fileViewBar);
    LayoutEditBar();
}

void OrvaneFrame::OnEditBar(wxCommandEvent& event)
{
    if (!event.IsChecked()) {
        if (m_editBar) {
            m_editBar->Destroy();
            // Cleared before the layout runs, which takes a null pointer to mean that the canvas
            // gets the full width.
            m_editBar = nullptr;
            LayoutEditBar();
        }
        return;
    }
    // A second bar would cover the first and leave it without an owner in m_editBar.
    if (m_editBar)
        return;
    // m_restsShown outlives the bar, so it returns with the family last chosen, even if that
    // changed while it was hidden.
    m_editBar = CreateEditBar(m_restsShown);
    LayoutEditBar();
}

void OrvaneFrame::OnNotesRests(wxCommandEvent& /*event*/)
{
    // The mode is left alone: the current tool changes family, yet insertion does not start as it
    // does in OnTool.
    ShowDurationFamily(!m_restsShown);
}

void OrvaneFrame::OnSize(wxSizeEvent& event)
{
    LayoutEditBar();
    // Lets the base frame handle the size event as well, which it needs to place its own toolbar
    // and status bar.
    event.Skip();
}
