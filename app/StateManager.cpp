#include "app/StateManager.h"

#include <wx/image.h>

#include "app/LanguageManager.h"
#include "app/OrvaneApp.h"
#include "ui/OrvaneFrame.h"

StateManager::StateManager()
    : m_orvaneApp(OrvaneApp::GetInstance())
{
}

StateManager::~StateManager() = default;

bool StateManager::OnInit()
{
    wxInitAllImageHandlers();
    LanguageManager::GetInstance()->Load("language");
    const bool ok = m_orvaneApp->Init();
    SetTopWindow(m_orvaneApp->GetFrame());
    return ok;
}

int StateManager::OnExit()
{
    return m_orvaneApp->GetExitCode();
}
