#include "app/StateManager.h"

#include <cstdlib>
#include <string>

#include <wx/image.h>

#include "app/FileNames.h"
#include "app/LanguageManager.h"
#include "app/MusicFont.h"
#include "app/OrvaneApp.h"
#include "render/TextFont.h"
#include "ui/OrvaneFrame.h"

StateManager::StateManager()
    : m_orvaneApp(OrvaneApp::GetInstance())
{
    // The toolkit is not up yet. The editor draws with cairo only, so GDK
    // need not load and probe OpenGL at start-up (a software GL driver costs
    // about a sixth of a second); a GDK_GL the user set is left as it is.
    setenv("GDK_GL", "disable", 0);
}

StateManager::~StateManager() = default;

bool StateManager::OnInit()
{
    wxInitAllImageHandlers();
    KeepFileNameBytes();
    // Our own fonts are registered privately before anything creates a font.
    MusicFont::RegisterPrivateFont();
    TextFont::Register();
    LanguageManager::GetInstance()->Load("language");
    MusicFont::GetInstance()->LoadOrRebuild();
    const bool ok = m_orvaneApp->Init();
    SetTopWindow(m_orvaneApp->GetFrame());
    // Once the window is up: a score an earlier run could not save is
    // offered first, then the file on the command line.
    OrvaneApp* recovering = m_orvaneApp;
    CallAfter([recovering] { recovering->StartRecovery(); });
    // A file named on the command line (as a desktop passes it) is imported
    // once the window is up.
    if (!s_fileArgument.empty()) {
        const wxString file = FileNameFromBytes(s_fileArgument.c_str());
        OrvaneApp* app = m_orvaneApp;
        CallAfter([app, file] { app->OpenAtStart(file); });
    }
    return ok;
}

int StateManager::OnExit()
{
    m_orvaneApp->StopRecovery();
    return m_orvaneApp->GetExitCode();
}
