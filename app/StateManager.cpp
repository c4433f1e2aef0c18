#include "app/StateManager.h"

#include <wx/image.h>

#include "app/LanguageManager.h"
#include "app/MusicFont.h"
#include "app/OrvaneApp.h"
#include "render/TextFont.h"
#include "ui/OrvaneFrame.h"

StateManager::StateManager()
    : m_orvaneApp(OrvaneApp::GetInstance())
{
}

StateManager::~StateManager() = default;

bool StateManager::OnInit()
{
    wxInitAllImageHandlers();
    // Our own fonts are registered privately before anything creates a font.
    MusicFont::RegisterPrivateFont();
    TextFont::Register();
    LanguageManager::GetInstance()->Load("language");
    MusicFont::GetInstance()->LoadOrRebuild();
    const bool ok = m_orvaneApp->Init();
    SetTopWindow(m_orvaneApp->GetFrame());
    return ok;
}

int StateManager::OnExit()
{
    return m_orvaneApp->GetExitCode();
}
