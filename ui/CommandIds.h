#pragma once
#include <wx/defs.h>

// Command and window ids of the menus, toolbars and main window. New, Import,
// Save, Save As, the recent files, Exit, Help index and About reuse the
// toolkit's standard ids so that the document manager and the document frame
// handle them.
namespace CommandId {
enum : int {
    New = wxID_NEW,
    Import = wxID_OPEN,
    Save = wxID_SAVE,
    SaveAs = wxID_SAVEAS,
    RecentFile = wxID_FILE1, // to wxID_FILE9
    FileExit = wxID_EXIT,
    HelpIndex = wxID_HELP,
    About = wxID_ABOUT,
    // The document manager undoes and redoes on the open document's history.
    Undo = wxID_UNDO,
    Redo = wxID_REDO,
    SelectAll = wxID_SELECTALL,
    FitPage = wxID_ZOOM_FIT,

    Insert = 6041,
    Note = 6042,
    Rest = 6043,
    Apply = 6044,
    Accidental = 6045,
    EditMeasure = 6046,
    AddMeasure = 6047,
    RemoveMeasure = 6048,
    FileBar = 6050,
    EditBar = 6051,
    ViewBar = 6052,
    License = 6054,
    HorizontalToolBar = 6055,
    Information = 6056,
    Print = 6057,
    PrintPreview = 6058,
    PageSettings = 6059,
    Layout = 6060,
    ZoomCombo = 6061,
    VerticalToolBar = 6062,
    SelectionMode = 6063,
    InsertionMode = 6064,
    DeletionMode = 6065,
    NotesRests = 6066,
    NoteWhole = 6067,
    NoteHalf = 6068,
    NoteQuarter = 6069,
    NoteEighth = 6070,
    NoteSixteenth = 6071,
    NoteThirtySecond = 6072,
    NoteSixtyFourth = 6073,
    RestWhole = 6074,
    RestHalf = 6075,
    RestQuarter = 6076,
    RestEighth = 6077,
    RestSixteenth = 6078,
    RestThirtySecond = 6079,
    RestSixtyFourth = 6080,
    Dot = 6081,
    AccidentalFlat = 6082,
    AccidentalDoubleFlat = 6083,
    AccidentalNatural = 6084,
    AccidentalSharp = 6085,
    AccidentalDoubleSharp = 6086,
    Triplet = 6087,
    Tie = 6088,
    Clef = 6089,
    Meter = 6090,
    Key = 6091,
    StatusBar = 6038,
    // Edit › Parts...
    Parts = 6240,
    // File menu: Export (the document manager handles it) and the Open
    // recent submenu.
    Export = 6110,
    OpenRecent = 6111,
    // File menu: Import one part of a file (the document manager handles it).
    ImportOnePart = 6112,
    FitWidth = 6120,
    // Edit › Lines: its submenu and items (ui/FrameLines.cpp).
    Lines = 6190,
    LineSlur = 6191,
    LineCrescendo = 6192,
    LineDiminuendo = 6193,
    LineRemove = 6194,
    // The drag tools of Edit › Lines: a band from the first to the last
    // note, as the tie tool's (ui/LineCommands.h).
    LineSlurTool = 6195,
    LineCrescendoTool = 6196,
    LineDiminuendoTool = 6197,
    // The editing toolbar's Lines tool (it shows the Lines menu).
    LinesTool = 6198,
    // Edit › Beam: its submenu and items.
    Beam = 6130,
    BeamJoin = 6131,
    BeamBreak = 6132,
    BeamAutomatic = 6133,
    // The editing toolbar's Beams tool (it shows the Beam menu).
    BeamTool = 6134,
    // Editing toolbar: the voice new notes and rests go into.
    Voice1 = 6140,
    Voice4 = 6143,
    // Edit › Marks and Edit › Dynamics: submenus and items (ui/MarkCommands).
    Marks = 6200,
    MarkFirst = 6201,
    MarkLast = 6219,
    Dynamics = 6220,
    DynamicFirst = 6221,
    DynamicLast = 6239,
    // Edit › Chord symbol and Edit › Lyric.
    ChordSymbol = 6250,
    Lyric = 6251,
    // View › Concert pitch.
    ConcertPitch = 6290,
    // Edit › Grace note: its submenu, an acciaccatura or an appoggiatura
    // before the selection (FrameGrace.cpp).
    GraceNote = 6300,
    GraceAcciaccatura = 6301,
    GraceAppoggiatura = 6302,
    // File toolbar: the mark and dynamics palettes, drop-down tools showing
    // the items of Edit › Marks and Edit › Dynamics (ui/MarkCommands).
    MarksPalette = 6380,
    DynamicsPalette = 6381,

    NoTool = -3,
};
} // namespace CommandId
