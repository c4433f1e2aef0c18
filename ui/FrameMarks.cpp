// Edit › Marks and Edit › Dynamics on the selection, each item one step.
#include "ui/OrvaneFrame.h"

#include "app/LanguageManager.h"
#include "edit/MarkEdits.h"
#include "edit/ScoreHistory.h"
#include "model/DocumentScoreElement.h"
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
