/*
 * Maps a command id to an edit of the open score's selection, run through RunStep under a
 * catalogue text. A line's menu item and its drag tool share a case, so both make the same edit.
 */
#include "ui/LineCommands.h"

#include "app/LanguageManager.h"
#include "edit/LineEdits.h"
#include "edit/ScoreHistory.h"
#include "model/DocumentScoreElement.h"
#include "ui/CommandIds.h"

bool IsLineTool(int tool)
{
    // Relies on the three tool ids being consecutive, 6195 to 6197; LinesTool, 6198, falls
    // outside.
    return tool >= CommandId::LineSlurTool && tool <= CommandId::LineDiminuendoTool;
}

bool RunLineCommand(int id)
{
    DocumentScoreElement* score = DocumentScoreElement::GetInstance();
    auto text = [](const char* key) { return CatalogueText("MenuLines", key); };
    switch (id) {
    case CommandId::LineSlur:
    case CommandId::LineSlurTool: return RunStep(text("StepSlur"), [score] { SlurSelection(score); });
    case CommandId::LineCrescendo:
    case CommandId::LineCrescendoTool:
        return RunStep(text("StepCrescendo"), [score] { HairpinSelection(score, WedgeType::Crescendo); });
    case CommandId::LineDiminuendo:
    case CommandId::LineDiminuendoTool:
        return RunStep(text("StepDiminuendo"), [score] { HairpinSelection(score, WedgeType::Diminuendo); });
    case CommandId::LineRemove: return RunStep(text("StepRemoveLines"), [score] { RemoveSelectedLines(score); });
    // Other ids run no step.
    default: return false;
    }
}
