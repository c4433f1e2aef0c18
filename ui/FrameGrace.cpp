// Edit › Grace note: an acciaccatura or an appoggiatura before every
// selected note and chord, as one step.
#include "ui/OrvaneFrame.h"

#include "app/LanguageManager.h"
#include "edit/GraceEdits.h"
#include "edit/ScoreHistory.h"
#include "model/DocumentScoreElement.h"
#include "ui/CommandIds.h"

void OrvaneFrame::OnGrace(wxCommandEvent& event)
{
    DocumentScoreElement* score = DocumentScoreElement::GetInstance();
    const bool acciaccatura = event.GetId() == CommandId::GraceAcciaccatura;
    RunStep(CatalogueText("MenuGrace", "StepGrace"),
            [score, acciaccatura] { AddGraceBeforeSelected(score, acciaccatura); });
}
