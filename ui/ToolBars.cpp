/*
 * Fills two toolbars with tools whose ids are command ids, so that a click arrives as that
 * command. The texts are looked up in the catalogue while a bar is built, so a bar has to be built
 * again to show others. Each Build adds its tools to whatever the bar already holds and ends with
 * Realize, which makes them appear; the horizontal bar's Rebuild clears it first.
 */
#include "ui/ToolBars.h"

#include <tuple>

#include <wx/artprov.h>
#include <wx/combobox.h>

#include "app/LanguageManager.h"
#include "ui/CommandIds.h"
#include "ui/CompactToolButtons.h"
#include "ui/MarkCommands.h"
#include "ui/MarkPictures.h"
#include "ui/ToolPictures.h"
#include "ui/VoicePictures.h"

namespace {

// The one catalogue text serves as the label and as the short help shown as a tooltip; the long
// help stays empty.
void AddPictureTool(wxToolBar* bar, int id, const char* group, const char* key, ToolPicture picture,
             wxItemKind kind = wxITEM_NORMAL)
{
    const wxString label = CatalogueText(group, key);
    bar->AddTool(id, label, GetToolBitmap(picture), wxNullBitmap, kind, label, wxString());
}

} // namespace

ToolBarHorizontal::ToolBarHorizontal(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                     const wxSize& size, long style, const wxString& name)
    : wxToolBar(parent, id, pos, size, style, name)
{
    SetToolBitmapSize(wxSize(19, 19));
}

// Expects an empty bar, as nothing here removes tools. The voice tools and palettes come with
// either flag; with both false no tool is added and the zoom box is null.
void ToolBarHorizontal::Build(bool fileTools, bool viewTools)
{
    if (fileTools) {
        AddPictureTool(this, CommandId::New, "FileBar", "New", ToolPicture::New);
        AddPictureTool(this, CommandId::Import, "FileBar", "Import", ToolPicture::Import);
        AddPictureTool(this, CommandId::Export, "FileBar", "Export", ToolPicture::Export);
        AddPictureTool(this, CommandId::Information, "FileBar", "Information", ToolPicture::Information);
        AddPictureTool(this, CommandId::Print, "FileBar", "Print", ToolPicture::Print);
        AddPictureTool(this, CommandId::PrintPreview, "FileBar", "Preview", ToolPicture::Preview);
        AddSeparator();
        // The desktop theme's own undo and redo pictures.
        for (const auto& [id, key, art] : {std::make_tuple(CommandId::Undo, "Undo", wxART_UNDO),
                                            std::make_tuple(CommandId::Redo, "Redo", wxART_REDO)}) {
            // Not through AddPictureTool, which takes only the compiled-in pictures.
            const wxString label = CatalogueText("FileBar", key);
            AddTool(id, label, wxArtProvider::GetBitmap(art, wxART_TOOLBAR, wxSize(19, 19)), wxNullBitmap,
                    wxITEM_NORMAL, label, wxString());
        }
    }
    if (fileTools && viewTools)
        AddSeparator();
    m_zoomBox = nullptr;
    if (viewTools) {
        AddPictureTool(this, CommandId::PageSettings, "ViewBar", "PageSettings", ToolPicture::PageSettings);
        AddPictureTool(this, CommandId::Layout, "ViewBar", "Layout", ToolPicture::Layout);
        const wxString choices[] = {"200%", "150%", "100%", "75%", "50%"};
        // The box can be typed in as well as chosen from; wxTE_PROCESS_ENTER makes Enter send an
        // event of its own, so that a typed value can be taken up. The 5 is the length of choices,
        // and the -1 leaves the height to the toolkit.
        m_zoomBox = new wxComboBox(this, CommandId::ZoomCombo, "100%", wxDefaultPosition,
                                   wxSize(90, -1), 5, choices, wxTE_PROCESS_ENTER, wxDefaultValidator,
                                   "comboBox");
        AddControl(m_zoomBox);
    }
    // The voice a note, rest or triplet goes into, as a group of its own:
    // here, since the editing toolbar has no room left in a window 768
    // pixels high.
    if (fileTools || viewTools) {
        AddSeparator();
        static const char* const kVoices[] = {"Voice1", "Voice2", "Voice3", "Voice4"};
        // The pictures count from 1 but the ids and texts from 0: v = 2 gives the id Voice1 + 2,
        // the text Voice3 and the picture of 3. Neighbouring radio tools form one group, so
        // pressing one releases the others.
        for (int v = 0; v < 4; ++v) {
            const wxString label = CatalogueText("EditBar", kVoices[v]);
            AddTool(CommandId::Voice1 + v, label, GetVoiceBitmap(v + 1), wxNullBitmap, wxITEM_RADIO, label,
                    wxString());
        }
        AddMarkPalettes();
    }
    Realize();
}

