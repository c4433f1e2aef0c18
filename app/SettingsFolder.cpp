/*
 * Puts the folder set by SetSettingsFolder before a settings file's name, unless none is set or
 * lstat finds that name, even as a dangling link.
 */
#include "app/SettingsFolder.h"

#include <sys/stat.h>

namespace {

wxString& Folder()
{
    static wxString folder;
    return folder;
}

} // namespace

void SetSettingsFolder(const wxString& folder)
{
    Folder() = folder.empty() || folder.EndsWith("/") ? folder : folder + "/";
}

wxString SettingsPath(const wxString& name)
{
    struct stat status {};
    if (Folder().empty() || lstat(name.fn_str(), &status) == 0)
        return name;
    return Folder() + name;
}
