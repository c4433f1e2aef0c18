// Edit › Lines: slurs and hairpins from the first to the last selected note,
// and their removal, each one step.
#include "ui/OrvaneFrame.h"

#include <memory>

#include "ui/LineCommands.h"
#include "ui/Menus.h"

void OrvaneFrame::OnLine(wxCommandEvent& event)
{
    RunLineCommand(event.GetId());
}

void OrvaneFrame::OnLinesTool(wxCommandEvent&)
{
    // As the Beams tool: the menu opens under the pointer, its items reach
    // OnLine and OnTool as the Edit menu's do.
    std::unique_ptr<wxMenu> menu(NewLinesMenu());
    PopupMenu(menu.get());
}
