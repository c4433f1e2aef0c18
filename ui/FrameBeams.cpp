// Edit › Beam: join, break and automatic beams on the selection.
#include "ui/OrvaneFrame.h"

#include "app/LanguageManager.h"
#include "edit/BeamEdits.h"
#include "edit/ScoreHistory.h"
#include "model/DocumentScoreElement.h"
#include "ui/CommandIds.h"

void OrvaneFrame::OnBeam(wxCommandEvent& event)
{
    DocumentScoreElement* score = DocumentScoreElement::GetInstance();
    switch (event.GetId()) {
    case CommandId::BeamJoin:
        RunStep(CatalogueText("Steps", "BeamJoin"), [score] { JoinSelectedBeams(score); });
        break;
    case CommandId::BeamBreak:
        RunStep(CatalogueText("Steps", "BeamBreak"), [score] { BreakBeamsBeforeSelected(score); });
        break;
    case CommandId::BeamAutomatic:
        RunStep(CatalogueText("Steps", "BeamAutomatic"), [score] { MakeSelectedBeamsAutomatic(score); });
        break;
    default: break;
    }
}
