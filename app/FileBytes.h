// The bytes of a regular file, read-only, for parsing. The file is mapped
// into memory with its pages loaded at once (cheaper than copying it into a
// fresh buffer, whose every page faults in on first touch). Anything that is
// not a regular file (a folder, a FIFO, a device, a socket) is refused
// before a byte is read, so a FIFO without a writer cannot block the
// program.
#pragma once

#include <cstddef>
#include <string>

#include <wx/string.h>

class FileBytes {
public:
    enum class Status { Ok, NotReadable, NotRegular, TooLarge };

    FileBytes() = default;
    ~FileBytes();
    FileBytes(const FileBytes&) = delete;
    FileBytes& operator=(const FileBytes&) = delete;

    // Reads `fileName`; a file of more than `limit` bytes is refused
    // (TooLarge) without being read.
    Status Open(const wxString& fileName, long long limit);

    const char* Data() const { return m_data; }
    std::size_t Size() const { return m_size; }
    // The size of the file (for a refused one, the size found).
    long long FileSize() const { return m_fileSize; }
    // Why Open failed: the system's reason (NotReadable) or what the file
    // is (NotRegular: "a folder", "a FIFO", "a device", "a socket").
    const wxString& GetReason() const { return m_reason; }

private:
    void Release();
    Status Refuse(Status status, const wxString& reason);

    void* m_map = nullptr;
    std::size_t m_mapLength = 0;
    std::string m_copy;
    const char* m_data = "";
    std::size_t m_size = 0;
    long long m_fileSize = 0;
    wxString m_reason;
};

// What a file that is not a regular file is, in words ("a folder", "a
// FIFO", ...); empty for a regular file.
wxString DescribeFileKind(unsigned mode);
// The system's description of an error number as it reads inside a
// sentence ("no space left on device").
wxString SystemReason(int error);

// Whether nothing at all is found under the name: no file, folder, FIFO or
// anything else (a settings file is created from defaults only then; writing
// to a FIFO would wait for a reader forever).
bool NothingAt(const wxString& fileName);
