#pragma once
#include <wx/string.h>

// Moves the process into a fresh temporary directory for the life of the
// object, so the settings files a test reads and writes are its own, and
// removes the directory afterwards.
class ScratchDirectory
{
public:
    ScratchDirectory();
    ~ScratchDirectory();
    ScratchDirectory(const ScratchDirectory&) = delete;
    ScratchDirectory& operator=(const ScratchDirectory&) = delete;

    const wxString& GetPath() const { return m_path; }
    // Writes a file in the directory.
    void Write(const wxString& name, const std::string& bytes) const;
    std::string Read(const wxString& name) const;

private:
    wxString m_previous;
    wxString m_path;
};
