/*
 * Fills the menu bar's menus with command ids and catalogue labels; what the commands do is
 * decided by whoever handles the ids. Each Build first puts its menu on the bar under its title,
 * then adds the items in the order they appear. The Edit menu is the largest and nests submenus,
 * some built here and some taken from the mark tables. The beam and line menus come from free
 * functions, so that another owner can ask for a copy of its own.
 */
#include "ui/Menus.h"

#include "app/LanguageManager.h"
#include "model/ConcertPitch.h"
#include "ui/CommandIds.h"
#include "ui/MarkCommands.h"

// Run Build once for each menu: a second call would append the menu and all its items again.
void MenuFile::Build()
{
    // The menu bar takes ownership of a menu appended to it, so the menu must be allocated with
    // new and not deleted by its creator.
    m_bar->Append(this, CatalogueText("MenuFile", "File"));
    auto item = [this](int id, const char* key) {
        const wxString label = CatalogueText("MenuFile", key);
        // The status bar shows the label without its mnemonic and accelerator.
        Append(id, label, wxStripMenuCodes(label), wxITEM_NORMAL);
    };
    item(CommandId::New, "New");
    item(CommandId::Import, "Import");
    item(CommandId::ImportOnePart, "ImportOnePart");
    // The document manager fills it with the recent files.
    Append(CommandId::OpenRecent, CatalogueText("MenuFile", "OpenRecent"), new wxMenu);
    AppendSeparator();
    item(CommandId::Save, "Save");
    item(CommandId::SaveAs, "SaveAs");
    item(CommandId::Export, "Export");
    AppendSeparator();
    item(CommandId::Information, "Information");
    AppendSeparator();
    item(CommandId::PrintPreview, "PrintPreview");
    item(CommandId::Print, "Print");
    AppendSeparator();
    item(CommandId::FileExit, "FileExit");
}

void MenuEdit::Build()
{
    m_bar->Append(this, CatalogueText("MenuEdit", "Edit"));
    auto text = [](const char* key) { return CatalogueText("MenuEdit", key); };
    // The history names the step in these labels once there is one.
    Append(CommandId::Undo, text("Undo") + "\tCtrl+Z");
    // wxWidgets reads what follows the tab as the accelerator. It is added here, so the catalogue
    // holds the words alone and a translation cannot change the shortcut.
    Append(CommandId::Redo, text("Redo") + "\tCtrl+Shift+Z");
    AppendSeparator();
    // Adjacent radio items form one group, in which checking one unchecks the others. The
    // separators before and after bound the group, and an item of another kind put between these
    // three would split it.
    Append(CommandId::SelectionMode, text("SelectionMode"), wxString(), wxITEM_RADIO);
    Append(CommandId::InsertionMode, text("InsertionMode"), wxString(), wxITEM_RADIO);
    Append(CommandId::DeletionMode, text("DeletionMode"), wxString(), wxITEM_RADIO);
    AppendSeparator();
    Append(CommandId::SelectAll, text("SelectAll"));
    AppendSeparator();

    // A submenu belongs to the menu it is appended to, so none of the menus created in this method
    // is deleted here.
    wxMenu* measure = new wxMenu;
    measure->Append(CommandId::AddMeasure, text("AddMeasure"));
    measure->Append(CommandId::RemoveMeasure, text("RemoveMeasure"));
    Append(CommandId::EditMeasure, text("EditMeasure"), measure);
    Append(CommandId::Parts, text("Parts"));

    // The order must match the ids that follow NoteWhole and RestWhole, because the loop below
    // pairs them by position: i = 2 gives "Quarter" with NoteWhole + 2 and RestWhole + 2.
    static const char* const kDurations[] = {"Whole", "Half", "Quarter", "Eighth",
                                             "Sixteenth", "ThirtySecond", "SixtyFourth"};
    wxMenu* insert = new wxMenu;
    wxMenu* notes = new wxMenu;
    wxMenu* rests = new wxMenu;
    // The bound is the length of kDurations, written out; a change to the table has to be made
    // here too.
    for (int i = 0; i < 7; ++i) {
        notes->AppendCheckItem(CommandId::NoteWhole + i, text(kDurations[i]));
        rests->AppendCheckItem(CommandId::RestWhole + i, text(kDurations[i]));
    }
    insert->Append(CommandId::Note, text("Note"), notes);
    insert->Append(CommandId::Rest, text("Rest"), rests);
    // These three open their dialog: plain items, no check box.
    insert->Append(CommandId::Key, text("Key"));
    insert->Append(CommandId::Clef, text("Clef"));
    insert->Append(CommandId::Meter, text("Meter"));
    Append(CommandId::Insert, text("Insert"), insert);

    wxMenu* apply = new wxMenu;
    wxMenu* accidental = new wxMenu;
    accidental->AppendCheckItem(CommandId::AccidentalFlat, text("AccidentalFlat"));
    accidental->AppendCheckItem(CommandId::AccidentalDoubleFlat, text("AccidentalDoubleFlat"));
    accidental->AppendCheckItem(CommandId::AccidentalNatural, text("AccidentalNatural"));
    accidental->AppendCheckItem(CommandId::AccidentalSharp, text("AccidentalSharp"));
    accidental->AppendCheckItem(CommandId::AccidentalDoubleSharp, text("AccidentalDoubleSharp"));
    apply->Append(CommandId::Accidental, text("Accidental"), accidental);
    apply->AppendCheckItem(CommandId::Triplet, text("Triplet"));
    apply->AppendCheckItem(CommandId::Dot, text("Dot"));
    apply->AppendCheckItem(CommandId::Tie, text("Tie"));
    Append(CommandId::Apply, text("Apply"), apply);
    Append(CommandId::Lines, CatalogueText("MenuLines", "Lines"), NewLinesMenu());

    Append(CommandId::Beam, text("Beam"), NewBeamMenu());
    // Called without an argument, so pictures stay off and these two submenus show words only.
    Append(CommandId::Marks, CatalogueText("MenuMarks", "Marks"), BuildMarksMenu());
    Append(CommandId::Dynamics, CatalogueText("MenuMarks", "Dynamics"), BuildDynamicsMenu());
    auto* grace = new wxMenu;
    grace->Append(CommandId::GraceAcciaccatura, CatalogueText("MenuGrace", "Acciaccatura"));
    grace->Append(CommandId::GraceAppoggiatura, CatalogueText("MenuGrace", "Appoggiatura"));
    Append(CommandId::GraceNote, CatalogueText("MenuGrace", "GraceNote"), grace);
    Append(CommandId::ChordSymbol, text("ChordSymbol"));
    Append(CommandId::Lyric, text("Lyric"));
}