void ToolBarHorizontal::AddMarkPalettes()
{
    // Drop-down tools: the arrow opens the palette the toolbar keeps; a
    // click on the picture reaches the frame, which opens the same items.
    // Either way an item runs the Edit menu's command for it.
    AddSeparator();
    // The drawn pictures take the height of the bar's bitmaps, set to 19 in the constructor, to
    // match the other tools.
    const int size = GetToolBitmapSize().GetHeight();
    const struct {
        int id;
        const char* key;
        wxBitmap picture;
        wxMenu* palette;
    } palettes[] = {
        {CommandId::MarksPalette, "MarksPalette", GetMarkBitmap(MarkKind::Accent, size), BuildMarksMenu(true)},
        {CommandId::DynamicsPalette, "DynamicsPalette", GetDynamicBitmap("mf", size), BuildDynamicsMenu(true)},
    };
    for (const auto& palette : palettes) {
        const wxString label = CatalogueText("MenuMarks", palette.key);
        AddTool(palette.id, label, palette.picture, wxNullBitmap, wxITEM_DROPDOWN, label, wxString());
        // The tool is looked up by its id, so it has to be in the bar first.
        SetDropdownMenu(palette.id, palette.palette); // the tool owns the menu
    }
}

void ToolBarHorizontal::Rebuild(bool fileTools, bool viewTools)
{
    // A pointer taken from GetZoomBox before this call is dead afterwards, so callers have to
    // fetch the new box and bind to it again whatever they had bound to the old one.
    ClearTools(); // also destroys the zoom box
    m_zoomBox = nullptr;
    Build(fileTools, viewTools);
}

ToolBarVertical::ToolBarVertical(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                 const wxSize& size, long style, const wxString& name)
    : wxToolBar(parent, id, pos, size, style, name)
{
    SetToolBitmapSize(wxSize(19, 19));
    SetMargins(0, 0);
    UseCompactToolButtons(this);
}

void ToolBarVertical::Build(bool showRests)
{
    // The element tools are toggles, not a radio group: a click on the one
    // already pressed still reaches the frame (a duration starts writing,
    // Clef, Meter and Key open their dialog again), and none is pressed while
    // the mode does not write. The frame's update handler keeps at most one
    // pressed.
    const wxItemKind kElementTool = wxITEM_CHECK;
    // The modes are the only radio tools on this bar, and the separator after them closes their
    // group: pressing one releases the other two.
    AddPictureTool(this, CommandId::SelectionMode, "EditBar", "Select", ToolPicture::Select, wxITEM_RADIO);
    AddPictureTool(this, CommandId::InsertionMode, "EditBar", "Write", ToolPicture::Write, wxITEM_RADIO);
    AddPictureTool(this, CommandId::DeletionMode, "EditBar", "Erase", ToolPicture::Erase, wxITEM_RADIO);
    AddSeparator();
    // The key names the kind of duration shown below, while the picture is of the other kind: a
    // quarter note while the bar shows rests, a whole rest while it shows notes.
    if (showRests)
        AddPictureTool(this, CommandId::NotesRests, "EditBar", "Rests", ToolPicture::NoteQuarter);
    else
        AddPictureTool(this, CommandId::NotesRests, "EditBar", "Notes", ToolPicture::RestWhole);

    static const char* const kDurations[] = {"Whole", "Half", "Quarter", "Eighth",
                                             "Sixteenth", "ThirtySecond", "SixtyFourth"};
    // Notes and rests have the same seven durations in the same order, so a first id, a first
    // picture and an offset are enough: with showRests and i = 2 the tool gets the id RestWhole +
    // 2, the text Quarter and the picture RestQuarter. A value inserted among the seven in
    // CommandId or ToolPicture would shift the later ones.
    const int firstId = showRests ? CommandId::RestWhole : CommandId::NoteWhole;
    const int firstPicture = static_cast<int>(showRests ? ToolPicture::RestWhole : ToolPicture::NoteWhole);
    for (int i = 0; i < 7; ++i)
        AddPictureTool(this, firstId + i, "EditBar", kDurations[i], static_cast<ToolPicture>(firstPicture + i),
                kElementTool);
    AddPictureTool(this, CommandId::Dot, "EditBar", "Dot", ToolPicture::Dot, kElementTool);
    AddPictureTool(this, CommandId::AccidentalFlat, "MenuEdit", "AccidentalFlat", ToolPicture::Flat, kElementTool);
    AddPictureTool(this, CommandId::AccidentalDoubleFlat, "MenuEdit", "AccidentalDoubleFlat", ToolPicture::DoubleFlat,
            kElementTool);
    AddPictureTool(this, CommandId::AccidentalNatural, "MenuEdit", "AccidentalNatural", ToolPicture::Natural,
            kElementTool);
    AddPictureTool(this, CommandId::AccidentalSharp, "MenuEdit", "AccidentalSharp", ToolPicture::Sharp, kElementTool);
    AddPictureTool(this, CommandId::AccidentalDoubleSharp, "MenuEdit", "AccidentalDoubleSharp",
            ToolPicture::DoubleSharp, kElementTool);
    AddPictureTool(this, CommandId::Triplet, "EditBar", "Triplet", ToolPicture::Triplet, kElementTool);
    AddPictureTool(this, CommandId::Tie, "EditBar", "Tie", ToolPicture::Tie, kElementTool);
    // Beams and Lines are ordinary buttons and do not stay pressed.
    AddPictureTool(this, CommandId::BeamTool, "EditBar", "Beams", ToolPicture::Beam);
    AddPictureTool(this, CommandId::LinesTool, "MenuLines", "LinesTool", ToolPicture::Lines);
    AddPictureTool(this, CommandId::Clef, "EditBar", "Clef", ToolPicture::Clef, kElementTool);
    AddPictureTool(this, CommandId::Meter, "EditBar", "Meter", ToolPicture::Meter, kElementTool);
    AddPictureTool(this, CommandId::Key, "EditBar", "Key", ToolPicture::Key, kElementTool);
    Realize();
}
