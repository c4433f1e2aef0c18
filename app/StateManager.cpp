#include "app/StateManager.h"

#include "app/OrvaneApp.h"

#include <wx/image.h>

StateManager::StateManager()
    : m_orvaneApp(OrvaneApp::GetInstance())
{
}

StateManager::~StateManager() = default;

bool StateManager::OnInit()
{
    wxInitAllImageHandlers();
    const bool ok = m_orvaneApp->Init();
    return ok;
}

int StateManager::OnExit()
{
    return m_orvaneApp->GetExitCode();
}