// Makes a new menu on each call, since a wxMenu can be attached in only one place at a time.
wxMenu* NewBeamMenu()
{
    auto text = [](const char* key) { return CatalogueText("MenuEdit", key); };
    auto* beam = new wxMenu;
    beam->Append(CommandId::BeamJoin, text("BeamJoin"));
    beam->Append(CommandId::BeamBreak, text("BeamBreak"));
    beam->Append(CommandId::BeamAutomatic, text("BeamAutomatic"));
    return beam;
}

wxMenu* NewLinesMenu()
{
    auto text = [](const char* key) { return CatalogueText("MenuLines", key); };
    auto* lines = new wxMenu;
    lines->Append(CommandId::LineSlur, text("Slur"));
    lines->Append(CommandId::LineCrescendo, text("Crescendo"));
    lines->Append(CommandId::LineDiminuendo, text("Diminuendo"));
    lines->AppendSeparator();
    // The tool entries are check items, so that they can show which tool is on; the plain entries
    // above them carry no state.
    lines->AppendCheckItem(CommandId::LineSlurTool, text("SlurTool"));
    lines->AppendCheckItem(CommandId::LineCrescendoTool, text("CrescendoTool"));
    lines->AppendCheckItem(CommandId::LineDiminuendoTool, text("DiminuendoTool"));
    lines->AppendSeparator();
    lines->Append(CommandId::LineRemove, text("RemoveLines"));
    return lines;
}

void MenuView::Build()
{
    m_bar->Append(this, CatalogueText("MenuView", "View"));
    auto text = [](const char* key) { return CatalogueText("MenuView", key); };
    // AppendCheckItem returns the item already in its menu, which wxWidgets requires before Check
    // may be called. The three bars start out ticked.
    AppendCheckItem(CommandId::FileBar, text("FileBar"))->Check(true);
    AppendCheckItem(CommandId::EditBar, text("EditBar"))->Check(true);
    AppendCheckItem(CommandId::ViewBar, text("ViewBar"))->Check(true);
    AppendSeparator();
    Append(CommandId::PageSettings, text("PageSettings"));
    Append(CommandId::Layout, text("Layout"));
    // The tick is read from the model once, while the menu is built; a later change of the setting
    // does not reach the item through this code.
    AppendCheckItem(CommandId::ConcertPitch, text("ConcertPitch"))->Check(ShowsConcertPitch());
    AppendSeparator();
    // The zoom items use the stock ids of wxWidgets, but with labels given here, so the stock
    // labels are not used.
    Append(wxID_ZOOM_IN, text("ZoomIn"));
    Append(wxID_ZOOM_OUT, text("ZoomOut"));
    Append(CommandId::FitPage, text("FitPage"));
    Append(CommandId::FitWidth, text("FitWidth"));
}

void MenuHelpAbout::Build()
{
    m_bar->Append(this, CatalogueText("MenuHelpAbout", "Help"));
    auto text = [](const char* key) { return CatalogueText("MenuHelpAbout", key); };
    Append(CommandId::HelpIndex, text("Index"));
    AppendSeparator();
    Append(CommandId::License, text("License"));
    Append(CommandId::About, text("About"));
}
