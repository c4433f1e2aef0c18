/*
 * Shows a panel of command buttons over the canvas and turns a click on one into the menu command
 * of the same id for the main window. Rebuild fills the panel at construction and again when the
 * manager calls its recent files listener; it ends with Place, which also runs after each resize
 * of the canvas. The manager and the canvas both hold a callback into this object, which the
 * destructor takes back.
 */
#include "ui/StartHint.h"

#include <wx/commandlinkbutton.h>
#include <wx/filename.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "app/FileNames.h"
#include "app/LanguageManager.h"
#include "ui/CommandIds.h"
#include "ui/OrvaneDocManager.h"

StartHint::StartHint(wxWindow* frame, wxWindow* canvas, OrvaneDocManager* manager)
    : wxPanel(frame, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_SIMPLE | wxTAB_TRAVERSAL, "startHint"),
      m_canvas(canvas), m_manager(manager)
{
    SetBackgroundColour(*wxWHITE);
    // Button events travel up from child to parent, so this one binding also serves the buttons
    // made by later rebuilds.
    Bind(wxEVT_BUTTON, &StartHint::OnButton, this);
    canvas->Bind(wxEVT_SIZE, &StartHint::OnCanvasSize, this);
    if (m_manager)
        m_manager->AddRecentFilesListener(this, [this] { Rebuild(); });
    Rebuild();
}

StartHint::~StartHint()
{
    if (m_manager)
        m_manager->ForgetRecentFilesListener(this);
    // The weak reference is null once the canvas has been destroyed, and then there is nothing
    // left to unbind.
    if (m_canvas)
        m_canvas->Unbind(wxEVT_SIZE, &StartHint::OnCanvasSize, this);
}

void StartHint::Rebuild()
{
    DestroyChildren();
    auto text = [](const char* key) { return CatalogueText("StartHint", key); };
    auto* column = new wxBoxSizer(wxVERTICAL);
    auto* heading = new wxStaticText(this, wxID_ANY, text("Heading"));
    heading->SetFont(heading->GetFont().Scaled(1.4f).Bold());
    heading->SetInitialSize(); // measured again in its font
    column->Add(heading, 0, wxALL, 12);
    auto button = [this, column](int id, const wxString& label, const wxString& note) {
        column->Add(new wxCommandLinkButton(this, id, label, note, wxDefaultPosition, wxDefaultSize, wxBU_LEFT), 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 12);
    };
    button(CommandId::New, text("New"), text("NewNote"));
    button(CommandId::Import, text("Import"), text("ImportNote"));
    const std::vector<wxString> recent = m_manager ? m_manager->GetRecentFiles() : std::vector<wxString>();
    if (!recent.empty()) {
        auto* title = new wxStaticText(this, wxID_ANY, text("Recent"));
        title->SetFont(title->GetFont().Bold());
        title->SetInitialSize();
        column->Add(title, 0, wxLEFT | wxRIGHT | wxTOP | wxBOTTOM, 12);
        for (size_t i = 0; i < recent.size(); ++i) {
            const wxFileName name(recent[i]);
            // The offset in the id is the index in the recent list, so the third file sends
            // RecentFile + 2.
            button(CommandId::RecentFile + static_cast<int>(i), ShownFileName(name.GetFullName()),
                   ShownFileName(name.GetPath()));
        }
    }
    // Deletes the previous sizer and fits the panel to its new contents; Place needs the resulting
    // size.
    SetSizerAndFit(column);
    Place();
}

void StartHint::Place()
{
    if (!m_canvas)
        return;
    const wxRect area = m_canvas->GetRect();
    const wxSize size = GetSize();
    // Centred across, with a third of the spare height above: a 300 x 400 hint on a 900 x 700
    // canvas lies 300 to the right of and 100 below the canvas's corner. A hint larger than the
    // canvas starts at the corner.
    SetPosition(wxPoint(area.GetX() + std::max(0, (area.GetWidth() - size.GetWidth()) / 2),
                        area.GetY() + std::max(0, (area.GetHeight() - size.GetHeight()) / 3)));
    Raise();
}

void StartHint::OnButton(wxCommandEvent& event)
{
    // As the menu's command, once this click is over: opening a document
    // hides (and a changed list rebuilds) the hint and its buttons.
    wxWindow* top = wxGetTopLevelParent(this);
    if (!top)
        return;
    auto* command = new wxCommandEvent(wxEVT_MENU, event.GetId());
    command->SetEventObject(top);
    top->GetEventHandler()->QueueEvent(command);
}

void StartHint::OnCanvasSize(wxSizeEvent& event)
{
    Place();
    // Lets the canvas's other size handlers run too.
    event.Skip();
}
