#include "musicxml/XmlFileSave.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <sys/stat.h>

#include <wx/file.h>
#include <wx/filename.h>
#include <wx/log.h>

namespace {

// The mode the finished file gets: that of the file it replaces, or the
// usual one for a new file.
mode_t TargetMode(const wxString& fileName)
{
    struct stat existing;
    if (::stat(fileName.fn_str(), &existing) == 0)
        return existing.st_mode & 07777;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

bool Fail(wxString& reason, int error, const wxString& temporary)
{
    reason = wxString::FromUTF8(std::strerror(error ? error : EIO));
    if (!temporary.empty())
        std::remove(temporary.fn_str());
    return false;
}

} // namespace

bool SaveXmlFile(const std::string& text, const wxString& fileName, wxString& reason)
{
    wxLogNull quiet; // the caller reports the reason
    const wxFileName target(fileName);
    wxFile file;
    errno = 0;
    const wxString temporary = wxFileName::CreateTempFileName(target.GetPathWithSep() + "." + target.GetFullName(), &file);
    if (temporary.empty() || !file.IsOpened())
        return Fail(reason, errno, temporary);

    // Written in one call.
    errno = 0;
    if (file.Write(text.data(), text.size()) != text.size())
        return Fail(reason, errno, temporary);
    if (!file.Close())
        return Fail(reason, errno, temporary);
    if (::chmod(temporary.fn_str(), TargetMode(fileName)) != 0 || std::rename(temporary.fn_str(), fileName.fn_str()) != 0)
        return Fail(reason, errno, temporary);
    return true;
}
