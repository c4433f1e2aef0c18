#include "app/FileBytes.h"

#include <cctype>
#include <cerrno>
#include <cstring>
#include <string>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Closes the descriptor when leaving the scope.
struct Descriptor {
    int fd;
    ~Descriptor()
    {
        if (fd >= 0)
            close(fd);
    }
};

} // namespace

wxString DescribeFileKind(unsigned mode)
{
    if (S_ISREG(mode))
        return wxString();
    if (S_ISDIR(mode))
        return "a folder";
    if (S_ISFIFO(mode))
        return "a FIFO (named pipe)";
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return "a device";
    if (S_ISSOCK(mode))
        return "a socket";
    return "not a regular file";
}

wxString SystemReason(int error)
{
    // "No space left on device" reads "no space left on device" inside a
    // sentence; an abbreviation ("I/O error") stays as it is.
    std::string reason = std::strerror(error);
    if (reason.size() > 1 && std::isupper(static_cast<unsigned char>(reason[0])) &&
        !std::isupper(static_cast<unsigned char>(reason[1])))
        reason[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(reason[0])));
    return wxString(reason);
}

FileBytes::~FileBytes()
{
    Release();
}

void FileBytes::Release()
{
    if (m_map)
        munmap(m_map, m_mapLength);
    m_map = nullptr;
    m_mapLength = 0;
    m_copy.clear();
    m_data = "";
    m_size = 0;
    m_reason.clear();
}

FileBytes::Status FileBytes::Refuse(Status status, const wxString& reason)
{
    m_reason = reason;
    return status;
}

FileBytes::Status FileBytes::Open(const wxString& fileName, long long limit)
{
    Release();
    // Look before opening: opening a FIFO waits for a writer, opening a
    // socket fails with a misleading reason.
    struct stat info {};
    if (stat(fileName.fn_str(), &info) != 0)
        return Refuse(Status::NotReadable, SystemReason(errno));
    if (!S_ISREG(info.st_mode))
        return Refuse(Status::NotRegular, DescribeFileKind(info.st_mode));
    // Non-blocking, in case the name was replaced by a FIFO meanwhile.
    const Descriptor file{open(fileName.fn_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK)};
    if (file.fd < 0 || fstat(file.fd, &info) != 0)
        return Refuse(Status::NotReadable, SystemReason(errno));
    if (!S_ISREG(info.st_mode))
        return Refuse(Status::NotRegular, DescribeFileKind(info.st_mode));
    m_fileSize = info.st_size;
    if (m_fileSize > limit)
        return Status::TooLarge;
    if (m_fileSize == 0)
        return Status::Ok;
    void* map = mmap(nullptr, static_cast<std::size_t>(m_fileSize), PROT_READ, MAP_PRIVATE | MAP_POPULATE, file.fd, 0);
    if (map != MAP_FAILED) {
        m_map = map;
        m_mapLength = static_cast<std::size_t>(m_fileSize);
        m_data = static_cast<const char*>(map);
        m_size = m_mapLength;
        return Status::Ok;
    }
    // Not mappable (some file systems): read it, never more than the limit.
    char buffer[1 << 16];
    for (;;) {
        const ssize_t got = read(file.fd, buffer, sizeof buffer);
        if (got < 0)
            return Refuse(Status::NotReadable, SystemReason(errno));
        if (got == 0)
            break;
        m_copy.append(buffer, static_cast<std::size_t>(got));
        if (static_cast<long long>(m_copy.size()) > limit) {
            m_fileSize = static_cast<long long>(m_copy.size());
            m_copy.clear();
            return Status::TooLarge;
        }
    }
    m_fileSize = static_cast<long long>(m_copy.size());
    m_data = m_copy.data();
    m_size = m_copy.size();
    return Status::Ok;
}

bool NothingAt(const wxString& fileName)
{
    struct stat info {};
    return stat(fileName.fn_str(), &info) != 0 && errno == ENOENT;
}
