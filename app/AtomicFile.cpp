#include "app/AtomicFile.h"

#include "app/FileBytes.h"
#include "app/FileNames.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The file a chain of symbolic links ends at (the name itself when it is no
// link, or a dangling link's last target: writing creates it).
std::string FollowLinks(const std::string& name)
{
    std::string current = name;
    for (int hops = 0; hops < 40; ++hops) {
        char target[PATH_MAX];
        const ssize_t length = readlink(current.c_str(), target, sizeof target - 1);
        if (length < 0)
            return current;
        std::string next(target, static_cast<std::size_t>(length));
        if (next.empty() || next[0] != '/') {
            const std::size_t slash = current.rfind('/');
            if (slash != std::string::npos)
                next = current.substr(0, slash + 1) + next;
        }
        current = next;
    }
    return current;
}

std::string FolderOf(const std::string& name)
{
    const std::size_t slash = name.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : name.substr(0, slash);
}

// The longest name the folder takes (NAME_MAX where it cannot say).
std::size_t NameLimit(const std::string& folder)
{
    const long limit = pathconf(folder.c_str(), _PC_NAME_MAX);
    return limit > 0 ? static_cast<std::size_t>(limit) : static_cast<std::size_t>(NAME_MAX);
}

mode_t ModeFor(const std::string& name)
{
    struct stat existing {};
    if (stat(name.c_str(), &existing) == 0)
        return existing.st_mode & 07777;
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

} // namespace

AtomicFile::AtomicFile(const wxString& target) : m_target(target)
{
}

AtomicFile::~AtomicFile()
{
    if (!m_committed)
        Discard();
}

void AtomicFile::Discard()
{
    if (m_fd >= 0)
        close(m_fd);
    m_fd = -1;
    if (!m_temporary.empty())
        unlink(m_temporary.fn_str());
    m_temporary.clear();
}

bool AtomicFile::Fail(int error)
{
    if (m_error == 0) {
        m_error = error ? error : EIO;
        m_reason = SystemReason(m_error);
    }
    Discard();
    return false;
}

bool AtomicFile::Refuse(const wxString& reason)
{
    if (m_error == 0) {
        m_error = EINVAL;
        m_reason = reason;
    }
    Discard();
    return false;
}

bool AtomicFile::RefuseOther(const std::string& written)
{
    struct stat existing {};
    if (stat(written.c_str(), &existing) != 0 || S_ISREG(existing.st_mode))
        return true;
    if (S_ISDIR(existing.st_mode))
        return Fail(EISDIR);
    // A device, FIFO or socket is never replaced by a file of ours (nor
    // written into: a FIFO would wait for a reader forever).
    const wxString kind = DescribeFileKind(existing.st_mode);
    if (m_written == m_target)
        return Refuse("it is " + kind + ", not a regular file");
    return Refuse("it leads to " + ShownFileName(m_written) + ", " + kind + ", not a regular file");
}

bool AtomicFile::Open()
{
    Discard();
    const std::string written = FollowLinks(std::string(m_target.fn_str()));
    m_written = wxString(written.c_str(), *wxConvFileName);
    if (!RefuseOther(written))
        return false;
    const std::size_t slash = written.rfind('/');
    std::string base = slash == std::string::npos ? written : written.substr(slash + 1);
    // "." + base + ".XXXXXX" must stay within the folder's name limit: a
    // long name's temporary takes only the start of it.
    const std::string folder = FolderOf(written);
    const std::size_t limit = NameLimit(folder);
    if (base.size() + 8 > limit)
        base.resize(limit > 8 ? limit - 8 : 0);
    std::string pattern = folder + "/." + base + ".XXXXXX";
    const int fd = mkostemp(pattern.data(), O_CLOEXEC);
    if (fd < 0)
        return Fail(errno);
    m_fd = fd;
    m_temporary = wxString(pattern.c_str(), *wxConvFileName);
    return true;
}

bool AtomicFile::Write(const void* data, std::size_t size)
{
    if (m_fd < 0)
        return m_error ? false : Fail(EBADF);
    const char* bytes = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t done = write(m_fd, bytes, size);
        if (done < 0) {
            if (errno == EINTR)
                continue;
            return Fail(errno);
        }
        bytes += done;
        size -= static_cast<std::size_t>(done);
    }
    return true;
}

bool AtomicFile::Commit()
{
    if (m_temporary.empty())
        return m_error ? false : Fail(EBADF);
    if (m_fd >= 0) {
        const int fd = m_fd;
        m_fd = -1;
        if (close(fd) != 0)
            return Fail(errno);
    }
    const std::string written(m_written.fn_str());
    // Something other than a file may have taken the name meanwhile.
    if (!RefuseOther(written))
        return false;
    if (chmod(m_temporary.fn_str(), ModeFor(written)) != 0 || rename(m_temporary.fn_str(), written.c_str()) != 0)
        return Fail(errno);
    m_committed = true;
    return true;
}
