// Edit › Lines: slurs and hairpins from the first to the last selected note,
// and their removal, each one step.
#include "ui/OrvaneFrame.h"

#include "app/LanguageManager.h"
#include "edit/LineEdits.h"
#include "edit/ScoreHistory.h"
#include "model/DocumentScoreElement.h"
#include "ui/CommandIds.h"

void OrvaneFrame::OnLine(wxCommandEvent& event)
{
    DocumentScoreElement* score = DocumentScoreElement::GetInstance();
    auto text = [](const char* key) { return CatalogueText("MenuLines", key); };
    switch (event.GetId()) {
    case CommandId::LineSlur: RunStep(text("StepSlur"), [score] { SlurSelection(score); }); break;
    case CommandId::LineCrescendo:
        RunStep(text("StepCrescendo"), [score] { HairpinSelection(score, WedgeType::Crescendo); });
        break;
    case CommandId::LineDiminuendo:
        RunStep(text("StepDiminuendo"), [score] { HairpinSelection(score, WedgeType::Diminuendo); });
        break;
    case CommandId::LineRemove: RunStep(text("StepRemoveLines"), [score] { RemoveSelectedLines(score); }); break;
    default: break;
    }
}
