// How the command-line tools bring the toolkit up so that nothing of it can
// stop them with a window: its log and its assertions go to stderr (set
// before it starts, when it converts the command line), and it never sees
// the tools' arguments (a file name that is not UTF-8 would make it log a
// warning, which with a display is a modal box waiting for a click). The
// tools read their arguments from argv themselves, byte for byte.
#pragma once

#include <cstdio>

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/init.h>
#include <wx/log.h>
#include <wx/stdpaths.h>

#include "app/SettingsFolder.h"

// The folder of the running executable (where the build puts the
// catalogue, the music font and the settings files beside the tools).
inline wxString ExecutableFolder()
{
    return wxFileName(wxStandardPaths::Get().GetExecutablePath()).GetPath();
}

// A resource the tools read by name (Language.idm, the music font): in the
// working directory when it is there, as the editor reads it, else beside
// the executable, so that a tool runs from any folder.
inline wxString ResourcePath(const wxString& name)
{
    return wxFileExists(name) ? name : ExecutableFolder() + "/" + name;
}

// Starts the toolkit for `tool`; false when it cannot be started. Pair with
// wxEntryCleanup. Settings files the working directory lacks are then read
// beside the executable (app/SettingsFolder.h), never created here.
inline bool StartToolkit(const char* tool)
{
    delete wxLog::SetActiveTarget(new wxLogStderr);
    static const char* name = nullptr;
    name = tool;
    wxSetAssertHandler([](const wxString& file, int line, const wxString& function, const wxString& condition,
                          const wxString& message) {
        std::fprintf(stderr, "%s: toolkit assertion %s failed in %s (%s:%d) %s\n", name,
                     static_cast<const char*>(condition.utf8_str()), static_cast<const char*>(function.utf8_str()),
                     static_cast<const char*>(file.utf8_str()), line, static_cast<const char*>(message.utf8_str()));
    });
    static char program[64];
    std::snprintf(program, sizeof program, "%s", tool);
    static char* arguments[] = {program, nullptr};
    int count = 1;
    if (!wxEntryStart(count, arguments))
        return false;
    // The toolkit may have put its own log target in place while starting.
    delete wxLog::SetActiveTarget(new wxLogStderr);
    SetSettingsFolder(ExecutableFolder());
    return true;
}
