/*
 * Opens a file and offers its content as one pointer and length, taken from a memory map or from a
 * string filled by read calls. Each Open first releases what the previous one held, so a pointer
 * from Data() lasts only until the next Open or the destructor.
 */
#include "musicxml/FileBytes.h"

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
    // An empty string instead of null keeps Data() a valid pointer when there are no bytes.
    m_data = "";
    m_size = 0;
}

FileBytes::Status FileBytes::Open(const wxString& fileName, long long limit)
{
    Release();
    const Descriptor file{open(fileName.fn_str(), O_RDONLY | O_CLOEXEC)};
    struct stat info {};
    if (file.fd < 0 || fstat(file.fd, &info) != 0)
        return Status::NotReadable;
    if (S_ISREG(info.st_mode)) {
        m_fileSize = info.st_size;
        if (m_fileSize > limit)
            return Status::TooLarge;
        // mmap refuses a length of zero, so an empty file ends here with the empty data set by
        // Release.
        if (m_fileSize == 0)
            return Status::Ok;
        void* map = mmap(nullptr, static_cast<std::size_t>(m_fileSize), PROT_READ, MAP_PRIVATE | MAP_POPULATE, file.fd, 0);
        // A failed map is no error yet: control falls through to the read loop. A successful one
        // stays valid after the descriptor closes on return.
        if (map != MAP_FAILED) {
            m_map = map;
            m_mapLength = static_cast<std::size_t>(m_fileSize);
            m_data = static_cast<const char*>(map);
            m_size = m_mapLength;
            return Status::Ok;
        }
    }
    // Not mappable: read it, but never more than the limit allows.
    char buffer[1 << 16];
    for (;;) {
        const ssize_t got = read(file.fd, buffer, sizeof buffer);
        if (got < 0)
            return Status::NotReadable;
        if (got == 0)
            break;
        m_copy.append(buffer, static_cast<std::size_t>(got));
        if (static_cast<long long>(m_copy.size()) > limit) {
            // The size found is what was read so far; the rest of the stream is not counted.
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
