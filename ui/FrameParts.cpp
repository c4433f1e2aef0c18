// Edit › Parts: the parts of the open score changed in one step.
#include "ui/OrvaneFrame.h"

#include "app/LanguageManager.h"
#include "edit/PartEdits.h"
#include "model/DocumentScoreElement.h"
#include "ui/PartsDialog.h"

void OrvaneFrame::OnParts(wxCommandEvent& /*event*/)
{
    DocumentScoreElement* score = DocumentScoreElement::GetInstance();
    PartsDialog dialog(this, score);
    // The dialog refuses a plan of no part or of too many, saying why.
    if (dialog.ShowModal() == wxID_OK)
        ApplyPartPlan(score, dialog.GetPlan(), CatalogueText("Steps", "Parts"));
}
