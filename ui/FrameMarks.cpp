// Edit › Marks and Edit › Dynamics on the selection, each item one step.
#include "ui/OrvaneFrame.h"

#include <memory>

#include <wx/menu.h>

#include "app/LanguageManager.h"
#include "edit/MarkEdits.h"
#include "edit/ScoreHistory.h"
#include "model/DocumentScoreElement.h"
#include "ui/CommandIds.h"
#include "ui/MarkCommands.h"

void OrvaneFrame::OnMark(wxCommandEvent& event)
{
    DocumentScoreElement* score = DocumentScoreElement::GetInstance();
    for (const MarkCommand& command : MarkCommands())
        if (command.id == event.GetId()) {
            const MarkKind kind = command.kind;
            RunStep(CatalogueText("MenuMarks", "StepMark"), [score, kind] { ToggleSelectedMark(score, kind); });
            return;
        }
    for (const DynamicCommand& command : DynamicCommands())
        if (command.id == event.GetId()) {
            const std::string dynamic = command.dynamic;
            RunStep(CatalogueText("MenuMarks", "StepDynamic"), [score, dynamic] { SetSelectedDynamic(score, dynamic); });
            return;
        }
}

void OrvaneFrame::OnMarkPalette(wxCommandEvent& event)
{
    // A click on a palette tool's picture: its items open under the
    // pointer, which is on the tool, and reach OnMark as the Edit menu's do.
    std::unique_ptr<wxMenu> menu(event.GetId() == CommandId::MarksPalette ? BuildMarksMenu(true)
                                                                          : BuildDynamicsMenu(true));
    PopupMenu(menu.get());
}
