/*
 * Ties a score document to its edit history, its recovery data and the new-score setup held by the
 * manager. Each change the history reports updates the modified flag and the views, and setting
 * the flag also notes a recovery step. Unsaved changes are asked about before the destructor drops
 * the recovery data.
 */
#include "ui/OrvaneDocument.h"

#include "app/LanguageManager.h"
#include "app/MessageBox.h"
#include "edit/ScoreHistory.h"
#include "model/NewScore.h"
#include "musicxml/CatalogueMessage.h"
#include "ui/OrvaneDocManager.h"
#include "ui/OrvaneFrame.h"
#include "ui/OrvaneView.h"
#include "ui/Recovery.h"

wxIMPLEMENT_DYNAMIC_CLASS(OrvaneDocument, wxDocument);

OrvaneDocument::~OrvaneDocument()
{
    // Its changes were saved or left on purpose: nothing to recover.
    if (Recovery* recovery = Recovery::GetCurrent())
        recovery->Remove();
}

void OrvaneDocument::Modify(bool modified)
{
    // Set first, so the recovery step is noted with the new flag in place.
    wxDocument::Modify(modified);
    NoteRecoveryStep();
}

wxCommandProcessor* OrvaneDocument::OnCreateCommandProcessor()
{
    auto* history = new ScoreHistory();
    history->SetOnChange([this, history] {
        // Works both ways: a change that leaves the history clean clears the flag.
        Modify(history->IsDirty());
        UpdateAllViews();
    });
    return history;
}

bool OrvaneDocument::OnNewDocument()
{
    auto* manager = dynamic_cast<OrvaneDocManager*>(GetDocumentManager());
    // Taking the setup empties the manager's, so it builds one score only; null gives the default
    // score.
    const std::unique_ptr<NewScore::Setup> setup = manager ? manager->TakeNewScoreSetup() : nullptr;
    if (setup)
        NewScore::Build(*setup);
    else
        NewScore::Build();
    UpdateAllViews();
    if (auto* view = wxDynamicCast(GetFirstView(), OrvaneView))
        if (OrvaneFrame* frame = view->GetMainFrame()) {
            frame->SetZoom(100);
            // No import report speaks of the new score.
            frame->SetStatusText(wxString());
        }
    return wxDocument::OnNewDocument();
}

bool OrvaneDocument::OnSaveModified()
{
    if (!IsModified())
        return true;
    const int answer = ShowMessageBox(CatalogueMessage("OrvaneDocument", "SaveChanges", {GetUserReadableName()}),
                                      CatalogueText("Orvane", "Title"), wxYES_NO | wxCANCEL | wxICON_QUESTION,
                                      GetDocumentWindow());
    switch (answer) {
    case wxNO:
        // Keeps a later check from asking again.
        Modify(false);
        return true;
    case wxYES:
        // A failed or cancelled save returns false, like Cancel, and the document stays open.
        return Save();
    default:
        return false;
    }
}
