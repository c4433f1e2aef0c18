// Edit › Beam: join, break and automatic beams on the selection.
#include "ui/OrvaneFrame.h"

#include <memory>

#include "app/LanguageManager.h"
#include "edit/BeamEdits.h"
#include "edit/ScoreHistory.h"
#include "model/DocumentScoreElement.h"
#include "ui/CommandIds.h"
#include "ui/Menus.h"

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

void OrvaneFrame::OnBeamTool(wxCommandEvent&)
{
    // The menu opens under the pointer, which is on the tool when it was
    // clicked; its items reach OnBeam as the Edit menu's do.
    std::unique_ptr<wxMenu> menu(NewBeamMenu());
    PopupMenu(menu.get());
}
