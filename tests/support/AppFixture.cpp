/*
 * Starts the application on the first call that needs it and opens and closes documents through
 * its manager. DocManager goes through Frame, so a test may call any of these functions first.
 */
#include "support/AppFixture.h"

#include <wx/app.h>
#include <wx/docview.h>

#include "edit/InstrumentList.h"
#include "app/LanguageManager.h"
#include "app/OrvaneApp.h"
#include "ui/OrvaneFrame.h"

namespace TestApp {

OrvaneFrame* Frame()
{
    static bool initialised = false;
    if (!initialised) {
        // Set before the loading, so that a call arriving while Pump handles events does not start
        // the application again.
        initialised = true;
        LanguageManager::GetInstance()->LoadFile(ORVANE_SOURCE_DIR "/resources/Language.idm");
        InstrumentList::GetInstance()->Load(ORVANE_SOURCE_DIR "/resources/Instruments.xml");
        OrvaneApp::GetInstance()->Init();
        Pump(100);
    }
    return OrvaneApp::GetInstance()->GetFrame();
}

wxDocManager* DocManager()
{
    Frame();
    return OrvaneApp::GetInstance()->GetDocManager();
}

void CloseDocuments()
{
    wxDocManager* manager = DocManager();
    for (wxDocument* doc : manager->GetDocumentsVector())
        doc->Modify(false);
    manager->CloseDocuments(true);
    // Waits until the manager's list is really empty before the caller goes on.
    PumpUntil([manager] { return manager->GetDocumentsVector().empty(); });
}

bool NewDocument()
{
    CloseDocuments();
    wxDocument* doc = DocManager()->CreateDocument(wxString(), wxDOC_NEW);
    Pump(0);
    return doc != nullptr;
}

} // namespace TestApp
