#include "app/StateManager.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include <wx/image.h>

#include "app/FileNames.h"
#include "edit/InstrumentList.h"
#include "app/LanguageManager.h"
#include "app/MessageBox.h"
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
    // After the catalogue, which holds the instruments' names; a faulty
    // list is said by the new-score dialog, which then offers one staff.
    InstrumentList::GetInstance()->Load(InstrumentList::kFileName);
    MusicFont::GetInstance()->LoadOrRebuild();
    const bool ok = m_orvaneApp->Init();
    SetTopWindow(m_orvaneApp->GetFrame());
    // A missing or faulty catalogue is said once, over the window, whose
    // menus carry the built-in texts.
    const wxString problem = LanguageManager::GetInstance()->GetProblem();
    if (ok && !problem.empty()) {
        wxWindow* frame = m_orvaneApp->GetFrame();
        CallAfter([problem, frame] {
            ShowMessageBox(problem, LanguageManager::GetInstance()->GetText("Orvane", "Title"),
                           wxOK | wxICON_WARNING, frame);
        });
    }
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

void StateManager::OnAssertFailure(const wxChar* file, int line, const wxChar* function, const wxChar* condition,
                                   const wxChar* message)
{
    std::fprintf(stderr, "orvane: toolkit assertion %s failed in %s (%s:%d): %s\n",
                 static_cast<const char*>(wxString(condition).utf8_str()),
                 static_cast<const char*>(wxString(function).utf8_str()),
                 static_cast<const char*>(wxString(file).utf8_str()), line,
                 static_cast<const char*>(wxString(message).utf8_str()));
    wxApp::OnAssertFailure(file, line, function, condition, message);
}

int StateManager::OnExit()
{
    m_orvaneApp->StopRecovery();
    return m_orvaneApp->GetExitCode();
}
