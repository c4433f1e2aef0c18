// The bytes of a file, read-only, for parsing. A regular file is mapped
// into memory with its pages loaded at once (cheaper than copying it into a
// fresh buffer, whose every page faults in on first touch); anything else
// (a pipe, a device) is read up to the limit.
#pragma once

#include <cstddef>
#include <string>

#include <wx/string.h>

class FileBytes {
public:
    enum class Status { Ok, NotReadable, TooLarge };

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

private:
    void Release();

    void* m_map = nullptr;
    std::size_t m_mapLength = 0;
    std::string m_copy;
    const char* m_data = "";
    std::size_t m_size = 0;
    long long m_fileSize = 0;
};
