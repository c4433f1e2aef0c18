// Writing a file so that a failure never costs the file that was there: the
// bytes go to a new temporary file in the target's folder, which replaces
// the target (an atomic rename) only once it is complete. A target that is
// a symbolic link stays one: the file it points to is written, atomically
// beside it, as text editors do. Only a regular file or a new name is
// written: a folder, device, FIFO or socket (or a link to one) is refused
// with a reason saying what is there. Failures keep the system's own reason
// (errno), also for a write that stopped part-way.
#pragma once

#include <cstddef>

#include <wx/string.h>

class AtomicFile {
public:
    explicit AtomicFile(const wxString& target);
    // Removes the temporary file when Commit did not run or failed.
    ~AtomicFile();
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    // Creates the temporary file. A target that is a folder is refused
    // (EISDIR) before anything is made; a device, FIFO or socket too, with
    // a reason such as "it is a device, not a regular file".
    bool Open();
    // Writes all `size` bytes, however many calls it takes.
    bool Write(const void* data, std::size_t size);
    // Closes the temporary file, gives it the mode of the file it replaces
    // (or 0666 less the umask for a new one) and renames it over the target.
    bool Commit();

    // The temporary file, for writers that need a name (open after Open).
    const wxString& GetTemporaryName() const { return m_temporary; }
    // The file written: the target, or the end of its chain of links.
    const wxString& GetWrittenName() const { return m_written; }
    // The system's reason for the first failure, in lower case as it reads
    // inside a sentence ("no space left on device"); empty while all is well.
    const wxString& GetReason() const { return m_reason; }
    int GetError() const { return m_error; }

    // Records a failure found by a writer working on the temporary name.
    bool Fail(int error);

private:
    void Discard();
    bool Refuse(const wxString& reason);
    // False (after Refuse or Fail) when `written` is there and no regular file.
    bool RefuseOther(const std::string& written);

    wxString m_target;
    wxString m_written;
    wxString m_temporary;
    int m_fd = -1;
    int m_error = 0;
    wxString m_reason;
    bool m_committed = false;
};
