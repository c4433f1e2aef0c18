// Edit › Marks and Edit › Dynamics: the marks and dynamics the user writes
// on the selection, one menu item each, with their catalogue keys (group
// "MenuMarks"). The menus are built from these tables and the frame finds
// the item's mark in them.
#pragma once

#include <vector>

#include "model/NoteMarks.h"

class wxMenu;

struct MarkCommand {
    int id;
    MarkKind kind;
    const char* key;
};

struct DynamicCommand {
    int id;
    // Empty: takes the dynamics away.
    const char* dynamic;
    const char* key;
};

const std::vector<MarkCommand>& MarkCommands();
const std::vector<DynamicCommand>& DynamicCommands();
// The two submenus, for the Edit menu; with `pictures` each item also
// shows its mark in the music font (the toolbar's palettes).
wxMenu* BuildMarksMenu(bool pictures = false);
wxMenu* BuildDynamicsMenu(bool pictures = false);
