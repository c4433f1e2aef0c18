// How the command-line tools bring the toolkit up so that nothing of it can
// stop them with a window: its log and its assertions go to stderr (set
// before it starts, when it converts the command line), and it never sees
// the tools' arguments (a file name that is not UTF-8 would make it log a
// warning, which with a display is a modal box waiting for a click). The
// tools read their arguments from argv themselves, byte for byte.
#pragma once

#include <cstdio>

#include <wx/init.h>
#include <wx/log.h>

// Starts the toolkit for `tool`; false when it cannot be started. Pair with
// wxEntryCleanup.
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
    return true;
}
