#include "ui/OrvaneDocument.h"

#include "app/LanguageManager.h"
#include "app/MessageBox.h"
#include "edit/ScoreHistory.h"
#include "model/NewScore.h"
#include "musicxml/CatalogueMessage.h"
#include "ui/OrvaneFrame.h"
#include "ui/OrvaneView.h"

wxIMPLEMENT_DYNAMIC_CLASS(OrvaneDocument, wxDocument);

OrvaneDocument::~OrvaneDocument() = default;

wxCommandProcessor* OrvaneDocument::OnCreateCommandProcessor()
{
    auto* history = new ScoreHistory();
    history->SetOnChange([this, history] {
        Modify(history->IsDirty());
        UpdateAllViews();
    });
    return history;
}

bool OrvaneDocument::OnNewDocument()
{
    NewScore::Build();
    UpdateAllViews();
    if (auto* view = wxDynamicCast(GetFirstView(), OrvaneView))
        if (view->GetMainFrame())
            view->GetMainFrame()->SetZoom(100);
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
        Modify(false);
        return true;
    case wxYES:
        return Save();
    default:
        return false;
    }
}
